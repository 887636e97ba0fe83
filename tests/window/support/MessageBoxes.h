// Answers the program's message boxes and lists to choose from as they open,
// and remembers each one.
#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rc::test {

class MessageBoxes : public QObject {
  Q_OBJECT
 public:
  MessageBoxes();  // watches every window of the application
  ~MessageBoxes() override;

  struct Shown {
    std::string title, text;  // Windows-1252, as the program wrote them
    bool question = false;    // it had OK and Cancel
    bool answeredOk = false;
    bool hadIcon = false;
  };
  std::vector<Shown> shown;
  // Answers to the next questions, in order: true = OK. Cancel when none is left.
  // A notice is always answered with OK.
  std::deque<bool> answers;
  // How long a box stays open before it is answered (its event loop keeps running meanwhile).
  int answerDelayMs = 0;
  // Called as a box or list opens and right before it is answered, inside its own event loop.
  std::function<void()> onOpen, beforeAnswer;

  std::vector<std::string> Texts() const;

  struct ShownList {
    std::string title, prompt;         // Windows-1252
    std::vector<std::string> entries;  // as listed, top first
    int firstChosen = -1;              // the entry chosen as the list opened
    std::optional<int> chosen;         // the entry taken with OK; nothing for Cancel
  };
  std::vector<ShownList> lists;
  // The entries to take in the next lists, in order, as a user does: Home,
  // Down to the entry, Return. Nothing (or none left): Escape.
  std::deque<std::optional<int>> choices;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace rc::test
