// The command line both editions read.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/ProgramOptions.h"

namespace rc::test {
namespace {

using Arguments = std::vector<std::string>;

TEST(ProgramOptions, EachOptionWithItsValue) {
  const unsigned all = kPerformanceOption | kTestScriptOptions;
  {
    const auto options = ParseProgramOptions({}, all);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->help || options->simulateTimer || options->reportStartup);
    EXPECT_FALSE(options->reportPerformanceSeconds);
  }
  {
    const auto options = ParseProgramOptions({"--simulate-timer", "full.bin", "--report-startup-ms"}, all);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->simulateTimer);
    EXPECT_EQ(options->timerImageFile, std::optional<std::string>("full.bin"));
    EXPECT_TRUE(options->reportStartup);
  }
  {
    // Without a file the simulated timer uploads its sample; the next option is no file.
    const auto options = ParseProgramOptions({"--simulate-timer", "--report-performance"}, all);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->simulateTimer);
    EXPECT_FALSE(options->timerImageFile);
    EXPECT_EQ(options->reportPerformanceSeconds, std::optional<int>(10));
  }
  {
    const auto options = ParseProgramOptions({"--report-performance", "3", "--test-script", "a b.actions",
                                              "--test-log", "log.txt"},
                                             all);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->reportPerformanceSeconds, std::optional<int>(3));
    EXPECT_EQ(options->testScript, "a b.actions");
    EXPECT_EQ(options->testLog, "log.txt");
  }
  {
    const auto options = ParseProgramOptions({"--data-folder", "%USERPROFILE%\\Documents\\Results Center", "--version"},
                                             kDataFolderOption);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->dataFolder, "%USERPROFILE%\\Documents\\Results Center");
    EXPECT_TRUE(options->version);
  }
  for (const char* help : {"--help", "-h", "/?"}) {
    const auto options = ParseProgramOptions({help}, kBasicOptions);
    ASSERT_TRUE(options) << help;
    EXPECT_TRUE(options->help) << help;
  }
}

TEST(ProgramOptions, AnythingElseIsRefused) {
  const struct Case {
    Arguments arguments;
    unsigned offered;
  } cases[] = {
      {{"--frobnicate"}, kPerformanceOption | kTestScriptOptions},
      {{"file.bin"}, kPerformanceOption},                 // a value without its option
      {{"--report-performance"}, kBasicOptions},          // not offered by this edition
      {{"--test-script", "x.actions"}, kPerformanceOption},
      {{"--report-performance", "0"}, kPerformanceOption},
      {{"--report-performance", "ten"}, kPerformanceOption},
      {{"--report-performance", "5s"}, kPerformanceOption},
      {{"--test-script"}, kTestScriptOptions},            // a path is needed
      {{"--test-log", "--report-startup-ms"}, kTestScriptOptions},
      {{"--data-folder", "x"}, kPerformanceOption},       // only where the installer's shortcut names one
      {{"--data-folder"}, kDataFolderOption},             // a folder is needed
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ParseProgramOptions(c.arguments, c.offered)) << c.arguments.front();
  }
}

TEST(ProgramOptions, TheUsageNamesWhatTheEditionOffers) {
  const std::string linux = ProgramUsage("resultscenter", kPerformanceOption);
  const std::string windows = ProgramUsage("ResultsCenter", kTestScriptOptions | kDataFolderOption);
  EXPECT_EQ(linux.rfind("usage: resultscenter [--simulate-timer [FILE]] [--report-startup-ms] "
                        "[--report-performance [SECONDS]] [--version]\n",
                        0),
            0u);
  EXPECT_EQ(windows.rfind("usage: ResultsCenter [--data-folder FOLDER] [--simulate-timer [FILE]] [--report-startup-ms] "
                          "[--version]\n",
                          0),
            0u);
  EXPECT_EQ(windows.find("--report-performance"), std::string::npos);
  EXPECT_EQ(windows.find("--test-script"), std::string::npos);  // the window test's own
  EXPECT_EQ(linux.find("--data-folder"), std::string::npos);
  for (const std::string& usage : {linux, windows}) {
    EXPECT_NE(usage.find("current folder"), std::string::npos);
    EXPECT_NE(usage.find("--version "), std::string::npos);
    EXPECT_EQ(usage.back(), '\n');
  }
}

}  // namespace
}  // namespace rc::test
