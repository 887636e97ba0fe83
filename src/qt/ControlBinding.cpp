/*
 * Builds one Qt widget per control kind and keeps it in step with its Control model. The
 * constructor creates the widget, places it at scale 1, filters its events and registers Mirror as
 * the model's onChanged, which the destructor clears so the model never calls a destroyed binding.
 * User edits reach the model through the FromView setters; Mirror copies the model back with
 * signals blocked. eventFilter turns key, wheel, mouse, menu and focus events into calls on events
 * and wheel, each only when that handler is set.
 */
#include "qt/ControlBinding.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <algorithm>
#include <string>
#include <vector>

#include "qt/CanvasWidget.h"
#include "qt/CaptionLabel.h"
#include "qt/ControlLook.h"
#include "qt/KeyCodes.h"
#include "qt/QtText.h"
#include "shell/ListEntries.h"
#include "shell/ScreenBoxes.h"

namespace rc {

ControlBinding::ControlBinding(Control& control, QWidget* parent)
    : control_(control), widget_(CreateWidget(parent)), shownColour_(control.BackColour()) {
  widget_->setObjectName(QString::fromStdString(control.Name()));
  Place(1.0);
  ApplyBackColour(*widget_, control.Kind(), shownColour_);
  // An editable list box takes the keys itself and hands them to its edit field.
  widget_->installEventFilter(this);
  Mirror();
  control_.onChanged = [this](Control&) { Mirror(); };
}

ControlBinding::~ControlBinding() { control_.onChanged = nullptr; }

void ControlBinding::Place(double scale) {
  const PixelBox box = ScreenBox(control_.Geometry(), kDesignDpi, scale);
  widget_->setGeometry(box.left, box.top, box.width, box.height);
  widget_->setFont(ControlFont(control_.Font(), scale));
  // Only the canvas scales its picture itself; other widgets scale through their box and font.
  if (auto* canvas = qobject_cast<CanvasWidget*>(widget_)) canvas->SetScale(scale);
  // A new font changes the entries' widths, so the open list's width is worked out again.
  if (control_.Kind() == ControlKind::ComboBox) FitListToItems();
}

QWidget* ControlBinding::CreateWidget(QWidget* parent) {
  switch (control_.Kind()) {
    case ControlKind::Label:
      return new CaptionLabel(parent);
    case ControlKind::Button: {
      auto* button = new QPushButton(parent);
      connect(button, &QPushButton::clicked, this, [this] {
        if (events.click) events.click();
      });
      return button;
    }
    case ControlKind::TextBox: {
      auto* edit = new QLineEdit(parent);
      // textEdited fires for the user's typing only, so text the program sets does not come back
      // into the model.
      connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) { control_.SetTextFromView(FromQt(text)); });
      return edit;
    }
    case ControlKind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->setCompleter(nullptr);  // typed text stays as typed
      connect(combo->lineEdit(), &QLineEdit::textEdited, this,
              [this](const QString& text) { control_.SetTextFromView(FromQt(text)); });
      connect(combo, &QComboBox::activated, this, [this, combo](int index) {
        // The index goes to the model before the click handler runs, so the handler sees the new
        // choice.
        static_cast<ComboBox&>(control_).SetListIndexFromView(index);
        if (events.click) events.click();
        // The entry picked is selected whole, as Windows selects it, so that
        // a name typed next replaces "New Group"; it reads from its start.
        QLineEdit* edit = combo->lineEdit();
        // Starting at the end and selecting backwards selects all and leaves the cursor at 0: for
        // "New Group", setSelection(9, -9).
        edit->setSelection(static_cast<int>(edit->text().size()), -static_cast<int>(edit->text().size()));
      });
      return combo;
    }
    case ControlKind::Picture:
      return new CanvasWidget(static_cast<PictureBox&>(control_), parent);
    case ControlKind::ScrollBar: {
      auto* bar = new QScrollBar(Qt::Vertical, parent);
      bar->setFocusPolicy(Qt::StrongFocus);
      connect(bar, &QScrollBar::valueChanged, this, [this](int value) {
        auto& model = static_cast<ScrollBar&>(control_);
        if (value != model.Value()) model.SetValue(value);
      });
      return bar;
    }
  }
  return new QWidget(parent);
}

void ControlBinding::Mirror() {
  // Blocking the widget's signals keeps the updates below, such as the scroll bar's valueChanged,
  // from writing straight back into the model.
  const QSignalBlocker block(widget_);
  const QString text = ToQt(control_.Text());
  switch (control_.Kind()) {
    case ControlKind::Label: {
      auto* label = static_cast<QLabel*>(widget_);
      if (label->text() != text) label->setText(text);
      break;
    }
    case ControlKind::Button: {
      auto* button = static_cast<QPushButton*>(widget_);
      if (button->text() != text) button->setText(text);
      break;
    }
    case ControlKind::TextBox: {
      auto* edit = static_cast<QLineEdit*>(widget_);
      // Setting an unchanged text would move the cursor and drop the user's selection.
      if (edit->text() != text) {
        edit->setText(text);
        edit->setCursorPosition(0);  // a long text the program fills in reads from its start
      }
      break;
    }
    case ControlKind::ComboBox:
      MirrorList();
      break;
    case ControlKind::Picture:
      // The canvas reads the model's items when it paints, so a repaint is all it needs.
      widget_->update();
      break;
    case ControlKind::ScrollBar: {
      auto& model = static_cast<ScrollBar&>(control_);
      auto* bar = static_cast<QScrollBar*>(widget_);
      // Range before value, so the value is clamped into the new range rather than the old.
      bar->setRange(model.Min(), model.Max());
      bar->setPageStep(model.LargeChange());
      bar->setValue(model.Value());
      break;
    }
  }
  if (!(control_.BackColour() == shownColour_)) {
    shownColour_ = control_.BackColour();
    ApplyBackColour(*widget_, control_.Kind(), shownColour_);
  }
}

void ControlBinding::MirrorList() {
  auto& model = static_cast<ComboBox&>(control_);
  auto* combo = static_cast<QComboBox*>(widget_);
  // Mirror blocks only the combo box itself; its line edit is a separate object with its own
  // textEdited.
  const QSignalBlocker blockEdit(combo->lineEdit());
  const auto& items = model.Items();
  std::vector<std::string> shown;
  for (int i = 0; i < combo->count(); ++i) shown.push_back(FromQt(combo->itemText(i)));
  // If EntriesKept returns 2 for shown {A, B} and items {A, B, C}, nothing is cleared and only C
  // is added.
  const size_t kept = EntriesKept(shown, items);
  if (kept != shown.size()) combo->clear();
  for (size_t i = kept; i < items.size(); ++i) combo->addItem(ToQt(items[i]));
  if (kept != items.size() || kept != shown.size()) FitListToItems();
  // setCurrentIndex replaces the edit text with the entry's, so the model's text is applied after
  // it.
  if (combo->currentIndex() != model.ListIndex()) combo->setCurrentIndex(model.ListIndex());
  const QString text = ToQt(model.Text());
  if (combo->currentText() != text) {
    combo->setEditText(text);
    combo->lineEdit()->setCursorPosition(0);  // a history's name reads from its group and date
  }
}

void ControlBinding::FitListToItems() {
  // The open list shows every entry whole, however narrow the box.
  auto* combo = static_cast<QComboBox*>(widget_);
  QAbstractItemView* list = combo->view();
  const QFontMetrics metrics(list->font());
  int widest = 0;
  for (int i = 0; i < combo->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
  // Room for the frame on both sides, a vertical scroll bar and 16 pixels more: a 200-pixel entry
  // with a 1-pixel frame and 16-pixel bar needs 234, unless the box is wider.
  const int frame = 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width() + 16;
  list->setMinimumWidth(std::max(combo->width(), widest + frame));
}

bool ControlBinding::eventFilter(QObject* watched, QEvent* event) {
  // Events of other objects go to the base class untouched.
  if (watched != widget_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Ctrl+V over the canvas pastes the rows a spreadsheet copied.
      if (events.paste && key->matches(QKeySequence::Paste)) {
        events.paste(FromQt(QGuiApplication::clipboard()->text()));
        // Consuming the key stops the widget from pasting into itself as well.
        return true;
      }
      const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
      // The Enter key in a list's edit field neither adds nor picks an entry.
      if (control_.Kind() == ControlKind::ComboBox && enter) return true;
      // On a button it presses the button, as the space bar does.
      if (control_.Kind() == ControlKind::Button && enter && !key->isAutoRepeat() &&
          (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        static_cast<QPushButton*>(widget_)->click();
        return true;
      }
      break;
    }
    case QEvent::Wheel:
      if (wheel) {
        // Only the vertical turn is passed on; consuming the event stops the widget from also
        // scrolling itself.
        wheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
      }
      break;
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (!key->isAutoRepeat() && events.keyUp) {
        // Auto-repeat releases are dropped so one press gives one key-up.
        events.keyUp(WindowsKeyCode(key->key()), ShiftMask(key->modifiers()));
      }
      break;
    }
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (events.mouseDown) {
        // Outside the canvas the position is just pixels times kTwipsPerPixel, with no border or
        // scale; the canvas converts through ToTwips.
        QPointF twips(mouse->position().x() * kTwipsPerPixel, mouse->position().y() * kTwipsPerPixel);
        if (auto* canvas = qobject_cast<CanvasWidget*>(widget_)) twips = canvas->ToTwips(mouse->position().toPoint());
        events.mouseDown(MouseButtonCode(mouse->button()), ShiftMask(mouse->modifiers()), twips.x(), twips.y());
      }
      break;
    }
    case QEvent::ContextMenu:
      if (events.paste) {
        QMenu menu(widget_);
        QAction* paste = menu.addAction(QStringLiteral("Paste Athletes"));
        // exec blocks until the menu closes and returns the chosen action, or null.
        paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
        if (menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos()) == paste) {
          events.paste(FromQt(QGuiApplication::clipboard()->text()));
        }
        return true;
      }
      break;
    case QEvent::FocusIn: {
      auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (events.gotFocus && reason != Qt::ActiveWindowFocusReason &&
          reason != Qt::PopupFocusReason) {
        events.gotFocus();
      }
      break;
    }
    default:
      break;
  }
  // Events that break out of the switch still reach the widget after the handler ran.
  return QObject::eventFilter(watched, event);
}

}  // namespace rc
