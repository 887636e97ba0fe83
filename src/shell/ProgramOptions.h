// The program's command line, read the same way by every front end; each says
// which of the options it offers.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rc {

// Options only some front ends offer.
enum ProgramOptionSet : unsigned {
  kBasicOptions = 0,
  kPerformanceOption = 1,  // --report-performance [SECONDS]
  kTestScriptOptions = 2,  // --test-script FILE, --test-log FILE: the window test's, left out of the usage
  kDataFolderOption = 4,   // --data-folder FOLDER: where the installed program's shortcut keeps the files
};

struct ProgramOptions {
  bool help = false;
  bool version = false;
  std::string dataFolder;  // empty: the current folder
  bool simulateTimer = false;
  std::optional<std::string> timerImageFile;  // what the simulated timer uploads; none: its sample
  bool reportStartup = false;
  std::optional<int> reportPerformanceSeconds;
  std::string testScript, testLog;
};

// arguments: those after the program's name. Nothing (std::nullopt) for an
// option that is unknown or offered by none of `offered`, or a value missing
// or wrong.
std::optional<ProgramOptions> ParseProgramOptions(const std::vector<std::string>& arguments, unsigned offered);

// "--help", "-h" or "/?".
bool IsHelpOption(const std::string& argument);

// The usage text, ending in a line break.
std::string ProgramUsage(const std::string& program, unsigned offered);

}  // namespace rc
