// Which handler each control's events reach. Every event runs through
// Form1::Event, so an upload that lands while it runs waits until it is done.
#include "shell/ControlEvents.h"

#include "shell/Form1.h"

namespace rc {

// The control is found by address in the tables below. A control not listed gets empty functions
// for those events.
ControlEvents Form1::EventsOf(const Control& control) {
  struct Click {
    const Control* control;
    void (Form1::*handler)();
  };
  const Click clicks[] = {
      {&Command_Instructions, &Form1::Command_Instructions_Click},
      {&Command_StartList, &Form1::Command_StartList_Click},
      {&Command_TestZozezov, &Form1::Command_TestZozezov_Click},
      {&Command_Enter, &Form1::Command_Enter_Click},
      {&Command_Score, &Form1::Command_Score_Click},
      {&SortData, &Form1::SortData_Click},
      {&Command_SortRank, &Form1::Command_SortRank_Click},
      {&Command_Season, &Form1::Command_Season_Click},
      {&Command_Export, &Form1::Command_Export_Click},
      {&Command_Versions, &Form1::Command_Versions_Click},
      {&PrintC, &Form1::PrintC_Click},
      {&Command_Finish, &Form1::Command_Finish_Click},
      {&Command_Split, &Form1::Command_Split_Click},
      {&GetMemory, &Form1::GetMemory_Click},
      {&Exit, &Form1::Exit_Click},
      {&Combo1, &Form1::Combo1_Click},
      {&Combo2, &Form1::Combo2_Click},
      {&Combo3, &Form1::Combo3_Click},
  };
  struct KeyUp {
    const Control* control;
    void (Form1::*handler)(int, int);
  };
  const KeyUp keyUps[] = {
      {&Combo1, &Form1::Combo1_KeyUp},
      {&Combo2, &Form1::Combo2_KeyUp},
      {&Picture1, &Form1::Picture1_KeyUp},
  };
  ControlEvents events;
  for (const Click& click : clicks) {
    // Each handler is wrapped in Event, so it runs only through Form1::Event.
    if (click.control == &control) events.click = [this, h = click.handler] { Event([&] { (this->*h)(); }); };
  }
  for (const KeyUp& keyUp : keyUps) {
    if (keyUp.control == &control) {
      events.keyUp = [this, h = keyUp.handler](int keyCode, int shift) {
        Event([&] { (this->*h)(keyCode, shift); });
      };
    }
  }
  // Only Picture1 answers mouse-down.
  if (&control == &Picture1) {
    events.mouseDown = [this](int button, int shift, double x, double y) {
      Event([&] { Picture1_MouseDown(button, shift, x, y); });
    };
  }
  // Only Picture1 takes pastes; they go to PasteAthletes.
  if (&control == &Picture1) {
    events.paste = [this](const std::string& text) { Event([&] { PasteAthletes(text); }); };
  }
  // Only VScroll1 reports gaining focus.
  if (&control == &VScroll1) events.gotFocus = [this] { Event([&] { VScroll1_GotFocus(); }); };
  // Return in an athlete or test box presses Enter, as a coach typing a list expects.
  bool enterBox = &control == &Text_Athlete || &control == &Text_Name || &control == &Text_Age ||
                  &control == &Text_Height || &control == &Text_Weight || &control == &Text_Misc;
  // The ten test boxes, reached through TextEvent(k), join the six athlete boxes.
  for (int k = 0; k < kTestCount; ++k) enterBox = enterBox || &control == &TextEvent(k);
  // Return runs the same handler as clicking Enter.
  if (enterBox) events.returnPressed = [this] { Event([&] { Command_Enter_Click(); }); };
  return events;
}

}  // namespace rc
