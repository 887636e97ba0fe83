// The start-list screen: the group, today's date, the test names and one
// line per athlete, rebuilt from the tables at every redraw.
#include "shell/Form1.h"
#include "shell/Numbers.h"
#include "shell/StartListRows.h"

namespace rc {
namespace {

const std::string kNineBlanks(9, ' ');

}  // namespace

void Form1::BuildStartListLines() {
  const std::string today = FormatDate(Now());
  ScreenLines[0] = "Group  = " + GroupFileName;
  ScreenLines[1] = "Date  =  " + today;
  ScreenLines[2] = kNineBlanks;
  for (int k = 0; k < kTestCount; ++k) {
    ScreenLines[static_cast<size_t>(3 + k)] = "EventName " + std::to_string(k) + "  =  " + TestNames[static_cast<size_t>(k)];
  }
  ScreenLines[13] = kNineBlanks;

  int listed = 0;
  for (const AthleteRow& athlete : AthleteTable) {
    if (!IsListedAthlete(athlete)) continue;
    ScreenLines[static_cast<size_t>(kStartListFixedLines + listed)] = AthleteLine(athlete, AthleteLineFor::Screen);
    ++listed;
  }
  ScreenLineCount = static_cast<int16_t>(kStartListFixedLines + listed);
}

void Form1::DrawScreenLines() {
  BuildStartListLines();
  ComputeVisibleRange();
  Picture1.Cls();
  const int first = FirstVisibleRow;
  const int last = LastVisibleRow;
  for (int n = first; n <= last; ++n) {
    if (n >= 1 && n <= kScreenLineCount) Picture1.PrintLine(ScreenLines[static_cast<size_t>(n - 1)]);
  }
}

void Form1::Command_StartList_Click() {
  InstructionsShown = 0;
  Command_Instructions.SetBackColour(Colour::ButtonFace());
  if (ScoreMode == 1 || RankMode == 1) {
    ScoreMode = 0;
    RankMode = 0;
    ClearAthleteBoxes();
    Command_Score.SetBackColour(Colour::ButtonFace());
    Command_SortRank.SetBackColour(Colour::ButtonFace());
    RestoreEntryLabels();
  }
  StartListShown = 1;
  UpdateViewButtons();
  DrawScreenLines();
}

}  // namespace rc
