/*
 * Turns a report's lines of positioned texts, plus any drawings, into pages of millimetre-placed
 * texts, strokes and points on a chosen sheet. PageMarginMm gives the one margin used on every
 * edge. LayOutPaper first measures the widest text and drawing to pick upright or landscape. It
 * then walks the lines in order, placing each drawing that falls due before a line. The
 * placeFiguresAfter lambda shares the running height y, the page list and the figure iterator with
 * the line loop, so drawings and lines stack on the same pages. A new page starts whenever the
 * next item would run past the printable height.
 */
#include "reports/PaperLayout.h"

#include <algorithm>

namespace rc {

PaperSheet A4Sheet() { return {210.0, 297.0}; }

// 8.5 in × 25.4 = 215.9 mm wide, 11 in × 25.4 = 279.4 mm tall.
PaperSheet LetterSheet() { return {8.5 * 25.4, 11.0 * 25.4}; }

double PageMarginMm(const PaperSheet& sheet) {
  // A single margin for all four edges, so the page can be turned without moving a margin.
  // Example: strips of 4, 6, 0 and 12 mm give 12 mm on every edge.
  return std::max({kPageMarginMm, sheet.unprintableLeftMm, sheet.unprintableTopMm, sheet.unprintableRightMm,
                   sheet.unprintableBottomMm});
}

// 1.2 × the size, turned from points to mm at 72 points per inch and 25.4 mm per inch. At 10 pt:
// 10 × 1.2 / 72 × 25.4 ≈ 4.233 mm.
double PrintedLinePitchMm(double points) { return points * 1.2 / 72.0 * 25.4; }

PaperDocument LayOutPaper(const std::vector<std::vector<PrintPiece>>& lines, double points,
                          const TextWidthMm& width, const std::vector<PrintedFigure>& figures,
                          const PaperSheet& sheet) {
  PaperDocument document;
  document.widthMm = sheet.widthMm;
  document.heightMm = sheet.heightMm;
  const double margin = document.marginMm = PageMarginMm(sheet);
  // The widest line decides the orientation: landscape only when upright would cut it.
  double widestMm = 0;
  for (const auto& line : lines) {
    // A piece's right edge is its start plus its measured width. The measure is the same
    // TextWidthMm that later fits the lines.
    for (const auto& piece : line) widestMm = std::max(widestMm, piece.mm + width(piece.text, points));
  }
  // A drawing's right edge is its x plus its width; its own texts are not measured.
  for (const PrintedFigure& printed : figures) widestMm = std::max(widestMm, printed.figure.x + printed.figure.width);
  // Strictly wider turns the page. On A4 with 10 mm margins the printable width is 190 mm, so 190
  // stays upright and 195 turns the page, giving 277 mm of printable width.
  document.landscape = widestMm > document.widthMm - 2 * margin;
  if (document.landscape) std::swap(document.widthMm, document.heightMm);
  const double printableWidth = document.widthMm - 2 * margin;
  const double printableHeight = document.heightMm - 2 * margin;
  const double pitch = PrintedLinePitchMm(points);

  // The first page exists before anything is placed, so an empty report still has one page.
  document.pages.emplace_back();
  // y runs from the top of the printable area, not from the paper's edge.
  double y = 0;
  // The figure iterator survives between calls. A figure is placed only once every figure listed
  // before it has come due, because the loop stops at the first one whose afterLines is still
  // ahead.
  auto figure = figures.begin();
  auto placeFiguresAfter = [&](size_t linesBefore) {
    for (; figure != figures.end() && figure->afterLines <= linesBefore; ++figure) {
      const Figure& f = figure->figure;
      // The y > 0 test keeps a drawing that is taller than a whole page on the fresh page it
      // starts. Without it, each call would open another empty page.
      if (y + f.height > printableHeight && y > 0) {
        document.pages.emplace_back();
        y = 0;
      }
      const double left = margin + f.x, top = margin + y;
      PaperPage& page = document.pages.back();
      for (const FigureLine& l : f.lines) page.lines.push_back({left + l.x1, top + l.y1, left + l.x2, top + l.y2, l.light});
      for (const FigurePoint& p : f.points) page.points.push_back({left + p.x, top + p.y, p.filled});
      // A drawing's texts take the report's size.
      for (const FigureText& t : f.texts) page.texts.push_back({left + t.x, top + t.y, t.text, points});
      // Drawings stack with no gap between them or the next line.
      y += f.height;
    }
  };
  for (size_t index = 0; index < lines.size(); ++index) {
    // Drawings with afterLines equal to 0 come before the first line. Those equal to index come
    // between lines index−1 and index.
    placeFiguresAfter(index);
    const auto& line = lines[index];
    // One report line may come back as several fitted rows, and each row costs one pitch.
    for (const auto& fitted : FitPrintedLine(line, printableWidth, points, width)) {
      // At 10 pt on upright A4, with 277 mm printable height and a 4.233 mm pitch, 65 rows fit.
      // The 66th row would end at 279.4 mm, so it opens a new page.
      if (y + pitch > printableHeight && y > 0) {
        document.pages.emplace_back();
        y = 0;
      }
      for (const PlacedPiece& piece : fitted) {
        document.pages.back().texts.push_back(
            {margin + piece.mm, margin + y, piece.text, piece.points});
      }
      y += pitch;
    }
  }
  // Drawings whose afterLines is at or past the line count go after the last line.
  placeFiguresAfter(lines.size());
  return document;
}

}  // namespace rc
