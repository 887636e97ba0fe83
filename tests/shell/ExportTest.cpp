// Export: the screen's table as a CSV file in Exports/, named after what it
// shows, never over an earlier export, and nothing else on disk touched.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/Coach.h"
#include "support/SeasonFixture.h"
#include "window/support/DiskState.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// The record after the header of a CSV file.
std::string FirstRow(const std::string& bytes) {
  const size_t header = bytes.find("\r\n");
  if (header == std::string::npos) return "(no header)";
  return bytes.substr(header + 2, bytes.find("\r\n", header + 2) - header - 2);
}

TEST(Export, EachScreenIsWrittenAsItsOwnFileAndNothingElseChanges) {
  Coach coach(Coach::Start::Later);
  WriteSeasonFixture(coach.ProgramFolder());
  coach.StartProgram();
  coach.PickGroup("Sprinters.txt");
  coach.PickHistory("Sprinters_12-31-2025_11_59_PM_.txt");
  coach.ClearBoxes();
  struct Case {
    const char* screen;
    std::function<void(Coach&)> show;
    std::vector<std::string> files;  // of two exports in a row
    const char* firstRow;
  };
  const Case cases[] = {
      {"start list",
       [](Coach& c) { c.Press(c.form.Command_StartList); },
       {"Sprinters.csv", "Sprinters_2.csv"},
       "3,\"Lee Ray\",\"14\",\"\",\"\",\"\""},
      // What the instructions cover, here the start list.
      {"instructions over the start list",
       [](Coach& c) {
         c.Press(c.form.Command_StartList);
         c.Press(c.form.Command_Instructions);
       },
       {"Sprinters_3.csv", "Sprinters_4.csv"},
       "3,\"Lee Ray\",\"14\",\"\",\"\",\"\""},
      {"all results",
       [](Coach&) {},
       {"Sprinters_12-31-2025_11_59_PM_.csv", "Sprinters_12-31-2025_11_59_PM__2.csv"},

       "2025-12-31,1,7,\"Kim Doe\",1,\"Shuttle run\",11.950,,,,,,,,,"},
      {"ranking",
       [](Coach& c) {
         c.Press(c.form.Command_SortRank);
         c.Type(c.form.Text_Athlete, "2");
         c.Press(c.form.Command_Enter);
       },
       {"Sprinters_12-31-2025_11_59_PM__Rank.csv", "Sprinters_12-31-2025_11_59_PM__Rank_2.csv"},
       "2025-12-31,2,7,\"Kim Doe\",2,\"Long jump\",,405,,,,,,,,"},
      {"profile",
       [](Coach& c) {
         c.Press(c.form.SortData);
         c.Type(c.form.Text_Athlete, "7");
         c.Press(c.form.Command_Enter);
       },
       {"Sprinters_12-31-2025_11_59_PM__Profile.csv", "Sprinters_12-31-2025_11_59_PM__Profile_2.csv"},
       "2025-12-31,1,7,\"Kim Doe\",1,\"Shuttle run\",11.950,,,,,,,,,"},
      {"season",
       [](Coach& c) {
         c.Press(c.form.Command_Season);
         c.Type(c.form.Text_Athlete, "7");
         c.Type(c.form.Text_Name, "2");
         c.Press(c.form.Command_Enter);
       },
       {"Sprinters_Season.csv", "Sprinters_Season_2.csv"},
       "2025-09-02,\"Sprinters_09-02-2025_4_30_PM_.txt\",7,\"Kim Doe\",2,\"Long jump\",,410,,\"\",,,,,,,,"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.screen);
    coach.Press(coach.form.Command_TestZozezov);  // out of every mode first
    k.show(coach);
    // An export never replaces an earlier one: each is a new file.
    for (const std::string& name : k.files) {
      auto disk = DiskState(coach.ProgramFolder());
      coach.ClearBoxes();
      coach.Press(coach.form.Command_Export);
      const fs::path written = coach.ProgramFolder() / "Exports" / name;
      EXPECT_EQ(coach.Messages(), std::vector<std::string>{"Exported As " + written.string()});
      EXPECT_TRUE(coach.Questions().empty());
      // Only the new file: no history, group or earlier export changed.
      auto now = DiskState(coach.ProgramFolder());
      ASSERT_TRUE(now.count("Exports/" + name)) << Names(now);
      disk["Exports/"] = "";
      disk["Exports/" + name] = now["Exports/" + name];
      EXPECT_EQ(now, disk);
      EXPECT_EQ(FirstRow(coach.Read(written)), k.firstRow);
    }
  }
}

}  // namespace
}  // namespace rc::test
