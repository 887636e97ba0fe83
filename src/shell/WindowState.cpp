#include "shell/WindowState.h"

namespace rc {

bool IsResultsScreen(Screen screen) {
  return screen == Screen::Results || screen == Screen::Ranking || screen == Screen::Profile ||
         screen == Screen::Season;
}

EntryMode ModeOn(Screen screen, EntryMode wanted) { return IsResultsScreen(screen) ? wanted : EntryMode::Athletes; }

std::array<const char*, 6> EntryCaptions(EntryMode mode) {
  switch (mode) {
    case EntryMode::Score:
      return {"Athlete #", "Score", "Test ID #", "", "", ""};
    case EntryMode::Rank:
      return {"Test ID #", "", "", "", "", ""};
    case EntryMode::Profile:
      return {"Athlete #", "", "", "", "", ""};
    case EntryMode::Season:
      return {"Athlete #", "Test ID #", "", "", "", ""};
    case EntryMode::Athletes:
      break;
  }
  return {"Athlete #", "Name", "Age", "Height", "Weight", "Misc"};
}

bool CanPickLines(const WindowState& state) {
  if (state.screen != Screen::StartList && state.screen != Screen::Results) return false;
  return state.mode == EntryMode::Athletes || state.mode == EntryMode::Season;
}

bool KeepsNewestInView(const WindowState& state) {
  return state.mode == EntryMode::Score && state.screen == Screen::Results;
}

}  // namespace rc
