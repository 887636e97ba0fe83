#include "shell/EntryBoxes.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editing/EntryText.h"
#include "shell/Form1.h"

namespace rc {

std::string EntryBoxesProblem(Form1& form, bool withAthlete) {
  // Athlete fields are split at commas when read back; test names have a line of their own.
  std::vector<std::pair<Control*, bool>> boxes;
  if (withAthlete) {
    for (Control* box : {&form.Text_Athlete, &form.Text_Name, &form.Text_Age, &form.Text_Height, &form.Text_Weight,
                         &form.Text_Misc}) {
      boxes.emplace_back(box, true);
    }
  }
  for (int k = 0; k < kTestCount; ++k) boxes.emplace_back(&form.TextEvent(k), false);

  for (const auto& [box, athleteField] : boxes) {
    std::string trimmed = WithoutTrailingLineEnds(box->Text());
    if (trimmed != box->Text()) box->SetText(std::move(trimmed));
    // Named by its label as the normal entry mode shows it: Text_Name by Label_Name's "Name".
    const std::string label = DesignCaption("Label_" + box->Name().substr(std::string_view("Text_").size()));
    std::string problem = StorageProblem(box->Text(), label, athleteField);
    if (!problem.empty()) return problem;
  }
  return {};
}

}  // namespace rc
