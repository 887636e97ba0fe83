// The printer of the real program: the system's default printer, on the
// paper its queue is set to, or, on a machine without one, an A4 PDF under
// Reports/ so the coach still gets the copy. The job is named after the report.
#pragma once

#include <string>

#include "reports/CollectingPrinter.h"

class QPagedPaintDevice;

namespace rc {

class QtPrinter : public CollectingPrinter {
 public:
  PrintOutcome EndDocument() override;

  // Tests print to a PDF even where a printer exists.
  void ForcePdfForTesting(bool force) { forcePdf_ = force; }

 private:
  PrintOutcome SaveAsPdf();
  // Lays the document out on the device's paper and paints it; false when the device refused.
  bool Paint(QPagedPaintDevice& device);

  bool forcePdf_ = false;
};

}  // namespace rc
