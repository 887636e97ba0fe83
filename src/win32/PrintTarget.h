// Where a printed document goes: the default printer, or for a test any
// device context it can read back (an enhanced metafile per page).
#pragma once

#include <windows.h>

#include <string>

#include "reports/PaperLayout.h"

namespace rc {

class PrintTarget {
 public:
  virtual ~PrintTarget() = default;
  // A context to measure texts on, the device's own; nullptr and a message
  // for the user when there is no device to print on.
  virtual HDC Open(std::string* problem) = 0;
  // Sets the paper (A4, turned as the document is) and starts the document.
  virtual bool BeginDocument(const PaperDocument& paper) = 0;
  // The context to draw the next page on; nullptr on failure.
  virtual HDC BeginPage() = 0;
  virtual bool EndPage() = 0;
  virtual bool EndDocument() = 0;
  // Gives everything back; a document not ended is abandoned.
  virtual void Close() = 0;
  // The paper's corner, in device pixels from the context's origin: a printer
  // cannot print on the edge of the sheet, so its origin lies inside it.
  virtual POINT PaperCorner(HDC dc) = 0;
};

// The user's default printer.
class DefaultPrinterTarget : public PrintTarget {
 public:
  ~DefaultPrinterTarget() override { Close(); }
  HDC Open(std::string* problem) override;
  bool BeginDocument(const PaperDocument& paper) override;
  HDC BeginPage() override;
  bool EndPage() override;
  bool EndDocument() override;
  void Close() override;
  POINT PaperCorner(HDC dc) override;

 private:
  std::wstring name_;
  std::string settings_;  // the printer's DEVMODEW, as its driver sized it
  HDC dc_ = nullptr;
  bool started_ = false;
};

}  // namespace rc
