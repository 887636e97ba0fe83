// Score Entry, Sort By Rank, Athlete Profile and Season: each lights its entry
// mode, which decides what Enter does with the boxes. A mode acts on results,
// so none of them is switched on over the start list; the coach is told what
// it needs instead (Season shows the results itself).
#include "base/Messages.h"
#include "shell/Form1.h"

namespace rc {
namespace {

// The screen a mode button acts from: under the instructions, what they cover.
Screen ActingScreen(const WindowState& view) {
  return view.screen == Screen::Instructions ? view.underInstructions : view.screen;
}

}  // namespace

bool Form1::RefusedOverStartList(Screen from) {
  if (from != Screen::StartList) return false;
  // Enter over the start list stores athletes: a coach who expected a
  // profile or a score must learn at once that none was asked for.
  Message(kModeNeedsResultsMessage);
  return true;
}

void Form1::Command_Score_Click() {
  const Screen from = ActingScreen(view_);
  if (RefusedOverStartList(from)) return;  // scores go into a results history only
  ClearAthleteBoxes();
  if (view_.mode == EntryMode::Score) {
    Show(from, EntryMode::Athletes);
    return;
  }
  // The coach sees the table a score goes into: the results, not a ranking,
  // profile or season made from them.
  if (from != Screen::Results) ScrollToEnd();
  Show(Screen::Results, EntryMode::Score);
}

void Form1::Command_SortRank_Click() {
  const Screen from = ActingScreen(view_);
  if (RefusedOverStartList(from)) return;
  ClearAthleteBoxes();
  if (view_.mode == EntryMode::Rank) {
    // Off again: the complete results come back.
    ScrollToEnd();
    Show(Screen::Results, EntryMode::Athletes);
    return;
  }
  // The table on screen stays until Enter ranks a test; a season gives way
  // to the results the ranking is made from.
  if (from == Screen::Season) ScrollToEnd();
  Show(from == Screen::Season ? Screen::Results : from, EntryMode::Rank);
}

void Form1::SortData_Click() {
  const Screen from = ActingScreen(view_);
  if (RefusedOverStartList(from)) return;
  ClearAthleteBoxes();
  // A second click leaves profile entry on.
  if (from == Screen::Season) ScrollToEnd();
  Show(from == Screen::Season ? Screen::Results : from, EntryMode::Profile);
}

void Form1::Command_Season_Click() {
  ClearAthleteBoxes();
  if (view_.mode == EntryMode::Season) {
    ScrollToEnd();
    Show(Screen::Results, EntryMode::Athletes);
    return;
  }
  // A season is the group's: without one there is nothing to look across.
  if (doc_.group.empty()) {
    Message(kGroupNameMissingMessage);
    return;
  }
  // Enter over the start list stores the athlete typed, so the season is
  // asked for over the results.
  const Screen from = ActingScreen(view_);
  Show(from == Screen::StartList ? Screen::Results : from, EntryMode::Season);
}

}  // namespace rc
