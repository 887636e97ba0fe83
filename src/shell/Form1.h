// The main window's logic: every control model and the event handlers. What
// the window holds is kept in parts with explicit roles (the document with
// its file bindings, what the window shows, the data folders, the rows in
// view, the line picked, the upload under way); the handlers live in
// src/shell, one file per screen or command, and call the pure functions of
// the subsystems. A front end binds widgets to the controls and hands their
// events on through EventsOf; nothing else of Form1 is public.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Platform.h"
#include "base/Tables.h"
#include "files/FileSystem.h"
#include "reports/ReportLayout.h"
#include "shell/ArrivedUpload.h"
#include "shell/ControlEvents.h"
#include "shell/ControlTable.h"
#include "shell/Controls.h"
#include "shell/Document.h"
#include "shell/PictureBox.h"
#include "shell/WindowState.h"
#include "timerlink/Reports.h"
#include "views/VisibleRows.h"

namespace rc {

class HidPlatform;
class TimerLink;

inline constexpr const char* kMessageTitle = "DE Zirod";
inline constexpr int kClientWidthTwips = 16785;
inline constexpr int kClientHeightTwips = 10125;
inline constexpr int kTickMilliseconds = 250;
inline constexpr int kKeyDelete = 46;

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

// What a status display (the performance probe) may read of the program.
struct FormStatus {
  bool timerFound = false;
  bool uploadRequested = false;  // Get Memory's request is not answered yet
  int resultRows = 0;            // rows of the results table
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

  std::vector<Control*> AllControls();
  Control& TextEvent(int k);  // Text_Event0 .. Text_Event9
  // The handlers a window calls for the events of its widget for control.
  ControlEvents EventsOf(const Control& control);

  // ---- The window's life and its timer ---------------------------------
  void Form_Load();
  void Form_Unload();
  void Form_Terminate();
  void Timer1_Timer();  // every 250 ms while TickEnabled()
  int TickInterval() const { return kTickMilliseconds; }
  bool TickEnabled() const { return tickEnabled_; }
  // Form_Load found another copy of the program working in the data folder:
  // it said so and touched nothing; the program ends without its window.
  bool FolderInUse() const { return folderInUse_; }
  FormStatus Status() const;

 private:
  // ---- Events and message boxes -------------------------------------------------
  // Runs one event of the window. An upload that lands meanwhile (a tick runs
  // while a box is open) is shown once no event is running and no box is open.
  void Event(const std::function<void()>& handler);
  void Message(const std::string& text);
  bool Ask(const std::string& text);
  // A list to choose from, as a box: the index chosen with OK, nothing for Cancel.
  std::optional<size_t> Choose(const std::string& prompt, const std::vector<std::string>& entries);
  // Asks, and hands the answer on: from inside the tick once it has returned.
  void AskThen(const std::string& text, std::function<void(bool)> answered);
  bool Idle() const { return eventDepth_ == 0 && boxesOpen_ == 0; }
  LocalDateTime Now() { return platform_.clock.Now(); }

  // ---- What the window shows ----------------------------------------------------
  // The one place the screen and the mode change: the lit buttons, the box
  // captions (and the boxes, when the mode changes) and the canvas follow.
  void Show(Screen screen, EntryMode mode);
  void ShowPage(int page);
  void PaintButtons();
  void Redraw();
  // The next drawing shows the last page: the newest results, the last athletes.
  void ScrollToEnd() { scrollToEnd_ = true; }
  VisibleRows ComputeVisibleRows(int rowCount, int page);
  void DrawResultTable(const ResultsTable& table);
  void DrawTableHeadings();
  void DrawStartList();
  void DrawSeasonScreen();
  void DrawInstructions();
  // The table a results screen draws, prints and exports.
  const ResultsTable& TableOnScreen() const;
  bool SelectionMarked() const;
  void DrawSelection(int line);

  // ---- Start-up, settings, shutdown ------------------------------------------------
  void Exit_Click();
  void Combo3_Click();
  void EnsureDataFolders();

  // ---- Pickers -------------------------------------------------------------------
  void FillGroupList();
  void FillHistoryList();
  std::vector<std::string> HistoriesOf(const std::string& groupFile);
  void ResetForNewGroup();
  void ClearTestNames();
  void Combo1_Click();
  void Combo1_KeyUp(int keyCode, int shift);
  void Combo2_Click();
  void Combo2_KeyUp(int keyCode, int shift);
  // Reads the group's history `name` into the results table and shows it, as picking it does.
  void ShowHistory(const std::string& name, EntryMode mode);
  // Deletes `target` from folder after the question, when it is still what the question named.
  bool DeleteListedFile(const std::string& folder, const FileBinding& target, bool bound);

  // ---- Timer link and uploads -----------------------------------------------------------
  bool OpenTimerDevice();
  void CloseTimerDevice();
  void PollTimer();
  void SendTimerCommand(uint8_t command);
  void GetMemory_Click();
  void ProcessDownload();
  void StoreArrived(ArrivedUpload& upload);
  void ShowWaitingUploads();
  void ShowArrived(ArrivedUpload upload);
  void ShowStoredUpload(const ArrivedUpload& upload);

  // ---- Stored files -------------------------------------------------------------------
  // The file `name` in folder, read whole; nothing (after the message) when
  // the name is unsafe, the coach cancelled or it cannot be read.
  std::optional<std::string> ReadStoredFile(const std::string& folder, const std::string& name);
  // Writes a stored file, keeping the version it replaces; false after "Error Writing File".
  bool WriteStoredFile(const std::string& path, const std::string& bytes);
  // The start list becomes what UserData/name holds; bound only when it was read.
  bool LoadGroup(const std::string& name);
  // The results table becomes what TimerData/name holds; bound only when it was read whole.
  bool LoadHistory(const std::string& name);
  bool StoreStartList(const std::string& name, const StartList& list);
  bool StoreResults(const std::string& name, const ResultsTable& table);
  // true when the bound file still holds what the table was read from or
  // stored as; otherwise says so, unbinds the table and gives false.
  bool BoundFileUnchanged(FileBinding& binding, const std::string& folder);
  // The names a results screen shows, prints and exports: the chosen
  // group's start list for its own histories and for a table no history
  // holds, otherwise the start list of the group the history is named after
  // (Document::historyGroup), never the one left in memory; none for a table
  // of no history while no group is chosen.
  const StartList& ResultNames();
  // The group file the results table belongs to, as ResultNames decides it.
  std::string ResultGroup();
  // The history's own group when it is not the chosen one (read once), or nothing.
  const Document::HistoryGroup* OtherHistoryGroup();
  void BindResults(const std::string& name, std::string bytes);
  void UnbindResults();
  void EmptyResults();

  // ---- Canvas, views and modes ---------------------------------------------------------
  void VScroll1_Change();
  void VScroll1_GotFocus();
  void Command_StartList_Click();
  void Command_TestZozezov_Click();
  void Command_Finish_Click();
  void Command_Split_Click();
  void Command_SortRank_Click();
  void SortData_Click();
  void Command_Score_Click();
  void Command_Season_Click();
  // true, after saying what the mode needs, when a mode button acts from the start list.
  bool RefusedOverStartList(Screen from);
  void Command_Instructions_Click();
  void Command_Export_Click();
  // Earlier Versions: the kept versions of the file on screen (or of every
  // file of the group) to choose one from and put it back.
  void Command_Versions_Click();

  // ---- Entry and editing ---------------------------------------------------------------
  void Command_Enter_Click();
  void SaveGroupFromBoxes();
  // The group typed in the group list as its file's name; nothing, after the
  // message, when it names none both systems can keep.
  std::optional<std::string> TypedGroupFile();
  // Stores list as the group file target, asking first where that replaces
  // another group's file or drops lines of this one, and shows it; false when
  // it was not stored.
  bool SaveStartList(const std::string& target, const StartList& list);
  // Athletes pasted from a spreadsheet onto the start list.
  void PasteAthletes(const std::string& text);
  void CommitScore();
  void RankTest();
  void ShowProfile();
  void ShowSeason();
  void StoreAthleteFromBoxes(StartList& list);
  // The row of the listed athlete that StoreAthleteFromBoxes would take off
  // the list (its number typed, every other athlete box empty), or nothing.
  std::optional<size_t> AthleteTakenOffByBoxes() const;
  void FillAthleteBoxes();
  void ClearAthleteBoxes();
  void Picture1_MouseDown(int button, int shift, double x, double y);
  void Picture1_KeyUp(int keyCode, int shift);
  void DeletePickedAthlete();
  void DeletePickedLine();

  // ---- Printing ------------------------------------------------------------------------
  void PrintC_Click();
  void PrintSeason();
  std::string ReportFallbackPath();
  void SendReport(const std::vector<ReportLine>& lines, const Figure* figure = nullptr);
  ReportHeading ReportHeadingNow();

  FormPlatform platform_;
  std::unique_ptr<TimerLink> link_;

  // The data folders, fixed at start-up.
  struct Folders {
    std::string program, userData, timerData;
  } folders_;
  Document doc_;
  WindowState view_;
  VisibleRows visible_;  // the rows in view as last drawn
  // The line the last click marked: a result row (1..) or an athlete (0..199).
  struct Picked {
    int resultRow = 0;
    int athlete = -1;
  } picked_;
  // Get Memory's request, and uploads that landed while an event ran or a box was open.
  struct Download {
    bool requested = false;
    std::string group;  // the group file chosen when Get Memory was pressed
    std::vector<ArrivedUpload> waiting;
  } download_;
  ReceiveRingBytes ring_{};
  uint16_t ringWriteIndex_ = 0;
  bool deviceDetected_ = false;
  int printBlinkCount_ = 0;
  bool tickEnabled_ = false;
  std::unique_ptr<FileSystem::FolderHold> folderHold_;  // while this copy works in the data folder
  bool folderInUse_ = false;
  bool scrollToEnd_ = false;
  bool drawing_ = false;     // the canvas is being drawn: scroll changes are its own
  bool insideTick_ = false;  // Timer1_Timer is running
  int eventDepth_ = 0;       // window events running (a box's loop nests them)
  int boxesOpen_ = 0;        // message boxes open or waiting to open
};

}  // namespace rc
