// The program as a coach meets it: a fresh program folder, the window's
// controls, a timer on USB, and message boxes answered as the test says.
// Tests act through verbs (pick, type, press, answer, upload) and observe
// what a coach sees (captions, lit buttons, canvas lines, messages, files),
// never the program's own variables, so its insides can change shape freely.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/Document.h"
#include "shell/Form1.h"
#include "support/Fakes.h"
#include "support/FakeTimer.h"
#include "support/TempFolder.h"

namespace rc::test {

// One athlete as typed into the six boxes.
struct Athlete {
  std::string number{}, name{}, age{}, height{}, weight{}, misc{};
};

// One result line of a stored history, as the file holds it: the six key
// numbers and the cells as displayed (finish or amount, then splits).
struct StoredRow {
  int seq = 0, athlete = 0, carried = 0, count = 1, test = 0, kind = 1;
  std::vector<std::string> cells{};
};

// A group file's bytes as the program writes them, with a date of its own.
std::string GroupFileBytes(const std::string& name, const std::vector<Athlete>& athletes,
                           const std::vector<std::string>& testNames = {});
// A history file's bytes as the program writes them.
std::string HistoryFileBytes(const std::string& name, const std::vector<StoredRow>& rows);

class Coach {
 public:
  enum class Start { Now, Later };
  // printer: another printer in place of the FakePrinter (the window's own, writing PDFs).
  explicit Coach(Start start = Start::Now, Printer* printer = nullptr);
  // The program as it runs: its link on a thread of its own, talking to this
  // timer (one that may be used from that thread, such as the simulated
  // timer); `timer` below then stays unplugged.
  struct LinkThread {
    HidPlatform& usb;
  };
  explicit Coach(LinkThread link, Start start = Start::Now);
  ~Coach();
  Coach(const Coach&) = delete;
  Coach& operator=(const Coach&) = delete;

  // Starts the program in its folder (what is on disk by then is seen).
  void StartProgram();

  // ---- The program folder ------------------------------------------------------
  std::filesystem::path ProgramFolder() const { return folder.Path(); }
  std::filesystem::path UserData(const std::string& name = "") const;
  std::filesystem::path TimerData(const std::string& name = "") const;
  // A file's bytes; empty when there is none (see Exists).
  std::string Read(const std::filesystem::path& path) const;
  bool Exists(const std::filesystem::path& path) const;
  void Write(const std::filesystem::path& path, const std::string& bytes);
  // Files as another program (or an earlier session) left them.
  void PutGroup(const std::string& name, const std::vector<Athlete>& athletes,
                const std::vector<std::string>& testNames = {});
  void PutHistory(const std::string& name, const std::vector<StoredRow>& rows);
  // Files written by the program's own writers from tables made in the test.
  void PutHistoryTable(const std::string& name, const ResultsTable& table);
  void PutStartList(const std::string& name, const StartList& list);
  // Names of the files in a folder (not in its subfolders), sorted.
  std::vector<std::string> FilesIn(const std::filesystem::path& folder) const;

  // ---- Verbs --------------------------------------------------------------------
  // Chooses the entry of the group list with that text ("Team.txt", "New Group"): false when there is none.
  bool PickGroup(const std::string& entry);
  bool PickHistory(const std::string& entry);
  bool PickLanguage(const std::string& entry);
  void TypeGroupName(const std::string& text);    // into the group list's edit field
  void Type(Control& box, const std::string& text);
  void TypeAthlete(const Athlete& athlete);       // into the six athlete boxes
  void TypeTestName(int id, const std::string& name);
  // Score Entry switched on (unless it is lit), the athlete #, the score and
  // the test ID typed, and Enter.
  void EnterScore(const std::string& athlete, const std::string& score, const std::string& testId);
  void Press(Control& button);
  void PressReturnIn(Control& box);
  void PressKey(Control& control, int keyCode, int shift = 0);  // a key released over the control
  void PressDelete(Control& control) { PressKey(control, kKeyDelete); }
  // A click on canvas line `line` (from 0), in the upper half of it.
  void ClickCanvasLine(int line);
  void ScrollTo(int value);  // the scroll bar dragged
  // Text pasted onto the canvas (Ctrl+V, or its "Paste Athletes"), as a spreadsheet copies rows.
  void PasteOnCanvas(const std::string& text);
  // A click `lines` line heights below the canvas's top (6.5: halfway down line 6).
  void ClickCanvasAt(double lines);
  void ClickScrollBar();  // a click on the scroll bar that does not move it
  // Answers for the next questions, in order; a question with none left is cancelled.
  void Answer(std::initializer_list<bool> answers);
  // Runs while the next message box or question is open, before it is answered.
  void WhileNextBoxIsOpen(std::function<void()> action);
  // Ticks of the 250 ms timer; boxes a tick opens are opened after it.
  void Tick(int count = 1);
  // The timer holds these bytes; Get Memory is pressed and the ticks run
  // until the upload is in (or maxTicks pass).
  void GetMemory(const std::string& memory, int maxTicks = 1000);
  // The timer sends these bytes unasked; the ticks run until they are in.
  void TimerSends(const std::string& bytes, int maxTicks = 1000);
  // Ticks until the timer has sent everything queued (or maxTicks pass).
  void TickUntilSent(int maxTicks = 1000);

  // ---- What the coach sees ---------------------------------------------------------
  std::vector<std::string> CanvasLines() const;
  // The canvas line that contains text, or nothing.
  std::optional<std::string> CanvasLineWith(const std::string& text) const;
  std::vector<std::string> EntryCaptions() const;  // Label_Athlete .. Label_Misc
  bool Lit(const Control& button) const;
  // The view and mode buttons painted as the current screen or mode.
  std::vector<std::string> LitButtons() const;
  std::vector<std::string> AthleteBoxes() const;
  // The boxes drawn over canvas lines (the picked line's mark), in the order drawn.
  struct CanvasMark {
    int line = 0;
    bool filled = false;  // an outline leaves the line readable
  };
  std::vector<CanvasMark> Marks() const;
  // The chart's points and lines on the canvas, in twips.
  std::vector<CanvasPoint> ChartPoints() const;
  std::vector<CanvasLine> ChartLines() const;
  const std::vector<std::string>& Messages() const { return dialogs.messages; }
  const std::vector<std::string>& Questions() const { return dialogs.questions; }
  std::string LastMessage() const { return dialogs.messages.empty() ? "" : dialogs.messages.back(); }
  void ClearBoxes() {
    dialogs.messages.clear();
    dialogs.questions.clear();
  }
  std::vector<std::string> ListItems(const ComboBox& list) const { return list.Items(); }
  // The rows a stored history holds, read back as the program reads it.
  std::vector<RowValues> StoredRows(const std::string& historyName) const;
  bool Ended() const { return ended_; }

  TempFolder folder;
  FakeDialogs dialogs;
  FakeClock clock;
  FakeMetrics metrics;
  FakePrinter printer;
  FakeTimer timer;

 private:
  Coach(HidPlatform& usb, bool linkOnOwnThread, Start start, Printer* otherPrinter);

  bool ended_ = false;
  std::unique_ptr<Form1> form_;

 public:
  Form1& form;  // its controls, to name them in the verbs
};

}  // namespace rc::test
