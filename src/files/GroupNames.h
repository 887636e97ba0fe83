// The rules a typed group name must keep before its file is looked at.
#pragma once

#include <string>
#include <vector>

namespace rc {

// Why the typed text cannot name a group, as the message that says so; empty
// when it can. The text and the group file it is stored as
// (GroupFileNameFor) must both be names for both systems (FileNameProblem);
// "txt" and ".txt" name no group; the group's name must fit 200 bytes.
std::string GroupNameProblem(const std::string& groupText);

// The listed group file whose name is target's in another case ("ab.txt" for
// "AB.txt"); empty when there is none or target itself is listed. Windows
// takes the two for one file, so a second one is never made.
std::string GroupInOtherCase(const std::vector<std::string>& groupFiles, const std::string& target);

}  // namespace rc
