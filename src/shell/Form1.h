// The main window's logic: every control model, the working tables and state,
// and the event handlers. The handlers live in src/shell, one file per
// screen or command, and call the pure functions of the subsystems; the
// window only binds widgets to them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/ControlEvents.h"
#include "shell/ControlTable.h"
#include "shell/Controls.h"
#include "shell/FileBinding.h"
#include "shell/PictureBox.h"
#include "base/Platform.h"
#include "base/Tables.h"
#include "reports/ReportLayout.h"
#include "views/FormattedRow.h"
#include "views/SeasonRows.h"

namespace rc {

class HidPlatform;
class TimerLink;

inline constexpr const char* kMessageTitle = "DE Zirod";
inline constexpr int kClientWidthTwips = 16785;
inline constexpr int kClientHeightTwips = 10125;
inline constexpr int kTickMilliseconds = 250;
inline constexpr int kKeyDelete = 46;
// DownloadPending while Get Memory's request is not yet answered.
inline constexpr int16_t kDownloadRequested = 101;
// ViewMode while the season is on screen (0: the results, 1: the working copy).
inline constexpr int kSeasonView = 2;

// What the window (or a test) hands the program.
struct FormPlatform {
  Dialogs& dialogs;
  Clock& clock;
  CanvasMetrics& metrics;
  Printer& printer;
  HidPlatform& hid;
  std::string startFolder;             // the program folder: the current folder at start-up
  std::function<void()> endProgram;    // closes the window and ends the process
  bool linkOnOwnThread = true;         // tests drive the link on the calling thread
};

// A control's caption as the window opens with it; throws for a name that is no control.
const char* DesignCaption(std::string_view name);

class Form1 {
 public:
  explicit Form1(FormPlatform platform);
  ~Form1();
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // ---- Controls -------------------------------------------------------
#define RC_DECLARE_CONTROL(type, member, ...) type member;
  RC_FORM1_CONTROLS(RC_DECLARE_CONTROL)
#undef RC_DECLARE_CONTROL
  // Timer1: 250 ms; the window runs it while this is true.
  int Timer1Interval = kTickMilliseconds;
  bool Timer1Enabled = false;

  std::vector<Control*> AllControls();
  Control& TextEvent(int k);  // Text_Event0 .. Text_Event9
  // The handlers a window calls for the events of its widget for control.
  ControlEvents EventsOf(const Control& control);

  // ---- Working tables ---------------------------------------------------
  AthleteTableType AthleteTable{};
  std::array<std::string, kTestCount> TestNames{};
  KeyTable ResultKeys{};
  ValueTable ResultTimes{};
  KeyTable RankKeys{};
  ValueTable RankTimes{};
  std::array<std::string, kScreenLineCount> ScreenLines{};
  std::array<uint8_t, kRingSize> ReceiveRing{};
  std::vector<std::string> GroupFiles{""};
  std::vector<std::string> HistoryFiles{""};

  // The row being formatted (FormatResultRow).
  std::array<int16_t, 6> RowKeyValues{};
  RowTextSet RowTexts;
  std::array<std::string, 11> RowCells{};

  // ---- State ------------------------------------------------------------
  int ViewMode = 0;
  int16_t StartListShown = 1;
  int SplitPage = 1;
  int16_t InstructionsShown = 0;
  int ScoreMode = 0, RankMode = 0, ProfileMode = 0, SeasonMode = 0;
  int ResultCount = 0, RankCount = 0;
  int16_t CurrentRowCount = 0, FirstVisibleRow = 0, LastVisibleRow = 0, ScreenLineCount = 0;
  std::string ProgramFolder, UserDataPath, TimerDataPath;
  std::string CurrentFolder;  // every relative file name is resolved against it
  std::string GroupFileName, HistoryFileName, HistoryFilePath;
  std::string ResolvedPath;
  int FileCheckForWriting = 0;
  std::string LanguageChoice;
  bool DeviceDetected = false;
  uint16_t RingWriteIndex = 0;
  int16_t DownloadPending = 0;
  int16_t PrintBlinkCount = 0;
  int16_t SelectedRow = 0;
  int SelectedAthleteRow = -1;  // the start-list row marked by the last click; -1: none

  // The season last asked for; shown while ViewMode is kSeasonView. It is
  // read from the histories and belongs to none of them.
  Season SeasonTable;

  // The results history the results table holds (Combo2 shows its name) and
  // the group file the start list holds. A table that was not read whole, or
  // was emptied or replaced by anything else, holds none.
  FileBinding ResultsFile;
  FileBinding GroupFile;

  // ---- Shell: start-up, settings, shutdown --------------------------------
  void Form_Load();
  void Form_Unload();
  void Form_Terminate();
  void Exit_Click();
  void Combo3_Click();
  void EnsureDataFolders();

  // ---- Pickers -------------------------------------------------------------
  void FillGroupList();
  void FillHistoryList();
  void ResetForNewGroup();
  void ClearTestNames();
  void Combo1_Click();
  void Combo1_KeyUp(int keyCode, int shift);
  void Combo2_Click();
  void Combo2_KeyUp(int keyCode, int shift);
  // Reads the group's history `name` into the results table and shows it, as picking it does.
  void ShowHistory(const std::string& name);

  // ---- Timer link ------------------------------------------------------------
  bool OpenTimerDevice();
  void CloseTimerDevice();
  void PollTimer();
  void SendTimerCommand(uint8_t command);
  void Timer1_Timer();
  void GetMemory_Click();

  // ---- Download ---------------------------------------------------------------
  void ProcessDownload();
  // Keeps the upload's raw copy and, when asked for with a group chosen,
  // stores it as a new history and binds the table to it.
  void StoreUpload(const std::string& raw, bool requested, bool grouped);
  // The upload on screen has the bytes of history's upload: asks whether it
  // is stored again; Cancel stores nothing and shows that history.
  void AskAboutSameUpload(const std::string& history, const std::string& raw);
  void MakeHistoryFileName();

  // ---- Stored files ------------------------------------------------------------
  bool WriteGroupFile();  // false, after its message, when the start list was not stored
  bool ReadGroupFile();   // false, after its message, when the file was not read whole
  bool WriteHistoryFile();  // false, after its message, when the table was not stored
  bool ReadHistoryFile();   // false, after its message, when the file was not read whole
  void CheckFileExists(const std::string& name);

  // ---- Canvas and views ----------------------------------------------------------
  void RedrawCurrentScreen();
  void ComputeVisibleRange();
  void DrawResultTable();
  void DrawTableHeadings();
  void DrawResultRow(int line, int row);
  void FormatResultRow(int row);
  void DrawScreenLines();
  void BuildStartListLines();
  void VScroll1_Change();
  void VScroll1_GotFocus();
  void Command_StartList_Click();
  void Command_TestZozezov_Click();
  void Command_Finish_Click();
  void Command_Split_Click();
  void UpdateViewButtons();
  void ShowAllZozezov();
  void CopyZozezovToRankTables();
  void Command_SortRank_Click();
  void SortData_Click();
  void Command_Season_Click();
  void ShowSeason();        // Enter in season entry
  void DrawSeasonScreen();  // the season's table (one page) and its chart
  void Command_Export_Click();
  // Earlier Versions: the kept versions of the file on screen (or of every
  // file of the group) to choose one from and put it back.
  void Command_Versions_Click();

  // ---- Entry and editing ---------------------------------------------------------
  void Command_Enter_Click();
  // Enter may store the start list as `target`: the group file it holds, a new
  // file, or (asked first) an existing one it does not hold.
  bool MayWriteGroupFile(const std::string& target);
  void StoreAthleteFromBoxes();
  void FillAthleteBoxes();
  void ClearAthleteBoxes();
  void Command_Score_Click();
  void CommitScore();
  void RankTest();
  void BuildRankTable(double testId);
  void ShowProfile();
  void BuildProfileTable(double athlete);
  void Picture1_MouseDown(int button, int shift, double x, double y);
  void Picture1_KeyUp(int keyCode, int shift);
  void DrawSelection(int line);
  void DeleteResultLine();
  void DeleteAthlete(int n);

  // ---- Printing and instructions ------------------------------------------------------
  void PrintC_Click();
  void PrintZozezovTable();
  void PrintStartList();
  void PrintSeason();
  void Command_Instructions_Click();
  void ShowInstructions();

  // ---- Helpers shared by the handlers ---------------------------------------------------
  void Message(const std::string& text) {
    if (insideTick_) {
      platform_.dialogs.ShowMessageAfterTick(text);
    } else {
      platform_.dialogs.ShowMessage(text);
    }
  }
  bool Ask(const std::string& text) { return platform_.dialogs.AskOkCancel(text); }
  // Asks, and hands the answer on: from inside the tick once it has returned.
  void AskThen(const std::string& text, std::function<void(bool)> answered) {
    if (insideTick_) {
      platform_.dialogs.AskAfterTick(text, std::move(answered));
    } else {
      answered(Ask(text));
    }
  }
  LocalDateTime Now() { return platform_.clock.Now(); }
  void ClearResultValues();   // ResultTimes columns 0..8 of rows 1..199 = 0
  // The results table holds the file `name` (bytes as on disk): Combo2 shows it.
  void BindResults(const std::string& name, std::string bytes);
  // The results table holds no stored file any more: Combo2 shows nothing.
  void UnbindResults();
  // No rows, no values, no file: what Get Memory, New Group and a deleted history leave.
  void EmptyResults();
  void BindGroup(const std::string& name, std::string bytes);
  void UnbindGroup();
  // true when the bound file still holds what the table was read from or
  // stored as; otherwise says so, unbinds the table and gives false, so an
  // edit is never written over a file changed or removed outside the program.
  bool BoundFileUnchanged(FileBinding& binding, const std::string& folder);
  // The canvas shows the selection mark (every redraw erases it).
  bool SelectionMarked() const;
  void RestoreEntryLabels();  // "Athlete #", "Name", "Age", "Height", "Weight", "Misc"
  // A name relative to CurrentFolder, or an absolute one, as a full path.
  std::string ResolveInCurrentFolder(const std::string& name) const;
  // Reports/<group>_<date>_<time>_.pdf in the program folder, for a machine without a printer.
  std::string ReportFallbackPath();
  // Sends a laid-out report (and a drawing below it) to the printer and says
  // where it went, if anything is to be said.
  void SendReport(const std::vector<ReportLine>& lines, const Figure* figure = nullptr);
  ReportHeading ReportHeadingNow();
  FormPlatform& Platform() { return platform_; }

 private:
  FormPlatform platform_;
  std::unique_ptr<TimerLink> link_;
  bool insideTick_ = false;  // Timer1_Timer is running
};

}  // namespace rc
