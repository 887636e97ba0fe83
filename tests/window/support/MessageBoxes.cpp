#include "window/support/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "qt/QtText.h"

namespace rc::test {

MessageBoxes::MessageBoxes() { qApp->installEventFilter(this); }

MessageBoxes::~MessageBoxes() { qApp->removeEventFilter(this); }

std::vector<std::string> MessageBoxes::Texts() const {
  std::vector<std::string> texts;
  for (const Shown& box : shown) texts.push_back(box.text);
  return texts;
}

bool MessageBoxes::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QMessageBox*>(watched);
  if (box && event->type() == QEvent::Show) {
    if (onOpen) onOpen();
    // Answer from inside the box's own event loop, as a user would.
    QTimer::singleShot(answerDelayMs, this, [this, guarded = QPointer<QMessageBox>(box)] {
      if (!guarded) return;
      Shown seen;
      seen.title = FromQt(guarded->windowTitle());
      seen.text = FromQt(guarded->text());
      seen.question = guarded->button(QMessageBox::Cancel) != nullptr;
      seen.hadIcon = guarded->icon() != QMessageBox::NoIcon;
      seen.answeredOk = true;
      if (seen.question) {
        seen.answeredOk = !answers.empty() && answers.front();
        if (!answers.empty()) answers.pop_front();
      }
      shown.push_back(seen);
      if (beforeAnswer) beforeAnswer();
      guarded->button(seen.answeredOk ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace rc::test
