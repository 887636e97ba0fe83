#include <gtest/gtest.h>

#include <filesystem>

#include "files/FileUtils.h"
#include "support/TestForm.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

TEST(CheckFileExists, AsksOnlyWhenReadingAMissingFile) {
  TestForm t;
  Form1& form = t.Load();
  form.CurrentFolder = form.UserDataPath;
  WriteBytes(fs::path(form.UserDataPath) / "Here.txt", "x");

  form.FileCheckForWriting = 0;
  form.CheckFileExists("Here.txt");
  EXPECT_EQ(form.ResolvedPath, PathIn(form.UserDataPath, "Here.txt"));
  EXPECT_TRUE(t.dialogs.questions.empty());

  form.CheckFileExists("Gone.txt");  // Cancel
  EXPECT_EQ(form.ResolvedPath, "");
  t.dialogs.answers = {true};
  form.CheckFileExists("Gone.txt");  // OK: the path anyway, the read will fail
  EXPECT_EQ(form.ResolvedPath, PathIn(form.UserDataPath, "Gone.txt"));
  EXPECT_EQ(t.dialogs.questions, (std::vector<std::string>{"Gone.txt File Does Not Exist", "Gone.txt File Does Not Exist"}));

  form.FileCheckForWriting = 1;
  form.CheckFileExists("Also gone.txt");
  EXPECT_EQ(form.ResolvedPath, PathIn(form.UserDataPath, "Also gone.txt"));
  EXPECT_EQ(t.dialogs.questions.size(), 2u);

  form.CurrentFolder = std::string(1, kPathSeparator);  // a folder that already ends in the separator
  form.CheckFileExists("x.txt");
  EXPECT_EQ(form.ResolvedPath, PathIn("", "x.txt"));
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

}  // namespace
}  // namespace rc::test
