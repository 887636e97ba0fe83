/*
 * Catches a missing display before Qt starts. While the guard lives, Qt's messages are rerouted: a
 * fatal one prints kNoDisplayMessage and exits with code 1, the others are held and sent to the
 * previous handler once the guard is destroyed.
 */
#include "qt/DisplayCheck.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace rc {
namespace {

struct Held {
  QtMsgType type;
  std::string category, file, function;
  QString text;
};

QtMessageHandler previous = nullptr;
std::vector<Held>* held = nullptr;

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", kNoDisplayMessage);
    std::fflush(stderr);
    // _Exit ends the process at once, without static destructors or exit handlers.
    std::_Exit(1);
  }
  // The context's strings may be null and are copied, so a held message no longer depends on them
  // after the call.
  if (held) held->push_back({type, context.category ? context.category : "", context.file ? context.file : "",
                             context.function ? context.function : "", text});
}

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

}  // namespace

bool ReportMissingDisplay(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    // A platform named on the command line is left to Qt to judge.
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) return false;
  }
  if (Set("QT_QPA_PLATFORM") || Set("DISPLAY") || Set("WAYLAND_DISPLAY")) return false;
  std::fprintf(stderr, "%s\n", kNoDisplayMessage);
  return true;
}

DisplayGuard::DisplayGuard() {
  held = new std::vector<Held>;
  previous = qInstallMessageHandler(HoldOrFail);
}

DisplayGuard::~DisplayGuard() {
  qInstallMessageHandler(previous);
  for (Held& message : *held) {
    QMessageLogContext context(message.file.c_str(), 0, message.function.c_str(), message.category.c_str());
    // With the previous handler back in place, each held message reaches it as if Qt had sent it
    // then.
    qt_message_output(message.type, context, message.text);
  }
  delete held;
  held = nullptr;
}

}  // namespace rc
