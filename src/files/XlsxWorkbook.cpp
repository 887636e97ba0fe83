// The one place that speaks to libxlsxwriter. It writes a file of its own
// choosing, so the workbook is made in a scratch file in the system's
// temporary folder and handed back as bytes; the caller stores them like
// every other file (replace-on-success, in the program's own names).
#include <xlsxwriter.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "base/Numbers.h"
#include "base/TextCodec.h"
#include "files/Workbook.h"

namespace rc {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLongestText = 32767;  // a cell holds no more characters
constexpr double kWidestColumn = 60, kNarrowestColumn = 6;

// libxlsxwriter writes numbers with the C library's printf, which follows
// the process's numeric locale; a window toolkit may have set a decimal
// comma. For as long as a workbook is made, numbers use the point.
class PointForNumbers {
 public:
  PointForNumbers() {
    const char* now = std::setlocale(LC_NUMERIC, nullptr);
    if (now && std::strcmp(now, "C") != 0) {
      saved_ = now;
      std::setlocale(LC_NUMERIC, "C");
    }
  }
  ~PointForNumbers() {
    if (!saved_.empty()) std::setlocale(LC_NUMERIC, saved_.c_str());
  }
  PointForNumbers(const PointForNumbers&) = delete;
  PointForNumbers& operator=(const PointForNumbers&) = delete;

 private:
  std::string saved_;
};

// A name no other workbook being made (in this or another process) has.
fs::path ScratchPath() {
  static std::atomic<unsigned> made{0};
  std::random_device random;
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
  const std::string name = "rc-workbook-" + std::to_string(random()) + "-" + std::to_string(ticks) + "-" +
                           std::to_string(made++) + ".xlsx";
  std::error_code error;
  return fs::temp_directory_path(error) / name;
}

struct Formats {
  lxw_format* header = nullptr;
  lxw_format* whole = nullptr;
  lxw_format* tenths = nullptr;
  lxw_format* thousandths = nullptr;
  lxw_format* percent = nullptr;
  lxw_format* date = nullptr;
  lxw_format* time = nullptr;
  lxw_format* text = nullptr;
};

Formats MakeFormats(lxw_workbook* book) {
  Formats f;
  auto numbered = [book](const char* shape) {
    lxw_format* format = workbook_add_format(book);
    format_set_num_format(format, shape);
    return format;
  };
  f.header = workbook_add_format(book);
  format_set_bold(f.header);
  format_set_num_format(f.header, "@");
  f.whole = numbered("0");
  f.tenths = numbered("0.0");
  f.thousandths = numbered("0.000");
  f.percent = numbered("+0.0%;-0.0%;0.0%");
  f.date = numbered("yyyy-mm-dd");
  f.time = numbered("hh:mm");
  f.text = numbered("@");  // text typed into the cell later stays text too
  return f;
}

lxw_format* NumberFormat(const Formats& f, NumberShape shape) {
  switch (shape) {
    case NumberShape::Whole: return f.whole;
    case NumberShape::Tenths: return f.tenths;
    case NumberShape::Thousandths: return f.thousandths;
    case NumberShape::Percent: return f.percent;
    case NumberShape::General: break;
  }
  return nullptr;
}

// How many characters the cell shows, for the width of its column.
size_t ShownLength(const TableCell& cell) {
  switch (cell.kind) {
    case CellKind::Text: return cell.text.size();
    case CellKind::Date: return 10;
    case CellKind::TimeOfDay: return 5;
    case CellKind::Number: {
      const int decimals = cell.shape == NumberShape::Thousandths ? 3
                           : cell.shape == NumberShape::Tenths || cell.shape == NumberShape::Percent ? 1
                           : cell.shape == NumberShape::Whole ? 0
                                                              : 6;
      const double shown = cell.shape == NumberShape::Percent ? cell.number * 100 : cell.number;
      return FormatFixed(shown, decimals).size() + (cell.shape == NumberShape::Percent ? 2 : 0);
    }
    case CellKind::Empty: break;
  }
  return 0;
}

bool WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const TableCell& cell, const Formats& f,
               bool header) {
  lxw_error error = LXW_NO_ERROR;
  switch (cell.kind) {
    case CellKind::Empty:
      return true;
    case CellKind::Text: {
      // A string cell, never a formula: "=1+2" stays the text it is.
      const std::string utf8 = Cp1252ToUtf8(cell.text.substr(0, kLongestText));
      error = worksheet_write_string(sheet, row, col, utf8.c_str(), header ? f.header : f.text);
      break;
    }
    case CellKind::Number:
      if (!std::isfinite(cell.number)) return true;
      error = worksheet_write_number(sheet, row, col, cell.number, NumberFormat(f, cell.shape));
      break;
    case CellKind::Date: {
      lxw_datetime day = {cell.when.year, cell.when.month, cell.when.day, 0, 0, 0};
      error = worksheet_write_datetime(sheet, row, col, &day, f.date);
      break;
    }
    case CellKind::TimeOfDay:
      // A time of day is the fraction of a day, as spreadsheets keep it.
      error = worksheet_write_number(sheet, row, col, (cell.when.hour * 60 + cell.when.minute) / 1440.0, f.time);
      break;
  }
  return error == LXW_NO_ERROR;
}

bool WriteSheet(lxw_workbook* book, const Table& table, const Formats& f) {
  lxw_worksheet* sheet = workbook_add_worksheet(book, table.name.c_str());
  if (!sheet) return false;
  std::vector<size_t> widths;
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const TableRow& row = table.rows[r];
    if (widths.size() < row.size()) widths.resize(row.size(), 0);
    for (size_t c = 0; c < row.size(); ++c) {
      if (!WriteCell(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), row[c], f, r == 0)) return false;
      widths[c] = std::max(widths[c], ShownLength(row[c]) + (r == 0 ? 2 : 1));
    }
  }
  for (size_t c = 0; c < widths.size(); ++c) {
    const double width = std::clamp(static_cast<double>(widths[c]), kNarrowestColumn, kWidestColumn);
    worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width, nullptr);
  }
  worksheet_freeze_panes(sheet, 1, 0);
  return true;
}

std::optional<std::string> ReadAndRemove(const fs::path& path) {
  std::optional<std::string> bytes;
  {
    std::ifstream in(path, std::ios::binary);
    if (in) bytes = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) bytes.reset();
  }
  std::error_code ignored;
  fs::remove(path, ignored);
  return bytes;
}

}  // namespace

std::optional<std::string> WorkbookBytes(const std::vector<Table>& tables) {
  const fs::path scratch = ScratchPath();
  if (scratch.empty() || !scratch.has_parent_path()) return std::nullopt;
  PointForNumbers point;
  lxw_workbook_options options = {};
  lxw_workbook* book = workbook_new_opt(scratch.string().c_str(), &options);
  if (!book) return std::nullopt;
  const Formats formats = MakeFormats(book);
  bool written = true;
  for (const Table& table : tables) written = written && WriteSheet(book, table, formats);
  const bool closed = workbook_close(book) == LXW_NO_ERROR;  // also frees it
  std::optional<std::string> bytes = ReadAndRemove(scratch);
  if (!written || !closed) return std::nullopt;
  return bytes;
}

}  // namespace rc
