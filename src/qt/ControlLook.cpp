/*
 * Turns a control's font and back colour into Qt terms. ControlFont starts from the application
 * font and swaps in families, size and weight; ApplyBackColour colours the palette role each kind
 * paints its back with, except buttons, which get a style sheet.
 */
#include "qt/ControlLook.h"

#include <QApplication>
#include <QPalette>
#include <QStringList>

#include "qt/QtText.h"

namespace rc {

QFont ControlFont(const FontSpec& wanted, double scale) {
  QFont font = QApplication::font();
  if (wanted.face.empty() || wanted.points <= 0) {
    // Example: a 9-point default font at scale 1.5 becomes 13.5 points.
    if (scale != 1.0) font.setPointSizeF(font.pointSizeF() * scale);
    return font;
  }
  const QString face = ToQt(wanted.face);
  if (face.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
    // The families are tried in order, so the named face wins where it is present and the others
    // stand in for it.
    font.setFamilies({face, QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
  } else if (face.compare(QStringLiteral("Courier"), Qt::CaseInsensitive) == 0) {
    font.setFamilies({face, QStringLiteral("Courier New"), QStringLiteral("Nimbus Mono PS"),
                      QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
  } else {
    font.setFamilies({face});
    font.setStyleHint(QFont::AnyStyle);
  }
  // The design size times the form's scale: 8 points at 1.25 gives 10.
  font.setPointSizeF(wanted.points * scale);
  font.setBold(wanted.bold);
  return font;
}

namespace {

// A style sheet, because styles shade a palette colour (Fusion turns the
// active pink nearly white); the sheet shows the colour as it is.
QString ButtonSheet(const QColor& face) {
  // %1 is the face colour and %2 the same colour darkened by darker(115), shown while the button
  // is pressed.
  return QStringLiteral(
             "QPushButton { background-color: %1; border: 1px solid #767676; border-radius: 2px; padding: 0 2px; }"
             "QPushButton:focus { border: 2px solid #303030; }"
             "QPushButton:pressed { background-color: %2; }")
      .arg(face.name(), face.darker(115).name());
}

}  // namespace

void ApplyBackColour(QWidget& widget, ControlKind kind, Colour colour) {
  QPalette::ColorRole role = QPalette::Base;
  switch (kind) {
    case ControlKind::Label: role = QPalette::Window; break;
    case ControlKind::Button:
    case ControlKind::ScrollBar: role = QPalette::Button; break;
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::Picture: role = QPalette::Base; break;
  }
  // buttonFace takes the toolkit's button colour instead of the r, g, b values.
  const QColor shown = colour.buttonFace ? QApplication::palette().color(QPalette::Button)
                                         : QColor(colour.r, colour.g, colour.b);
  if (kind == ControlKind::Button) {
    widget.setStyleSheet(ButtonSheet(shown));
    return;
  }
  QPalette palette = widget.palette();
  palette.setColor(role, shown);
  widget.setPalette(palette);
  // Without autofill a widget does not paint its Window colour, so a label's colour would not
  // show.
  if (role == QPalette::Window) widget.setAutoFillBackground(true);
}

}  // namespace rc
