// A program killed while it writes (or a PC losing power): at every point of
// every write a score, a group save, a deleted line or a paste makes, the
// file is the old one or the new one, and the next start leaves no temporary
// copy behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "base/MemoryImage.h"
#include "files/TemporaryFiles.h"
#include "support/Coach.h"
#include "support/FullDisk.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

const char* const kHistory = "Team_01-15-2024_10_05_AM_.txt";

// Where in a write the program dies: its temporary copy made, half written,
// written whole, or renamed over the file (the write done, nothing after it).
enum class KillPoint { Made, Half, Whole, Renamed };
constexpr KillPoint kKillPoints[] = {KillPoint::Made, KillPoint::Half, KillPoint::Whole, KillPoint::Renamed};

// The real file system until write number `killAt` reaches `point`; from then
// on the program is dead: nothing it asks changes the disk any more.
class KilledFileSystem final : public ForwardingFileSystem {
 public:
  KilledFileSystem(int killAt, KillPoint point) : killAt_(killAt), point_(point) {}

  bool WriteFileReplacing(const std::string& path, std::string_view bytes) override {
    if (dead_) return false;
    if (writes_++ != killAt_) return ForwardingFileSystem::WriteFileReplacing(path, bytes);
    dead_ = true;
    if (point_ == KillPoint::Renamed) {
      ForwardingFileSystem::WriteFileReplacing(path, bytes);
      return false;
    }
    const fs::path target(path);
    const size_t written = point_ == KillPoint::Made ? 0 : point_ == KillPoint::Half ? bytes.size() / 2 : bytes.size();
    WriteBytes(target.parent_path() / TemporaryFileName(target.filename().string(), 0x5eed),
               std::string(bytes.substr(0, written)));
    return false;
  }
  bool MakeFolders(const std::string& path) override { return !dead_ && ForwardingFileSystem::MakeFolders(path); }
  bool RemoveFile(const std::string& path) override { return !dead_ && ForwardingFileSystem::RemoveFile(path); }

  int Writes() const { return writes_; }

 private:
  int killAt_;
  KillPoint point_;
  int writes_ = 0;
  bool dead_ = false;
};

// Team.txt and one history, both on screen.
struct Session : Coach {
  Session() : Coach(Start::Later) {
    PutGroup("Team.txt", {{"3", "Ann"}});
    PutHistory(kHistory, {{1, 3, 0, 1, 1, 1, {"1.000"}}});
    StartProgram();
    PickGroup("Team.txt");
    PickHistory(kHistory);
  }
};

// Every file below the program folder whose name is a temporary copy's.
std::vector<std::string> TemporaryCopies(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (IsTemporaryFileName(entry.path().filename().string())) found.push_back(entry.path().string());
  }
  return found;
}

TEST(KilledWrites, AKillAtEveryWritePointLeavesTheOldOrTheNewFileAndTheNextStartNoTemporaryCopy) {
  struct Operation {
    const char* what;
    const char* file;  // below the program folder
    std::function<void(Session&)> act;
  };
  const Operation operations[] = {
      {"score", "TimerData/Team_01-15-2024_10_05_AM_.txt", [](Session& s) { s.EnterScore("3", "17", "1"); }},
      {"group save", "UserData/Team.txt",
       [](Session& s) {
         s.Press(s.form.Command_StartList);
         s.TypeAthlete({"9", "Max"});
         s.Press(s.form.Command_Enter);
       }},
      {"deleted line", "TimerData/Team_01-15-2024_10_05_AM_.txt",
       [](Session& s) {
         s.ClickCanvasLine(4);  // the history's one row
         s.Answer({true});
         s.PressDelete(s.form.Picture1);
       }},
      {"paste", "UserData/Team.txt",
       [](Session& s) {
         s.Press(s.form.Command_StartList);
         s.Answer({true});
         s.PasteOnCanvas("7\tBea\r\n");
       }},
  };
  for (const Operation& operation : operations) {
    // The writes it makes and the file it leaves when nothing goes wrong.
    std::string after;
    int writes = 0;
    {
      Session s;
      const std::string before = s.Read(s.ProgramFolder() / operation.file);
      KilledFileSystem never(-1, KillPoint::Made);
      ScopedFileSystem scope(never);
      operation.act(s);
      after = s.Read(s.ProgramFolder() / operation.file);
      ASSERT_NE(after, before) << operation.what << ": it changes the file";
      writes = never.Writes();
    }
    ASSERT_GE(writes, 2) << operation.what << ": its earlier version, then the file";
    for (int killAt = 0; killAt < writes; ++killAt) {
      for (KillPoint point : kKillPoints) {
        SCOPED_TRACE(std::string(operation.what) + ", write " + std::to_string(killAt) + ", point " +
                     std::to_string(static_cast<int>(point)));
        Session s;
        const fs::path file = s.ProgramFolder() / operation.file;
        const std::string before = s.Read(file);
        {
          KilledFileSystem killed(killAt, point);
          ScopedFileSystem scope(killed);
          operation.act(s);
        }
        const std::string now = s.Read(file);
        EXPECT_TRUE(now == before || now == after);
        // The next start, more than an hour later.
        for (const std::string& copy : TemporaryCopies(s.ProgramFolder())) {
          fs::last_write_time(copy, fs::file_time_type::clock::now() - std::chrono::hours(2));
        }
        s.StartProgram();
        EXPECT_EQ(TemporaryCopies(s.ProgramFolder()), std::vector<std::string>{});
        EXPECT_EQ(s.Read(file), now);
      }
    }
  }
}

// An upload writes two new files, its raw copy and its history: killed at any
// point of either, each is there whole or not at all, and the next start
// leaves no temporary copy.
TEST(KilledWrites, AnUploadKilledAtAnyWritePointLeavesEachNewFileWholeOrAbsent) {
  const std::string image = SampleMemoryImage();
  const fs::path raw = fs::path("TimerData") / "Raw" / "Team_12-05-2026_2_07_PM_.bin";
  const fs::path history = fs::path("TimerData") / "Team_12-05-2026_2_07_PM_.txt";
  auto upload = [&](Session& s) {
    s.clock.now = {2026, 12, 5, 14, 7, 33};
    s.GetMemory(image);
  };
  std::string rawAfter, historyAfter;
  int writes = 0;
  {
    Session s;
    KilledFileSystem never(-1, KillPoint::Made);
    ScopedFileSystem scope(never);
    upload(s);
    rawAfter = s.Read(s.ProgramFolder() / raw);
    historyAfter = s.Read(s.ProgramFolder() / history);
    writes = never.Writes();
  }
  ASSERT_FALSE(rawAfter.empty());
  ASSERT_FALSE(historyAfter.empty());
  ASSERT_GE(writes, 2);
  for (int killAt = 0; killAt < writes; ++killAt) {
    for (KillPoint point : kKillPoints) {
      SCOPED_TRACE("write " + std::to_string(killAt) + ", point " + std::to_string(static_cast<int>(point)));
      Session s;
      {
        KilledFileSystem killed(killAt, point);
        ScopedFileSystem scope(killed);
        upload(s);
      }
      for (const auto& [file, whole] : {std::pair{raw, rawAfter}, std::pair{history, historyAfter}}) {
        const fs::path path = s.ProgramFolder() / file;
        if (s.Exists(path)) {
          EXPECT_EQ(s.Read(path), whole) << file;
        }
      }
      for (const std::string& copy : TemporaryCopies(s.ProgramFolder())) {
        fs::last_write_time(copy, fs::file_time_type::clock::now() - std::chrono::hours(2));
      }
      s.StartProgram();
      EXPECT_EQ(TemporaryCopies(s.ProgramFolder()), std::vector<std::string>{});
    }
  }
}

}  // namespace
}  // namespace rc::test
