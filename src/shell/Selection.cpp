// Picking a line on the canvas and deleting it.
#include "editing/ResultRows.h"
#include "files/FileUtils.h"
#include "files/FileIO.h"
#include "shell/Form1.h"
#include "base/Messages.h"
#include "base/Numbers.h"
#include "base/StartListRows.h"

namespace rc {
namespace {

constexpr int kFirstBandLine = 4;   // the first table row is drawn on text line 4
constexpr int kLastBandLine = 36;
constexpr double kSelectionWidth = 600.0;

// Only a picked row that holds a result can be deleted.
bool SelectedRowHoldsResult(const Form1& form) {
  return form.SelectedRow >= 1 && form.SelectedRow <= form.ResultCount && form.SelectedRow <= kMaxResultRows;
}

// The row as the question names it: "SEQ 3, ATH # 12 Kim Doe, TEST ID 1 Shuttle, 12.345".
std::string DescribeResultRow(const Form1& form, int row) {
  const FormattedRow shown = FormatRow(form.ResultKeys, form.ResultTimes, row, form.AthleteTable, form.TestNames);
  const RowTextSet& t = shown.texts;
  std::string text = (t.Seq.empty() ? "" : "SEQ " + t.Seq + ", ") + "ATH # " + t.AthleteNo;
  if (!t.AthleteName.empty()) text += " " + t.AthleteName;
  text += ", TEST ID " + t.TestId;
  if (!t.EventName.empty()) text += " " + t.EventName;
  if (!shown.cells[0].empty()) text += ", " + shown.cells[0];
  return text;
}

}  // namespace

void Form1::Picture1_MouseDown(int, int, double, double y) {
  if (ViewMode == 1 || RankMode == 1 || ScoreMode == 1 || InstructionsShown == 1) return;
  double h = Picture1.TextHeight("hi");
  if (y > 5) y -= 5;
  // A click in the lower half of a line counts as the next line.
  double v = RoundHalfEven(y / h);
  if (!(v >= 0 && v <= kLastBandLine)) return;
  const int canvasLine = static_cast<int>(v);

  if (StartListShown == 0) {
    if (canvasLine < kFirstBandLine) return;
    UpdateViewButtons();
    DrawTableHeadings();
    DrawResultTable();  // removes an earlier mark
    SelectedRow = 0;
    int row = FirstVisibleRow + canvasLine - kFirstBandLine;
    // Only a row that is drawn can be picked: the lines below the last one are empty.
    if (row < 1 || row > LastVisibleRow || row > ResultCount || row > kMaxResultRows) return;
    SelectedRow = static_cast<int16_t>(row);
    DrawSelection(canvasLine);
    Text_Athlete.SetText(std::to_string(ResultKeys(1, row)));
    FillAthleteBoxes();
    return;
  }

  UpdateViewButtons();
  DrawScreenLines();  // removes an earlier mark
  SelectedAthleteRow = -1;
  // The line drawn there, scrolled or not, and its place among the athletes.
  int entry = FirstVisibleRow - 1 + canvasLine;
  if (entry > LastVisibleRow - 1) return;
  int k = entry - (kStartListFixedLines - 1);
  if (k < 1) return;
  int count = 0;
  for (int r = 0; r < kAthleteRows; ++r) {
    if (!IsListedAthlete(AthleteTable[static_cast<size_t>(r)])) continue;
    if (++count < k) continue;
    SelectedAthleteRow = r;
    DrawSelection(canvasLine);
    Text_Athlete.SetText(ListedNumber(AthleteTable[static_cast<size_t>(r)]));
    FillAthleteBoxes();
    return;
  }
}

void Form1::DrawSelection(int line) {
  double h = Picture1.TextHeight("hi");
  // An outline, so the marked line stays readable.
  Picture1.DrawBox(0, line * h, kSelectionWidth, h, false);
}

void Form1::Picture1_KeyUp(int keyCode, int shift) {
  if (keyCode != kKeyDelete || shift != 0) return;

  // Only a line that is drawn and marked goes: any redraw since the click
  // (another table, a ranking, scrolling) has taken the mark away.
  if (StartListShown == 1) {
    if (SelectedAthleteRow < 0 || !SelectionMarked()) {
      Message(kNoLineSelectedMessage);
      return;
    }
    const AthleteRow& athlete = AthleteTable[static_cast<size_t>(SelectedAthleteRow)];
    if (!Ask(std::string(kDeleteAthleteQuestion) + athlete[0] + (athlete[1].empty() ? "" : " " + athlete[1]))) return;
    UpdateViewButtons();
    DeleteAthlete(SelectedAthleteRow);
    SelectedAthleteRow = -1;
    ClearAthleteBoxes();
    DrawScreenLines();  // the group file is written by the next Enter
    return;
  }

  if (ViewMode != 0 || !SelectionMarked() || !SelectedRowHoldsResult(*this)) {
    Message(kNoLineSelectedMessage);
    return;
  }
  if (!ResultsFile.Bound()) {
    Message(kNoHistoryMessage);
    return;
  }
  if (!Ask(kDeleteLineQuestion + DescribeResultRow(*this, SelectedRow))) return;
  UpdateViewButtons();
  if (!BoundFileUnchanged(ResultsFile, TimerDataPath)) {
    DrawResultTable();
    return;
  }
  HistoryFilePath = JoinPath(TimerDataPath, ResultsFile.name);
  ResultsBeforeEdit before(ResultKeys, ResultTimes, ResultCount, RankCount);
  DeleteResultLine();
  if (!WriteHistoryFile()) before.Restore();
  DrawResultTable();
  // The row that moved up into the place stays picked, and is marked as such.
  if (SelectedRowHoldsResult(*this) && SelectedRow >= FirstVisibleRow && SelectedRow <= LastVisibleRow) {
    DrawSelection(kFirstBandLine + SelectedRow - FirstVisibleRow);
  }
  Combo2.SetText(ResultsFile.name);  // the list refresh may have replaced it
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
  if (!IsListedAthlete(row)) return;
  for (int field = 0; field <= 5; ++field) row[static_cast<size_t>(field)].clear();
}

}  // namespace rc
