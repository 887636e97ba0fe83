// What the window shows, as one value: the screen on the canvas and the entry
// mode the boxes serve. Form1::Show is the one place that changes it, and
// with it the lit buttons, the box captions and the canvas.
#pragma once

#include <array>

namespace rc {

enum class Screen {
  StartList,     // the group's start list
  Results,       // the results table
  Ranking,       // one test ranked (the working copy)
  Profile,       // one athlete's results (the working copy)
  Season,        // one athlete's test across the group's histories
  Instructions,  // the operating instructions, over the start list or the results
};

// What Enter does with the boxes.
enum class EntryMode {
  Athletes,  // stores the typed athlete and the test names into the group
  Score,     // appends a score to the results history on screen
  Rank,      // ranks the test typed
  Profile,   // lists the athlete typed
  Season,    // shows the season of the athlete and test typed
};

struct WindowState {
  Screen screen = Screen::StartList;
  EntryMode mode = EntryMode::Athletes;
  int splitPage = 1;  // 1: finish and splits 1-2; 2: splits 3-8
  // What the instructions cover, and what comes back when they are left.
  Screen underInstructions = Screen::StartList;
};

// A screen of results (the results, a ranking, a profile or a season), where
// the entry modes act; the start list and the instructions are not.
bool IsResultsScreen(Screen screen);

// The mode a screen keeps: over the start list and the instructions, Enter
// stores athletes, whatever was lit before.
EntryMode ModeOn(Screen screen, EntryMode wanted);

// The captions of Label_Athlete .. Label_Misc while mode is on.
std::array<const char*, 6> EntryCaptions(EntryMode mode);

// Whether a click on the canvas may pick a line: only on the start list or
// the results, and not while the boxes take a test, a score or an athlete to list.
bool CanPickLines(const WindowState& state);

// While scores are typed in, the newest rows stay in view.
bool KeepsNewestInView(const WindowState& state);

}  // namespace rc
