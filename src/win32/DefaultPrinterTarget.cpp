/*
 * Prints on the default printer, or on one the coach picks in the print dialog when there is no
 * default. The spooler and dialog functions are looked up once into a shared table, and Open
 * refuses when any is missing. Open gets the printer's name and its driver settings, a DEVMODEW
 * kept as raw bytes in settings_, then makes an upright device context for measuring.
 * BeginDocument turns that context to the document's orientation before StartDocW. Pages follow
 * between BeginPage and EndPage, and Close aborts an unfinished job and deletes the context.
 */
#include "win32/PrintTarget.h"

#include <commdlg.h>
#include <winspool.h>

#include "base/Messages.h"
#include "win32/LateLibrary.h"

namespace rc {
namespace {

// The spooler's and the print dialog's functions, loaded the first time the
// coach prints.
struct PrintFunctions {
  decltype(&GetDefaultPrinterW) getDefaultPrinter =
      LateFunction<decltype(GetDefaultPrinterW)>(L"winspool.drv", "GetDefaultPrinterW");
  decltype(&OpenPrinterW) openPrinter = LateFunction<decltype(OpenPrinterW)>(L"winspool.drv", "OpenPrinterW");
  decltype(&ClosePrinter) closePrinter = LateFunction<decltype(ClosePrinter)>(L"winspool.drv", "ClosePrinter");
  decltype(&DocumentPropertiesW) documentProperties =
      LateFunction<decltype(DocumentPropertiesW)>(L"winspool.drv", "DocumentPropertiesW");
  decltype(&EnumPrintersW) enumPrinters = LateFunction<decltype(EnumPrintersW)>(L"winspool.drv", "EnumPrintersW");
  decltype(&PrintDlgW) printDialog = LateFunction<decltype(PrintDlgW)>(L"comdlg32.dll", "PrintDlgW");
  decltype(&CommDlgExtendedError) dialogError =
      LateFunction<decltype(CommDlgExtendedError)>(L"comdlg32.dll", "CommDlgExtendedError");

  // Every lookup must have succeeded; Open reports no printer when any is empty.
  bool Complete() const {
    return getDefaultPrinter && openPrinter && closePrinter && documentProperties && enumPrinters && printDialog &&
           dialogError;
  }
};

const PrintFunctions& Printing() {
  // A function-local static, built on the first call only.
  static const PrintFunctions functions;
  return functions;
}

DEVMODEW* Settings(std::string& bytes) {
  // Empty bytes stand for no settings; CreateDCW then uses the driver's defaults.
  return bytes.empty() ? nullptr : reinterpret_cast<DEVMODEW*>(bytes.data());
}

bool DefaultPrinterName(std::wstring* name) {
  DWORD length = 0;
  // The sizing call fails and sets length to the size needed, including the null. Zero means there
  // is no default printer.
  Printing().getDefaultPrinter(nullptr, &length);
  if (length == 0) return false;
  name->assign(length, L'\0');
  if (!Printing().getDefaultPrinter(name->data(), &length)) return false;
  name->resize(length > 0 ? length - 1 : 0);
  return !name->empty();
}

// The driver's own settings for the printer: its paper, its resolution.
std::string DriverSettings(std::wstring& name) {
  std::string settings;
  HANDLE printer = nullptr;
  if (!Printing().openPrinter(name.data(), &printer, nullptr)) return settings;
  // With no output buffer, the call returns the size of the full DEVMODEW, driver part included.
  // On any failure the settings stay empty and the driver's defaults apply.
  const LONG size = Printing().documentProperties(nullptr, printer, name.data(), nullptr, nullptr, 0);
  if (size > 0) {
    settings.assign(static_cast<size_t>(size), '\0');
    if (Printing().documentProperties(nullptr, printer, name.data(), Settings(settings), nullptr, DM_OUT_BUFFER) != IDOK) {
      settings.clear();
    }
  }
  Printing().closePrinter(printer);
  return settings;
}

// Whether the PC has a printer at all, its own or one it connects to.
bool AnyPrinter() {
  DWORD needed = 0, count = 0;
  // This first call only measures. Level 4 is the lightest list, and a needed size of 0 means
  // nothing to list.
  Printing().enumPrinters(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4, nullptr, 0, &needed, &count);
  if (needed == 0) return false;
  std::string buffer(needed, '\0');
  return Printing().enumPrinters(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 4,
                       reinterpret_cast<BYTE*>(buffer.data()), needed, &needed, &count) &&
         count > 0;
}

// For example, 4961 pixels at 600 per inch is about 210 mm. A zero resolution gives 0.
double Mm(int pixels, int perInch) { return perInch > 0 ? pixels * 25.4 / perInch : 0; }

}  // namespace

PaperSheet PrintTarget::Sheet(HDC dc) {
  const int width = GetDeviceCaps(dc, PHYSICALWIDTH), height = GetDeviceCaps(dc, PHYSICALHEIGHT);
  const int dpiX = GetDeviceCaps(dc, LOGPIXELSX), dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  // A context without physical sizes, such as a failed query, is measured as A4.
  if (width <= 0 || height <= 0 || dpiX <= 0 || dpiY <= 0) return A4Sheet();
  const int left = GetDeviceCaps(dc, PHYSICALOFFSETX), top = GetDeviceCaps(dc, PHYSICALOFFSETY);
  // The right and bottom margins are what the offset and the printable area leave of the paper.
  const int right = width - left - GetDeviceCaps(dc, HORZRES), bottom = height - top - GetDeviceCaps(dc, VERTRES);
  PaperSheet sheet{Mm(width, dpiX), Mm(height, dpiY), Mm(left, dpiX), Mm(top, dpiY), Mm(right, dpiX), Mm(bottom, dpiY)};
  if (sheet.widthMm > sheet.heightMm) {  // a driver that holds its paper across: the page is laid out upright
    // Width and height swap, the left and top margins trade places, and so do the right and bottom
    // ones.
    sheet = {sheet.heightMm, sheet.widthMm, sheet.unprintableTopMm, sheet.unprintableLeftMm,
             sheet.unprintableBottomMm, sheet.unprintableRightMm};
  }
  return sheet;
}

bool DefaultPrinterTarget::ChooseInDialog(std::string* problem) {
  // Without any printer the dialog would only say so in its own words first.
  if (!AnyPrinter()) {
    *problem = kNoDefaultPrinterMessage;
    return false;
  }
  PRINTDLGW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = GetActiveWindow();
  dialog.Flags = PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIESANDCOLLATE;
  // PrintDlgW hands back the chosen device in global blocks that this function must free.
  const bool chosen = Printing().printDialog(&dialog);
  if (chosen && dialog.hDevNames) {
    if (auto* names = static_cast<DEVNAMES*>(GlobalLock(dialog.hDevNames))) {
      // DEVNAMES offsets count characters from the block's start, hence the cast before adding.
      name_ = reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset;
      GlobalUnlock(dialog.hDevNames);
    }
  }
  if (chosen && dialog.hDevMode) {
    if (auto* mode = static_cast<DEVMODEW*>(GlobalLock(dialog.hDevMode))) {
      // Copies dmSize plus dmDriverExtra bytes, the driver's private part included, before the
      // block is freed.
      settings_.assign(reinterpret_cast<const char*>(mode), mode->dmSize + mode->dmDriverExtra);
      GlobalUnlock(dialog.hDevMode);
    }
  }
  if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
  if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
  if (chosen && !name_.empty()) return true;
  // Cancel prints nothing and says nothing; no printer at all is told.
  if (Printing().dialogError() != 0 || chosen) *problem = kNoDefaultPrinterMessage;
  return false;
}

HDC DefaultPrinterTarget::Open(std::string* problem) {
  // Each Open starts clean: an earlier context and its job are dropped.
  Close();
  name_.clear();
  settings_.clear();
  if (!Printing().Complete()) {
    *problem = kNoDefaultPrinterMessage;
    return nullptr;
  }
  if (DefaultPrinterName(&name_)) {
    settings_ = DriverSettings(name_);
  } else if (!ChooseInDialog(problem)) {
    return nullptr;
  }
  // The printer's own paper; upright to measure on, turned for the document.
  if (DEVMODEW* mode = Settings(settings_)) {
    // Upright, so that Sheet reads portrait paper.
    mode->dmOrientation = DMORIENT_PORTRAIT;
    mode->dmFields |= DM_ORIENTATION;
  }
  dc_ = CreateDCW(L"WINSPOOL", name_.c_str(), nullptr, Settings(settings_));
  if (!dc_) *problem = kPrinterNotReadyMessage;
  return dc_;
}

bool DefaultPrinterTarget::BeginDocument(const PaperDocument& paper) {
  if (DEVMODEW* mode = Settings(settings_)) {
    mode->dmOrientation = paper.landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    mode->dmFields |= DM_ORIENTATION;
    // Done before StartDocW so the whole job keeps this orientation. A failed reset keeps the old
    // context.
    if (HDC reset = ResetDCW(dc_, mode)) dc_ = reset;
  }
  DOCINFOW document{};
  document.cbSize = sizeof document;
  document.lpszDocName = DocumentName().empty() ? L"Results Center report" : DocumentName().c_str();
  // started_ lets Close abort a job that was begun but not ended.
  started_ = StartDocW(dc_, &document) > 0;
  return started_;
}

HDC DefaultPrinterTarget::BeginPage() { return ::StartPage(dc_) > 0 ? dc_ : nullptr; }

bool DefaultPrinterTarget::EndPage() { return ::EndPage(dc_) > 0; }

bool DefaultPrinterTarget::EndDocument() {
  const bool ended = ::EndDoc(dc_) > 0;
  // Cleared even when EndDoc fails, so that Close never aborts a job already ended.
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
  // The printable area starts at the physical offset, so the negated offset is the paper's corner
  // in device units.
  return {-GetDeviceCaps(dc, PHYSICALOFFSETX), -GetDeviceCaps(dc, PHYSICALOFFSETY)};
}

}  // namespace rc
