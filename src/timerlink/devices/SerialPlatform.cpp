#include "timerlink/devices/SerialPlatform.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "files/FileIO.h"
#include "timerlink/Reports.h"

namespace rc {
namespace fs = std::filesystem;
namespace {

// A report is closed when the line has been quiet this long: at 9600 baud a
// byte takes about 1 ms, so a running upload always fills its seven bytes.
constexpr int kQuietLineMilliseconds = 20;
constexpr const char* kPortPrefix = "ttyUSB";

std::optional<uint16_t> ReadHexId(const fs::path& file) {
  auto text = ReadWholeFile(file.string());
  if (!text || text->empty()) return std::nullopt;
  char* end = nullptr;
  unsigned long value = std::strtoul(text->c_str(), &end, 16);
  if (end == text->c_str() || value > 0xFFFF) return std::nullopt;
  return static_cast<uint16_t>(value);
}

// The USB device a port belongs to is the first folder above it with the IDs.
std::optional<HidDeviceInfo> UsbIdsAbove(fs::path folder, const fs::path& top) {
  std::error_code error;
  for (; !folder.empty() && folder != top && folder != folder.parent_path(); folder = folder.parent_path()) {
    if (fs::exists(folder / "idVendor", error) && fs::exists(folder / "idProduct", error)) {
      auto vendor = ReadHexId(folder / "idVendor");
      auto product = ReadHexId(folder / "idProduct");
      if (!vendor || !product) return std::nullopt;
      return HidDeviceInfo{"", *vendor, *product};
    }
  }
  return std::nullopt;
}

speed_t SpeedFor(uint32_t baud) {
  switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B9600;
  }
}

// The timer's line is bare 9600 8N1. What an earlier user of the port left
// on would stall the upload (flow control) or alter its bytes (parity
// checks and marks, a stripped eighth bit), so every setup clears it.
void ClearFlowControlAndParityChecks(termios& settings) {
  settings.c_cflag &= ~CRTSCTS;
  settings.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK | ISTRIP | PARMRK);
}

class SerialDevice : public HidDevice {
 public:
  explicit SerialDevice(int fd) : fd_(fd) {}
  ~SerialDevice() override { close(fd_); }

  size_t OutputReportLength() const override { return kDefaultReportLength; }

  // Bytes 1..4: the baud rate, low byte first; byte 5: the setting code,
  // whose low two bits give the data bits less five (3: eight).
  bool SetFeature(const std::vector<uint8_t>& report) override {
    if (report.size() < 6) return false;
    uint32_t baud = report[1] | report[2] << 8 | report[3] << 16 | static_cast<uint32_t>(report[4]) << 24;
    termios settings{};
    if (tcgetattr(fd_, &settings) != 0) return false;
    cfsetispeed(&settings, SpeedFor(baud));
    cfsetospeed(&settings, SpeedFor(baud));
    static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    settings.c_cflag = (settings.c_cflag & ~(CSIZE | CSTOPB | PARENB)) | kSizes[report[5] & 3];
    ClearFlowControlAndParityChecks(settings);
    return tcsetattr(fd_, TCSANOW, &settings) == 0;
  }

  bool Write(const std::vector<uint8_t>& report) override {
    std::string_view data = ReportData(report);
    while (!data.empty()) {
      ssize_t written = write(fd_, data.data(), data.size());
      if (written < 0 && errno == EAGAIN && Wait(POLLOUT, kQuietLineMilliseconds) > 0) continue;
      if (written <= 0) return false;
      data.remove_prefix(static_cast<size_t>(written));
    }
    return true;
  }

  HidReadResult Read(std::vector<uint8_t>& buffer, std::chrono::milliseconds timeout) override {
    int ready = Wait(POLLIN, static_cast<int>(timeout.count()));
    if (ready < 0) return HidReadResult::Failed;
    if (ready == 0) return HidReadResult::TimedOut;
    std::string data;
    do {
      char bytes[kMaxReportData];
      ssize_t count = read(fd_, bytes, kMaxReportData - data.size());
      if (count > 0) {
        data.append(bytes, static_cast<size_t>(count));
      } else if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
        if (data.empty()) return HidReadResult::Failed;
        break;
      }
    } while (data.size() < kMaxReportData && Wait(POLLIN, kQuietLineMilliseconds) > 0);
    if (data.empty()) return HidReadResult::TimedOut;
    buffer = MakeInputReport(OutputReportLength(), data);
    return HidReadResult::Completed;
  }

 private:
  // 1 when ready, 0 on time-out, -1 on an error or a hang-up.
  int Wait(short events, int milliseconds) {
    pollfd entry{fd_, events, 0};
    int result;
    do {
      result = poll(&entry, 1, milliseconds);
    } while (result < 0 && errno == EINTR);
    if (result > 0 && !(entry.revents & events)) return -1;
    return result;
  }

  int fd_;
};

}  // namespace

std::vector<HidDeviceInfo> SerialPlatform::Enumerate() {
  std::vector<std::pair<long, HidDeviceInfo>> ports;
  std::error_code error;
  fs::path top(folders_.sysfs);
  for (const auto& entry : fs::directory_iterator(top / "class" / "tty", error)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(kPortPrefix, 0) != 0) continue;
    fs::path device = fs::canonical(entry.path() / "device", error);
    if (error) continue;
    auto ids = UsbIdsAbove(device, fs::canonical(top, error));
    if (!ids) continue;
    ids->path = (fs::path(folders_.dev) / name).string();
    ports.emplace_back(std::strtol(name.c_str() + std::strlen(kPortPrefix), nullptr, 10), *ids);
  }
  std::sort(ports.begin(), ports.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<HidDeviceInfo> devices;
  for (auto& [number, info] : ports) devices.push_back(std::move(info));
  return devices;
}

std::unique_ptr<HidDevice> SerialPlatform::Open(const std::string& path, HidOpenError* error) {
  int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  termios settings{};
  if (fd >= 0 && tcgetattr(fd, &settings) == 0) {
    // Raw bytes both ways, and no hang-up signal to the bridge on every reopen.
    cfmakeraw(&settings);
    settings.c_cflag = (settings.c_cflag | CLOCAL | CREAD) & ~HUPCL;
    ClearFlowControlAndParityChecks(settings);
    if (tcsetattr(fd, TCSANOW, &settings) == 0) {
      if (error) *error = HidOpenError::None;
      return std::make_unique<SerialDevice>(fd);
    }
  }
  bool denied = fd < 0 && (errno == EACCES || errno == EPERM);
  if (fd >= 0) close(fd);
  if (error) *error = denied ? HidOpenError::AccessDenied : HidOpenError::Failed;
  return nullptr;
}

}  // namespace rc
