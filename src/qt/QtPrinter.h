// Placeholder: the default printer; printing lands with the printed reports.
#pragma once

#include "shell/Platform.h"

namespace rc {

class QtPrinter : public Printer {
 public:
  void StartDocument() override {}
  void SetFont(double, bool) override {}
  void PrintAt(double, const std::string&) override {}
  void EndLine() override {}
  std::string EndDocument() override;
};

}  // namespace rc
