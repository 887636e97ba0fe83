// Moving one athlete and the ten test names between the entry boxes and the start list.
#include <array>
#include <optional>

#include "shell/Form1.h"
#include "base/Numbers.h"

namespace rc {
namespace {

// The start-list row an athlete number names; nothing when the number has
// no row (above 199, or below 0).
std::optional<size_t> AthleteRowOf(const std::string& number) {
  double value = NumericValue(number);
  if (value > kAthleteRows - 1) return std::nullopt;
  double row = RoundHalfEven(value);
  if (row < 0) return std::nullopt;
  return static_cast<size_t>(row);
}

// The six athlete boxes in the order of the athlete fields 0..5.
std::array<Control*, 6> AthleteBoxes(Form1& form) {
  return {&form.Text_Athlete, &form.Text_Name, &form.Text_Age, &form.Text_Height, &form.Text_Weight, &form.Text_Misc};
}

}  // namespace

void Form1::StoreAthleteFromBoxes() {
  for (int k = 0; k < kTestCount; ++k) TestNames[static_cast<size_t>(k)] = TextEvent(k).Text();
  if (Text_Athlete.Text().empty()) return;
  auto r = AthleteRowOf(Text_Athlete.Text());
  if (!r) {
    Text_Athlete.SetText("");
    return;
  }
  AthleteRow& row = AthleteTable[*r];
  auto boxes = AthleteBoxes(*this);
  for (size_t field = 0; field < 6; ++field) row[field] = boxes[field]->Text();
  bool onlyNumber = true;
  for (size_t field = 1; field <= 5; ++field) onlyNumber = onlyNumber && row[field].empty();
  if (onlyNumber) row[0].clear();  // entering just the number takes the athlete off the list
}

void Form1::FillAthleteBoxes() {
  for (int k = 0; k < kTestCount; ++k) TextEvent(k).SetText(TestNames[static_cast<size_t>(k)]);
  auto r = AthleteRowOf(Text_Athlete.Text());
  if (!r) {
    Text_Athlete.SetText("");
    return;
  }
  const AthleteRow& row = AthleteTable[*r];
  auto boxes = AthleteBoxes(*this);
  for (size_t field = 0; field < 6; ++field) boxes[field]->SetText(row[field]);
}

void Form1::ClearAthleteBoxes() {
  for (Control* box : AthleteBoxes(*this)) box->SetText("");
}

}  // namespace rc
