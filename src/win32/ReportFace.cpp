#include "win32/ReportFace.h"

#include "win32/DataFolder.h"

namespace rc {
namespace {

int CALLBACK NoteOutlines(const LOGFONTW*, const TEXTMETRICW* metrics, DWORD type, LPARAM found) {
  // A TrueType face, and not an OpenType one with PostScript (CFF) outlines.
  const auto* ntm = reinterpret_cast<const NEWTEXTMETRICW*>(metrics);
  if ((type & TRUETYPE_FONTTYPE) && !(ntm->ntmFlags & NTM_PS_OPENTYPE)) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
  }
  return 1;
}

bool HasTrueTypeOutlines(HDC dc, const std::wstring& face) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(dc, &wanted, NoteOutlines, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// What the device makes of a font of the face: the face it really sets.
bool DeviceSets(HDC dc, const std::wstring& face) {
  LOGFONTW asked{};
  asked.lfHeight = -100;
  asked.lfCharSet = DEFAULT_CHARSET;
  asked.lfOutPrecision = OUT_TT_ONLY_PRECIS;
  asked.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  face.copy(asked.lfFaceName, LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&asked);
  if (!font) return false;
  HGDIOBJ before = SelectObject(dc, font);
  wchar_t got[LF_FACESIZE] = {};
  const int length = GetTextFaceW(dc, LF_FACESIZE, got);
  TEXTMETRICW metrics{};
  const bool outlines = GetTextMetricsW(dc, &metrics) && (metrics.tmPitchAndFamily & TMPF_TRUETYPE);
  SelectObject(dc, before);
  DeleteObject(font);
  return length > 0 && outlines && lstrcmpiW(got, face.c_str()) == 0;
}

}  // namespace

bool LoadShippedReportFace() {
  static const bool loaded = [] {
    const std::wstring folder = InstallFolder();
    if (folder.empty()) return false;
    const std::wstring file = folder + L"\\" + kShippedReportFaceFile;
    return AddFontResourceExW(file.c_str(), FR_PRIVATE, nullptr) > 0;
  }();
  return loaded;
}

std::wstring ReportFaceOn(HDC dc) {
  LoadShippedReportFace();
  // Consolas is on every Windows since Vista, Courier New on every one.
  for (const wchar_t* face : {kShippedReportFace, L"Consolas", L"Courier New", L"Liberation Mono"}) {
    if (HasTrueTypeOutlines(dc, face) && DeviceSets(dc, face)) return face;
  }
  return L"Courier New";  // the font mapper's nearest
}

}  // namespace rc
