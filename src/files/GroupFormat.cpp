#include "files/GroupFormat.h"

#include <algorithm>

#include "files/StoredText.h"
#include "base/StartListRows.h"
#include "base/TextCodec.h"

namespace rc {

std::string BuildGroupFileBytes(const std::string& groupFileName, const std::string& date,
                                const std::array<std::string, kTestCount>& testNames,
                                const AthleteTableType& athletes) {
  std::string text = StoredFileHeader(groupFileName, date);
  for (const std::string& name : testNames) text += name + kLineEnd;
  text += groupFileName + kLineEnd;
  for (const AthleteRow& row : athletes) {
    if (!IsListedAthlete(row)) continue;
    for (int field = 0; field <= 5; ++field) text += row[static_cast<size_t>(field)] + kFieldEnd;
    text += kLineEnd;
  }
  return text;
}

GroupFileContents ParseGroupFile(std::string_view bytes) {
  GroupFileContents contents;
  std::vector<std::string> all = SplitFileLines(bytes);
  auto start = std::find(all.begin(), all.end(), kStartLine);
  if (start == all.end()) return contents;
  contents.hasStart = true;
  // File line numbers, from 1: the first line after START is this one.
  const int firstLineNumber = static_cast<int>(start - all.begin()) + 2;
  all.erase(all.begin(), start + 1);  // moved down, not copied: a line may be megabytes long
  const std::vector<std::string>& lines = all;

  // Ten test names, then the group's name again, which nothing reads.
  size_t names = std::min(lines.size(), static_cast<size_t>(kTestCount));
  contents.testNames.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(names));
  if (lines.size() < kTestCount + 1) {
    contents.readError = true;
    return contents;
  }
  std::vector<bool> taken(kAthleteRows, false);
  for (size_t next = kTestCount + 1; next < lines.size(); ++next) {
    const std::string& line = lines[next];
    // A line of blanks and commas (editors leave one at the end) holds no athlete.
    if (line.find_first_not_of(" \t,") == std::string::npos) continue;
    auto fields = SplitFields(line);
    // The number must be the whole field, and each row is read once: a
    // lenient reading made "abc" athlete 0 and "12b" athlete 12, and a
    // second line for a row silently replaced the athlete read first.
    const std::optional<int> row = AthleteRowOf(fields[0]);
    if (!row || taken[static_cast<size_t>(*row)]) {
      const std::string_view text(line);
      const size_t end = text.find_last_not_of(" ,");
      const std::string_view kept = text.substr(0, end == std::string_view::npos ? 0 : end + 1);
      contents.leftOut.push_back({firstLineNumber + static_cast<int>(next), QuotedBeginning(kept)});
      continue;
    }
    taken[static_cast<size_t>(*row)] = true;
    GroupFileContents::Athlete athlete{*row, {}};
    for (size_t field = 0; field < 6; ++field) athlete.fields[field] = std::move(fields[field]);
    contents.athletes.push_back(std::move(athlete));
  }
  return contents;
}

}  // namespace rc
