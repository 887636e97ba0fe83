#include "shell/Form1.h"

#include <filesystem>
#include <type_traits>

#include "timerlink/TimerLink.h"

namespace rc {
namespace {

// Every control but the canvas needs its row alone.
template <typename T>
T MakeControl(const ControlSpec& spec, CanvasMetrics& metrics) {
  if constexpr (std::is_same_v<T, PictureBox>) {
    return T(spec, metrics);
  } else {
    (void)metrics;
    return T(spec);
  }
}

}  // namespace

Form1::Form1(FormPlatform platform)
#define RC_CONSTRUCT_CONTROL(type, member, kind, left, top, width, height, caption, font, colour, tab) \
  member(MakeControl<type>({#member, ControlKind::kind, {left, top, width, height}, caption, font, colour, tab}, \
                           platform.metrics)),
    : RC_FORM1_CONTROLS(RC_CONSTRUCT_CONTROL)
#undef RC_CONSTRUCT_CONTROL
      platform_(std::move(platform)) {
  VScroll1.onValueChange = [this] { VScroll1_Change(); };
  link_ = std::make_unique<TimerLink>(platform_.hid, platform_.linkOnOwnThread);
}

Form1::~Form1() = default;

std::vector<Control*> Form1::AllControls() {
#define RC_LIST_CONTROL(type, member, ...) &member,
  return {RC_FORM1_CONTROLS(RC_LIST_CONTROL)};
#undef RC_LIST_CONTROL
}

Control& Form1::TextEvent(int k) {
  Control* boxes[kTestCount] = {&Text_Event0, &Text_Event1, &Text_Event2, &Text_Event3, &Text_Event4,
                                &Text_Event5, &Text_Event6, &Text_Event7, &Text_Event8, &Text_Event9};
  if (k < 0 || k >= kTestCount) throw std::out_of_range("test box");
  return *boxes[k];
}

void Form1::ClearResultValues() {
  for (int r = 1; r <= kMaxResultRows; ++r) {
    for (int c = 0; c <= 8; ++c) ResultTimes(c, r) = 0;
  }
}

void Form1::RestoreEntryLabels() {
  Label_Athlete.SetText("Athlete #");
  Label_Name.SetText("Name");
  Label_Age.SetText("Age");
  Label_Height.SetText("Height");
  Label_Weight.SetText("Weight");
  Label_Misc.SetText("Misc");
}

std::string Form1::ResolveInCurrentFolder(const std::string& name) const {
  std::filesystem::path path(name);
  if (path.is_absolute()) return name;
  return (std::filesystem::path(CurrentFolder) / path).string();
}

}  // namespace rc
