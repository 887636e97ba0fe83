// Number reading and writing shared by every screen, file and command.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rc {

// The leading number of a text: blanks and tabs are skipped wherever they
// stand, then an optional sign, digits and one decimal point are taken up to
// the first other character. No leading number gives 0 ("12b" -> 12, "x" -> 0).
double NumericValue(std::string_view text);

// true when the text is a number and nothing else: an optional sign, digits
// and at most one decimal point ("12", "-0.5", "007"; not "12b", "1e3", "").
bool IsPlainNumber(std::string_view text);

// A text that is wholly a decimal number (sign, digits, one point; blanks
// and tabs around it allowed) gives its value; false for an empty text or
// any other text.
bool ParseWholeNumber(std::string_view field, double& value);

// Nearest whole number, an exact half going to the even neighbour.
double RoundHalfEven(double value);

// RoundHalfEven into a range; nothing when the value lies outside it.
std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);

// Fixed decimals with "." whatever the locale ("0", "0.0", "0.000").
std::string FormatFixed(double value, int decimals);

// A number as the stored files and printed lines write it: a blank (or the
// minus sign), the digits, and one more blank: 12 -> " 12 ".
std::string FormatFileNumber(long long value);

// The signed-number form: a leading blank for zero and positive values, a
// minus sign for negative ones, and a fraction only when the value is not
// whole: 7 -> " 7", -2.5 -> "-2.5".
std::string FormatSignedNumber(double value);

}  // namespace rc
