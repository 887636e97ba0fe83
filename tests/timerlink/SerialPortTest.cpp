// The serial backend through a real pseudo-terminal: the simulated timer on
// the master side, the backend (found through a sysfs-like tree) on the slave.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "support/TempFolder.h"
#include "timerlink/TimerLink.h"
#include "base/MemoryImage.h"
#include "timerlink/SimulatedTimer.h"
#include "timerlink/devices/SerialPlatform.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// The timer's end of the line: hears commands, sends its memory at its pace.
class TimerOnMaster {
 public:
  TimerOnMaster(int master, std::string image) : master_(master), timer_(std::move(image)) {
    thread_ = std::thread([this] { Run(); });
  }
  ~TimerOnMaster() { Stop(); }
  // What the timer heard, once it has stopped listening.
  const std::vector<uint8_t>& Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    return commands_;
  }

 private:
  void Run() {
    while (!stop_) {
      pollfd entry{master_, POLLIN, 0};
      if (poll(&entry, 1, 1) > 0 && (entry.revents & POLLIN)) {
        uint8_t bytes[16];
        ssize_t count = read(master_, bytes, sizeof bytes);
        for (ssize_t i = 0; i < count; ++i) {
          commands_.push_back(bytes[i]);
          timer_.ReceiveCommand(bytes[i], std::chrono::steady_clock::now());
        }
      }
      while (timer_.Remaining() > 0 && timer_.DueTime(1) <= std::chrono::steady_clock::now()) {
        std::string byte = timer_.Take(1);
        ASSERT_EQ(write(master_, byte.data(), 1), 1);
      }
    }
  }
  int master_;
  SimulatedTimer timer_;
  std::vector<uint8_t> commands_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
};

void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  WriteBytes(file, text);
}

// A pseudo-terminal whose slave stands for the port. The slave is kept open
// so that the line stays up between reopenings and its settings can be read.
class SerialPort : public testing::Test {
 protected:
  void SetUp() override {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    slavePath = ptsname(master);
    keepOpen = open(slavePath.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(keepOpen, 0);
  }
  void TearDown() override {
    if (keepOpen >= 0) close(keepOpen);
    if (master >= 0) close(master);
  }
  termios Settings() const {
    termios settings{};
    EXPECT_EQ(tcgetattr(keepOpen, &settings), 0);
    return settings;
  }

  int master = -1;
  int keepOpen = -1;
  std::string slavePath;
};

TEST_F(SerialPort, FoundByItsUsbIdsAndAWholeUploadArrivesByteExact) {

  // Two ports: another bridge first, then the timer's.
  TempFolder root;
  fs::path usb = root.Path() / "sys" / "devices" / "usb1";
  WriteText(usb / "1-1" / "idVendor", "067b\n");
  WriteText(usb / "1-1" / "idProduct", "2303\n");
  WriteText(usb / "1-2" / "idVendor", "04b4\n");
  WriteText(usb / "1-2" / "idProduct", "5500\n");
  for (auto [port, device] : {std::pair{"ttyUSB0", "1-1"}, std::pair{"ttyUSB1", "1-2"}}) {
    fs::path portFolder = usb / device / (std::string(device) + ":1.0") / port;
    fs::create_directories(portFolder);
    fs::create_directories(root.Path() / "sys" / "class" / "tty" / port);
    fs::create_directory_symlink(portFolder, root.Path() / "sys" / "class" / "tty" / port / "device");
  }
  fs::create_directories(root.Path() / "dev");
  fs::create_symlink(slavePath, root.Path() / "dev" / "ttyUSB1");

  SerialPlatform serial({(root.Path() / "sys").string(), (root.Path() / "dev").string()});
  auto ports = serial.Enumerate();
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_EQ(ports[0].vendorId, 0x067B);
  EXPECT_EQ(ports[1].path, (root.Path() / "dev" / "ttyUSB1").string());

  std::string image = SampleMemoryImage();
  std::string received;
  {
    TimerOnMaster timer(master, image);
    TimerLink link(serial, false);
    ASSERT_TRUE(link.Open());
    termios settings = Settings();
    EXPECT_EQ(cfgetospeed(&settings), B9600);
    EXPECT_EQ(settings.c_cflag & (CSIZE | CSTOPB | PARENB), static_cast<tcflag_t>(CS8));

    ASSERT_TRUE(link.Send(kSendMemoryCommand));
    size_t fullReports = 0, reports = 0;
    for (int tick = 0; tick < 40 && received.size() < image.size(); ++tick) {
      LinkPoll poll = link.Poll();
      for (const Report& report : poll.reports) {
        ASSERT_EQ(report.size(), kDefaultReportLength);
        received += ReportData(report);
        ++reports;
        fullReports += ReportData(report).size() == kMaxReportData;
      }
    }
    // A running upload fills its reports (a busy machine may close a few early):
    // one byte a report could never keep up with the line.
    EXPECT_GE(fullReports * 2, reports);
    EXPECT_EQ(timer.Stop(), std::vector<uint8_t>{kSendMemoryCommand});  // the command byte alone
  }
  EXPECT_EQ(received, image);
}

// The timer's line has no flow control and no parity: a port left with
// either by an earlier program would stall or mangle the upload.
TEST_F(SerialPort, FlowControlAndParityCheckingAreSwitchedOff) {
  static constexpr tcflag_t kInput = IXON | IXOFF | IXANY | INPCK | ISTRIP | PARMRK;
  auto leaveFlagsSet = [this] {
    termios settings = Settings();
    settings.c_iflag |= kInput;
    settings.c_cflag |= CRTSCTS;
    ASSERT_EQ(tcsetattr(keepOpen, TCSANOW, &settings), 0);
    ASSERT_EQ(Settings().c_iflag & kInput, kInput);
    ASSERT_EQ(Settings().c_cflag & CRTSCTS, CRTSCTS);
  };
  auto expectFlagsOff = [this] {
    termios settings = Settings();
    EXPECT_EQ(settings.c_iflag & kInput, 0u);
    EXPECT_EQ(settings.c_cflag & CRTSCTS, 0u);
  };

  leaveFlagsSet();
  SerialPlatform serial;
  HidOpenError error{};
  auto port = serial.Open(slavePath, &error);
  ASSERT_TRUE(port);
  {
    SCOPED_TRACE("opened");
    expectFlagsOff();
  }
  leaveFlagsSet();  // changed by someone else while the port was open
  ASSERT_TRUE(port->SetFeature(Report(kLinkSettingsReport.begin(), kLinkSettingsReport.end())));
  {
    SCOPED_TRACE("set up for the timer");
    expectFlagsOff();
    EXPECT_EQ(Settings().c_cflag & (CSIZE | CSTOPB | PARENB), static_cast<tcflag_t>(CS8));
  }
}

}  // namespace
}  // namespace rc::test
