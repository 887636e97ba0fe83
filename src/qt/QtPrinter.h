// The printer of the real program: the system's default printer, or, on a
// machine without one, a PDF under Reports/ so the coach still gets the copy.
#pragma once

#include <string>
#include <vector>

#include "reports/LineFit.h"
#include "base/Platform.h"

namespace rc {

class QtPrinter : public Printer {
 public:
  void StartDocument(const std::string& fallbackPdfPath) override;
  void SetFont(double points, bool bold) override;
  void PrintAt(double mm, const std::string& text) override;
  void EndLine() override;
  std::string EndDocument() override;

  // Tests print to a PDF even where a printer exists.
  void ForcePdfForTesting(bool force) { forcePdf_ = force; }

 private:
  std::vector<std::vector<PrintPiece>> lines_;
  std::vector<PrintPiece> current_;
  std::string fallbackPdfPath_;
  double points_ = 10.0;
  bool bold_ = false;
  bool forcePdf_ = false;
};

}  // namespace rc
