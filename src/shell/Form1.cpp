#include "shell/Form1.h"

#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "files/FileIO.h"
#include "timerlink/TimerLink.h"

namespace rc {
namespace {

// Every control but the canvas needs its row alone.
template <typename T>
T MakeControl(const ControlDesign& design, CanvasMetrics& metrics) {
  if constexpr (std::is_same_v<T, PictureBox>) {
    return T(design, metrics);
  } else {
    (void)metrics;
    return T(design);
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
  for (Control* label : {&Label_Athlete, &Label_Name, &Label_Age, &Label_Height, &Label_Weight, &Label_Misc}) {
    label->SetText(DesignCaption(label->Name()));
  }
}

const char* DesignCaption(std::string_view name) {
#define RC_CAPTION_IF_NAMED(type, member, kind, left, top, width, height, caption, ...) \
  if (name == #member) return caption;
  RC_FORM1_CONTROLS(RC_CAPTION_IF_NAMED)
#undef RC_CAPTION_IF_NAMED
  throw std::out_of_range("no such control");
}

std::string Form1::ResolveInCurrentFolder(const std::string& name) const {
  return ResolvePath(CurrentFolder, name);
}

}  // namespace rc
