// Where a printed document goes: the default printer (or the one the coach
// picks where there is no default), or for a test any device context it can
// read back (an enhanced metafile per page).
#pragma once

#include <windows.h>

#include <string>

#include "reports/PaperLayout.h"

namespace rc {

class PrintTarget {
 public:
  virtual ~PrintTarget() = default;
  // A context to measure texts on, the device's own, upright; nullptr when
  // there is nothing to print on, with a message for the user, or with none
  // when the user chose not to print.
  virtual HDC Open(std::string* problem) = 0;
  // The sheet the device prints on, upright, and the strips along its edges
  // it cannot print on, as the device reports them; a device that is no
  // printer (a metafile) has a whole A4 sheet.
  virtual PaperSheet Sheet(HDC dc);
  // Turns the paper as the document is and starts it, named as set below.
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

  // The name the print queue shows for the next document.
  void SetDocumentName(std::wstring name) { documentName_ = std::move(name); }
  const std::wstring& DocumentName() const { return documentName_; }

 private:
  std::wstring documentName_;
};

// The user's default printer; where there is none, the one chosen in the
// standard print dialog.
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
  // The printer and its settings from the print dialog; false when the
  // coach cancelled it or there is no printer at all (then with a message).
  bool ChooseInDialog(std::string* problem);

  std::wstring name_;
  std::string settings_;  // the printer's DEVMODEW, as its driver sized it
  HDC dc_ = nullptr;
  bool started_ = false;
};

}  // namespace rc
