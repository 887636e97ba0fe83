// The start-list screen: the group, today's date, the test names and one
// line per athlete, rebuilt from the tables at every redraw.
#include <algorithm>

#include "shell/Form1.h"
#include "base/Numbers.h"
#include "base/StartListRows.h"
#include "views/StartListLines.h"

namespace rc {

void Form1::BuildStartListLines() {
  // Entries past the last line keep what they held; they are never drawn.
  const auto lines = StartListLines(GroupFileName, FormatDate(Now()), TestNames, AthleteTable);
  std::copy(lines.begin(), lines.end(), ScreenLines.begin());
  ScreenLineCount = static_cast<int16_t>(lines.size());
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
