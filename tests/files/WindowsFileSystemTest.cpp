// The file layer on Windows: names in Windows-1252 on the program's side and
// UTF-16 on the system's, replace-on-success with the system's own rules.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "files/FileIO.h"
#include "files/FileSystem.h"
#include "files/FileTestSupport.h"
#include "files/FileUtils.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// The program's name for a file of the temporary folder.
std::string In(const TempFolder& folder, const std::string& name) { return PathIn(folder.Path().string(), name); }

// The names on disk as the system has them, so a test sees UTF-16 names
// without going through the code under test.
std::vector<std::wstring> WideNames(const fs::path& folder) {
  std::vector<std::wstring> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().wstring());
  std::sort(names.begin(), names.end());
  return names;
}

void WriteWide(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

TEST(WindowsFiles, AccentedNamesAreUtf16OnDiskAndComeBackAsTheirBytes) {
  struct Case {
    std::string name;    // the program's Windows-1252 bytes
    std::wstring wide;   // the same name as the system stores it
  } cases[] = {
      {"Jos\xE9_12-05-2026_2_07_PM_.txt", L"Jos\u00E9_12-05-2026_2_07_PM_.txt"},
      {"\x80uro \x8C" "uvre Zo\xEB.txt", L"\u20ACuro \u0152uvre Zo\u00EB.txt"},  // 0x80 and 0x8C are no Latin-1
      {"M\xFC" "ller \x9A" "a\x9E.txt", L"M\u00FCller \u0161a\u017E.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    ASSERT_TRUE(WriteFileReplacing(In(folder, c.name), "row\r\n"));
    EXPECT_EQ(WideNames(folder.Path()), (std::vector<std::wstring>{c.wide}));
    EXPECT_EQ(Files().FileNamesIn(folder.Path().string()), (std::vector<std::string>{c.name}));
    EXPECT_EQ(ReadWholeFile(In(folder, c.name)), "row\r\n");
    EXPECT_TRUE(IsFile(In(folder, c.name)));
    EXPECT_TRUE(Files().RemoveFile(In(folder, c.name)));
    EXPECT_TRUE(WideNames(folder.Path()).empty());
  }
}

// A file another Windows program stored under an accented name opens, and a
// name the code page cannot hold is listed with "?" in its place.
TEST(WindowsFiles, NamesMadeElsewhereAreListedAndOpen) {
  TempFolder folder;
  WriteWide(folder.Path() / L"Jos\u00E9.txt", "START\r\n");
  WriteWide(folder.Path() / L"\u0141ukasz.txt", "");
  fs::create_directory(folder.Path() / L"Zo\u00EB.txt");

  auto names = Files().FileNamesIn(folder.Path().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"?ukasz.txt", "Jos\xE9.txt"}));
  EXPECT_EQ(ListTextFiles(folder.Path().string(), "Jos"), (std::vector<std::string>{"Jos\xE9.txt"}));
  EXPECT_EQ(ReadWholeFile(In(folder, "Jos\xE9.txt")), "START\r\n");
  EXPECT_TRUE(Files().IsFolder(In(folder, "Zo\xEB.txt")));
  EXPECT_FALSE(Files().IsFile(In(folder, "Zo\xEB.txt")));
  EXPECT_EQ(ReadWholeFile(In(folder, "Zo\xEB.txt")), std::nullopt);
  EXPECT_FALSE(Files().Exists(In(folder, "?ukasz.txt")));  // "?" is no character of a name
}

TEST(WindowsFiles, ReplacingHonoursTheOldFilesAttributes) {
  struct Case {
    const char* what;
    DWORD attributes;
    bool replaced;
  } cases[] = {
      {"plain", FILE_ATTRIBUTE_NORMAL, true},
      {"archive", FILE_ATTRIBUTE_ARCHIVE, true},
      {"hidden", FILE_ATTRIBUTE_HIDDEN, true},
      {"read-only", FILE_ATTRIBUTE_READONLY, false},
      {"read-only and hidden", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const fs::path file = folder.Path() / L"Sprinters.txt";
    WriteWide(file, "old\r\n");
    ASSERT_TRUE(::SetFileAttributesW(file.c_str(), c.attributes));

    EXPECT_EQ(WriteFileReplacing(In(folder, "Sprinters.txt"), "new\r\n"), c.replaced);
    EXPECT_EQ(ReadBytes(file), c.replaced ? "new\r\n" : "old\r\n");
    const DWORD kept = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
    EXPECT_EQ(::GetFileAttributesW(file.c_str()) & kept, c.attributes & kept);
    EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"Sprinters.txt"}));
    ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);  // so the folder can go
  }
}

// The old file is held open by another program that does not share it (an
// editor, a virus scanner): the move fails, the old file stays and the
// temporary file is gone.
TEST(WindowsFiles, AFileHeldOpenKeepsItsOldBytesAndNoTemporaryStays) {
  TempFolder folder;
  const fs::path file = folder.Path() / L"Sprinters.txt";
  WriteWide(file, "old\r\n");
  HANDLE held = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  const bool written = WriteFileReplacing(In(folder, "Sprinters.txt"), "new\r\n");
  ::CloseHandle(held);

  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(file), "old\r\n");
  EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"Sprinters.txt"}));
}

TEST(WindowsFiles, WhatCannotBeWrittenLeavesNothing) {
  TempFolder folder;
  fs::create_directory(folder.Path() / "Reports");
  EXPECT_FALSE(WriteFileReplacing(In(folder, "Reports"), "x"));            // a folder by that name
  EXPECT_FALSE(WriteFileReplacing(In(folder, PathIn("Missing", "a.txt")), "x"));  // no such folder
  EXPECT_FALSE(WriteFileReplacing(In(folder, "a?.txt"), "x"));             // no valid name
  EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"Reports"}));
  EXPECT_TRUE(FolderNames(folder.Path() / "Reports").empty());
}

TEST(WindowsFiles, LargeFilesAndEmptyFilesRoundTrip) {
  TempFolder folder;
  std::string big;
  for (int i = 0; i < 200000; ++i) big += static_cast<char>(i % 251);
  for (const std::string& bytes : {std::string(), std::string("\r\n"), big}) {
    ASSERT_TRUE(WriteFileReplacing(In(folder, "data.bin"), bytes));
    EXPECT_EQ(ReadWholeFile(In(folder, "data.bin")), bytes);
  }
}

TEST(WindowsFiles, FoldersAreMadeWithTheirParents) {
  TempFolder folder;
  const std::string deep = PathIn(PathIn(In(folder, "Caf\xE9"), "TimerData"), "Raw");
  EXPECT_TRUE(Files().MakeFolders(deep));
  EXPECT_TRUE(fs::is_directory(folder.Path() / L"Caf\u00E9" / "TimerData" / "Raw"));
  EXPECT_TRUE(Files().MakeFolders(deep));  // already there
  EXPECT_TRUE(Files().MakeFolders(deep + "\\"));
  EXPECT_TRUE(Files().MakeFolders(PathIn(In(folder, "Caf\xE9"), "UserData") + "/Slash"));

  WriteWide(folder.Path() / "file", "");
  EXPECT_FALSE(Files().MakeFolders(PathIn(In(folder, "file"), "below")));
}

TEST(WindowsFiles, PathsJoinWithBackslashAndKnowWhatIsAbsolute) {
  EXPECT_EQ(Files().Separator(), '\\');
  struct Join {
    const char* folder;
    const char* name;
    const char* joined;
  } joins[] = {
      {"C:\\Program", "UserData", "C:\\Program\\UserData"},
      {"C:\\", "Settings.txt", "C:\\Settings.txt"},
      {"C:\\Program\\", "a.txt", "C:\\Program\\a.txt"},
      {"C:\\Program/", "a.txt", "C:\\Program/a.txt"},
      {"", "a.txt", "a.txt"},
  };
  for (const auto& j : joins) EXPECT_EQ(JoinPath(j.folder, j.name), j.joined) << j.folder;

  struct Absolute {
    const char* path;
    bool absolute;
  } paths[] = {
      {"C:\\Data\\a.txt", true}, {"d:/Data", true},    {"\\\\server\\share\\a.txt", true}, {"//server/share", true},
      {"C:a.txt", false},        {"\\Data", false},    {"Data\\a.txt", false},           {"C:", false},
      {"", false},               {"1:\\Data", false},  {"a.txt", false},
  };
  for (const auto& p : paths) EXPECT_EQ(Files().IsAbsolutePath(p.path), p.absolute) << p.path;
  EXPECT_EQ(ResolvePath("C:\\Program", "D:\\Other\\a.txt"), "D:\\Other\\a.txt");
  EXPECT_EQ(ResolvePath("C:\\Program", "a.txt"), "C:\\Program\\a.txt");
}

// The program folder is the current folder; one whose name the code page
// cannot hold is still reached, by its short name.
TEST(WindowsFiles, StartFolderIsTheCurrentFolderInWindows1252) {
  struct Case {
    std::wstring folder;
    bool nameKept;  // the long name comes back as it is
  } cases[] = {{L"Caf\u00E9 Results", true}, {L"\u0141ukasz", false}};
  for (const auto& c : cases) {
    TempFolder folder;
    const fs::path place = folder.Path() / c.folder;
    fs::create_directory(place);
    wchar_t previous[MAX_PATH];
    ASSERT_NE(::GetCurrentDirectoryW(MAX_PATH, previous), 0u);
    ASSERT_TRUE(::SetCurrentDirectoryW(place.c_str()));
    const std::string start = Files().StartFolder();
    const bool stored = WriteFileReplacing(PathIn(start, "Settings.txt"), "English\r\n");
    ::SetCurrentDirectoryW(previous);

    SCOPED_TRACE(start);
    EXPECT_EQ(start.find('?'), std::string::npos);
    EXPECT_TRUE(Files().IsAbsolutePath(start));
    if (c.nameKept) {
      EXPECT_EQ(start, In(folder, "Caf\xE9 Results"));
    }
    EXPECT_TRUE(stored);
    EXPECT_EQ(ReadBytes(place / "Settings.txt"), "English\r\n");
  }
}

// A device is no file: reading one could wait for ever (a serial port) or
// give bytes no stored file holds.
TEST(WindowsFiles, DevicesAreNeverReadAsFiles) {
  for (const char* device : {"NUL", "\\\\.\\NUL"}) EXPECT_EQ(ReadWholeFile(device), std::nullopt) << device;
}

// What pruning and the clean-up at start ask of a file: whether it is a
// link, its size and its age. A symbolic link to a folder is a link; the folder is not.
TEST(WindowsFiles, LinksSizesAndAges) {
  TempFolder folder;
  const std::string file = In(folder, "Team.txt");
  ASSERT_TRUE(WriteFileReplacing(file, "12345"));
  EXPECT_EQ(Files().FileSize(file), 5u);
  EXPECT_FALSE(Files().FileSize(In(folder, "none.txt")));
  EXPECT_FALSE(Files().IsLink(file));
  EXPECT_FALSE(Files().IsLink(folder.Path().string()));
  fs::last_write_time(folder.Path() / "Team.txt", fs::file_time_type::clock::now() - std::chrono::hours(2));
  const auto age = Files().SecondsSinceWritten(file);
  ASSERT_TRUE(age);
  EXPECT_GE(*age, 2 * 3600 - 60);
  EXPECT_LE(*age, 2 * 3600 + 60);

  fs::create_directory(folder.Path() / "Target");
  std::error_code error;
  fs::create_directory_symlink(folder.Path() / "Target", folder.Path() / "Previous", error);
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
  EXPECT_TRUE(Files().IsLink(In(folder, "Previous")));
  EXPECT_FALSE(Files().IsLink(In(folder, "Target")));
}

}  // namespace
}  // namespace rc::test
