#include "qt/QtDialogs.h"

#include <QMessageBox>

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

bool QtDialogs::AskOkCancel(const std::string& text) {
  return Show(parent_, text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

}  // namespace rc
