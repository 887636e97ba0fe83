// Picking a line on the canvas and deleting it.
#include "editing/Messages.h"
#include "editing/ResultRows.h"
#include "files/FileUtils.h"
#include "shell/Folders.h"
#include "shell/Form1.h"
#include "shell/Numbers.h"

namespace rc {
namespace {

constexpr int kFirstBandLine = 4;   // the first table row is drawn on text line 4
constexpr int kLastBandLine = 36;
constexpr int kStartListHeaderLines = 10;  // band lines above the first athlete
constexpr double kSelectionWidth = 600.0;

// A start-list row that the start list shows as an athlete.
bool CountsAsAthlete(const AthleteRow& row) { return !row[0].empty() && NumericValue(row[0]) < kAthleteRows; }

// Only a picked row that holds a result can be deleted.
bool SelectedRowHoldsResult(const Form1& form) {
  return form.SelectedRow >= 1 && form.SelectedRow <= form.ResultCount && form.SelectedRow <= kMaxResultRows;
}

}  // namespace

void Form1::Picture1_MouseDown(int, int, double, double y) {
  if (ViewMode == 1 || RankMode == 1 || ScoreMode == 1 || InstructionsShown == 1) return;
  double h = Picture1.TextHeight("hi");
  if (y > 5) y -= 5;
  // A click in the lower half of a line counts as the next line.
  double v = RoundHalfEven(y / h);
  if (!(v >= kFirstBandLine && v <= kLastBandLine)) return;
  int line = static_cast<int>(v) - 3;

  if (StartListShown == 0) {
    UpdateViewButtons();
    DrawTableHeadings();
    DrawResultTable();  // removes an earlier mark
    int row = line + FirstVisibleRow - 1;
    if (row < 1 || row > kMaxResultRows) {
      // Below the last row of the table near its end: nothing to pick.
      SelectedRow = 0;
      return;
    }
    SelectedRow = static_cast<int16_t>(row);
    int athlete = ResultKeys(1, row);
    DrawSelection(line + 3);
    Text_Athlete.SetText(std::to_string(athlete));
    FillAthleteBoxes();
    return;
  }

  if (line < kStartListHeaderLines) return;
  UpdateViewButtons();
  DrawScreenLines();  // removes an earlier mark
  int k = line - kStartListHeaderLines;
  int count = 0;
  for (int r = 0; r < kAthleteRows; ++r) {
    if (CountsAsAthlete(AthleteTable[r])) ++count;
    if (count == k) {
      DrawSelection(k + 13);
      Text_Athlete.SetText(FormatSignedNumber(NumericValue(AthleteTable[r][0])));
      FillAthleteBoxes();
      return;
    }
  }
}

void Form1::DrawSelection(int line) {
  double h = Picture1.TextHeight("hi");
  Picture1.DrawBox(0, line * h, kSelectionWidth, h, true);
}

void Form1::Picture1_KeyUp(int keyCode, int shift) {
  if (keyCode != kKeyDelete || shift != 0) return;
  if (StartListShown != 1 && !SelectedRowHoldsResult(*this)) {
    Message(kNoLineSelectedMessage);
    return;
  }
  if (!Ask(StartListShown == 1 ? kDeleteAthleteQuestion : kDeleteLineQuestion)) return;
  UpdateViewButtons();

  if (StartListShown == 1) {
    // A number too large for any row names no athlete.
    DeleteAthlete(ToInt16(NumericValue(Text_Athlete.Text())).value_or(-1));
    ClearAthleteBoxes();
    DrawScreenLines();  // the group file is written by the next Enter
    return;
  }

  std::string historyText = Combo2.Text();
  if (historyText.empty()) {
    Message(kNoHistoryMessage);
    return;
  }
  if (!IsSafeFileName(historyText)) {
    Message(kInvalidFileNameMessage);
    return;
  }
  HistoryFilePath = JoinPath(TimerDataPath, historyText);
  ResultsBeforeEdit before(ResultKeys, ResultTimes, ResultCount, RankCount);
  DeleteResultLine();
  if (!WriteHistoryFile()) before.Restore();
  DrawResultTable();
  Combo2.SetText(historyText);  // the list refresh may have replaced it
  SavedHistoryText = historyText;
}

void Form1::DeleteResultLine() {
  if (!SelectedRowHoldsResult(*this)) return;
  for (int i = SelectedRow; i <= kMaxResultRows - 1; ++i) {
    CopyResultRow(ResultKeys, ResultTimes, i + 1, ResultKeys, ResultTimes, i);
  }
  ClearResultRow(ResultKeys, ResultTimes, kMaxResultRows);
  ResultCount = ResultCount - 1;
  RankCount = ResultCount;
}

void Form1::DeleteAthlete(int n) {
  if (n < 0 || n >= kAthleteRows) return;
  AthleteRow& row = AthleteTable[static_cast<size_t>(n)];
  if (!CountsAsAthlete(row)) return;
  for (int field = 0; field <= 5; ++field) row[static_cast<size_t>(field)].clear();
}

}  // namespace rc
