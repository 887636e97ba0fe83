#include "views/SeasonChart.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"

namespace rc {
namespace {

constexpr int kValueLabelColumns = 11;  // the values' labels end left of the axis
constexpr const char* kAverageLegend = "GROUP AVERAGE";
constexpr const char* kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr double kDaysPerMonth = 365.2425 / 12;

// The value axis: count ticks from first, step apart, labelled with decimals.
struct ValueScale {
  double first = 0, step = 1;
  int count = 2;
  int decimals = 0;
  double Last() const { return first + step * (count - 1); }
};

ValueScale ScaleOfStep(double from, double to, double step) {
  ValueScale scale;
  scale.step = step;
  scale.first = std::floor(from / step + 1e-9) * step;
  scale.count = static_cast<int>(std::lround(std::ceil(to / step - 1e-9) - std::floor(from / step + 1e-9))) + 1;
  scale.count = std::max(scale.count, 2);
  while (scale.decimals < 6 && std::fabs(step * std::pow(10.0, scale.decimals) -
                                         std::round(step * std::pow(10.0, scale.decimals))) > 1e-6) {
    ++scale.decimals;
  }
  return scale;
}

// A scale a little wider than low..high, from a round value in steps of 1, 2
// or 5 times a power of ten (whole steps for amounts), with its ticks whole
// lines apart within room lines: of those, the one that draws low..high the
// tallest, then the one nearest six ticks.
ValueScale RoundScale(double low, double high, bool whole, int room) {
  double span = high - low;
  if (span <= 0) span = std::max(std::fabs(high) * 0.05, whole ? 2.0 : 0.1);
  double from = low - span * 0.15, to = high + span * 0.15;
  if (low >= 0 && from < 0) from = 0;
  const int power = static_cast<int>(std::floor(std::log10(to - from)));
  ValueScale chosen;
  double chosenHeight = -1;
  for (int p = power - 2; p <= power + 1; ++p) {
    for (double m : {1.0, 2.0, 5.0}) {
      const double step = m * std::pow(10.0, p);
      if (whole && step < 1) continue;
      const ValueScale scale = ScaleOfStep(from, to, step);
      if (scale.count - 1 > room || scale.count < 3) continue;
      const double height = (room / (scale.count - 1)) * (scale.count - 1) * (high - low + span * 1e-9) /
                            (scale.Last() - scale.first);
      const bool nearer = std::abs(scale.count - 6) < std::abs(chosen.count - 6);
      if (height > chosenHeight + 1e-9 || (std::fabs(height - chosenHeight) <= 1e-9 && nearer)) {
        chosen = scale;
        chosenHeight = height;
      }
    }
  }
  if (chosenHeight < 0) {
    // A chart too low for round steps: its two ends alone.
    chosen.first = from;
    chosen.step = to - from;
    chosen.count = 2;
    chosen.decimals = whole ? 0 : 3;
  }
  return chosen;
}

struct MonthStart {
  double day = 0;  // DayNumber of its first day, midnight
  int year = 0, month = 1;
};

// The first days of the months after from, up to to.
std::vector<MonthStart> MonthStarts(double from, double to, const LocalDateTime& near) {
  std::vector<MonthStart> starts;
  int year = near.year, month = near.month;
  // Back to a month that starts before from, then forward.
  while (DayNumber({year, month, 1, 0, 0, 0}) > from) {
    if (--month == 0) month = 12, --year;
  }
  for (int guard = 0; guard < 12 * 200; ++guard) {
    if (++month == 13) month = 1, ++year;
    const double day = DayNumber({year, month, 1, 0, 0, 0});
    if (day > to) break;
    starts.push_back({day, year, month});
  }
  return starts;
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
  auto textAt = [&](double x, double y, std::string label) {
    figure.texts.push_back({std::max(0.0, x), y, std::move(label)});
  };
  auto text = [&](int line, int column, std::string label) {
    textAt(std::max(0, column) * charWidth, line * lineHeight, std::move(label));
  };

  // Line 0: what the values are, and what the lighter line is. The axes; the
  // dates under the bottom one on the last line.
  text(0, 0, times ? "TIME IN SECONDS, FASTER UP" : "AMOUNT, HIGHER UP");
  const int legendColumn = columns - 1 - static_cast<int>(std::string(kAverageLegend).size());
  if (!season.averages.empty()) {
    text(0, legendColumn, kAverageLegend);
    figure.lines.push_back({(legendColumn - 5) * charWidth, lineMiddle(0), (legendColumn - 1) * charWidth,
                            lineMiddle(0), true});
  }
  const int axisLine = lines - 2;
  const double axisX = (kValueLabelColumns + 1.5) * charWidth, axisY = lineMiddle(axisLine);
  const double rightX = (columns - 1) * charWidth;
  figure.lines.push_back({axisX, lineMiddle(1), axisX, axisY});
  figure.lines.push_back({axisX, axisY, rightX, axisY});

  // The value scale: every point and average on it, better up.
  double low = SeasonValue(*measured.front()), high = low;
  for (const SeasonRow* row : measured) {
    low = std::min(low, SeasonValue(*row));
    high = std::max(high, SeasonValue(*row));
  }
  for (const SeasonAverage& average : season.averages) {
    low = std::min(low, average.value);
    high = std::max(high, average.value);
  }
  // The ticks stand on the middles of lines, as many lines apart as there is
  // room for, the bottom one on the axis; so their labels stand on the lines.
  const int room = axisLine - 2;
  const ValueScale scale = RoundScale(low, high, !times, room);
  const int linesApart = room / (scale.count - 1);
  const double topY = lineMiddle(axisLine - linesApart * (scale.count - 1)), bottomY = axisY;
  auto valueY = [&](double value) {
    const double share = (value - scale.first) / (scale.Last() - scale.first);
    return times ? topY + share * (bottomY - topY) : bottomY - share * (bottomY - topY);
  };
  for (int i = 0; i < scale.count; ++i) {
    const double value = scale.first + scale.step * i, y = valueY(value);
    figure.lines.push_back({axisX - charWidth / 2, y, axisX, y});
    const std::string label = FormatFixed(value, scale.decimals);
    text(static_cast<int>(std::lround(y / lineHeight - 0.5)), kValueLabelColumns - static_cast<int>(label.size()), label);
  }

  // The time scale: from a little before the first result (or average) to a
  // little after the last, in days.
  double first = DayNumber(measured.front()->when), last = first;
  for (const SeasonRow* row : measured) {
    first = std::min(first, DayNumber(row->when));
    last = std::max(last, DayNumber(row->when));
  }
  for (const SeasonAverage& average : season.averages) {
    first = std::min(first, DayNumber(average.when));
    last = std::max(last, DayNumber(average.when));
  }
  const double pad = std::max((last - first) * 0.03, 1.0);
  const double from = first - pad, to = last + pad;
  const double plotLeft = axisX + charWidth, plotRight = rightX - charWidth;
  auto timeX = [&](const LocalDateTime& when) {
    return plotLeft + (DayNumber(when) - from) / (to - from) * (plotRight - plotLeft);
  };

  // Month ticks, labelled as often as the labels fit ("Sep 2025" at the
  // first and at each January, the month's name alone elsewhere).
  const std::vector<MonthStart> months = MonthStarts(from, to, measured.front()->when);
  const double monthWidth = kDaysPerMonth / (to - from) * (plotRight - plotLeft);
  int every = 1;
  for (int candidate : {1, 2, 3, 4, 6, 12, 24, 60, 120}) {
    every = candidate;
    if (monthWidth * candidate >= 10 * charWidth) break;
  }
  const int dateLine = lines - 1;
  int labelEnd = -1, monthLabels = 0;
  for (const MonthStart& start : months) {
    const double x = plotLeft + (start.day - from) / (to - from) * (plotRight - plotLeft);
    const bool labelled = (start.month - 1) % every == 0;
    if (labelled || monthWidth >= charWidth / 2) figure.lines.push_back({x, axisY, x, axisY + lineHeight / 3});
    if (!labelled) continue;
    std::string label = kMonthNames[start.month - 1];
    if (monthLabels == 0 || start.month == 1) label += " " + std::to_string(start.year);
    const int column = static_cast<int>(std::lround(x / charWidth));
    if (column <= labelEnd || column + static_cast<int>(label.size()) > columns) continue;
    text(dateLine, column, label);
    labelEnd = column + static_cast<int>(label.size());
    ++monthLabels;
  }
  if (monthLabels < 2) {
    // Too short a season for months: the results' dates, as many as fit, the last one always.
    while (monthLabels-- > 0) figure.texts.pop_back();
    labelEnd = -1;
    for (size_t i = 0; i < measured.size(); ++i) {
      const std::string date = FormatDate(measured[i]->when);
      const double x = timeX(measured[i]->when);
      const int column = static_cast<int>(std::lround(x / charWidth)) - static_cast<int>(date.size()) / 2;
      const bool lastOne = i + 1 == measured.size();
      if (column <= labelEnd && !lastOne) continue;
      if (column <= labelEnd && figure.texts.back().y == dateLine * lineHeight) figure.texts.pop_back();
      text(dateLine, column, date);
      labelEnd = column + static_cast<int>(date.size());
    }
  }

  // The group's average, lighter, under the athlete's line: a short dash at
  // each history, joined in order.
  for (size_t i = 0; i < season.averages.size(); ++i) {
    const double x = timeX(season.averages[i].when), y = valueY(season.averages[i].value);
    figure.lines.push_back({x - charWidth / 2, y, x + charWidth / 2, y, true});
    if (i > 0) {
      const SeasonAverage& before = season.averages[i - 1];
      figure.lines.push_back({timeX(before.when), valueY(before.value), x, y, true});
    }
  }

  // The athlete's results, joined in the order of the season.
  const SeasonRow* best = nullptr;
  for (const SeasonRow* row : measured) {
    const double x = timeX(row->when), y = valueY(SeasonValue(*row));
    if (!figure.points.empty()) {
      const FigurePoint& before = figure.points.back();
      figure.lines.push_back({before.x, before.y, x, y});
    }
    figure.points.push_back({x, y, row->best});
    if (row->best && !best) best = row;
  }
  if (best) {
    // On the line above its point (the point is below the titles' line),
    // centred on it as far as the chart's width allows.
    const std::string label = "BEST " + FormatDate(best->when);
    const double x = timeX(best->when), y = valueY(SeasonValue(*best));
    const int width = static_cast<int>(label.size());
    const int column = std::clamp(static_cast<int>(std::lround(x / charWidth)) - width / 2,
                                  kValueLabelColumns + 3, columns - 1 - width);
    text(static_cast<int>(std::floor(y / lineHeight)) - 1, column, label);
  }
  return figure;
}

}  // namespace rc
