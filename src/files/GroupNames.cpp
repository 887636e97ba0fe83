/*
 * Checks a typed group name and finds a listed group file that differs from a target only in
 * letter case.
 */
#include "files/GroupNames.h"

#include <algorithm>

#include "base/Messages.h"
#include "files/FileUtils.h"
#include "files/HistoryNames.h"
#include "files/NameCase.h"

namespace rc {

std::string GroupNameProblem(const std::string& groupText) {
  std::string problem = FileNameProblem(groupText);
  if (!problem.empty()) return problem;
  const std::string target = GroupFileNameFor(groupText);
  const std::string base = GroupBaseName(target);
  // ".txt" leaves nothing before the extension; "txt" was taken for the
  // extension alone by earlier versions of the program.
  if (base.empty() || FoldedName(groupText) == "TXT") return kGroupNameEmptyMessage;
  problem = FileNameProblem(target);
  if (!problem.empty()) return problem;
  // The limit counts the bytes of the base without ".txt": "Team.txt" counts 4.
  if (base.size() > static_cast<size_t>(kMaxGroupNameBytes)) return kGroupNameTooLongMessage;
  return {};
}

std::string GroupInOtherCase(const std::vector<std::string>& groupFiles, const std::string& target) {
  // When target itself is listed there is no other case to report, even if a case variant is
  // listed too.
  if (std::find(groupFiles.begin(), groupFiles.end(), target) != groupFiles.end()) return {};
  const std::string folded = FoldedName(target);
  for (const std::string& name : groupFiles) {
    // Empty names are passed over, so an empty entry never matches.
    if (!name.empty() && FoldedName(name) == folded) return name;
  }
  return {};
}

}  // namespace rc
