// What the control table makes of the window: each control once, under its
// own name, of the kind its member is, inside the window, with one Tab order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "support/Coach.h"

namespace rc::test {
namespace {

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

TEST(ControlTable, EveryMemberIsListedOnceUnderItsOwnName) {
  Coach c;
  Form1& form = c.form;
  std::map<std::string, Control*> members;
#define RC_MEMBER(type, member, ...) members.emplace(#member, &form.member);
  RC_FORM1_CONTROLS(RC_MEMBER)
#undef RC_MEMBER
  const std::vector<Control*> listed = form.AllControls();
  EXPECT_EQ(listed.size(), 59u);
  EXPECT_EQ(members.size(), listed.size());  // no member name twice
  std::set<const Control*> seen;
  for (Control* control : listed) {
    EXPECT_TRUE(seen.insert(control).second) << control->Name();
    auto member = members.find(control->Name());
    ASSERT_NE(member, members.end()) << control->Name();
    EXPECT_EQ(member->second, control) << control->Name();
  }
}

TEST(ControlTable, KindsFollowTheMembersAndTheirNames) {
  Coach c;
  for (Control* control : c.form.AllControls()) {
    const std::string& name = control->Name();
    const ControlKind kind = control->Kind();
    EXPECT_EQ(dynamic_cast<ComboBox*>(control) != nullptr, kind == ControlKind::ComboBox) << name;
    EXPECT_EQ(dynamic_cast<ScrollBar*>(control) != nullptr, kind == ControlKind::ScrollBar) << name;
    EXPECT_EQ(dynamic_cast<PictureBox*>(control) != nullptr, kind == ControlKind::Picture) << name;
    if (StartsWith(name, "Text_")) {
      EXPECT_EQ(kind, ControlKind::TextBox) << name;
    } else if (StartsWith(name, "Label")) {
      EXPECT_EQ(kind, ControlKind::Label) << name;
    } else if (StartsWith(name, "Command_")) {
      EXPECT_EQ(kind, ControlKind::Button) << name;
    }
  }
}

TEST(ControlTable, EveryControlLiesInsideTheWindow) {
  Coach c;
  for (Control* control : c.form.AllControls()) {
    const ControlGeometry& box = control->Geometry();
    EXPECT_GE(box.left, 0) << control->Name();
    EXPECT_GE(box.top, 0) << control->Name();
    EXPECT_GT(box.width, 0) << control->Name();
    EXPECT_GT(box.height, 0) << control->Name();
    EXPECT_LE(box.left + box.width, kClientWidthTwips) << control->Name();
    EXPECT_LE(box.top + box.height, kClientHeightTwips) << control->Name();
  }
}

// Labels are never Tab stops; everything else is, each at its own place of
// one unbroken order that begins with the entry boxes, top to bottom.
TEST(ControlTable, TabOrderIsOneUnbrokenSequence) {
  Coach c;
  Form1& form = c.form;
  std::vector<int> stops;
  for (Control* control : form.AllControls()) {
    if (control->Kind() == ControlKind::Label) {
      EXPECT_EQ(control->TabIndex(), -1) << control->Name();
    } else {
      EXPECT_GE(control->TabIndex(), 0) << control->Name();
      stops.push_back(control->TabIndex());
    }
  }
  std::sort(stops.begin(), stops.end());
  ASSERT_EQ(stops.size(), 36u);
  for (size_t i = 0; i < stops.size(); ++i) EXPECT_EQ(stops[i], static_cast<int>(i));
  const Control* firstBoxes[] = {&form.Text_Athlete, &form.Text_Name,   &form.Text_Age,
                                 &form.Text_Height,  &form.Text_Weight, &form.Text_Misc};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(firstBoxes[i]->TabIndex(), i);
  for (int k = 0; k < kTestCount; ++k) EXPECT_EQ(form.TextEvent(k).TabIndex(), 6 + k);
  EXPECT_EQ(form.Command_Enter.TabIndex(), 16);
}

}  // namespace
}  // namespace rc::test
