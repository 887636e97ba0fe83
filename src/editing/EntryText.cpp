#include "editing/EntryText.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/Form1.h"
#include "shell/Messages.h"

namespace rc {
namespace {

bool IsControlCharacter(char ch) {
  auto byte = static_cast<unsigned char>(ch);
  return byte < 0x20 || byte == 0x7F;
}

void DropTrailingLineEnds(Control& box) {
  std::string text = box.Text();
  size_t end = text.find_last_not_of("\r\n");
  text.erase(end == std::string::npos ? 0 : end + 1);
  if (text != box.Text()) box.SetText(std::move(text));
}

// The message for a box whose text cannot be stored, or nothing.
std::string ProblemOf(const Control& box, const std::string& label, bool splitAtCommas) {
  const std::string& text = box.Text();
  if (std::any_of(text.begin(), text.end(), IsControlCharacter)) return label + kControlCharacterMessage;
  if (splitAtCommas && text.find(',') != std::string::npos) return label + kCommaMessage;
  return {};
}

}  // namespace

bool EntryBoxesStorable(Form1& form, bool withAthlete) {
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
    DropTrailingLineEnds(*box);
    // Named by its label as the normal entry mode shows it: Text_Name by Label_Name's "Name".
    const std::string label = DesignCaption("Label_" + box->Name().substr(std::string_view("Text_").size()));
    std::string problem = ProblemOf(*box, label, athleteField);
    if (!problem.empty()) {
      form.Message(problem);
      return false;
    }
  }
  return true;
}

}  // namespace rc
