// Switching what the window shows, and drawing it: the one place where the
// screen and the entry mode change.
#include <algorithm>

#include "shell/Form1.h"
#include "views/SeasonTable.h"

namespace rc {
namespace {

// Counts for as long as the canvas is drawn: the scroll bar set while
// drawing raises its change event, which must not draw again inside.
class Drawing {
 public:
  explicit Drawing(bool& flag) : flag_(flag), outer_(flag) { flag_ = true; }
  ~Drawing() { flag_ = outer_; }
  Drawing(const Drawing&) = delete;
  Drawing& operator=(const Drawing&) = delete;

 private:
  bool& flag_;
  bool outer_;
};

void Light(Control& button, bool lit) { button.SetBackColour(lit ? ActiveButtonColour : Colour::ButtonFace()); }

}  // namespace

void Form1::Show(Screen screen, EntryMode mode) {
  if (screen == Screen::Instructions && view_.screen != Screen::Instructions) {
    // Leaving the instructions shows the table or the start list they covered.
    view_.underInstructions = IsResultsScreen(view_.screen) ? Screen::Results : Screen::StartList;
  }
  mode = ModeOn(screen, mode);
  const bool modeChanged = mode != view_.mode;
  view_.screen = screen;
  view_.mode = mode;
  if (modeChanged) {
    // The boxes meant something else a moment ago.
    ClearAthleteBoxes();
    const auto captions = EntryCaptions(mode);
    Control* labels[] = {&Label_Athlete, &Label_Name, &Label_Age, &Label_Height, &Label_Weight, &Label_Misc};
    for (size_t k = 0; k < captions.size(); ++k) labels[k]->SetText(captions[k]);
  }
  PaintButtons();
  Redraw();
}

void Form1::ShowPage(int page) {
  view_.splitPage = page;
  PaintButtons();
  Redraw();
}

void Form1::PaintButtons() {
  const Screen shown = view_.screen == Screen::Instructions ? view_.underInstructions : view_.screen;
  Light(Command_StartList, shown == Screen::StartList);
  Light(Command_TestZozezov, shown != Screen::StartList);
  Light(Command_Instructions, view_.screen == Screen::Instructions);
  Light(Command_Score, view_.mode == EntryMode::Score);
  Light(Command_SortRank, view_.mode == EntryMode::Rank);
  Light(SortData, view_.mode == EntryMode::Profile);
  Light(Command_Season, view_.mode == EntryMode::Season);
  Light(Command_Finish, view_.splitPage == 1);
  Light(Command_Split, view_.splitPage == 2);
}

void Form1::Redraw() {
  Drawing drawing(drawing_);
  switch (view_.screen) {
    case Screen::StartList:
      DrawStartList();
      break;
    case Screen::Results:
    case Screen::Ranking:
    case Screen::Profile:
      DrawResultTable(TableOnScreen());
      break;
    case Screen::Season:
      DrawSeasonScreen();
      break;
    case Screen::Instructions:
      DrawInstructions();
      break;
  }
}

const ResultsTable& Form1::TableOnScreen() const {
  const bool working = view_.screen == Screen::Ranking || view_.screen == Screen::Profile;
  return working ? doc_.working.table : doc_.results;
}

VisibleRows Form1::ComputeVisibleRows(int rowCount, int page) {
  const int wanted = scrollToEnd_ ? rowCount : VScroll1.Value();
  scrollToEnd_ = false;
  visible_ = VisibleRowsFor(rowCount, page, wanted, KeepsNewestInView(view_));
  VScroll1.SetLargeChange(page);  // Page Up and Down, and the thumb, go by the page shown
  // Max first, so the value is never set past it.
  VScroll1.SetMin(0);
  VScroll1.SetMax(visible_.scrollMax);
  VScroll1.SetValue(visible_.scrollValue);
  return visible_;
}

void Form1::VScroll1_Change() {
  if (drawing_) return;
  Event([this] { Redraw(); });
}

// The scroll bar given the focus puts the table back on the canvas, as it
// always has: over the instructions, what they cover comes back.
void Form1::VScroll1_GotFocus() {
  if (view_.screen == Screen::Instructions) {
    Show(view_.underInstructions, EntryMode::Athletes);
  } else {
    Redraw();
  }
}

}  // namespace rc
