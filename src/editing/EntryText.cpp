#include "editing/EntryText.h"

#include <algorithm>
#include <string>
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
  struct Box {
    Control* box;
    std::string label;   // the label of the normal entry mode
    bool athleteField;   // split at commas when read back; test names have a line of their own
  };
  std::vector<Box> boxes;
  if (withAthlete) {
    boxes = {{&form.Text_Athlete, "Athlete #", true}, {&form.Text_Name, "Name", true},
             {&form.Text_Age, "Age", true},           {&form.Text_Height, "Height", true},
             {&form.Text_Weight, "Weight", true},     {&form.Text_Misc, "Misc", true}};
  }
  for (int k = 0; k < kTestCount; ++k) boxes.push_back({&form.TextEvent(k), "ID " + std::to_string(k), false});

  for (const Box& entry : boxes) {
    DropTrailingLineEnds(*entry.box);
    std::string problem = ProblemOf(*entry.box, entry.label, entry.athleteField);
    if (!problem.empty()) {
      form.Message(problem);
      return false;
    }
  }
  return true;
}

}  // namespace rc
