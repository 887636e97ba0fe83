// Placeholder: the default printer; printing lands with the printed reports.
#include "qt/QtPrinter.h"

namespace rc {

std::string QtPrinter::EndDocument() { return {}; }

}  // namespace rc
