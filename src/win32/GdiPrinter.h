// The printer of the Windows edition: the core's report, laid out on the
// printer's paper by the same rules as every edition (reports/PaperLayout.h)
// in the face the printer really sets (win32/ReportFace.h), drawn with GDI in
// tenths of a millimetre from the paper's corner.
#pragma once

#include <windows.h>

#include <string>

#include "reports/CollectingPrinter.h"
#include "win32/PrintTarget.h"

namespace rc {

// One logical unit of the printed page: a tenth of a millimetre.
inline constexpr int kUnitsPerMm = 10;

class GdiPrinter : public CollectingPrinter {
 public:
  explicit GdiPrinter(PrintTarget& target) : target_(target) {}
  PrintOutcome EndDocument() override;

 private:
  PrintTarget& target_;
};

// A font of the face at a size, in tenths of a millimetre.
HFONT CreateReportFont(const std::wstring& face, double points, bool bold);
// Maps dc so that one logical unit is a tenth of a millimetre, y downwards,
// with the origin at corner (device pixels).
void MapTenthsOfMm(HDC dc, POINT corner);

}  // namespace rc
