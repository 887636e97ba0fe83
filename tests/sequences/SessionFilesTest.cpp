// One coach's first session in an empty program folder: a group with
// accented names, Get Memory, a score, a deleted line. The files it leaves
// are pinned byte for byte under fixtures/session, and the Windows window
// test (tests/win32/session.actions) plays the same session and compares the
// files its own program leaves against the same fixtures, so both editions
// store the same bytes.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/Coach.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(RC_FIXTURES_DIR) / "session";
// The group "José" as Windows-1252 bytes, and the minute the session stores its upload in.
const std::string kGroup = "Jos\xE9";
const std::string kStem = kGroup + "_12-05-2026_2_07_PM_";
const std::string kName = "Zo\xEB N\xFA\xF1"
                          "ez";

TEST(SessionFiles, TheFirstSessionStoresTheFixturesBytes) {
  Coach c;
  c.clock.now = {2026, 12, 5, 14, 7, 33};
  c.Answer({true, true, true, true, true, true, true, true});
  c.TypeGroupName(kGroup);
  c.TypeAthlete({"3", kName, "14"});
  c.TypeTestName(0, "40 m sprint");
  c.TypeTestName(1, "Sit-ups");
  c.Press(c.form.Command_Enter);
  const std::string group = "UserData/" + kGroup + ".txt";
  EXPECT_EQ(c.Read(c.ProgramFolder() / group), ReadBytes(kFixtures / "group.txt"));

  c.GetMemory(ReadBytes(fs::path(RC_FIXTURES_DIR) / "uploads" / "two-athletes.bin"));
  ASSERT_EQ(c.form.Combo2.Text(), kStem + ".txt");
  EXPECT_EQ(c.Read(c.TimerData(kStem + ".txt")), ReadBytes(kFixtures / "history-uploaded.txt"));
  EXPECT_EQ(c.Read(c.TimerData() / "Raw" / (kStem + ".bin")), ReadBytes(kFixtures / "raw.bin"));

  // A score for athlete 7 in test 1, then the first result line deleted.
  c.Press(c.form.Command_Score);
  c.Type(c.form.Text_Athlete, "7");
  c.Type(c.form.Text_Name, "25");
  c.Type(c.form.Text_Age, "1");
  c.Press(c.form.Command_Enter);
  // Out of score entry, the result table's first row (the canvas's fifth line, under the headings).
  c.Press(c.form.Command_TestZozezov);
  c.ClickCanvasLine(4);
  c.PressDelete(c.form.Picture1);
  EXPECT_EQ(c.Read(c.TimerData(kStem + ".txt")), ReadBytes(kFixtures / "history-edited.txt"));
  // The score left the group file as Enter stored it: the test names did not change.
  EXPECT_EQ(c.Read(c.ProgramFolder() / group), ReadBytes(kFixtures / "group.txt"));

  EXPECT_EQ(c.Messages(), std::vector<std::string>{kStem + ".txt Is Updated"});
  EXPECT_EQ(c.Questions(),
            std::vector<std::string>{"Delete Line SEQ 1, ATH # 3 " + kName + ", TEST ID 0 40 m sprint, 6.000"});
}

}  // namespace
}  // namespace rc::test
