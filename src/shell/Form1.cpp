#include "shell/Form1.h"

#include <stdexcept>
#include <string_view>
#include <type_traits>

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

// Counts something up for as long as it lives.
class Counted {
 public:
  explicit Counted(int& count) : count_(count) { ++count_; }
  ~Counted() { --count_; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

 private:
  int& count_;
};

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

const char* DesignCaption(std::string_view name) {
#define RC_CAPTION_IF_NAMED(type, member, kind, left, top, width, height, caption, ...) \
  if (name == #member) return caption;
  RC_FORM1_CONTROLS(RC_CAPTION_IF_NAMED)
#undef RC_CAPTION_IF_NAMED
  throw std::out_of_range("no such control");
}

FormStatus Form1::Status() const { return {deviceDetected_, download_.requested, doc_.results.count}; }

void Form1::Event(const std::function<void()>& handler) {
  {
    Counted running(eventDepth_);
    handler();
  }
  ShowWaitingUploads();
}

void Form1::Message(const std::string& text) {
  if (insideTick_) {
    ++boxesOpen_;
    platform_.dialogs.ShowMessageAfterTick(text, [this] {
      --boxesOpen_;
      ShowWaitingUploads();
    });
    return;
  }
  Counted open(boxesOpen_);
  platform_.dialogs.ShowMessage(text);
}

bool Form1::Ask(const std::string& text) {
  Counted open(boxesOpen_);
  return platform_.dialogs.AskOkCancel(text);
}

std::optional<size_t> Form1::Choose(const std::string& prompt, const std::vector<std::string>& entries) {
  Counted open(boxesOpen_);
  return platform_.dialogs.ChooseFromList(prompt, entries);
}

void Form1::AskThen(const std::string& text, std::function<void(bool)> answered) {
  if (!insideTick_) {
    answered(Ask(text));
    return;
  }
  ++boxesOpen_;
  platform_.dialogs.AskAfterTick(text, [this, answered = std::move(answered)](bool ok) {
    --boxesOpen_;
    Event([&] { answered(ok); });
  });
}

}  // namespace rc
