// The order the Tab key takes through the window, which both editions follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/TabOrder.h"
#include "support/Coach.h"

namespace rc::test {
namespace {

// The whole order is pinned on the window itself (tests/window/LayoutTest.cpp);
// here what both front ends take from it: the boxes a coach types into first,
// top to bottom, then Enter, the canvas's scroll bar and the canvas.
TEST(TabOrder, TheAthleteAndTestBoxesComeFirstThenEnter) {
  Coach c(Coach::Start::Later);
  std::vector<std::string> names;
  for (const Control* control : TabOrder(c.form.AllControls())) names.push_back(control->Name());
  ASSERT_EQ(names.size(), 36u);
  std::vector<std::string> first = {"Text_Athlete", "Text_Name", "Text_Age", "Text_Height", "Text_Weight", "Text_Misc"};
  for (int k = 0; k < 10; ++k) first.push_back("Text_Event" + std::to_string(k));
  first.insert(first.end(), {"Command_Enter", "VScroll1", "Picture1"});
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 19), first);
  EXPECT_EQ(names[20], "Combo1");
  EXPECT_EQ(names[26], "Command_TestZozezov");
  EXPECT_EQ(names[27], "Command_Versions");  // Earlier Versions, next after it
}

TEST(TabOrder, ControlsWithoutATabIndexAreLeftOutAndEqualIndicesKeepTheirOrder) {
  const FontSpec font{"", 8, false};
  Control a("a", ControlKind::Button, {}, "", font, Colour::ButtonFace(), 2);
  Control b("b", ControlKind::Label, {}, "", font, Colour::ButtonFace(), -1);
  Control c("c", ControlKind::Button, {}, "", font, Colour::ButtonFace(), 0);
  Control d("d", ControlKind::Button, {}, "", font, Colour::ButtonFace(), 2);
  EXPECT_EQ(TabOrder({&a, &b, &c, &d}), (std::vector<Control*>{&c, &a, &d}));
}

}  // namespace
}  // namespace rc::test
