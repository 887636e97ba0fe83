#include "qt/QtDialogs.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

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

}  // namespace rc
