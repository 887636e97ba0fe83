// The scroll bar knows the page the canvas shows, so that Page Up and Page
// Down move by it and its thumb is that share of the content: 37 lines of a
// start list, 31 rows of a result table.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/TestForm.h"

namespace rc::test {
namespace {

Control& Named(Form1& form, const std::string& name) {
  for (Control* control : form.AllControls()) {
    if (control->Name() == name) return *control;
  }
  throw std::runtime_error("no control " + name);
}

void Click(Form1& form, const std::string& name) { form.EventsOf(Named(form, name)).click(); }

TEST(ScrollPage, ThePageIsTheScreensRowsOnEveryScreen) {
  TestForm t;
  Form1& form = t.Load();
  auto& bar = dynamic_cast<ScrollBar&>(Named(form, "VScroll1"));
  int notices = 0;
  bar.onChanged = [&](Control&) { ++notices; };
  Click(form, "Command_TestZozezov");
  EXPECT_EQ(bar.LargeChange(), 31);
  EXPECT_GT(notices, 0);  // a window hears of it
  Click(form, "Command_StartList");
  EXPECT_EQ(bar.LargeChange(), 37);
  Click(form, "Command_Finish");  // no page of results over the start list
  EXPECT_EQ(bar.LargeChange(), 37);
  Click(form, "Command_TestZozezov");
  EXPECT_EQ(bar.LargeChange(), 31);
}

}  // namespace
}  // namespace rc::test
