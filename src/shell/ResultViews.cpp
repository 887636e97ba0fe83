// The result table's buttons and pages, the lit view button, and putting the
// complete results back after a ranking or a profile.
#include "shell/EntryModes.h"

namespace rc {
namespace {

// Finish Split 1-2 and Splits 3-9 change the page only, and only on a result table.
void ShowPage(Form1& form, int page, Control& lit, Control& unlit) {
  if (form.StartListShown == 1) return;
  form.SplitPage = page;
  lit.SetBackColour(ActiveButtonColour);
  unlit.SetBackColour(Colour::ButtonFace());
  form.DrawTableHeadings();
  form.DrawResultTable();
}

}  // namespace

void Form1::Command_TestZozezov_Click() {
  StartListShown = 0;
  InstructionsShown = 0;
  Command_Instructions.SetBackColour(Colour::ButtonFace());
  if (ViewMode == 1 || RankMode == 1) ShowAllZozezov();
  if (RankMode == 1) Combo2.SetText(ResultsFile.name);
  if (ProfileMode == 1 || RankMode == 1 || ScoreMode == 1) EndEntryModes(*this);
  UpdateViewButtons();
  DrawTableHeadings();
  DrawResultTable();
}

void Form1::Command_Finish_Click() { ShowPage(*this, 1, Command_Finish, Command_Split); }
void Form1::Command_Split_Click() { ShowPage(*this, 2, Command_Split, Command_Finish); }

void Form1::UpdateViewButtons() {
  // A ranked or profile table is not kept behind the start list.
  if (ViewMode == 1 && StartListShown == 1) ShowAllZozezov();
  if (ViewMode != 1) SortData.SetBackColour(Colour::ButtonFace());
  if (StartListShown != 1) {
    Command_StartList.SetBackColour(Colour::ButtonFace());
    Command_TestZozezov.SetBackColour(ActiveButtonColour);
  } else {
    Command_StartList.SetBackColour(ActiveButtonColour);
    Command_TestZozezov.SetBackColour(Colour::ButtonFace());
  }
}

// Setting the position redraws at once (with the view as it still stands);
// the drawing at the end is the one that stays.
void Form1::ShowAllZozezov() {
  CopyZozezovToRankTables();
  ComputeVisibleRange();
  VScroll1.SetValue(VScroll1.Max());
  ViewMode = 0;
  DrawResultTable();
}

void Form1::CopyZozezovToRankTables() {
  for (int row = 1; row <= kMaxResultRows; ++row) {
    for (int c = 0; c <= 5; ++c) RankKeys(c, row) = ResultKeys(c, row);
    for (int c = 0; c <= 8; ++c) RankTimes(c, row) = ResultTimes(c, row);
  }
}

}  // namespace rc
