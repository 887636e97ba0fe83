#include "qt/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <algorithm>

#include "qt/ControlLook.h"
#include "qt/QtText.h"

namespace rc {

MainWindow::MainWindow(Form1& form, QWidget* parent) : QWidget(parent), form_(form) {
  setWindowTitle(QString::fromLatin1(kWindowTitle));
  ApplyBackColour(*this, ControlKind::Label, WindowBackground);
  for (Control* control : form_.AllControls()) bindings_.push_back(std::make_unique<ControlBinding>(*control, this));
  OpenToFitScreen();
  ConnectHandlers();
  SetTabOrder();
  connect(&timer_, &QTimer::timeout, this, &MainWindow::Tick);
}

MainWindow::~MainWindow() {
  timer_.stop();
  bindings_.clear();  // the widgets no longer follow the models
  form_.Form_Terminate();
}

namespace {

const QSize kDesignSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
// Room for the title bar and borders that the window system adds around the
// form; they are known only once the window is shown.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;
// Below this the captions no longer read.
constexpr double kSmallestScale = 0.4;

// A size the user gives the window that is not the form's shape leaves the
// rest of it empty, right or below.
double ScaleFor(QSize size) {
  return std::min(static_cast<double>(size.width()) / kDesignSize.width(),
                  static_cast<double>(size.height()) / kDesignSize.height());
}

}  // namespace

void MainWindow::OpenToFitScreen() {
  setMinimumSize((QSizeF(kDesignSize) * kSmallestScale).toSize());
  double scale = 1.0;
  QRect area;
  if (QScreen* shown = screen()) {
    area = shown->availableGeometry();
    const QSize free = area.size() - QSize(kFrameWidth, kFrameHeight);
    scale = std::min({1.0, static_cast<double>(free.width()) / kDesignSize.width(),
                      static_cast<double>(free.height()) / kDesignSize.height()});
    scale = std::max(scale, kSmallestScale);
  }
  // The size rounded down, so that it never asks for more than the screen has.
  const QSize size(static_cast<int>(kDesignSize.width() * scale), static_cast<int>(kDesignSize.height() * scale));
  resize(size);
  ApplyScale(ScaleFor(size));
  if (area.isValid()) {
    const QSize outer = size + QSize(kFrameWidth, kFrameHeight);
    move(area.left() + std::max(0, (area.width() - outer.width()) / 2) + kFrameWidth / 2,
         area.top() + std::max(0, (area.height() - outer.height()) / 2) + kFrameHeight - kFrameWidth / 2);
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ApplyScale(ScaleFor(size()));
}

void MainWindow::ApplyScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  for (const auto& binding : bindings_) binding->Place(scale);
}

void MainWindow::Load() {
  form_.Form_Load();
  timer_.start(form_.TickInterval());
}

QWidget* MainWindow::ControlWidget(const std::string& name) const {
  for (const auto& binding : bindings_) {
    if (binding->Model().Name() == name) return binding->Widget();
  }
  return nullptr;
}

void MainWindow::ConnectHandlers() {
  auto* enter = qobject_cast<QPushButton*>(ControlWidget(form_.Command_Enter.Name()));
  for (const auto& binding : bindings_) {
    binding->events = form_.EventsOf(binding->Model());
    // Return in a box that presses Enter clicks the button, so it is seen pressed.
    if (auto* edit = qobject_cast<QLineEdit*>(binding->Widget()); edit && enter && binding->events.returnPressed) {
      connect(edit, &QLineEdit::returnPressed, enter, &QPushButton::click);
    }
  }
}

void MainWindow::SetTabOrder() {
  std::vector<ControlBinding*> stops;
  for (const auto& binding : bindings_) {
    if (binding->Model().TabIndex() >= 0) stops.push_back(binding.get());
  }
  std::sort(stops.begin(), stops.end(),
            [](ControlBinding* a, ControlBinding* b) { return a->Model().TabIndex() < b->Model().TabIndex(); });
  for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1]->Widget(), stops[i]->Widget());
  // The window opens with the focus on the first stop.
  if (!stops.empty()) stops.front()->Widget()->setFocus(Qt::OtherFocusReason);
}

void MainWindow::Tick() {
  if (timer_.interval() != form_.TickInterval()) timer_.setInterval(form_.TickInterval());
  if (form_.TickEnabled()) form_.Timer1_Timer();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  timer_.stop();  // an unloaded form's timer runs no more
  form_.Form_Unload();
  event->accept();
}

}  // namespace rc
