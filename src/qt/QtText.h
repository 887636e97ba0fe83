// Text crosses between the program (Windows-1252 bytes) and Qt (Unicode) only here.
#pragma once

#include <QString>
#include <string>

namespace rc {

QString ToQt(const std::string& cp1252);
std::string FromQt(const QString& text);

// Twips to device-independent pixels: 15 twips to a pixel.
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }
// The same on a form shown at scale times its design size: edges are rounded,
// so boxes that meet on the design meet on screen.
int TwipsToPixels(int twips, double scale);

}  // namespace rc
