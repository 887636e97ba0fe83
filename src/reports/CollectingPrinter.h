// A printer that collects a document's lines as they come and puts them on
// paper only at its end, when it knows the widest line and the page count.
#pragma once

#include <string>
#include <vector>

#include "reports/LineFit.h"
#include "reports/PaperLayout.h"
#include "base/Platform.h"

namespace rc {

class CollectingPrinter : public Printer {
 public:
  void StartDocument(const std::string& fallbackPdfPath) override;
  void SetFont(double points, bool bold) override;
  void PrintAt(double mm, const std::string& text) override;
  void EndLine() override;
  void PrintFigure(const Figure& figure) override;

 protected:
  // Every line of the document, the last one ended.
  const std::vector<std::vector<PrintPiece>>& Lines();
  // The whole document on the printer's sheet (reports/PaperLayout.h), its
  // texts measured by width.
  PaperDocument LayOut(const TextWidthMm& width, const PaperSheet& sheet);
  const std::string& FallbackPdfPath() const { return fallbackPdfPath_; }
  // The name the print queue shows for the document: the report's, the one
  // its PDF gets on a machine without a printer.
  std::string DocumentName() const;
  double Points() const { return points_; }
  bool Bold() const { return bold_; }

 private:
  std::vector<std::vector<PrintPiece>> lines_;
  std::vector<PrintPiece> current_;
  std::vector<PrintedFigure> figures_;
  std::string fallbackPdfPath_;
  double points_ = 10.0;
  bool bold_ = false;
};

}  // namespace rc
