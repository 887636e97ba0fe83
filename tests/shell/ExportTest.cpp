// Export: the screen's table as a workbook in Exports/, named after what it
// shows, never over an earlier export, and nothing else on disk touched.
// (What the workbooks hold: tests/files/WorkbookReadBackTest.cpp.)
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
  };
  const Case cases[] = {
      {"start list", [](Form1& f) { f.Command_StartList_Click(); }, "Sprinters_StartList.xlsx"},
      {"all results", [](Form1& f) { f.Command_TestZozezov_Click(); }, "Sprinters_12-31-2025_11_59_PM_.xlsx"},
      {"ranking",
       [](Form1& f) {
         f.Command_SortRank_Click();
         f.Text_Athlete.SetTextFromView("2");
         f.Command_Enter_Click();
       },
       "Sprinters_12-31-2025_11_59_PM__Rank_Test2.xlsx"},
      {"profile",
       [](Form1& f) {
         f.SortData_Click();
         f.Text_Athlete.SetTextFromView("7");
         f.Command_Enter_Click();
       },
       "Sprinters_12-31-2025_11_59_PM__Profile_Ath7.xlsx"},
      {"season",
       [](Form1& f) {
         f.Command_Season_Click();
         f.Text_Athlete.SetTextFromView("7");
         f.Text_Name.SetTextFromView("2");
         f.Command_Enter_Click();
       },
       "Sprinters_Season_Ath7_Test2.xlsx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    form.Command_TestZozezov_Click();  // out of every mode first
    c.show(form);
    auto disk = DiskState(t.folder.Path());
    for (const std::string& name : {std::string(c.file), fs::path(c.file).stem().string() + "_2.xlsx"}) {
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
      EXPECT_EQ(ReadBytes(written).substr(0, 4), std::string("PK\x03\x04", 4)) << "not a workbook (a zip file)";
    }
  }
}

}  // namespace
}  // namespace rc::test
