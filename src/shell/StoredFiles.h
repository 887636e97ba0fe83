// Reading and writing a stored file from a handler: the checks, questions and
// messages that go with it.
#pragma once

#include <optional>
#include <string>

namespace rc {

class Form1;

// The start shared by both readers: makes folder the current folder, checks
// the file (asking when it is missing) and reads it whole. Nothing, after the
// matching message, when the name is unsafe, the user cancelled or the file
// cannot be read. An empty name takes the usual way: question, then failure.
std::optional<std::string> ReadStoredFile(Form1& form, const std::string& folder, const std::string& name);

// Writes a stored file, replacing the old one only when every byte is
// written; false, after "Error Writing File", when it failed.
bool WriteStoredFile(Form1& form, const std::string& path, const std::string& bytes);

}  // namespace rc
