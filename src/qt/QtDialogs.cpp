#include "qt/QtDialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "qt/QtText.h"
#include "shell/Form1.h"

namespace rc {
namespace {

int Show(QWidget* parent, const std::string& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kMessageTitle), ToQt(text), buttons, parent);
  box.setTextFormat(Qt::PlainText);
  return box.exec();
}

}  // namespace

void QtDialogs::ShowMessage(const std::string& text) { Show(parent_, text, QMessageBox::Ok); }

void QtDialogs::ShowMessageAfterTick(const std::string& text, std::function<void()> closed) {
  // From the event loop, after the tick's slot has returned: the timer then
  // keeps ticking in the box's own loop.
  QObject* context = parent_ ? static_cast<QObject*>(parent_.data()) : QCoreApplication::instance();
  QTimer::singleShot(0, context, [this, text, closed = std::move(closed)] {
    ShowMessage(text);
    if (closed) closed();
  });
}

void QtDialogs::AskAfterTick(const std::string& text, std::function<void(bool)> answered) {
  QObject* context = parent_ ? static_cast<QObject*>(parent_.data()) : QCoreApplication::instance();
  QTimer::singleShot(0, context, [this, text, answered = std::move(answered)] { answered(AskOkCancel(text)); });
}

bool QtDialogs::AskOkCancel(const std::string& text) {
  return Show(parent_, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

std::optional<size_t> QtDialogs::ChooseFromList(const std::string& prompt, const std::vector<std::string>& entries) {
  QDialog dialog(parent_);
  dialog.setObjectName(QString::fromLatin1(kChoiceDialogName));
  dialog.setWindowTitle(QString::fromLatin1(kMessageTitle));
  auto* layout = new QVBoxLayout(&dialog);
  auto* label = new QLabel(ToQt(prompt), &dialog);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  layout->addWidget(label);
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QString::fromLatin1(kChoiceListName));
  int widest = 0;
  for (const std::string& entry : entries) {
    list->addItem(ToQt(entry));
    widest = std::max(widest, list->fontMetrics().horizontalAdvance(ToQt(entry)));
  }
  // Wide enough for the entries, as far as the screen allows; long names scroll.
  const QScreen* screen = parent_ ? parent_->screen() : nullptr;
  const int room = screen ? screen->availableGeometry().width() * 9 / 10 : 1000;
  list->setMinimumWidth(std::min(std::max(widest + 40, 480), room));
  if (!entries.empty()) list->setCurrentRow(0);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // A double click (or Return) on an entry chooses it, as in any list dialog.
  QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
  list->setFocus(Qt::OtherFocusReason);
  // exec runs its own event loop: the window's timer keeps ticking meanwhile.
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
  return static_cast<size_t>(list->currentRow());
}

}  // namespace rc
