#include "window/support/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "qt/QtDialogs.h"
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
  auto* dialog = qobject_cast<QDialog*>(watched);
  if (dialog && dialog->objectName() == QLatin1String(kChoiceDialogName) && event->type() == QEvent::Show) {
    if (onOpen) onOpen();
    QTimer::singleShot(answerDelayMs, this, [this, guarded = QPointer<QDialog>(dialog)] {
      if (!guarded) return;
      auto* list = guarded->findChild<QListWidget*>(QLatin1String(kChoiceListName));
      ShownList seen;
      seen.title = FromQt(guarded->windowTitle());
      if (auto* label = guarded->findChild<QLabel*>()) seen.prompt = FromQt(label->text());
      for (int i = 0; list && i < list->count(); ++i) seen.entries.push_back(FromQt(list->item(i)->text()));
      seen.firstChosen = list ? list->currentRow() : -1;
      if (!choices.empty()) {
        seen.chosen = choices.front();
        choices.pop_front();
      }
      lists.push_back(seen);
      if (beforeAnswer) beforeAnswer();
      if (!list || !seen.chosen) {
        QTest::keyClick(list ? static_cast<QWidget*>(list) : guarded.data(), Qt::Key_Escape);
        return;
      }
      QTest::keyClick(list, Qt::Key_Home);
      for (int i = 0; i < *seen.chosen; ++i) QTest::keyClick(list, Qt::Key_Down);
      QTest::keyClick(list, Qt::Key_Return);
      // A list the keys did not close is closed unchosen, so a test fails instead of waiting.
      QTimer::singleShot(2000, this, [guarded] {
        if (guarded && guarded->isVisible()) guarded->reject();
      });
    });
  }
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
