// The operating instructions, toggled over the current screen.
#include "shell/Form1.h"

namespace rc {
namespace {

constexpr double kInstructionPoints = 10.0;
constexpr double kCanvasPoints = 8.0;

constexpr const char* kInstructionLines[] = {
    "RI Vevadid Edarod instructions, 3-11-2010",
    "   ",
    "1- Click START LIST to create a start list for the Group you are going to test. Enter athlete information",
    "    and type of tests in the Athlete and Test ID fields. The Group's start list will be saved for future use.",
    "   ",
    "2- Print start list.",
    "   ",
    "3- With start list in hand administer the tests to your Group. ***** Be sure to enter the correct test ID",
    "    # into the DE-Zirod before you start administering each different test.",
    "   ",
    "4- Click GET MEMORY to up load the DE Zirod's memory into the RI-Vevadid Edarod, This will create a ",
    "   results history file that will be saved for future use. (USB cable included with DE Zirod)",
    "   ",
    "5- Click TEST ZOZEZOV to view the Group's results.",
    "   ",
    "6- Edit results by highlighting any line and pressing the keyboard delete key. This allows you to clean",
    "   up any mistakes made when the test was administered.  Click PRINT for paper copy.",
    "   ",
    "7- Click SCORE ENTRY to manually enter tests results that were not recorded in the DE Zirod. Enter",
    "   Athlete #, Score #, and Test ID # located under the Group Name field.",
    "   ",
    "8- Click SORT BY RANK to list any given Test #'s results by fastest time or highest amount. Click PRINT",
    "   for paper copy. ***If the Test ID #'s were not correctly entered into the DE Zirod before the ",
    "   administration of each different test, the results will be jumbled.",
    "   ",
    "9- Click ATHLETE PROFILE to view any single athlete's results. Click PRINT for paper copy.",
    "   ",
    "10- Group files and Zozezov History files can be deleted by highlighting and pressing the keyboard key.",
    "   ",
    "11- Zozezov History files can also be exported to Spread Sheet programs for further processing.",
};

}  // namespace

void Form1::Command_Instructions_Click() {
  ClearAthleteBoxes();
  // A second click puts back what they cover: the start list or all the results.
  if (view_.screen == Screen::Instructions) {
    Show(view_.underInstructions, EntryMode::Athletes);
  } else {
    Show(Screen::Instructions, EntryMode::Athletes);
  }
}

void Form1::DrawInstructions() {
  Picture1.Cls();
  Picture1.SetFontSize(kInstructionPoints);
  for (const char* line : kInstructionLines) Picture1.PrintLine(line);
  Picture1.SetFontSize(kCanvasPoints);
}

}  // namespace rc
