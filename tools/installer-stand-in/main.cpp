// Not the program: a stand-in that tools/check-windows-installer installs when
// it is given no real Windows program. Like the program at start-up, it makes
// UserData and TimerData in its current folder; then it ends.
#include <filesystem>

int main() {
  for (const char* folder : {"UserData", "TimerData"}) {
    std::error_code error;
    std::filesystem::create_directory(folder, error);
    if (error) return 1;
  }
  return 0;
}
