// The face the printed reports are laid out with. The program ships it beside
// itself with TrueType outlines, which every printer driver can take (an
// OpenType face with PostScript outlines can bring a driver down), and loads
// it for itself alone, so that a report breaks into the same columns and
// pages as on Linux on any PC.
#pragma once

#include <windows.h>

#include <string>

namespace rc {

inline constexpr wchar_t kShippedReportFace[] = L"League Mono Condensed TT";
inline constexpr wchar_t kShippedReportFaceFile[] = L"LeagueMonoCondensedTT.ttf";

// Makes the face in the program's own folder usable by this process alone
// (once); false when the file is not there or not a font.
bool LoadShippedReportFace();

// The face to print with on dc: the shipped one when the device takes it,
// else the first fixed-pitch face with TrueType outlines the device has.
// Each is checked on the device itself: what a font selected into dc
// actually is, not what was asked for.
std::wstring ReportFaceOn(HDC dc);

}  // namespace rc
