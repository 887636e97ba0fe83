#include "support/Coach.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "files/GroupFormat.h"
#include "files/HistoryFormat.h"
#include "shell/StoredFiles.h"
#include "support/Canvas.h"
#include "support/SeasonFixture.h"

namespace rc::test {
namespace {

const char* const kFixtureDate = "01-15-2024";

// Chooses the list's entry with that text, as a click in its drop-down does: false when there is none.
bool Choose(Form1& form, ComboBox& list, const std::string& entry) {
  const auto& items = list.Items();
  auto at = std::find(items.begin(), items.end(), entry);
  if (at == items.end()) return false;
  list.SetListIndexFromView(static_cast<int>(at - items.begin()));
  form.EventsOf(list).click();
  return true;
}

}  // namespace

std::string GroupFileBytes(const std::string& name, const std::vector<Athlete>& athletes,
                           const std::vector<std::string>& testNames) {
  std::array<std::string, kTestCount> names{};
  for (size_t k = 0; k < testNames.size() && k < names.size(); ++k) names[k] = testNames[k];
  AthleteTableType table{};
  for (const Athlete& a : athletes) {
    const int row = std::stoi(a.number);
    table.at(static_cast<size_t>(row)) = {a.number, a.name, a.age, a.height, a.weight, a.misc, ""};
  }
  return BuildGroupFileBytes(name, kFixtureDate, names, table);
}

std::string HistoryFileBytes(const std::string& name, const std::vector<StoredRow>& rows) {
  std::vector<FixtureRow> fixture;
  for (const StoredRow& r : rows) fixture.push_back({r.seq, r.athlete, r.carried, r.count, r.test, r.kind, r.cells});
  return StoredHistory(name, fixture);
}

Coach::Coach(Start start, Printer* otherPrinter) : Coach(timer, false, start, otherPrinter) {}

Coach::Coach(LinkThread link, Start start) : Coach(link.usb, true, start, nullptr) {}

Coach::Coach(HidPlatform& usb, bool linkOnOwnThread, Start start, Printer* otherPrinter)
    : form_(std::make_unique<Form1>(FormPlatform{dialogs, clock, metrics, otherPrinter ? *otherPrinter : printer, usb,
                                                 folder.Path().string(), [this] { ended_ = true; }, linkOnOwnThread})),
      form(*form_) {
  if (start == Start::Now) StartProgram();
}

Coach::~Coach() = default;

void Coach::StartProgram() { form.Form_Load(); }

std::filesystem::path Coach::UserData(const std::string& name) const {
  return name.empty() ? folder.Path() / "UserData" : folder.Path() / "UserData" / name;
}

std::filesystem::path Coach::TimerData(const std::string& name) const {
  return name.empty() ? folder.Path() / "TimerData" : folder.Path() / "TimerData" / name;
}

std::string Coach::Read(const std::filesystem::path& path) const { return ReadBytes(path); }

bool Coach::Exists(const std::filesystem::path& path) const { return std::filesystem::exists(path); }

void Coach::Write(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  WriteBytes(path, bytes);
}

void Coach::PutGroup(const std::string& name, const std::vector<Athlete>& athletes,
                     const std::vector<std::string>& testNames) {
  Write(UserData(name), GroupFileBytes(name, athletes, testNames));
}

void Coach::PutHistory(const std::string& name, const std::vector<StoredRow>& rows) {
  Write(TimerData(name), HistoryFileBytes(name, rows));
}

void Coach::PutHistoryTable(const std::string& name, const ResultsTable& table) {
  Write(TimerData(name), HistoryBytesOf(name, kFixtureDate, table));
}

void Coach::PutStartList(const std::string& name, const StartList& list) {
  Write(UserData(name), BuildGroupFileBytes(name, kFixtureDate, list.testNames, list.athletes));
}

std::vector<std::string> Coach::FilesIn(const std::filesystem::path& where) const {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(where, error)) {
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool Coach::PickGroup(const std::string& entry) { return Choose(form, form.Combo1, entry); }

bool Coach::PickHistory(const std::string& entry) { return Choose(form, form.Combo2, entry); }

bool Coach::PickLanguage(const std::string& entry) { return Choose(form, form.Combo3, entry); }

void Coach::TypeGroupName(const std::string& text) { form.Combo1.SetTextFromView(text); }

void Coach::Type(Control& box, const std::string& text) { box.SetTextFromView(text); }

void Coach::TypeAthlete(const Athlete& a) {
  Type(form.Text_Athlete, a.number);
  Type(form.Text_Name, a.name);
  Type(form.Text_Age, a.age);
  Type(form.Text_Height, a.height);
  Type(form.Text_Weight, a.weight);
  Type(form.Text_Misc, a.misc);
}

void Coach::TypeTestName(int id, const std::string& name) { Type(form.TextEvent(id), name); }

void Coach::EnterScore(const std::string& athlete, const std::string& score, const std::string& testId) {
  if (!Lit(form.Command_Score)) Press(form.Command_Score);
  Type(form.Text_Athlete, athlete);
  Type(form.Text_Name, score);
  Type(form.Text_Age, testId);
  Press(form.Command_Enter);
}

void Coach::Press(Control& button) {
  auto events = form.EventsOf(button);
  if (!events.click) throw std::logic_error(button.Name() + " takes no click");
  events.click();
}

void Coach::PressReturnIn(Control& box) {
  auto events = form.EventsOf(box);
  if (!events.returnPressed) throw std::logic_error(box.Name() + " takes no Return");
  events.returnPressed();
}

void Coach::PressKey(Control& control, int keyCode, int shift) {
  auto events = form.EventsOf(control);
  if (events.keyUp) events.keyUp(keyCode, shift);
}

void Coach::ClickCanvasLine(int line) {
  const double h = form.Picture1.TextHeight("hi");
  form.EventsOf(form.Picture1).mouseDown(1, 0, 100, line * h + h / 4 + 5);
}

void Coach::PasteOnCanvas(const std::string& text) {
  auto events = form.EventsOf(form.Picture1);
  if (!events.paste) throw std::logic_error("the canvas takes no paste");
  events.paste(text);
}

void Coach::ScrollTo(int value) { form.VScroll1.SetValue(value); }

void Coach::ClickCanvasAt(double lines) {
  // The canvas reports a click 5 twips below the text grid, as ClickCanvasLine does.
  form.EventsOf(form.Picture1).mouseDown(1, 0, 100, lines * form.Picture1.TextHeight("hi") + 5);
}

void Coach::ClickScrollBar() { form.EventsOf(form.VScroll1).gotFocus(); }

void Coach::Answer(std::initializer_list<bool> answers) {
  for (bool answer : answers) dialogs.answers.push_back(answer);
}

void Coach::WhileNextBoxIsOpen(std::function<void()> action) { dialogs.whileNextBoxIsOpen = std::move(action); }

void Coach::Tick(int count) {
  const bool atOnce = dialogs.showAfterTickAtOnce;
  dialogs.showAfterTickAtOnce = false;
  for (int i = 0; i < count; ++i) {
    form.Timer1_Timer();
    dialogs.OpenWaiting();
  }
  dialogs.showAfterTickAtOnce = atOnce;
}

void Coach::TickUntilSent(int maxTicks) {
  // The tick after the last report moves it in and handles the upload.
  for (int i = 0; i < maxTicks && !timer.reports.empty(); ++i) Tick();
  Tick();
}

void Coach::GetMemory(const std::string& memory, int maxTicks) {
  timer.plugged = true;
  timer.memory = memory;
  Press(form.GetMemory);
  TickUntilSent(maxTicks);
}

void Coach::TimerSends(const std::string& bytes, int maxTicks) {
  timer.plugged = true;
  timer.Send(bytes);
  TickUntilSent(maxTicks);
}

std::vector<std::string> Coach::CanvasLines() const { return test::CanvasLines(form.Picture1, const_cast<FakeMetrics&>(metrics)); }

std::optional<std::string> Coach::CanvasLineWith(const std::string& text) const {
  for (const std::string& line : CanvasLines()) {
    if (line.find(text) != std::string::npos) return line;
  }
  return std::nullopt;
}

std::vector<std::string> Coach::EntryCaptions() const {
  return {form.Label_Athlete.Text(), form.Label_Name.Text(),   form.Label_Age.Text(),
          form.Label_Height.Text(),  form.Label_Weight.Text(), form.Label_Misc.Text()};
}

bool Coach::Lit(const Control& button) const { return button.BackColour() == ActiveButtonColour; }

std::vector<std::string> Coach::LitButtons() const {
  std::vector<std::string> lit;
  for (Control* control : form_->AllControls()) {
    if (control->Kind() == ControlKind::Button && Lit(*control)) lit.push_back(control->Name());
  }
  return lit;
}

std::vector<std::string> Coach::AthleteBoxes() const {
  return {form.Text_Athlete.Text(), form.Text_Name.Text(),   form.Text_Age.Text(),
          form.Text_Height.Text(),  form.Text_Weight.Text(), form.Text_Misc.Text()};
}

std::vector<Coach::CanvasMark> Coach::Marks() const {
  std::vector<CanvasMark> marks;
  const double h = form.Picture1.TextHeight("hi");
  for (const CanvasItem& item : form.Picture1.Items()) {
    if (const auto* box = std::get_if<CanvasBox>(&item)) {
      marks.push_back({static_cast<int>(std::lround(box->y / h)), box->filled});
    }
  }
  return marks;
}

std::vector<CanvasPoint> Coach::ChartPoints() const {
  std::vector<CanvasPoint> points;
  for (const CanvasItem& item : form.Picture1.Items()) {
    if (const auto* point = std::get_if<CanvasPoint>(&item)) points.push_back(*point);
  }
  return points;
}

std::vector<CanvasLine> Coach::ChartLines() const {
  std::vector<CanvasLine> lines;
  for (const CanvasItem& item : form.Picture1.Items()) {
    if (const auto* line = std::get_if<CanvasLine>(&item)) lines.push_back(*line);
  }
  return lines;
}

std::vector<RowValues> Coach::StoredRows(const std::string& historyName) const {
  return ParseHistoryFile(Read(TimerData(historyName))).rows;
}

}  // namespace rc::test
