// Sort By Rank and Athlete Profile: they only prepare the entry boxes; Enter
// does the ranking or the profile.
#include <utility>

#include "shell/EntryModes.h"

namespace rc {
namespace {

void ClearEntryCaptions(Form1& form, const char* first) {
  form.Label_Athlete.SetText(first);
  for (Control* label : {&form.Label_Name, &form.Label_Age, &form.Label_Height, &form.Label_Weight, &form.Label_Misc}) {
    label->SetText("");
  }
}

}  // namespace

void EndOtherModes(Form1& form, const Control& pressed) {
  const std::pair<Control*, int*> modes[] = {{&form.SortData, &form.ProfileMode},
                                             {&form.Command_Score, &form.ScoreMode},
                                             {&form.Command_SortRank, &form.RankMode}};
  for (const auto& [button, flag] : modes) {
    if (button == &pressed) continue;
    button->SetBackColour(Colour::ButtonFace());
    *flag = 0;
  }
  form.InstructionsShown = 0;
  form.Command_Instructions.SetBackColour(Colour::ButtonFace());
}

void EndEntryModes(Form1& form) {
  form.SortData.SetBackColour(Colour::ButtonFace());
  form.Command_Score.SetBackColour(Colour::ButtonFace());
  form.Command_SortRank.SetBackColour(Colour::ButtonFace());
  form.ProfileMode = 0;
  form.ScoreMode = 0;
  form.RankMode = 0;
  form.ClearAthleteBoxes();
  form.RestoreEntryLabels();
}

void Form1::Command_SortRank_Click() {
  EndOtherModes(*this, Command_SortRank);
  if (StartListShown == 1) return;  // never over the start list
  ClearAthleteBoxes();
  if (RankMode == 0) {
    RankMode = 1;
    Command_SortRank.SetBackColour(ActiveButtonColour);
    ClearEntryCaptions(*this, "Test ID #");
    return;  // the table on screen stays until Enter ranks a test
  }
  RankMode = 0;
  Command_SortRank.SetBackColour(Colour::ButtonFace());
  RestoreEntryLabels();
  Combo2.SetText(ResultsFile.name);
  ShowAllZozezov();
  UpdateViewButtons();
  DrawTableHeadings();
  DrawResultTable();
}

void Form1::SortData_Click() {
  EndOtherModes(*this, SortData);
  if (StartListShown == 1) return;
  ClearAthleteBoxes();
  // Score mode rides along so the table keeps its last page and mouse selection is off.
  ScoreMode = 1;
  ProfileMode = 1;
  SortData.SetBackColour(ActiveButtonColour);
  ClearEntryCaptions(*this, "Athlete #");
}

}  // namespace rc
