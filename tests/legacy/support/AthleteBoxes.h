// The six athlete entry boxes, for tests of the buttons that empty them.
#pragma once

#include <string>
#include <vector>

#include "shell/Form1.h"

namespace rc::test {

inline std::vector<Control*> AthleteBoxList(Form1& form) {
  return {&form.Text_Athlete, &form.Text_Name, &form.Text_Age, &form.Text_Height, &form.Text_Weight, &form.Text_Misc};
}

// Types "typed" into every athlete box, as the user would.
inline void TypeIntoAthleteBoxes(Form1& form, const std::string& typed = "typed") {
  for (Control* box : AthleteBoxList(form)) box->SetTextFromView(typed);
}

inline std::vector<std::string> AthleteBoxTexts(Form1& form) {
  std::vector<std::string> texts;
  for (Control* box : AthleteBoxList(form)) texts.push_back(box->Text());
  return texts;
}

inline const std::vector<std::string> kEmptyBoxes(6, "");
inline const std::vector<std::string> kTypedBoxes(6, "typed");

}  // namespace rc::test
