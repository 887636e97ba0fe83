// Fake platform pieces for driving Form1 without a window or a timer.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Platform.h"
#include "timerlink/HidPlatform.h"

namespace rc::test {

class FakeDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text) override {
    messages.push_back(text);
    RunWhileOpen();
  }
  bool AskOkCancel(const std::string& text) override {
    questions.push_back(text);
    RunWhileOpen();
    if (answers.empty()) return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // As a window does: a box from inside the tick waits until the tick has
  // returned (OpenWaiting), unless showAfterTickAtOnce.
  void ShowMessageAfterTick(const std::string& text, std::function<void()> closed) override {
    waiting.push_back({text, nullptr, std::move(closed)});
    if (showAfterTickAtOnce) OpenWaiting();
  }
  void AskAfterTick(const std::string& text, std::function<void(bool)> answered) override {
    waiting.push_back({text, std::move(answered), nullptr});
    if (showAfterTickAtOnce) OpenWaiting();
  }
  // Opens the boxes that wait for the tick to return, oldest first.
  void OpenWaiting() {
    while (!waiting.empty()) {
      Waiting next = std::move(waiting.front());
      waiting.pop_front();
      if (next.answered) {
        next.answered(AskOkCancel(next.text));
      } else {
        ShowMessage(next.text);
        if (next.closed) next.closed();
      }
    }
  }
  std::optional<size_t> ChooseFromList(const std::string& prompt, const std::vector<std::string>& entries) override {
    lists.push_back({prompt, entries});
    RunWhileOpen();
    if (choices.empty()) return std::nullopt;
    std::optional<size_t> choice = choices.front();
    choices.pop_front();
    return choice;
  }
  struct ShownList {
    std::string prompt;
    std::vector<std::string> entries;
  };
  std::vector<std::string> messages;   // notices, in order
  std::vector<std::string> questions;  // OK/Cancel questions, in order
  std::deque<bool> answers;            // answers to the next questions; Cancel when empty
  std::vector<ShownList> lists;        // lists to choose from, in order
  std::deque<std::optional<size_t>> choices;  // the entries chosen in the next lists; Cancel when empty
  // Runs once, while the next box is open (before it is answered): what the
  // window's timer or the coach's other programs do meanwhile.
  std::function<void()> whileNextBoxIsOpen;
  bool showAfterTickAtOnce = true;
  struct Waiting {
    std::string text;
    std::function<void(bool)> answered;
    std::function<void()> closed;
  };
  std::deque<Waiting> waiting;

 private:
  void RunWhileOpen() {
    if (!whileNextBoxIsOpen) return;
    auto action = std::move(whileNextBoxIsOpen);
    whileNextBoxIsOpen = nullptr;
    action();
  }
};

class FakeClock : public Clock {
 public:
  LocalDateTime Now() override { return now; }
  void Wait(std::chrono::milliseconds duration) override { waits.push_back(duration); }
  LocalDateTime now{2024, 1, 15, 10, 5, 0};
  std::vector<std::chrono::milliseconds> waits;
};

// A fixed-pitch canvas font: lines 180 twips high (12 px), columns 75 twips wide (5 px).
class FakeMetrics : public CanvasMetrics {
 public:
  double TextHeight(const std::string&, double points) override { return lineHeightAt8 * points / 8.0; }
  double AverageCharWidth(double points) override { return charWidthAt8 * points / 8.0; }
  double lineHeightAt8 = 180.0;
  double charWidthAt8 = 75.0;
};

struct PrintedText {
  double mm;
  std::string text;
};

class FakePrinter : public Printer {
 public:
  void StartDocument(const std::string& fallbackPdfPath) override {
    documents.emplace_back();
    current.clear();
    fallbackPaths.push_back(fallbackPdfPath);
  }
  void SetFont(double points, bool bold) override {
    fontPoints = points;
    fontBold = bold;
  }
  void PrintAt(double mm, const std::string& text) override { current.push_back({mm, text}); }
  void EndLine() override {
    if (documents.empty()) documents.emplace_back();
    documents.back().push_back(current);
    current.clear();
  }
  void PrintFigure(const Figure& figure) override {
    if (documents.empty()) documents.emplace_back();
    figures.push_back({documents.size() - 1, documents.back().size(), figure});
  }
  PrintOutcome EndDocument() override {
    ++finished;
    if (!savedPdf) return outcome;
    // As a machine without a printer: the bytes land at the fallback path,
    // whatever they are, and the printer says it saved them.
    const std::filesystem::path path(fallbackPaths.back());
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << *savedPdf;
    return {PrintOutcome::Kind::SavedAsPdf, {}, fallbackPaths.back()};
  }
  // documents[d][line] = the texts of one printed line
  std::vector<std::vector<std::vector<PrintedText>>> documents;
  struct PrintedFigure {
    size_t document, afterLines;  // printed below that many lines of that document
    Figure figure;
  };
  std::vector<PrintedFigure> figures;
  std::vector<PrintedText> current;
  double fontPoints = 0;
  bool fontBold = true;
  int finished = 0;
  std::vector<std::string> fallbackPaths;
  PrintOutcome outcome;  // what EndDocument reports when it saves no PDF
  // When set: the PDF's bytes EndDocument leaves at the fallback path (a
  // writer refused the disk leaves none, or a part).
  std::optional<std::string> savedPdf;
};

// No HID devices at all.
class NoDevices : public HidPlatform {
 public:
  std::vector<HidDeviceInfo> Enumerate() override { return {}; }
  std::unique_ptr<HidDevice> Open(const std::string&, HidOpenError* error) override {
    if (error) *error = HidOpenError::Failed;
    return nullptr;
  }
};

}  // namespace rc::test
