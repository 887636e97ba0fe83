#include "shell/Form1.h"

#include <filesystem>

#include "timerlink/TimerLink.h"

namespace rc {
namespace {

const FontSpec kButtonFont{"MS Sans Serif", 13.5, false};
const FontSpec kLabelFont{"Courier", 12.0, true};
const FontSpec kBigLabelFont{"Courier", 15.0, true};
const FontSpec kStatusFont{"MS Sans Serif", 12.0, false};
const FontSpec kBoxFont{"", 0.0, false};  // the toolkit's default font
constexpr Colour kWhite = Colour::Rgb(255, 255, 255);

}  // namespace

Form1::Form1(FormPlatform platform)
    // clang-format off
    : Label_Main1("Label_Main1", ControlKind::Label, {240, 360, 6555, 375}, kWindowTitle, kBigLabelFont, WindowBackground, -1),
      Command_Instructions("Command_Instructions", ControlKind::Button, {7320, 360, 1815, 375}, "Instructions", kButtonFont, Colour::ButtonFace(), 32),
      Label_UserData("Label_UserData", ControlKind::Label, {9960, 360, 3795, 375}, "Athlete Information", kBigLabelFont, WindowBackground, -1),
      Label_Main2("Label_Main2", ControlKind::Label, {14640, 360, 1395, 255}, "Language", kLabelFont, WindowBackground, -1),
      Label_Title("Label_Title", ControlKind::Label, {9960, 960, 1395, 255}, "Group", kLabelFont, WindowBackground, -1),
      Combo1("Combo1", ControlKind::ComboBox, {11520, 960, 2535, 315}, "", kBoxFont, kWhite, 20),
      Combo3("Combo3", ControlKind::ComboBox, {14400, 960, 2175, 315}, "", kBoxFont, kWhite, 31),
      Picture1("Picture1", {120, 1200, 9135, 7335}, 18, platform.metrics),
      VScroll1("VScroll1", ControlKind::ScrollBar, {9360, 1200, 375, 7335}, "", kBoxFont, Colour::ButtonFace(), 17),
      Label_Athlete("Label_Athlete", ControlKind::Label, {9960, 1320, 1395, 255}, "Athlete #", kLabelFont, WindowBackground, -1),
      Text_Athlete("Text_Athlete", ControlKind::TextBox, {11520, 1320, 2535, 315}, "", kBoxFont, kWhite, 0),
      Label_Name("Label_Name", ControlKind::Label, {9960, 1680, 1395, 255}, "Name", kLabelFont, WindowBackground, -1),
      Text_Name("Text_Name", ControlKind::TextBox, {11520, 1680, 2535, 315}, "", kBoxFont, kWhite, 1),
      Label_Age("Label_Age", ControlKind::Label, {9960, 2040, 1395, 255}, "Age", kLabelFont, WindowBackground, -1),
      Text_Age("Text_Age", ControlKind::TextBox, {11520, 2040, 2535, 315}, "", kBoxFont, kWhite, 2),
      Label_Height("Label_Height", ControlKind::Label, {9960, 2400, 1395, 255}, "Height", kLabelFont, WindowBackground, -1),
      Text_Height("Text_Height", ControlKind::TextBox, {11520, 2400, 2535, 315}, "", kBoxFont, kWhite, 3),
      Command_StartList("Command_StartList", ControlKind::Button, {14400, 2520, 2175, 495}, "Start List", kButtonFont, Colour::ButtonFace(), 25),
      Label_Weight("Label_Weight", ControlKind::Label, {9960, 2760, 1395, 255}, "Weight", kLabelFont, WindowBackground, -1),
      Text_Weight("Text_Weight", ControlKind::TextBox, {11520, 2760, 2535, 315}, "", kBoxFont, kWhite, 4),
      Label_Misc("Label_Misc", ControlKind::Label, {9960, 3120, 1395, 255}, "Misc", kLabelFont, WindowBackground, -1),
      Text_Misc("Text_Misc", ControlKind::TextBox, {11520, 3120, 2535, 315}, "", kBoxFont, kWhite, 5),
      Command_TestZozezov("Command_TestZozezov", ControlKind::Button, {14400, 3360, 2175, 495}, "Test Zozezov", kButtonFont, ActiveButtonColour, 26),
      Command_Enter("Command_Enter", ControlKind::Button, {11520, 3600, 2535, 375}, "Enter", kButtonFont, Colour::ButtonFace(), 16),
      Label_EventName("Label_EventName", ControlKind::Label, {9960, 3960, 1635, 375}, "Test ID", kBigLabelFont, WindowBackground, -1),
      Label_Event0("Label_Event0", ControlKind::Label, {9960, 4440, 915, 255}, "ID 0", kLabelFont, WindowBackground, -1),
      Text_Event0("Text_Event0", ControlKind::TextBox, {11520, 4440, 2535, 315}, "", kBoxFont, kWhite, 6),
      Label_Event1("Label_Event1", ControlKind::Label, {9960, 4800, 915, 255}, "ID 1", kLabelFont, WindowBackground, -1),
      Text_Event1("Text_Event1", ControlKind::TextBox, {11520, 4800, 2535, 315}, "", kBoxFont, kWhite, 7),
      Command_Score("Command_Score", ControlKind::Button, {14400, 4800, 2175, 495}, "Score Entry", kButtonFont, Colour::ButtonFace(), 29),
      Label_Event2("Label_Event2", ControlKind::Label, {9960, 5160, 1035, 255}, "ID 2", kLabelFont, WindowBackground, -1),
      Text_Event2("Text_Event2", ControlKind::TextBox, {11520, 5160, 2535, 315}, "", kBoxFont, kWhite, 8),
      Label_Event3("Label_Event3", ControlKind::Label, {9960, 5520, 915, 255}, "ID 3", kLabelFont, WindowBackground, -1),
      Text_Event3("Text_Event3", ControlKind::TextBox, {11520, 5520, 2535, 315}, "", kBoxFont, kWhite, 9),
      Label_Event4("Label_Event4", ControlKind::Label, {9960, 5880, 915, 255}, "ID 4", kLabelFont, WindowBackground, -1),
      Text_Event4("Text_Event4", ControlKind::TextBox, {11520, 5880, 2535, 315}, "", kBoxFont, kWhite, 10),
      Label_Event5("Label_Event5", ControlKind::Label, {9960, 6240, 915, 255}, "ID 5", kLabelFont, WindowBackground, -1),
      Text_Event5("Text_Event5", ControlKind::TextBox, {11520, 6240, 2535, 315}, "", kBoxFont, kWhite, 11),
      SortData("SortData", ControlKind::Button, {14400, 6240, 2175, 495}, "Athlete Profile", kButtonFont, Colour::ButtonFace(), 22),
      Label_Event6("Label_Event6", ControlKind::Label, {9960, 6600, 915, 255}, "ID 6", kLabelFont, WindowBackground, -1),
      Text_Event6("Text_Event6", ControlKind::TextBox, {11520, 6600, 2535, 315}, "", kBoxFont, kWhite, 12),
      Label_Event7("Label_Event7", ControlKind::Label, {9960, 6960, 915, 255}, "ID 7", kLabelFont, WindowBackground, -1),
      Text_Event7("Text_Event7", ControlKind::TextBox, {11520, 6960, 2535, 315}, "", kBoxFont, kWhite, 13),
      Command_SortRank("Command_SortRank", ControlKind::Button, {14400, 7080, 2175, 495}, "Sort By Rank", kButtonFont, Colour::ButtonFace(), 30),
      Label_Event8("Label_Event8", ControlKind::Label, {9960, 7320, 915, 255}, "ID 8", kLabelFont, WindowBackground, -1),
      Text_Event8("Text_Event8", ControlKind::TextBox, {11520, 7320, 2535, 315}, "", kBoxFont, kWhite, 14),
      Label_Event9("Label_Event9", ControlKind::Label, {9960, 7680, 1035, 255}, "ID 9", kLabelFont, WindowBackground, -1),
      Text_Event9("Text_Event9", ControlKind::TextBox, {11520, 7680, 2535, 315}, "", kBoxFont, kWhite, 15),
      Label1("Label1", ControlKind::Label, {9960, 8040, 1395, 495}, "Zozezov History", kLabelFont, WindowBackground, -1),
      PrintC("PrintC", ControlKind::Button, {14400, 8040, 2175, 495}, "Print", kButtonFont, Colour::ButtonFace(), 27),
      Combo2("Combo2", ControlKind::ComboBox, {11520, 8160, 2535, 315}, "", kBoxFont, kWhite, 19),
      Command_Finish("Command_Finish", ControlKind::Button, {240, 9360, 2175, 495}, "Finish Split 1-2", kButtonFont, ActiveButtonColour, 24),
      Command_Split("Command_Split", ControlKind::Button, {2880, 9360, 2175, 495}, "Splits 3-9", kButtonFont, Colour::ButtonFace(), 23),
      GetMemory("GetMemory", ControlKind::Button, {7560, 9360, 2175, 495}, "Get Memory", kButtonFont, Colour::ButtonFace(), 21),
      MessUSB("MessUSB", ControlKind::Label, {10680, 9360, 3375, 495}, "", kStatusFont, WindowBackground, -1),
      Exit("Exit", ControlKind::Button, {14400, 9360, 2175, 495}, "Exit", kButtonFont, Colour::ButtonFace(), 28),
      // clang-format on
      platform_(std::move(platform)) {
  VScroll1.onValueChange = [this] { VScroll1_Change(); };
  link_ = std::make_unique<TimerLink>(platform_.hid, platform_.linkOnOwnThread);
}

Form1::~Form1() = default;

std::vector<Control*> Form1::AllControls() {
  return {&Label_Main1,  &Command_Instructions, &Label_UserData, &Label_Main2,  &Label_Title,      &Combo1,
          &Combo3,       &Picture1,             &VScroll1,       &Label_Athlete, &Text_Athlete,    &Label_Name,
          &Text_Name,    &Label_Age,            &Text_Age,       &Label_Height, &Text_Height,      &Command_StartList,
          &Label_Weight, &Text_Weight,          &Label_Misc,     &Text_Misc,    &Command_TestZozezov, &Command_Enter,
          &Label_EventName, &Label_Event0,      &Text_Event0,    &Label_Event1, &Text_Event1,      &Command_Score,
          &Label_Event2, &Text_Event2,          &Label_Event3,   &Text_Event3,  &Label_Event4,     &Text_Event4,
          &Label_Event5, &Text_Event5,          &SortData,       &Label_Event6, &Text_Event6,      &Label_Event7,
          &Text_Event7,  &Command_SortRank,     &Label_Event8,   &Text_Event8,  &Label_Event9,     &Text_Event9,
          &Label1,       &PrintC,               &Combo2,         &Command_Finish, &Command_Split,  &GetMemory,
          &MessUSB,      &Exit};
}

Control& Form1::TextEvent(int k) {
  Control* boxes[kTestCount] = {&Text_Event0, &Text_Event1, &Text_Event2, &Text_Event3, &Text_Event4,
                                &Text_Event5, &Text_Event6, &Text_Event7, &Text_Event8, &Text_Event9};
  if (k < 0 || k >= kTestCount) throw std::out_of_range("test box");
  return *boxes[k];
}

void Form1::ClearResultValues() {
  for (int r = 1; r <= kMaxResultRows; ++r) {
    for (int c = 0; c <= 8; ++c) ResultTimes(c, r) = 0;
  }
}

void Form1::RestoreEntryLabels() {
  Label_Athlete.SetText("Athlete #");
  Label_Name.SetText("Name");
  Label_Age.SetText("Age");
  Label_Height.SetText("Height");
  Label_Weight.SetText("Weight");
  Label_Misc.SetText("Misc");
}

std::string Form1::ResolveInCurrentFolder(const std::string& name) const {
  std::filesystem::path path(name);
  if (path.is_absolute()) return name;
  return (std::filesystem::path(CurrentFolder) / path).string();
}

}  // namespace rc
