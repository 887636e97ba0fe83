#include "reports/LineFit.h"

#include <algorithm>
#include <cctype>

namespace rc {
namespace {

constexpr char kEllipsis = '\x85';  // "…" in Windows-1252
constexpr double kSmallestPoints = 4.0;

double Room(double mm, double end) { return end - mm; }

// The longest start of text that, followed by "…", fits the room.
std::string Elided(const std::string& text, double room, double points, const TextWidthMm& width) {
  for (size_t keep = text.size(); keep-- > 0;) {
    std::string cut = text.substr(0, keep);
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    cut += kEllipsis;
    if (width(cut, points) <= room) return cut;
  }
  return {};
}

double ShrunkPoints(const std::string& text, double room, double points, const TextWidthMm& width) {
  const double natural = width(text, points);
  if (natural <= 0 || room <= 0) return kSmallestPoints;
  double size = points * room / natural;
  // Hinted or rounded advances need not scale exactly: step down until it fits.
  while (size > kSmallestPoints && width(text, size) > room) size *= 0.99;
  return std::max(size, kSmallestPoints);
}

// The length of the longest start of text that fits the room, broken at a
// wide gap where there is one (the gaps between the fields of an athlete's
// line, so a field's name stays with its value), else at a blank.
size_t WrapLength(const std::string& text, double room, double points, const TextWidthMm& width) {
  size_t fits = 0;
  while (fits < text.size() && width(text.substr(0, fits + 1), points) <= room) ++fits;
  if (fits == text.size()) return fits;
  const size_t firstInk = text.find_first_not_of(' ');
  for (const char* gap : {"   ", " "}) {
    const size_t at = text.rfind(gap, fits);
    if (at != std::string::npos && at > firstInk) return at;
  }
  return std::max<size_t>(fits, 1);  // a word wider than the page is cut; one character always goes
}

std::vector<std::vector<PlacedPiece>> Wrapped(const PrintPiece& piece, double room, double points,
                                              const TextWidthMm& width) {
  std::vector<std::vector<PlacedPiece>> lines;
  std::string rest = piece.text;
  while (!rest.empty()) {
    const size_t length = WrapLength(rest, room, points, width);
    std::string head = rest.substr(0, length);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    lines.push_back({{piece.mm, head, points}});
    const size_t next = rest.find_first_not_of(' ', length);
    rest = next == std::string::npos ? std::string() : rest.substr(next);
  }
  return lines;
}

}  // namespace

bool IsNumberText(const std::string& text) {
  size_t i = text.empty() || text[0] != '-' ? 0 : 1;
  const size_t digitsFrom = i;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i == digitsFrom) return false;
  if (i < text.size() && text[i] == '.') {
    const size_t fractionFrom = ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    if (i == fractionFrom) return false;
  }
  return i == text.size();
}

std::vector<std::vector<PlacedPiece>> FitPrintedLine(std::vector<PrintPiece> pieces, double printableMm,
                                                     double points, const TextWidthMm& width) {
  std::stable_sort(pieces.begin(), pieces.end(), [](const PrintPiece& a, const PrintPiece& b) { return a.mm < b.mm; });
  if (pieces.size() == 1 && width(pieces[0].text, points) > Room(pieces[0].mm, printableMm)) {
    return Wrapped(pieces[0], Room(pieces[0].mm, printableMm), points, width);
  }
  std::vector<PlacedPiece> line;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const PrintPiece& piece = pieces[i];
    if (piece.text.empty()) continue;
    double end = printableMm;
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      if (pieces[j].mm > piece.mm) {
        end = std::min(end, pieces[j].mm - kColumnGapMm);
        break;
      }
    }
    const double room = Room(piece.mm, end);
    if (width(piece.text, points) <= room) {
      line.push_back({piece.mm, piece.text, points});
    } else if (IsNumberText(piece.text)) {
      line.push_back({piece.mm, piece.text, ShrunkPoints(piece.text, room, points, width)});
    } else {
      std::string cut = Elided(piece.text, room, points, width);
      if (!cut.empty()) line.push_back({piece.mm, cut, points});
    }
  }
  return {line};
}

}  // namespace rc
