// The timer on USB as a coach has it: plugged in or not, holding a memory it
// sends in 7-byte reports each time Get Memory asks for it (it keeps its
// memory), and bytes it sends unasked. Reads never wait: a read with nothing
// to bring times out at once.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "timerlink/HidPlatform.h"

namespace rc::test {

class FakeTimer : public HidPlatform {
 public:
  std::vector<HidDeviceInfo> Enumerate() override;
  std::unique_ptr<HidDevice> Open(const std::string& path, HidOpenError* error) override;

  bool plugged = false;
  bool accessDenied = false;
  std::string memory;                 // what the memory request uploads
  std::deque<std::string> reports;  // data of the reports not yet read (up to 7 bytes each)
  int memoryRequests = 0;

  // Queues bytes as reports of up to seven data bytes.
  void Send(const std::string& bytes);
};

}  // namespace rc::test
