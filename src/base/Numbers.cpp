#include "base/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace rc {

double NumericValue(std::string_view text) {
  std::string number;
  bool signSeen = false, digitsSeen = false, pointSeen = false;
  for (char ch : text) {
    if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') continue;
    if ((ch == '+' || ch == '-') && !signSeen && !digitsSeen && !pointSeen) {
      signSeen = true;
      if (ch == '-') number.push_back('-');
      continue;
    }
    if (ch >= '0' && ch <= '9') {
      digitsSeen = true;
      number.push_back(ch);
      continue;
    }
    if (ch == '.' && !pointSeen) {
      pointSeen = true;
      number.push_back('.');
      continue;
    }
    break;
  }
  if (!digitsSeen) return 0.0;
  if (number.back() == '.') number.pop_back();
  double value = 0.0;
  const char* begin = number.data();
  if (*begin == '-' && number.size() > 1 && number[1] == '.') {
    // from_chars wants a digit before the point
    number.insert(1, "0");
    begin = number.data();
  } else if (*begin == '.') {
    number.insert(0, "0");
    begin = number.data();
  }
  auto result = std::from_chars(begin, number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    return number[0] == '-' ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
  }
  return value;
}

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  double lower = std::floor(value);
  double diff = value - lower;
  if (diff > 0.5) return lower + 1.0;
  if (diff < 0.5) return lower;
  return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

std::optional<int16_t> ToInt16(double value) {
  double r = RoundHalfEven(value);
  if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
  return static_cast<int16_t>(r);
}

std::optional<int32_t> ToInt32(double value) {
  double r = RoundHalfEven(value);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
  return static_cast<int32_t>(r);
}

std::string FormatFixed(double value, int decimals) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, result.ptr);
  if (text.size() > 1 && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) {
    text.erase(0, 1);  // "-0.000" reads as zero
  }
  return text;
}

std::string FormatFileNumber(long long value) {
  std::string text = std::to_string(value);
  if (value >= 0) text.insert(0, " ");
  text.push_back(' ');
  return text;
}

std::string FormatSignedNumber(double value) {
  std::string text;
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    text = std::to_string(static_cast<long long>(value));
  } else {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.assign(buffer, result.ptr);
  }
  if (value >= 0) text.insert(0, " ");
  return text;
}

bool IsPlainNumber(std::string_view text) {
  size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digits = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digits;
}

bool ParseWholeNumber(std::string_view field, double& value) {
  size_t first = field.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  size_t last = field.find_last_not_of(" \t");
  std::string_view text = field.substr(first, last - first + 1);
  if (!IsPlainNumber(text)) return false;
  value = NumericValue(text);
  return true;
}

}  // namespace rc
