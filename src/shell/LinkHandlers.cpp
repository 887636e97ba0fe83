// The window's side of the timer link: the tick, the poll, the memory request.
#include "shell/Form1.h"
#include "timerlink/TimerLink.h"

namespace rc {
namespace {

void ShowLinkState(Control& label, LinkState state) {
  if (const char* caption = LinkStateCaption(state)) label.SetText(caption);
}

}  // namespace

bool Form1::OpenTimerDevice() {
  bool open = link_->Open();
  ShowLinkState(MessUSB, link_->State());
  return open;
}

void Form1::CloseTimerDevice() { link_->Close(); }

void Form1::PollTimer() {
  LinkPoll poll = link_->Poll();
  for (const Report& report : poll.reports) StoreReportBytes(ring_, ringWriteIndex_, report);
  ShowLinkState(MessUSB, poll.state);
  deviceDetected_ = poll.open;
}

void Form1::SendTimerCommand(uint8_t command) {
  if (!deviceDetected_) deviceDetected_ = OpenTimerDevice();
  if (link_->Send(command)) return;
  ShowLinkState(MessUSB, link_->State() == LinkState::AccessDenied ? LinkState::AccessDenied : LinkState::NotFound);
}

void Form1::Timer1_Timer() {
  // A box shown from here opens once the tick has returned; that holds for
  // the uploads shown at its end, too.
  const bool outerTick = insideTick_;  // a tick run from a box that a tick opened
  insideTick_ = true;
  Event([this] {
    if (printBlinkCount_ < 1) {
      PrintC.SetBackColour(Colour::ButtonFace());
    } else {
      --printBlinkCount_;
      PrintC.SetBackColour(printBlinkCount_ % 2 == 1 ? ActiveButtonColour : Colour::ButtonFace());
    }
    PollTimer();
    ProcessDownload();
  });
  insideTick_ = outerTick;
}

void Form1::GetMemory_Click() {
  ringWriteIndex_ = 0;
  // Whatever the timer sent before this request is not part of its answer.
  link_->DiscardReceived();
  SendTimerCommand(kSendMemoryCommand);
  download_.requested = true;
  // The upload is stored under the group chosen now, whatever is chosen when it lands.
  download_.group = Combo1.Text().empty() ? std::string() : doc_.group;
  // The table is emptied for the upload and holds no history until one is
  // stored; the screen (and so Print) shows the emptied table at once.
  EmptyResults();
  Show(Screen::Results, EntryMode::Athletes);
}

}  // namespace rc
