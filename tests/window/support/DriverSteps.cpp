#include "window/support/DriverSteps.h"

#include <QComboBox>
#include <QKeySequence>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <sstream>

namespace rc::test {
namespace {

std::string Rest(std::istringstream& in) {
  std::string rest;
  std::getline(in >> std::ws, rest);
  return rest;
}

bool ParseKey(const std::string& text, Qt::Key* key, Qt::KeyboardModifiers* modifiers) {
  const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(text), QKeySequence::PortableText);
  if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) return false;
  *key = sequence[0].key();
  *modifiers = sequence[0].keyboardModifiers();
  return true;
}

}  // namespace

std::string RunStep(WindowHarness& window, const std::string& step) {
  std::istringstream in(step);
  std::string verb, name;
  in >> verb;
  const bool named = verb == "click" || verb == "type" || verb == "choose" || verb == "key" || verb == "open";
  if (named) {
    in >> name;
    if (!window.window().findChild<QWidget*>(QString::fromStdString(name))) return "no control named \"" + name + "\"";
  }
  if (verb == "click") {
    window.Click(name);
  } else if (verb == "type") {
    window.Type(name, QString::fromStdString(Rest(in)));
  } else if (verb == "choose") {
    const std::string item = Rest(in);
    auto* combo = window.As<QComboBox>(name);
    if (!combo) return name + " is not a list box";
    const int index = item.size() > 1 && item[0] == '#' ? std::atoi(item.c_str() + 1)
                                                         : combo->findText(QString::fromStdString(item));
    if (index < 0 || index >= combo->count()) return "no entry \"" + item + "\" in " + name;
    window.Choose(name, index);
  } else if (verb == "key") {
    Qt::Key key{};
    Qt::KeyboardModifiers modifiers;
    const std::string text = Rest(in);
    if (!ParseKey(text, &key, &modifiers)) return "not a key: \"" + text + "\"";
    window.Key(name, key, modifiers);
  } else if (verb == "canvas") {
    double x = 0, y = 0;
    if (!(in >> x >> y)) return "canvas needs X and Y in twips";
    window.ClickCanvas(x, y);
  } else if (verb == "scroll") {
    int value = 0;
    if (!(in >> value)) return "scroll needs a position";
    auto* bar = window.As<QScrollBar>("VScroll1");
    if (!bar) return "no scroll bar";
    bar->setValue(value);  // as the user drags it
  } else if (verb == "tick") {
    int count = 1;
    in >> count;
    for (int i = 0; i < count; ++i) window.Tick();
  } else if (verb == "answer") {
    const std::string answer = Rest(in);
    if (answer != "ok" && answer != "cancel") return "answer ok or cancel";
    window.messages.answers.push_back(answer == "ok");
  } else if (verb == "open") {
    auto* combo = window.As<QComboBox>(name);
    if (!combo) return name + " is not a list box";
    combo->setFocus(Qt::MouseFocusReason);
    combo->showPopup();
  } else if (verb == "hold") {
    int ms = 0;
    if (!(in >> ms)) return "hold needs milliseconds";
    window.messages.answerDelayMs = ms;
  } else if (verb == "defer") {
    const std::string later = Rest(in);
    QTimer::singleShot(300, &window.window(), [&window, later] {
      const std::string problem = RunStep(window, later);
      if (!problem.empty()) qWarning("step \"%s\": %s", later.c_str(), problem.c_str());
    });
  } else if (verb == "wait") {
    int ms = 0;
    if (!(in >> ms)) return "wait needs milliseconds";
    QTest::qWait(ms);
  } else {
    return "unknown step \"" + step + "\"";
  }
  QCoreApplication::processEvents();
  return {};
}

}  // namespace rc::test
