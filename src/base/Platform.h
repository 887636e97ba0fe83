// The small interfaces through which the program reaches the machine. The
// window supplies real ones; the tests supply fakes.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rc {

// Modal message boxes titled "DE Zirod", without an icon. While one is open
// the 250 ms tick keeps running.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  // true only for OK; anything else cancels.
  virtual bool AskOkCancel(const std::string& text) = 0;
  // A notice from inside the timer's tick: a window shows it once the tick
  // has returned, since its timer cannot tick again while the tick is still
  // running; `closed` is called when the coach has closed it. Where nothing
  // runs between events, it is shown at once.
  virtual void ShowMessageAfterTick(const std::string& text, std::function<void()> closed) {
    ShowMessage(text);
    if (closed) closed();
  }
  // A question from inside the timer's tick, asked once the tick has
  // returned; `answered` then gets true only for OK. Where nothing runs
  // between events, it is asked at once.
  virtual void AskAfterTick(const std::string& text, std::function<void(bool)> answered) {
    answered(AskOkCancel(text));
  }
  // A modal list box under prompt, with OK and Cancel, the first entry
  // chosen as it opens and the keys of any list box (arrows, Home, End, Page
  // Up and Down, Return for OK, Escape for Cancel): the index of the entry
  // chosen with OK, or nothing for Cancel. Where no list can be shown,
  // nothing is chosen.
  virtual std::optional<size_t> ChooseFromList(const std::string& prompt, const std::vector<std::string>& entries) {
    (void)prompt;
    (void)entries;
    return std::nullopt;
  }
};

struct LocalDateTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

// "mm-dd-yyyy", the one date form of every screen, file and report.
std::string FormatDate(const LocalDateTime& when);
// Days since 1 January 1970 (proleptic Gregorian calendar), the time of day
// as the fraction of a day: a scale on which a week is always 7.
double DayNumber(const LocalDateTime& when);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDateTime Now() = 0;
  // A plain wait with no event processing; only the short waits of start-up
  // (0.5 s) and of a new group (0.1 s) use it.
  virtual void Wait(std::chrono::milliseconds duration) = 0;
};

// Line and column metrics of the text canvas, in twips (1/1440 inch), for the
// canvas font at a size in points.
class CanvasMetrics {
 public:
  virtual ~CanvasMetrics() = default;
  virtual double TextHeight(const std::string& text, double points) = 0;
  virtual double AverageCharWidth(double points) = 0;
};

// A drawing of lines, points and texts, in any unit as long as all of its
// numbers are in the same one; y grows downwards from the drawing's top.
// A light line's grey, the same on screen and paper: each of red, green and blue.
inline constexpr int kLightLineGrey = 150;
struct FigureLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool light = false;  // drawn lighter (grey): what the main line is seen against
};
struct FigurePoint {
  double x = 0, y = 0;
  bool filled = false;  // a marked point: filled; any other: an outline
};
struct FigureText {
  double x = 0, y = 0;  // the text's top-left corner
  std::string text;     // Windows-1252
};
struct Figure {
  double x = 0;  // where its left edge lies, in the same unit
  double width = 0, height = 0;
  std::vector<FigureLine> lines;
  std::vector<FigurePoint> points;
  std::vector<FigureText> texts;
};

// What became of a printed document.
struct PrintOutcome {
  enum class Kind {
    Printed,     // handed to the printer
    NotPrinted,  // nothing printed; message says why, empty when the coach chose not to print
    SavedAsPdf,  // written to pdfPath (no printer): the caller checks the file before saying so
  };
  Kind kind = Kind::Printed;
  std::string message;
  std::string pdfPath;
};

// A document sent to the default printer, laid out in millimetres, line by
// line, on the printer's own paper.
class Printer {
 public:
  virtual ~Printer() = default;
  // fallbackPdfPath: where the document is saved as a PDF when the system has
  // no printer, so a coach without one still gets the paper copy. Its name,
  // without folder and extension, is the document's name in the print queue.
  virtual void StartDocument(const std::string& fallbackPdfPath) = 0;
  virtual void SetFont(double points, bool bold) = 0;
  // Puts text on the current line starting mm from the left edge of the printable area.
  virtual void PrintAt(double mm, const std::string& text) = 0;
  // Ends the current line; the next text starts on the line below.
  virtual void EndLine() = 0;
  // Puts a drawing in millimetres below the last line, on a new page when it
  // does not fit the rest of this one; the next line starts below it. Its
  // texts are set in the document's font.
  virtual void PrintFigure(const Figure& figure) = 0;
  // Sends the document (or saves it as the fallback PDF) and says what became of it.
  virtual PrintOutcome EndDocument() = 0;
};

}  // namespace rc
