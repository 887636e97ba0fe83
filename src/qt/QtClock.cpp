#include "qt/QtClock.h"

#include <QDateTime>
#include <thread>

namespace rc {

LocalDateTime QtClock::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

void QtClock::Wait(std::chrono::milliseconds duration) {
  const auto start = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(duration);
  waited_ += std::chrono::steady_clock::now() - start;
}

}  // namespace rc
