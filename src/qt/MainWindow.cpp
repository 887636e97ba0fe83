#include "qt/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include "qt/ControlLook.h"
#include "qt/QtText.h"
#include "shell/ScreenBoxes.h"
#include "shell/TabOrder.h"
#include "views/WindowFit.h"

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

const Extent kDesignSize{TwipsToPixels(kClientWidthTwips, kDesignDpi, 1.0),
                         TwipsToPixels(kClientHeightTwips, kDesignDpi, 1.0)};
// Room for the title bar and borders that the window system adds around the
// form; they are known only once the window is shown.
const Extent kFrame{16, 40};

Extent Of(QSize size) { return {size.width(), size.height()}; }

}  // namespace

void MainWindow::OpenToFitScreen() {
  const Extent smallest = SmallestClient(kDesignSize);
  setMinimumSize(smallest.width, smallest.height);
  WindowPlacement placement;
  placement.client = kDesignSize;
  QScreen* shown = screen();
  if (shown) {
    const QRect area = shown->availableGeometry();
    placement = FitWindowToScreen(kDesignSize, kFrame, {area.left(), area.top(), area.width(), area.height()});
  }
  resize(placement.client.width, placement.client.height);
  ApplyScale(FormScaleFor(placement.client, kDesignSize));
  // The corner given is the frame's; the window is placed by its inside.
  if (shown) move(placement.left + kFrame.width / 2, placement.top + kFrame.height - kFrame.width / 2);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ApplyScale(FormScaleFor(Of(size()), kDesignSize));
}

void MainWindow::ApplyScale(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  for (const auto& binding : bindings_) binding->Place(scale);
}

void MainWindow::Load() {
  form_.Form_Load();
  if (form_.FolderInUse()) return;  // the program ends; its window is never shown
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
  // The wheel over the canvas or its scroll bar moves the scroll bar.
  ControlBinding* bar = nullptr;
  for (const auto& binding : bindings_) {
    if (binding->Model().Kind() == ControlKind::ScrollBar) bar = binding.get();
  }
  for (const auto& binding : bindings_) {
    const ControlKind kind = binding->Model().Kind();
    if (!bar || (kind != ControlKind::Picture && kind != ControlKind::ScrollBar)) continue;
    binding->wheel = [this, &model = static_cast<ScrollBar&>(bar->Model())](int delta) {
      const int rows = wheel_.Rows(delta, QApplication::wheelScrollLines(), model.LargeChange());
      const int value = ScrolledValue(model.Value(), rows, model.Min(), model.Max());
      if (value != model.Value()) model.SetValue(value);
    };
  }
}

void MainWindow::SetTabOrder() {
  std::vector<QWidget*> stops;
  for (Control* control : TabOrder(form_.AllControls())) stops.push_back(ControlWidget(control->Name()));
  for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
  // The window opens with the focus on the first stop.
  if (!stops.empty()) stops.front()->setFocus(Qt::OtherFocusReason);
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
