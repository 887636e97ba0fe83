// Picking a line on the canvas and deleting it. A question names the line;
// after OK exactly that line goes, or nothing.
#include <variant>

#include "base/Messages.h"
#include "base/StartListRows.h"
#include "editing/ResultRows.h"
#include "shell/Form1.h"
#include "views/CanvasPick.h"
#include "views/FormattedRow.h"

namespace rc {
namespace {

constexpr double kSelectionWidth = 600.0;

// The row as the question names it: "SEQ 3, ATH # 12 Kim Doe, TEST ID 1 Shuttle, 12.345".
std::string DescribeResultRow(const ResultsTable& table, int row, const StartList& list) {
  const FormattedRow shown = FormatRow(table.keys, table.values, row, list.athletes, list.testNames);
  const RowTextSet& t = shown.texts;
  std::string text = (t.Seq.empty() ? "" : "SEQ " + t.Seq + ", ") + "ATH # " + t.AthleteNo;
  if (!t.AthleteName.empty()) text += " " + t.AthleteName;
  text += ", TEST ID " + t.TestId;
  if (!t.EventName.empty()) text += " " + t.EventName;
  if (!shown.cells[0].empty()) text += ", " + shown.cells[0];
  return text;
}

bool SameRow(const std::optional<RowValues>& a, const std::optional<RowValues>& b) {
  return a && b && a->keys == b->keys && a->values == b->values;
}

}  // namespace

void Form1::Picture1_MouseDown(int, int, double, double y) {
  if (!CanPickLines(view_)) return;
  const auto line = CanvasLineAt(y, Picture1.TextHeight("hi"));
  if (!line) return;

  if (view_.screen == Screen::Results) {
    if (*line < kFirstResultLine) return;
    Redraw();  // removes an earlier mark
    picked_.resultRow = 0;
    const auto row = ResultRowOnLine(*line, visible_, doc_.results.count);
    if (!row) return;
    picked_.resultRow = *row;
    DrawSelection(*line);
    // The boxes hold the chosen group's athletes: a row of another group's
    // history gives its number only, never the chosen group's athlete of it.
    const bool otherGroup = OtherHistoryGroup() != nullptr;
    if (otherGroup) ClearAthleteBoxes();
    Text_Athlete.SetText(std::to_string(doc_.results.keys(1, *row)));
    if (!otherGroup) FillAthleteBoxes();
    return;
  }

  Redraw();  // removes an earlier mark
  picked_.athlete = -1;
  const auto athlete = AthleteOnLine(*line, visible_, doc_.startList.athletes);
  if (!athlete) return;
  picked_.athlete = *athlete;
  DrawSelection(*line);
  Text_Athlete.SetText(ListedNumber(doc_.startList.athletes[static_cast<size_t>(*athlete)]));
  FillAthleteBoxes();
}

void Form1::DrawSelection(int line) {
  const double h = Picture1.TextHeight("hi");
  // An outline, so the marked line stays readable.
  Picture1.DrawBox(0, line * h, kSelectionWidth, h, false);
}

bool Form1::SelectionMarked() const {
  for (const CanvasItem& item : Picture1.Items()) {
    if (std::holds_alternative<CanvasBox>(item)) return true;
  }
  return false;
}

void Form1::Picture1_KeyUp(int keyCode, int shift) {
  if (keyCode != kKeyDelete || shift != 0) return;
  // Only a line that is drawn and marked goes: any redraw since the click
  // (another table, a ranking, scrolling) has taken the mark away.
  if (view_.screen == Screen::StartList) {
    DeletePickedAthlete();
  } else if (view_.screen == Screen::Results) {
    DeletePickedLine();
  } else {
    Message(kNoLineSelectedMessage);
  }
}

void Form1::DeletePickedAthlete() {
  const int n = picked_.athlete;
  if (n < 0 || n >= kAthleteRows || !SelectionMarked() ||
      !IsListedAthlete(doc_.startList.athletes[static_cast<size_t>(n)])) {
    Message(kNoLineSelectedMessage);
    return;
  }
  const AthleteRow asked = doc_.startList.athletes[static_cast<size_t>(n)];
  if (!Ask(kDeleteAthleteQuestion + AthleteNamed(asked))) return;
  AthleteRow& row = doc_.startList.athletes[static_cast<size_t>(n)];
  if (row != asked) {
    Message(kDeleteAthleteQuestion + asked[0] + kTargetChangedMessage);
    return;
  }
  for (size_t field = 0; field <= 5; ++field) row[field].clear();
  picked_.athlete = -1;
  ClearAthleteBoxes();
  Redraw();  // the group file is written by the next Enter
}

void Form1::DeletePickedLine() {
  const int row = picked_.resultRow;
  const auto asked = ResultRowAt(doc_.results, row);
  if (!SelectionMarked() || !asked) {
    Message(kNoLineSelectedMessage);
    return;
  }
  if (!doc_.resultsFile.Bound()) {
    Message(kNoHistoryMessage);
    return;
  }
  // The question's target, by value: the history and its bytes, and the row's content.
  const FileBinding history = doc_.resultsFile;
  if (!Ask(kDeleteLineQuestion + DescribeResultRow(doc_.results, row, ResultNames()))) return;
  if (doc_.resultsFile != history || !SameRow(ResultRowAt(doc_.results, row), asked)) {
    Message(history.name + kTargetChangedMessage);
    Redraw();
    return;
  }
  if (!BoundFileUnchanged(doc_.resultsFile, folders_.timerData)) {
    Redraw();
    return;
  }
  ResultsTable edited = doc_.results;
  DeleteResultRow(edited, row);
  // A line not stored stays: the table still matches its file.
  if (StoreResults(history.name, edited)) doc_.results = edited;
  Redraw();
  // The row that moved up into the place stays picked, and is marked as such.
  if (ResultRowAt(doc_.results, row) && row >= visible_.first && row <= visible_.last) {
    DrawSelection(kFirstResultLine + row - visible_.first);
  }
}

}  // namespace rc
