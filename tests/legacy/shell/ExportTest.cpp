// Export: the screen's table as a CSV file in Exports/, named after what it
// shows, never over an earlier export, and nothing else on disk touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/SeasonFixture.h"
#include "support/TestForm.h"
#include "window/support/DiskState.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

TEST(Export, EachScreenIsWrittenAsItsOwnFileAndNothingElseChanges) {
  TestForm t;
  WriteSeasonFixture(t.folder.Path());
  Form1& form = t.Load();
  form.Combo1.SetListIndexFromView(1);
  form.Combo1_Click();  // Sprinters.txt
  const auto& histories = form.Combo2.Items();
  form.Combo2.SetListIndexFromView(static_cast<int>(
      std::find(histories.begin(), histories.end(), "Sprinters_12-31-2025_11_59_PM_.txt") - histories.begin()));
  form.Combo2_Click();
  struct Case {
    const char* screen;
    void (*show)(Form1&);
    const char* file;
    const char* firstRow;  // after the header
  };
  const Case cases[] = {
      {"start list", [](Form1& f) { f.Command_StartList_Click(); }, "Sprinters.csv", "3,\"Lee Ray\",\"14\",\"\",\"\",\"\""},
      {"all results", [](Form1& f) { f.Command_TestZozezov_Click(); }, "Sprinters_12-31-2025_11_59_PM_.csv",
       "2025-12-31,1,7,\"Kim Doe\",1,\"Shuttle run\",11.950,,,,,,,,,"},
      {"ranking",
       [](Form1& f) {
         f.Command_SortRank_Click();
         f.Text_Athlete.SetTextFromView("2");
         f.Command_Enter_Click();
       },
       "Sprinters_12-31-2025_11_59_PM__Rank.csv", "2025-12-31,2,7,\"Kim Doe\",2,\"Long jump\",,405,,,,,,,,"},
      {"profile",
       [](Form1& f) {
         f.SortData_Click();
         f.Text_Athlete.SetTextFromView("7");
         f.Command_Enter_Click();
       },
       "Sprinters_12-31-2025_11_59_PM__Profile.csv", "2025-12-31,1,7,\"Kim Doe\",1,\"Shuttle run\",11.950,,,,,,,,,"},
      {"season",
       [](Form1& f) {
         f.Command_Season_Click();
         f.Text_Athlete.SetTextFromView("7");
         f.Text_Name.SetTextFromView("2");
         f.Command_Enter_Click();
       },
       "Sprinters_Season.csv",
       "2025-09-02,\"Sprinters_09-02-2025_4_30_PM_.txt\",7,\"Kim Doe\",2,\"Long jump\",,410,,\"\",,,,,,,,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    form.Command_TestZozezov_Click();  // out of every mode first
    c.show(form);
    auto disk = DiskState(t.folder.Path());
    for (const std::string& name : {std::string(c.file), fs::path(c.file).stem().string() + "_2.csv"}) {
      t.dialogs.messages.clear();
      form.Command_Export_Click();
      const fs::path written = t.folder.Path() / "Exports" / name;
      EXPECT_EQ(t.dialogs.messages, std::vector<std::string>{"Exported As " + written.string()});
      // Only the new file: no history, group or earlier export changed.
      auto now = DiskState(t.folder.Path());
      ASSERT_TRUE(now.count("Exports/" + name));
      disk["Exports/"] = "";
      disk["Exports/" + name] = now["Exports/" + name];
      EXPECT_EQ(now, disk);
      const std::string bytes = ReadBytes(written);
      const size_t header = bytes.find("\r\n");
      ASSERT_NE(header, std::string::npos);
      EXPECT_EQ(bytes.substr(header + 2, bytes.find("\r\n", header + 2) - header - 2), c.firstRow);
    }
  }
}

}  // namespace
}  // namespace rc::test
