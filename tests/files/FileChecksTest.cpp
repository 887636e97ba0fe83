// The checks and listing the stored files share: a safe bare name, a path
// that names a file, the text files of a folder, and a path in a folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/FileIO.h"
#include "files/FileUtils.h"
#include "support/TempFolder.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

TEST(IsSafeFileName, OnlyBareNamesThatStayInTheirFolder) {
  for (const char* name :
       {"Sprinters.txt", "Team A_12-05-2026_2_07_PM_.txt", "Zo\xEB.txt", "a..b.txt", ".hidden.txt"}) {
    EXPECT_TRUE(IsSafeFileName(name)) << name;
  }
  for (const char* name : {"", ".", "..", "../Escape.txt", "sub/x.txt", "sub/../../Escape_1.txt", "a\\b.txt", "c:x.txt",
                           "tab\there.txt", "line\r\n.txt", "del\x7F.txt"}) {
    EXPECT_FALSE(IsSafeFileName(name)) << name;
  }
}

TEST(IsFile, OnlyExistingFilesCount) {
  TempFolder folder;
  WriteBytes(folder.Path() / "a.txt", "");
  fs::create_directory(folder.Path() / "sub.txt");
  EXPECT_TRUE(IsFile(folder / "a.txt"));
  EXPECT_FALSE(IsFile(folder / "sub.txt"));
  EXPECT_FALSE(IsFile(folder / "missing.txt"));
  EXPECT_FALSE(IsFile(folder.Path().string()));
  EXPECT_FALSE(IsFile(""));
}

// The prefix is compared as the file system compares names: exactly on
// Linux, without regard to case on Windows, where "a_2.txt" and "A_2.txt"
// are one file.
TEST(ListTextFiles, SortedTextFilesWithThePrefixAsTheSystemComparesNames) {
  TempFolder folder;
  for (const char* name : {"b.txt", "A.TXT", "a_2.txt", "Ab_1.txt", "A_1.Txt", ".hidden.txt", "c.txt.bak", "notes.doc",
                           ".A_1.txt.0123456789abcdef.tmp"}) {
    WriteBytes(folder.Path() / name, "");
  }
  if (kNamesDifferByCase) WriteBytes(folder.Path() / "AB_1.txt", "");
  std::vector<std::string> all{".hidden.txt", "A.TXT", "AB_1.txt", "Ab_1.txt", "A_1.Txt", "a_2.txt", "b.txt"};
  if (!kNamesDifferByCase) all.erase(all.begin() + 2);
  fs::create_directory(folder.Path() / "folder.txt");
  fs::create_directory(folder.Path() / "Raw");
  WriteBytes(folder.Path() / "Raw" / "A_raw.txt", "");

  EXPECT_EQ(ListTextFiles(folder.Path().string(), ""), all);
  const std::vector<std::string> underA =
      kNamesDifferByCase ? std::vector<std::string>{"A_1.Txt"} : std::vector<std::string>{"A_1.Txt", "a_2.txt"};
  EXPECT_EQ(ListTextFiles(folder.Path().string(), "A_"), underA);
  EXPECT_EQ(ListTextFiles(folder.Path().string(), "AB_"),
            (std::vector<std::string>{kNamesDifferByCase ? "AB_1.txt" : "Ab_1.txt"}));
  EXPECT_EQ(ListTextFiles(folder.Path().string(), "Zed_"), (std::vector<std::string>{""}));
}

TEST(ListTextFiles, EmptyOrMissingFolderGivesOneEmptyName) {
  TempFolder folder;
  EXPECT_EQ(ListTextFiles(folder.Path().string(), ""), (std::vector<std::string>{""}));
  EXPECT_EQ(ListTextFiles(folder / "missing", ""), (std::vector<std::string>{""}));
}

// A folder that already ends in the separator (the root of a drive) gets no second one.
TEST(JoinPath, OneSeparatorBetweenFolderAndName) {
  EXPECT_EQ(JoinPath(PathIn("", ""), "x.txt"), PathIn("", "x.txt"));
  EXPECT_EQ(JoinPath("data", "x.txt"), PathIn("data", "x.txt"));
  EXPECT_EQ(JoinPath(PathIn("data", ""), "x.txt"), PathIn("data", "x.txt"));
}

}  // namespace
}  // namespace rc::test
