#include "editing/PastedAthletes.h"

#include <algorithm>
#include <array>

#include "base/Messages.h"
#include "base/Numbers.h"
#include "editing/EntryText.h"

namespace rc {
namespace {

constexpr std::array<const char*, 6> kFieldLabels = {"Athlete #", "Name", "Age", "Height", "Weight", "Misc"};

struct PastedLine {
  int line = 1;
  std::vector<std::string> cells;
};

// A line end at text[i] ("\r\n", "\n" or "\r"): how many characters it takes, or 0.
size_t LineEndAt(std::string_view text, size_t i) {
  if (text[i] == '\n') return 1;
  if (text[i] == '\r') return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
  return 0;
}

// The text as rows of cells, split at tabs and line ends; a cell that starts
// with a double quote (after blanks) runs to its closing quote, a doubled quote inside it
// being one.
std::vector<PastedLine> SplitRows(std::string_view text) {
  std::vector<PastedLine> rows;
  PastedLine row{1, {""}};
  int line = 1;
  bool cellStart = true;
  size_t i = 0;
  while (i < text.size()) {
    if (cellStart && text[i] == '"') {
      for (++i; i < text.size(); ++i) {
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            row.cells.back() += '"';
            ++i;
            continue;
          }
          ++i;
          break;
        }
        if (size_t end = LineEndAt(text, i)) {
          ++line;
          row.cells.back() += text.substr(i, end);
          i += end - 1;
          continue;
        }
        row.cells.back() += text[i];
      }
      cellStart = false;
      continue;
    }
    cellStart = cellStart && text[i] == ' ';  // blanks before a quote are no text
    if (text[i] == '\t') {
      row.cells.emplace_back();
      cellStart = true;
      ++i;
    } else if (size_t end = LineEndAt(text, i)) {
      rows.push_back(std::move(row));
      row = {++line, {""}};
      cellStart = true;
      i += end;
    } else {
      row.cells.back() += text[i++];
    }
  }
  rows.push_back(std::move(row));
  return rows;
}

std::string WithoutBlanksAtEnds(const std::string& cell) {
  const size_t first = cell.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

bool IsNumberText(const std::string& text) { return IsPlainNumber(text); }

std::string ShownRow(const std::vector<std::string>& cells) {
  std::string shown;
  for (const std::string& cell : cells) {
    if (!shown.empty()) shown += "  ";
    for (char ch : cell) shown += static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F ? ' ' : ch;
  }
  return shown;
}

// Why the row cannot be stored, or nothing; row receives the athlete's start-list row.
std::string RowProblem(const std::vector<std::string>& cells, size_t& row) {
  if (cells.size() > kFieldLabels.size()) return kPastedTooManyCellsMessage;
  for (size_t field = 0; field < cells.size(); ++field) {
    std::string problem = StorageProblem(cells[field], kFieldLabels[field], true);
    if (!problem.empty()) return problem;
  }
  if (!IsNumberText(cells[0])) return kPastedNotANumberMessage;
  const double number = NumericValue(cells[0]);
  if (number < 0 || number > kAthleteRows - 1) return kPastedNumberOutOfRangeMessage;
  row = static_cast<size_t>(RoundHalfEven(number));
  if (cells.size() == 1) return kPastedOnlyNumberMessage;  // as Enter would, it would take the athlete off
  return {};
}

}  // namespace

PastedRoster ReadPastedAthletes(std::string_view text, const AthleteTableType& startList) {
  PastedRoster roster;
  std::vector<bool> taken(kAthleteRows, false);
  bool firstRow = true;
  for (PastedLine& pasted : SplitRows(text)) {
    std::vector<std::string>& cells = pasted.cells;
    for (std::string& cell : cells) cell = WithoutBlanksAtEnds(cell);
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    if (cells.empty()) continue;
    if (firstRow) {
      firstRow = false;
      // Headings: no cell a number ("Athlete #", "Name", "Age", ...); a
      // first row with an age or a height in it is an athlete's.
      if (std::none_of(cells.begin(), cells.end(), IsNumberText)) {
        roster.headerSkipped = true;
        continue;
      }
    }
    size_t row = 0;
    std::string problem = RowProblem(cells, row);
    if (problem.empty() && taken[row]) problem = kPastedTwiceMessage;
    if (!problem.empty()) {
      roster.refused.push_back({pasted.line, ShownRow(cells), std::move(problem)});
      continue;
    }
    taken[row] = true;
    PastedAthlete athlete{row, {}};
    std::copy(cells.begin(), cells.end(), athlete.fields.begin());
    roster.athletes.push_back(std::move(athlete));
    if (!startList[row][0].empty()) roster.replaced.push_back(static_cast<int>(row));
  }
  std::sort(roster.replaced.begin(), roster.replaced.end());
  return roster;
}

}  // namespace rc
