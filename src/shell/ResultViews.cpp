// Test Zozezov and the two column pages.
#include "shell/Form1.h"

namespace rc {

void Form1::Command_TestZozezov_Click() {
  // From a ranking, a profile or a season the complete results come back with the newest in view.
  if (view_.screen != Screen::Results && view_.screen != Screen::StartList) ScrollToEnd();
  Show(Screen::Results, EntryMode::Athletes);
}

// Finish Split 1-2 and Splits 3-9 change the page only, and only on a table of results.
void Form1::Command_Finish_Click() {
  if (IsResultsScreen(view_.screen)) ShowPage(1);
}

void Form1::Command_Split_Click() {
  if (IsResultsScreen(view_.screen)) ShowPage(2);
}

}  // namespace rc
