#include "views/SeasonChart.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"

namespace rc {
namespace {

constexpr int kValueLabelColumns = 11;  // the values' labels end left of the axis

std::string ValueLabel(double value, bool times) {
  if (times) return FormatFixed(value, 3);
  if (value == std::floor(value)) return FormatFixed(value, 0);
  return FormatFixed(value, 1);
}

}  // namespace

Figure SeasonChart(const Season& season, double width, double height, double lineHeight, double charWidth) {
  Figure figure;
  figure.width = width;
  figure.height = height;
  std::vector<const SeasonRow*> measured;
  for (const SeasonRow& row : season.rows) {
    if (row.measured) measured.push_back(&row);
  }
  if (measured.empty()) return figure;
  const bool times = season.measure == SeasonMeasure::Times;

  const int lines = std::max(8, static_cast<int>(height / lineHeight));
  const int columns = std::max(40, static_cast<int>(width / charWidth));
  auto lineMiddle = [&](int line) { return (line + 0.5) * lineHeight; };
  auto text = [&](int line, int column, std::string label) {
    figure.texts.push_back({std::max(0, column) * charWidth, line * lineHeight, std::move(label)});
  };

  // Line 0: what the values are. The best value's line, the middle and the
  // worst, then the axis along the bottom and the dates under it.
  text(0, 0, times ? "TIME IN SECONDS, FASTER UP" : "AMOUNT, HIGHER UP");
  const int bestLine = 2, worstLine = lines - 4, middleLine = (bestLine + worstLine) / 2, axisLine = lines - 2;
  const double axisX = (kValueLabelColumns + 1.5) * charWidth, axisY = lineMiddle(axisLine);
  const double rightX = (columns - 1) * charWidth;
  figure.lines.push_back({axisX, lineMiddle(0) + lineHeight, axisX, axisY});
  figure.lines.push_back({axisX, axisY, rightX, axisY});

  double low = SeasonValue(*measured.front()), high = low;
  for (const SeasonRow* row : measured) {
    low = std::min(low, SeasonValue(*row));
    high = std::max(high, SeasonValue(*row));
  }
  const double best = times ? low : high, worst = times ? high : low;
  const double topY = lineMiddle(bestLine), bottomY = lineMiddle(worstLine);
  auto valueY = [&](double value) {
    if (high == low) return lineMiddle(middleLine);
    return topY + (value - best) / (worst - best) * (bottomY - topY);
  };
  auto valueLabel = [&](int line, double value) {
    std::string label = ValueLabel(value, times);
    text(line, kValueLabelColumns - static_cast<int>(label.size()), label);
    figure.lines.push_back({axisX - charWidth / 2, lineMiddle(line), axisX, lineMiddle(line)});
  };
  if (high == low) {
    valueLabel(middleLine, best);
  } else {
    valueLabel(bestLine, best);
    valueLabel(middleLine, (best + worst) / 2);
    valueLabel(worstLine, worst);
  }

  // One place per result, oldest at the left.
  const double firstX = axisX + 4 * charWidth, lastX = (columns - 6) * charWidth;
  const size_t n = measured.size();
  int labelEnd = -1;  // the column after the last date placed
  for (size_t i = 0; i < n; ++i) {
    const double x = n == 1 ? (firstX + lastX) / 2 : firstX + (lastX - firstX) * static_cast<double>(i) / static_cast<double>(n - 1);
    const double y = valueY(SeasonValue(*measured[i]));
    figure.points.push_back({x, y, measured[i]->best});
    if (i > 0) {
      const FigurePoint& before = figure.points[figure.points.size() - 2];
      figure.lines.push_back({before.x, before.y, x, y});
    }
    figure.lines.push_back({x, axisY, x, axisY + lineHeight / 3});
    // Dates under their places, as many as fit side by side; the last one always.
    const std::string date = FormatDate(measured[i]->when);
    const int column = static_cast<int>(std::lround(x / charWidth)) - static_cast<int>(date.size()) / 2;
    if (i + 1 == n && column <= labelEnd && !figure.texts.empty() && figure.texts.back().y == (lines - 1) * lineHeight &&
        n > 1) {
      figure.texts.pop_back();  // the last date matters more than the one before it
    }
    if (column > labelEnd || i + 1 == n) {
      text(lines - 1, column, date);
      labelEnd = column + static_cast<int>(date.size());
    }
  }
  return figure;
}

}  // namespace rc
