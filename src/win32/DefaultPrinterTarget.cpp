#include "win32/PrintTarget.h"

#include <winspool.h>

#include "base/Messages.h"

namespace rc {
namespace {

DEVMODEW* Settings(std::string& bytes) {
  return bytes.empty() ? nullptr : reinterpret_cast<DEVMODEW*>(bytes.data());
}

}  // namespace

HDC DefaultPrinterTarget::Open(std::string* problem) {
  Close();
  DWORD length = 0;
  GetDefaultPrinterW(nullptr, &length);
  if (length == 0) {
    *problem = kNoDefaultPrinterMessage;
    return nullptr;
  }
  name_.assign(length, L'\0');
  if (!GetDefaultPrinterW(name_.data(), &length)) {
    *problem = kNoDefaultPrinterMessage;
    return nullptr;
  }
  name_.resize(length > 0 ? length - 1 : 0);

  // The driver's own settings, with the paper the reports are laid out for.
  HANDLE printer = nullptr;
  if (OpenPrinterW(name_.data(), &printer, nullptr)) {
    const LONG size = DocumentPropertiesW(nullptr, printer, name_.data(), nullptr, nullptr, 0);
    if (size > 0) {
      settings_.assign(static_cast<size_t>(size), '\0');
      if (DocumentPropertiesW(nullptr, printer, name_.data(), Settings(settings_), nullptr, DM_OUT_BUFFER) != IDOK) {
        settings_.clear();
      }
    }
    ClosePrinter(printer);
  }
  if (DEVMODEW* mode = Settings(settings_)) {
    mode->dmPaperSize = DMPAPER_A4;
    mode->dmFields |= DM_PAPERSIZE;
  }
  dc_ = CreateDCW(L"WINSPOOL", name_.c_str(), nullptr, Settings(settings_));
  if (!dc_) *problem = kPrinterNotReadyMessage;
  return dc_;
}

bool DefaultPrinterTarget::BeginDocument(const PaperDocument& paper) {
  if (DEVMODEW* mode = Settings(settings_)) {
    mode->dmOrientation = paper.landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode->dmFields |= DM_ORIENTATION;
    if (HDC reset = ResetDCW(dc_, mode)) dc_ = reset;
  }
  DOCINFOW document{};
  document.cbSize = sizeof document;
  document.lpszDocName = L"Results Center report";
  started_ = StartDocW(dc_, &document) > 0;
  return started_;
}

HDC DefaultPrinterTarget::BeginPage() { return ::StartPage(dc_) > 0 ? dc_ : nullptr; }

bool DefaultPrinterTarget::EndPage() { return ::EndPage(dc_) > 0; }

bool DefaultPrinterTarget::EndDocument() {
  const bool ended = ::EndDoc(dc_) > 0;
  started_ = false;
  return ended;
}

void DefaultPrinterTarget::Close() {
  if (dc_) {
    if (started_) AbortDoc(dc_);
    DeleteDC(dc_);
  }
  dc_ = nullptr;
  started_ = false;
}

POINT DefaultPrinterTarget::PaperCorner(HDC dc) {
  return {-GetDeviceCaps(dc, PHYSICALOFFSETX), -GetDeviceCaps(dc, PHYSICALOFFSETY)};
}

}  // namespace rc
