// Pieces shared by the two stored formats: the common header, line ends and
// the comma-separated fields of a data line.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rc {

inline constexpr const char* kLineEnd = "\r\n";
inline constexpr const char* kFieldEnd = " , ";
inline constexpr const char* kStartLine = "START";
inline constexpr int kSplitFieldCount = 15;

// Lines 1 to 9 of a stored file: the fixed captions, "Group  =  " with the
// given name, "Date  =  " with the date, padding lines and "START".
std::string StoredFileHeader(const std::string& name, const std::string& date);

// The file's lines without their ends. A line ends at CR LF, or at a lone LF
// or CR (files touched by other editors); a last line without an end counts,
// but the end of the last line does not start another one.
std::vector<std::string> SplitFileLines(std::string_view bytes);

// The file's lines after its first line that is exactly "START"; nothing
// when there is no such line (what comes before it is never read).
std::optional<std::vector<std::string>> LinesAfterStart(std::string_view bytes);

// Up to fifteen fields, each ending at a comma, with blanks (not tabs) trimmed
// at both ends. Text after the last comma is dropped; missing fields are empty.
std::array<std::string, kSplitFieldCount> SplitFields(std::string_view line);

}  // namespace rc
