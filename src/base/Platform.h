// The small interfaces through which the program reaches the machine. The
// window supplies real ones; the tests supply fakes.
#pragma once

#include <chrono>
#include <string>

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
  // running. Where nothing runs between events, it is shown at once.
  virtual void ShowMessageAfterTick(const std::string& text) { ShowMessage(text); }
};

struct LocalDateTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

// "mm-dd-yyyy", the one date form of every screen, file and report.
std::string FormatDate(const LocalDateTime& when);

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

// A document sent to the default printer, laid out in millimetres, line by line.
class Printer {
 public:
  virtual ~Printer() = default;
  // fallbackPdfPath: where the document is saved as a PDF when the system has
  // no printer, so a coach without one still gets the paper copy.
  virtual void StartDocument(const std::string& fallbackPdfPath) = 0;
  virtual void SetFont(double points, bool bold) = 0;
  // Puts text on the current line starting mm from the left edge of the printable area.
  virtual void PrintAt(double mm, const std::string& text) = 0;
  // Ends the current line; the next text starts on the line below.
  virtual void EndLine() = 0;
  // Sends the document; returns a text to show the user, or empty when there is nothing to say.
  virtual std::string EndDocument() = 0;
};

}  // namespace rc
