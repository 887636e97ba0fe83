// Text crosses between the program (Windows-1252 bytes) and Qt (Unicode) only here.
#pragma once

#include <QString>
#include <string>

namespace rc {

QString ToQt(const std::string& cp1252);
std::string FromQt(const QString& text);

// Twips to device-independent pixels: 15 twips to a pixel (shell/ScreenBoxes.h
// maps the boxes).
inline constexpr int kTwipsPerPixel = 15;

}  // namespace rc
