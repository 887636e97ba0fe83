// Start-up, the language setting and shutdown.

#include "files/FileSystem.h"
#include "files/FileIO.h"
#include "files/TemporaryFiles.h"
#include "shell/Form1.h"
#include "base/Messages.h"

namespace rc {
namespace {

constexpr const char* kSettingsFile = "TamselInit.txt";
constexpr const char* kLanguages[] = {"English", "German", "French", "Spanish", "Japanese"};

// The first line of the settings file, or nothing when it is missing, empty or unreadable.
std::optional<std::string> ReadFirstLine(const std::string& path) {
  auto bytes = ReadWholeFile(path);
  if (!bytes || bytes->empty()) return std::nullopt;
  std::string line = bytes->substr(0, bytes->find('\n'));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

void Form1::Form_Load() {
  tickEnabled_ = false;
  view_ = WindowState{};
  PaintButtons();

  // Two copies on one folder would each write over what the other stored;
  // the second says so before the coach types anything, and before it opens
  // the timer or makes a file. A folder that cannot be held (read-only, or on
  // a disk without locks) is worked in as before: a write there is checked
  // against the file as read, all the same.
  folders_.program = platform_.startFolder.empty() ? Files().StartFolder() : platform_.startFolder;
  folderHold_.reset();  // a form loaded again holds its folder once
  folderHold_ = Files().HoldFolder(folders_.program, &folderInUse_);
  if (folderInUse_) {
    Message(kFolderInUseMessage + folders_.program);
    if (platform_.endProgram) platform_.endProgram();
    return;
  }

  deviceDetected_ = OpenTimerDevice();
  PollTimer();

  VScroll1.SetMax(0);
  VScroll1.SetMin(0);
  VScroll1.SetValue(0);

  folders_.userData = JoinPath(folders_.program, "UserData");
  folders_.timerData = JoinPath(folders_.program, "TimerData");
  EnsureDataFolders();
  // Copies a killed write left; a running copy's write in progress is younger.
  for (const std::string* folder : {&folders_.userData, &folders_.timerData}) RemoveLeftoverTemporaryFiles(*folder);
  FillGroupList();

  tickEnabled_ = true;
  platform_.clock.Wait(std::chrono::milliseconds(500));

  Combo3.Clear();
  for (const char* language : kLanguages) Combo3.AddItem(language);

  const std::string settingsPath = JoinPath(folders_.program, kSettingsFile);
  std::string language;
  if (auto stored = ReadFirstLine(settingsPath)) {
    language = *stored;
  } else {
    // Nothing can be reported here; a folder that cannot take the file shows
    // up again when the coach next picks a language.
    language = "English";
    WriteFileReplacing(settingsPath, "English\r\n");
  }
  Combo3.SetText(language);
}

void Form1::EnsureDataFolders() {
  for (const std::string* path : {&folders_.userData, &folders_.timerData}) {
    if (!IsFolder(*path)) {
      Files().MakeFolders(*path);  // a failure surfaces at the first file operation
    }
  }
}

void Form1::Combo3_Click() {
  if (Combo3.ListIndex() < 0) return;
  const std::string language = Combo3.List(Combo3.ListIndex());
  if (!WriteFileReplacing(JoinPath(folders_.program, kSettingsFile), language + "\r\n")) {
    Message(kErrorWritingFileMessage);
  }
}

void Form1::Exit_Click() {
  CloseTimerDevice();
  if (platform_.endProgram) platform_.endProgram();
}

void Form1::Form_Unload() { CloseTimerDevice(); }

void Form1::Form_Terminate() {
  CloseTimerDevice();
  if (platform_.endProgram) platform_.endProgram();
}

}  // namespace rc
