// Export: the screen's table as a workbook in Exports/, named after what it
// shows, never over an earlier export, and nothing else on disk touched. The
// workbooks' cells are read back in files/WorkbookReadBackTest.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/Coach.h"
#include "support/SeasonFixture.h"
#include "window/support/DiskState.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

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
  };
  const Case cases[] = {
      {"start list",
       [](Coach& c) { c.Press(c.form.Command_StartList); },
       {"Sprinters_StartList.xlsx", "Sprinters_StartList_2.xlsx"}},
      // What the instructions cover, here the start list.
      {"instructions over the start list",
       [](Coach& c) {
         c.Press(c.form.Command_StartList);
         c.Press(c.form.Command_Instructions);
       },
       {"Sprinters_StartList_3.xlsx", "Sprinters_StartList_4.xlsx"}},
      {"all results",
       [](Coach&) {},
       {"Sprinters_12-31-2025_11_59_PM_.xlsx", "Sprinters_12-31-2025_11_59_PM__2.xlsx"}},
      {"ranking",
       [](Coach& c) {
         c.Press(c.form.Command_SortRank);
         c.Type(c.form.Text_Athlete, "2");
         c.Press(c.form.Command_Enter);
       },
       {"Sprinters_12-31-2025_11_59_PM__Rank_Test2.xlsx", "Sprinters_12-31-2025_11_59_PM__Rank_Test2_2.xlsx"}},
      {"profile",
       [](Coach& c) {
         c.Press(c.form.SortData);
         c.Type(c.form.Text_Athlete, "7");
         c.Press(c.form.Command_Enter);
       },
       {"Sprinters_12-31-2025_11_59_PM__Profile_Ath7.xlsx", "Sprinters_12-31-2025_11_59_PM__Profile_Ath7_2.xlsx"}},
      {"season",
       [](Coach& c) {
         c.Press(c.form.Command_Season);
         c.Type(c.form.Text_Athlete, "7");
         c.Type(c.form.Text_Name, "2");
         c.Press(c.form.Command_Enter);
       },
       {"Sprinters_Season_Ath7_Test2.xlsx", "Sprinters_Season_Ath7_Test2_2.xlsx"}},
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
      EXPECT_EQ(coach.Read(written).substr(0, 4), std::string("PK\x03\x04", 4)) << "not a workbook (a zip file)";
    }
  }
}

}  // namespace
}  // namespace rc::test
