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
  for (const Report& report : poll.reports) StoreReportBytes(ReceiveRing, RingWriteIndex, report);
  ShowLinkState(MessUSB, poll.state);
  DeviceDetected = poll.open;
}

void Form1::SendTimerCommand(uint8_t command) {
  if (!DeviceDetected) DeviceDetected = OpenTimerDevice();
  if (link_->Send(command)) return;
  ShowLinkState(MessUSB, link_->State() == LinkState::AccessDenied ? LinkState::AccessDenied : LinkState::NotFound);
}

void Form1::Timer1_Timer() {
  if (PrintBlinkCount < 1) {
    PrintC.SetBackColour(Colour::ButtonFace());
  } else {
    --PrintBlinkCount;
    PrintC.SetBackColour(PrintBlinkCount % 2 == 1 ? ActiveButtonColour : Colour::ButtonFace());
  }
  const bool outerTick = insideTick_;  // a tick run from a box that a tick opened
  insideTick_ = true;
  PollTimer();
  ProcessDownload();
  insideTick_ = outerTick;
}

void Form1::GetMemory_Click() {
  InstructionsShown = 0;
  for (Control* button : {&Command_Instructions, &SortData, &Command_Score, &Command_SortRank}) {
    button->SetBackColour(Colour::ButtonFace());
  }
  ProfileMode = 0;
  ScoreMode = 0;
  RankMode = 0;
  ViewMode = 0;
  RestoreEntryLabels();
  RingWriteIndex = 0;
  // Whatever the timer sent before this request is not part of its answer.
  link_->DiscardReceived();
  SendTimerCommand(kSendMemoryCommand);
  DownloadPending = kDownloadRequested;
  // The table is emptied for the upload and holds no history until one is stored.
  EmptyResults();
  StartListShown = 0;
  UpdateViewButtons();
  DrawResultTable();  // the screen (and so Print) shows the emptied table at once
}

}  // namespace rc
