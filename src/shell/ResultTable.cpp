// The text canvas: which rows are in view, the scroll bar's range, and the
// result table drawn at fixed columns.
#include "shell/Form1.h"
#include "views/SeasonTable.h"

namespace rc {
namespace {

constexpr int kResultPageRows = 31;
constexpr int kStartListPageLines = 37;
constexpr int kFirstRowLine = 4;  // lines 0..3 hold the headings
const std::string kNineBlanks(9, ' ');

struct Column {
  int column;
  const char* heading;
};

constexpr Column kFinishHeadings[] = {{1, "SEQ"},         {7, "ATH #"},   {16, "ATH NAME"},
                                      {37, "TEST ID"},    {48, "EVENT NAME"}, {80, "FINISH"},
                                      {95, "SPLIT1"},     {110, "SPLIT2"}};
constexpr Column kSplitHeadings[] = {{1, "SEQ"},     {7, "ATH #"},   {16, "ATH NAME"}, {37, "SPLIT3"}, {52, "SPLIT4"},
                                     {67, "SPLIT5"}, {82, "SPLIT6"}, {97, "SPLIT7"},   {112, "SPLIT8"}};

// Finish page: cells 0..2 at 80, 95, 110. Split page: cells 3..8 at 37, 52, ... 112.
constexpr int kFinishCellColumn = 80;
constexpr int kSplitCellColumn = 37;
constexpr int kCellSpacing = 15;

void PrintAt(PictureBox& canvas, int line, int column, const std::string& text) {
  canvas.PrintAtColumn(line, column, text);
}

}  // namespace

void Form1::RedrawCurrentScreen() {
  if (StartListShown != 0) {
    DrawScreenLines();
  } else {
    DrawResultTable();
  }
}

void Form1::VScroll1_Change() { RedrawCurrentScreen(); }
void Form1::VScroll1_GotFocus() { RedrawCurrentScreen(); }

// Moving the scroll bar here raises its Change event inside the call, which
// redraws at the corrected position before this returns. The range variables
// are shared, so the caller's drawing then uses the final range as well.
void Form1::ComputeVisibleRange() {
  int page;
  if (StartListShown != 0) {
    CurrentRowCount = ScreenLineCount;
    page = kStartListPageLines;
  } else if (ViewMode == kSeasonView) {
    CurrentRowCount = static_cast<int16_t>(SeasonTable.rows.size());
    page = kSeasonPageRows;
  } else {
    CurrentRowCount = static_cast<int16_t>(ViewMode == 1 ? RankCount : ResultCount);
    page = kResultPageRows;
  }
  VScroll1.SetLargeChange(page);

  if (CurrentRowCount < page) {
    FirstVisibleRow = 1;
    LastVisibleRow = CurrentRowCount;
    VScroll1.SetMax(0);
    VScroll1.SetMin(0);
    VScroll1.SetValue(0);
    return;
  }

  int position = VScroll1.Value();
  FirstVisibleRow = static_cast<int16_t>(position + 1);
  LastVisibleRow = static_cast<int16_t>(position + page);
  int maximum = CurrentRowCount - page;
  VScroll1.SetMax(maximum);
  if (VScroll1.Value() > maximum) VScroll1.SetValue(maximum);
  // While scores are typed in, the newest rows stay in view.
  if (ScoreMode == 1 && StartListShown == 0) VScroll1.SetValue(maximum);
}

void Form1::DrawResultTable() {
  if (ViewMode == kSeasonView) {
    DrawSeasonScreen();
    return;
  }
  ComputeVisibleRange();
  DrawTableHeadings();
  const int first = FirstVisibleRow;
  const int last = LastVisibleRow;
  int line = kFirstRowLine;
  for (int row = first; row <= last; ++row, ++line) {
    // The start list's range can run past the table while it replaces this
    // drawing; those rows do not exist.
    if (row >= 1 && row <= kMaxResultRows) DrawResultRow(line, row);
  }
}

void Form1::DrawTableHeadings() {
  Picture1.Cls();
  if (SplitPage == 1) {
    for (const Column& c : kFinishHeadings) PrintAt(Picture1, 0, c.column, c.heading);
    PrintAt(Picture1, 1, kFinishCellColumn, "SCORE");
    PrintAt(Picture1, 2, 1, kNineBlanks);
  } else {
    for (const Column& c : kSplitHeadings) PrintAt(Picture1, 0, c.column, c.heading);
    PrintAt(Picture1, 1, 1, kNineBlanks);
  }
}

void Form1::DrawResultRow(int line, int row) {
  FormatResultRow(row);
  PrintAt(Picture1, line, 1, RowTexts.Seq);
  PrintAt(Picture1, line, 7, RowTexts.AthleteNo);
  PrintAt(Picture1, line, 16, RowTexts.AthleteName);
  if (SplitPage == 1) {
    PrintAt(Picture1, line, 37, RowTexts.TestId);
    PrintAt(Picture1, line, 48, RowTexts.EventName);
    for (int k = 0; k <= 2; ++k) {
      PrintAt(Picture1, line, kFinishCellColumn + k * kCellSpacing, RowCells[static_cast<size_t>(k)]);
    }
  } else {
    for (int k = 3; k <= 8; ++k) {
      PrintAt(Picture1, line, kSplitCellColumn + (k - 3) * kCellSpacing, RowCells[static_cast<size_t>(k)]);
    }
  }
}

}  // namespace rc
