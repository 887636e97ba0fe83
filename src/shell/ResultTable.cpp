// The result table drawn at fixed columns: the results, a ranking or a
// profile, one page of rows on the columns of the current page.
#include "shell/Form1.h"
#include "views/FormattedRow.h"

namespace rc {
namespace {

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

}  // namespace

void Form1::DrawTableHeadings() {
  Picture1.Cls();
  if (view_.splitPage == 1) {
    for (const Column& c : kFinishHeadings) Picture1.PrintAtColumn(0, c.column, c.heading);
    Picture1.PrintAtColumn(1, kFinishCellColumn, "SCORE");
    Picture1.PrintAtColumn(2, 1, kNineBlanks);
  } else {
    for (const Column& c : kSplitHeadings) Picture1.PrintAtColumn(0, c.column, c.heading);
    Picture1.PrintAtColumn(1, 1, kNineBlanks);
  }
}

void Form1::DrawResultTable(const ResultsTable& table) {
  const VisibleRows rows = ComputeVisibleRows(table.count, kResultPageRows);
  const StartList& names = ResultNames();
  DrawTableHeadings();
  int line = 4;  // lines 0..3 hold the headings
  for (int row = rows.first; row <= rows.last; ++row, ++line) {
    if (row < 1 || row > kMaxResultRows) continue;
    const FormattedRow shown =
        FormatRow(table.keys, table.values, row, names.athletes, names.testNames);
    Picture1.PrintAtColumn(line, 1, shown.texts.Seq);
    Picture1.PrintAtColumn(line, 7, shown.texts.AthleteNo);
    Picture1.PrintAtColumn(line, 16, shown.texts.AthleteName);
    if (view_.splitPage == 1) {
      Picture1.PrintAtColumn(line, 37, shown.texts.TestId);
      Picture1.PrintAtColumn(line, 48, shown.texts.EventName);
      for (int k = 0; k <= 2; ++k) {
        Picture1.PrintAtColumn(line, kFinishCellColumn + k * kCellSpacing, shown.cells[static_cast<size_t>(k)]);
      }
    } else {
      for (int k = 3; k <= 8; ++k) {
        Picture1.PrintAtColumn(line, kSplitCellColumn + (k - 3) * kCellSpacing, shown.cells[static_cast<size_t>(k)]);
      }
    }
  }
}

}  // namespace rc
