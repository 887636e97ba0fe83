// Every control of the main window, once. Form1 declares its members,
// constructs them and lists them from this table, so a control added here is
// on the window and one left out is nowhere.
#pragma once

#include "base/Messages.h"
#include "shell/Controls.h"

namespace rc {

// Used by every control of kind Button.
inline const FontSpec kButtonFont{"MS Sans Serif", 13.5, false};
// Used by the small labels: Language, Group, the athlete field labels, ID 0 to ID 9 and Zozezov
// History. Labels take tab index −1, so Tab never stops on them.
inline const FontSpec kLabelFont{"Courier", 12.0, true};
// Only the title, "Athlete Information" and "Test ID" labels use this larger size.
inline const FontSpec kBigLabelFont{"Courier", 15.0, true};
// Only the MessUSB status label uses it.
inline const FontSpec kStatusFont{"MS Sans Serif", 12.0, false};
// Text boxes, combo boxes and the scroll bar use it. The text boxes hold tab indices 0 to 15:
// athlete fields 0 to 5 in field order, then ID 0 to ID 9. Tab walks the entry form first and
// reaches Enter at 16.
inline const FontSpec kBoxFont{"", 0.0, false};  // the toolkit's default font
// Only Picture1 uses it. Sizes are in twips, 1440 per inch, so the canvas at 9135 × 7335 is about
// 6.34 × 5.09 in.
inline const FontSpec kCanvasFont{"", 8.0, false};
// The background of the text boxes, the combo boxes and the canvas.
inline constexpr Colour kWhite = Colour::Rgb(255, 255, 255);
// The colour of most buttons and of the scroll bar.
inline constexpr Colour kFace = Colour::ButtonFace();
// The background of every label, MessUSB included.
inline constexpr Colour kBack = WindowBackground;
// Only Test Zozezov and Finish Split 1-2 start in this colour. Every other button starts in the
// button face.
inline constexpr Colour kActive = ActiveButtonColour;

// X(type, member, kind, left, top, width, height (twips), caption, font, colour, tab index (-1: none)),
// in the order the window creates them.
// clang-format off
#define RC_FORM1_CONTROLS(X) \
  X(Control,    Label_Main1,          Label,     240,   360,  6555, 375,  kWindowTitle,          kBigLabelFont, kBack,   -1) \
  X(Control,    Command_Instructions, Button,    7320,  360,  1815, 375,  "Instructions",        kButtonFont,   kFace,   33) \
  X(Control,    Label_UserData,       Label,     9960,  360,  3795, 375,  "Athlete Information", kBigLabelFont, kBack,   -1) \
  X(Control,    Label_Main2,          Label,     14640, 360,  1395, 255,  "Language",            kLabelFont,    kBack,   -1) \
  X(Control,    Label_Title,          Label,     9960,  960,  1395, 255,  "Group",               kLabelFont,    kBack,   -1) \
  X(ComboBox,   Combo1,               ComboBox,  11520, 960,  2535, 315,  "",                    kBoxFont,      kWhite,  20) \
  X(ComboBox,   Combo3,               ComboBox,  14400, 960,  2175, 315,  "",                    kBoxFont,      kWhite,  32) \
  X(PictureBox, Picture1,             Picture,   120,   1200, 9135, 7335, "",                    kCanvasFont,   kWhite,  18) \
  X(ScrollBar,  VScroll1,             ScrollBar, 9360,  1200, 375,  7335, "",                    kBoxFont,      kFace,   17) \
  X(Control,    Label_Athlete,        Label,     9960,  1320, 1395, 255,  "Athlete #",           kLabelFont,    kBack,   -1) \
  X(Control,    Text_Athlete,         TextBox,   11520, 1320, 2535, 315,  "",                    kBoxFont,      kWhite,  0)  \
  X(Control,    Label_Name,           Label,     9960,  1680, 1395, 255,  "Name",                kLabelFont,    kBack,   -1) \
  X(Control,    Text_Name,            TextBox,   11520, 1680, 2535, 315,  "",                    kBoxFont,      kWhite,  1)  \
  X(Control,    Command_Season,       Button,    14400, 1680, 2175, 495,  "Season",              kButtonFont,   kFace,   34) \
  X(Control,    Label_Age,            Label,     9960,  2040, 1395, 255,  "Age",                 kLabelFont,    kBack,   -1) \
  X(Control,    Text_Age,             TextBox,   11520, 2040, 2535, 315,  "",                    kBoxFont,      kWhite,  2)  \
  X(Control,    Label_Height,         Label,     9960,  2400, 1395, 255,  "Height",              kLabelFont,    kBack,   -1) \
  X(Control,    Text_Height,          TextBox,   11520, 2400, 2535, 315,  "",                    kBoxFont,      kWhite,  3)  \
  X(Control,    Command_StartList,    Button,    14400, 2520, 2175, 495,  "Start List",          kButtonFont,   kFace,   25) \
  X(Control,    Label_Weight,         Label,     9960,  2760, 1395, 255,  "Weight",              kLabelFont,    kBack,   -1) \
  X(Control,    Text_Weight,          TextBox,   11520, 2760, 2535, 315,  "",                    kBoxFont,      kWhite,  4)  \
  X(Control,    Label_Misc,           Label,     9960,  3120, 1395, 255,  "Misc",                kLabelFont,    kBack,   -1) \
  X(Control,    Text_Misc,            TextBox,   11520, 3120, 2535, 315,  "",                    kBoxFont,      kWhite,  5)  \
  X(Control,    Command_TestZozezov,  Button,    14400, 3360, 2175, 495,  "Test Zozezov",        kButtonFont,   kActive, 26) \
  X(Control,    Command_Enter,        Button,    11520, 3600, 2535, 375,  "Enter",               kButtonFont,   kFace,   16) \
  X(Control,    Label_EventName,      Label,     9960,  3960, 1635, 375,  "Test ID",             kBigLabelFont, kBack,   -1) \
  X(Control,    Command_Versions,     Button,    14400, 4080, 2175, 495,  "Earlier Versions",    kButtonFont,   kFace,   27) \
  X(Control,    Label_Event0,         Label,     9960,  4440, 915,  255,  "ID 0",                kLabelFont,    kBack,   -1) \
  X(Control,    Text_Event0,          TextBox,   11520, 4440, 2535, 315,  "",                    kBoxFont,      kWhite,  6)  \
  X(Control,    Label_Event1,         Label,     9960,  4800, 915,  255,  "ID 1",                kLabelFont,    kBack,   -1) \
  X(Control,    Text_Event1,          TextBox,   11520, 4800, 2535, 315,  "",                    kBoxFont,      kWhite,  7)  \
  X(Control,    Command_Score,        Button,    14400, 4800, 2175, 495,  "Score Entry",         kButtonFont,   kFace,   30) \
  X(Control,    Label_Event2,         Label,     9960,  5160, 1035, 255,  "ID 2",                kLabelFont,    kBack,   -1) \
  X(Control,    Text_Event2,          TextBox,   11520, 5160, 2535, 315,  "",                    kBoxFont,      kWhite,  8)  \
  X(Control,    Label_Event3,         Label,     9960,  5520, 915,  255,  "ID 3",                kLabelFont,    kBack,   -1) \
  X(Control,    Text_Event3,          TextBox,   11520, 5520, 2535, 315,  "",                    kBoxFont,      kWhite,  9)  \
  X(Control,    Command_Export,       Button,    14400, 5520, 2175, 495,  "Export",              kButtonFont,   kFace,   35) \
  X(Control,    Label_Event4,         Label,     9960,  5880, 915,  255,  "ID 4",                kLabelFont,    kBack,   -1) \
  X(Control,    Text_Event4,          TextBox,   11520, 5880, 2535, 315,  "",                    kBoxFont,      kWhite,  10) \
  X(Control,    Label_Event5,         Label,     9960,  6240, 915,  255,  "ID 5",                kLabelFont,    kBack,   -1) \
  X(Control,    Text_Event5,          TextBox,   11520, 6240, 2535, 315,  "",                    kBoxFont,      kWhite,  11) \
  X(Control,    SortData,             Button,    14400, 6240, 2175, 495,  "Athlete Profile",     kButtonFont,   kFace,   22) \
  X(Control,    Label_Event6,         Label,     9960,  6600, 915,  255,  "ID 6",                kLabelFont,    kBack,   -1) \
  X(Control,    Text_Event6,          TextBox,   11520, 6600, 2535, 315,  "",                    kBoxFont,      kWhite,  12) \
  X(Control,    Label_Event7,         Label,     9960,  6960, 915,  255,  "ID 7",                kLabelFont,    kBack,   -1) \
  X(Control,    Text_Event7,          TextBox,   11520, 6960, 2535, 315,  "",                    kBoxFont,      kWhite,  13) \
  X(Control,    Command_SortRank,     Button,    14400, 7080, 2175, 495,  "Sort By Rank",        kButtonFont,   kFace,   31) \
  X(Control,    Label_Event8,         Label,     9960,  7320, 915,  255,  "ID 8",                kLabelFont,    kBack,   -1) \
  X(Control,    Text_Event8,          TextBox,   11520, 7320, 2535, 315,  "",                    kBoxFont,      kWhite,  14) \
  X(Control,    Label_Event9,         Label,     9960,  7680, 1035, 255,  "ID 9",                kLabelFont,    kBack,   -1) \
  X(Control,    Text_Event9,          TextBox,   11520, 7680, 2535, 315,  "",                    kBoxFont,      kWhite,  15) \
  X(Control,    Label1,               Label,     9960,  8040, 1395, 495,  "Zozezov History",     kLabelFont,    kBack,   -1) \
  X(Control,    PrintC,               Button,    14400, 8040, 2175, 495,  "Print",               kButtonFont,   kFace,   28) \
  X(ComboBox,   Combo2,               ComboBox,  11520, 8160, 2535, 315,  "",                    kBoxFont,      kWhite,  19) \
  X(Control,    Command_Finish,       Button,    240,   9360, 2175, 495,  "Finish Split 1-2",    kButtonFont,   kActive, 24) \
  X(Control,    Command_Split,        Button,    2880,  9360, 2175, 495,  "Splits 3-9",          kButtonFont,   kFace,   23) \
  X(Control,    GetMemory,            Button,    7560,  9360, 2175, 495,  "Get Memory",          kButtonFont,   kFace,   21) \
  X(Control,    MessUSB,              Label,     10680, 9360, 3375, 495,  "",                    kStatusFont,   kBack,   -1) \
  X(Control,    Exit,                 Button,    14400, 9360, 2175, 495,  "Exit",                kButtonFont,   kFace,   29)
// clang-format on

}  // namespace rc
