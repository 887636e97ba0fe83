// One coach's first session in an empty program folder, through the handlers:
// a group with accented names, Get Memory, a score, a deleted line. The files
// it leaves are pinned byte for byte under fixtures/session, and the Windows
// window test compares the files its own program leaves against the same
// fixtures, so both editions store the same bytes.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestForm.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(RC_FIXTURES_DIR) / "session";
// The group "José" as Windows-1252 bytes, and the minute the session stores its upload in.
const std::string kGroup = "Jos\xE9";
const std::string kStem = kGroup + "_12-05-2026_2_07_PM_";

// Answers every question with OK and notes what was shown.
class Session {
 public:
  Session() {
    f = &t.Load();
    t.clock.now = {2026, 12, 5, 14, 7, 33};
  }
  void Type(Control& box, const std::string& text) { box.SetTextFromView(text); }
  void Answer() { t.dialogs.answers.assign(8, true); }
  fs::path Stored(const std::string& relative) const { return t.folder.Path() / relative; }

  TestForm t;
  Form1* f = nullptr;
};

TEST(SessionFiles, TheFirstSessionStoresTheFixturesBytes) {
  Session s;
  Form1& form = *s.f;
  s.Answer();
  s.Type(form.Combo1, kGroup);
  s.Type(form.Text_Athlete, "3");
  s.Type(form.Text_Name, "Zo\xEB N\xFA\xF1""ez");
  s.Type(form.Text_Age, "14");
  s.Type(form.Text_Event0, "40 m sprint");
  s.Type(form.Text_Event1, "Sit-ups");
  form.Command_Enter_Click();
  EXPECT_EQ(ReadBytes(s.Stored("UserData/" + kGroup + ".txt")), ReadBytes(kFixtures / "group.txt"));

  form.GetMemory_Click();
  for (char byte : ReadBytes(fs::path(RC_FIXTURES_DIR) / "uploads" / "two-athletes.bin")) {
    form.RingWriteIndex = static_cast<uint16_t>((form.RingWriteIndex + 1) & 0xFFF);
    form.ReceiveRing[form.RingWriteIndex] = static_cast<uint8_t>(byte);
  }
  form.Timer1_Timer();
  ASSERT_EQ(form.Combo2.Text(), kStem + ".txt");
  EXPECT_EQ(ReadBytes(s.Stored("TimerData/" + kStem + ".txt")), ReadBytes(kFixtures / "history-uploaded.txt"));
  EXPECT_EQ(ReadBytes(s.Stored("TimerData/Raw/" + kStem + ".bin")), ReadBytes(kFixtures / "raw.bin"));

  // A score for athlete 7 in test 1, then the first result line deleted.
  form.Command_Score_Click();
  s.Type(form.Text_Athlete, "7");
  s.Type(form.Text_Name, "25");
  s.Type(form.Text_Age, "1");
  form.Command_Enter_Click();
  // Out of score entry, the result table's first row (the canvas's fifth line, under the headings).
  form.Command_TestZozezov_Click();
  form.Picture1_MouseDown(1, 0, 150, 4.25 * form.Picture1.TextHeight("hi"));
  form.Picture1_KeyUp(kKeyDelete, 0);
  EXPECT_EQ(ReadBytes(s.Stored("TimerData/" + kStem + ".txt")), ReadBytes(kFixtures / "history-edited.txt"));

  EXPECT_EQ(s.t.dialogs.messages, std::vector<std::string>{kStem + ".txt Is Updated"});
  EXPECT_EQ(s.t.dialogs.questions,
            std::vector<std::string>{"Delete Line SEQ 1, ATH # 3 Zo\xEB N\xFA\xF1""ez, TEST ID 0 40 m sprint, 6.000"});
}

}  // namespace
}  // namespace rc::test
