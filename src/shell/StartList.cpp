// The start-list screen: the group, today's date, the test names and one
// line per athlete, made from the start list at every redraw.
#include "shell/Form1.h"
#include "views/StartListLines.h"

namespace rc {

void Form1::DrawStartList() {
  const auto lines = StartListLines(doc_.group, FormatDate(Now()), doc_.startList.testNames, doc_.startList.athletes);
  const VisibleRows rows = ComputeVisibleRows(static_cast<int>(lines.size()), kStartListPageLines);
  Picture1.Cls();
  for (int n = rows.first; n <= rows.last; ++n) {
    if (n >= 1 && n <= static_cast<int>(lines.size())) Picture1.PrintLine(lines[static_cast<size_t>(n - 1)]);
  }
}

void Form1::Command_StartList_Click() {
  // A ranking or a profile gives way to the start list at its last page, the newest athletes.
  if (view_.screen == Screen::Ranking || view_.screen == Screen::Profile) ScrollToEnd();
  Show(Screen::StartList, EntryMode::Athletes);
}

}  // namespace rc
