// The printed pages, as every edition puts them on paper: the printer's own
// sheet (A4, US Letter or any other) with margins of 10 mm all round, or
// wider where the printer cannot print that close to the edge, upright unless
// a line would not fit, one line every 1.2 times the font's size, so that a
// report breaks into the same pages whatever face the machine prints it in.
#pragma once

#include <string>
#include <vector>

#include "base/Platform.h"
#include "reports/LineFit.h"

namespace rc {

inline constexpr double kPageMarginMm = 10.0;  // the narrowest margin a page gets

// A sheet as the printer holds it, upright, in millimetres.
struct PaperSheet {
  double widthMm = 210.0, heightMm = 297.0;
  // The strips along the edges the printer cannot print on.
  double unprintableLeftMm = 0, unprintableTopMm = 0, unprintableRightMm = 0, unprintableBottomMm = 0;
};

PaperSheet A4Sheet();      // 210 x 297 mm
PaperSheet LetterSheet();  // 8.5 x 11 in: 215.9 x 279.4 mm

// The margin every edge of the sheet gets: kPageMarginMm, or the widest
// strip the printer cannot print on where that is wider, so that a page
// turned either way stays inside what it prints.
double PageMarginMm(const PaperSheet& sheet);

// The distance from one printed line to the next at a font size in points.
double PrintedLinePitchMm(double points);

struct PaperText {
  double xMm = 0, yMm = 0;  // from the paper's top-left corner to the text's left edge and the top of its line
  std::string text;         // Windows-1252
  double points = 10.0;
};

// A drawing's strokes and points, in millimetres from the paper's top-left corner.
struct PaperLine {
  double x1Mm = 0, y1Mm = 0, x2Mm = 0, y2Mm = 0;
  bool light = false;  // grey
};
struct PaperPoint {
  double xMm = 0, yMm = 0;
  bool filled = false;
};

struct PaperPage {
  std::vector<PaperText> texts;
  std::vector<PaperLine> lines;
  std::vector<PaperPoint> points;
};

// A drawing in millimetres (Printer::PrintFigure) and how many of the
// report's lines come before it.
struct PrintedFigure {
  size_t afterLines = 0;
  Figure figure;
};

struct PaperDocument {
  bool landscape = false;
  double widthMm = 210.0, heightMm = 297.0;  // the sheet as the pages stand: turned when landscape
  double marginMm = kPageMarginMm;          // on every edge
  std::vector<PaperPage> pages;             // at least one
};

// Places the lines of a report (texts at millimetres from the printable
// area's left edge) on pages of the sheet, each line fitted into its columns
// (FitPrintedLine), and the drawings between them, each whole on one page
// (on the next when it does not fit the rest of this one); a drawing's
// texts are set at the report's size.
PaperDocument LayOutPaper(const std::vector<std::vector<PrintPiece>>& lines, double points,
                          const TextWidthMm& width, const std::vector<PrintedFigure>& figures = {},
                          const PaperSheet& sheet = A4Sheet());

}  // namespace rc
