// Moving one athlete and the ten test names between the entry boxes and the start list.
#include <array>
#include <optional>

#include "base/Numbers.h"
#include "base/StartListRows.h"
#include "editing/EntryText.h"
#include "shell/Form1.h"

namespace rc {
namespace {

// The six athlete boxes in the order of the athlete fields 0..5.
std::array<Control*, 6> AthleteBoxes(Form1& form) {
  return {&form.Text_Athlete, &form.Text_Name, &form.Text_Age, &form.Text_Height, &form.Text_Weight, &form.Text_Misc};
}

// The row a number names when it is read where a number is expected (a
// picked line's athlete): nothing above 199 or below 0.
std::optional<size_t> AthleteRowOf(const std::string& number) {
  const double value = NumericValue(number);
  if (value > kAthleteRows - 1) return std::nullopt;
  const double row = RoundHalfEven(value);
  if (row < 0) return std::nullopt;
  return static_cast<size_t>(row);
}

}  // namespace

void Form1::StoreAthleteFromBoxes(StartList& list) {
  for (int k = 0; k < kTestCount; ++k) list.testNames[static_cast<size_t>(k)] = TextEvent(k).Text();
  // The caller has checked the number: a box that names no row stores nothing.
  const auto r = TypedAthleteRow(Text_Athlete.Text());
  if (!r) return;
  AthleteRow& row = list.athletes[static_cast<size_t>(*r)];
  auto boxes = AthleteBoxes(*this);
  for (size_t field = 0; field < 6; ++field) row[field] = boxes[field]->Text();
  bool onlyNumber = true;
  for (size_t field = 1; field <= 5; ++field) onlyNumber = onlyNumber && row[field].empty();
  if (onlyNumber) row[0].clear();  // entering just the number takes the athlete off the list
}

std::optional<size_t> Form1::AthleteTakenOffByBoxes() const {
  const auto r = TypedAthleteRow(Text_Athlete.Text());
  if (!r) return std::nullopt;
  for (const Control* box : {&Text_Name, &Text_Age, &Text_Height, &Text_Weight, &Text_Misc}) {
    if (!box->Text().empty()) return std::nullopt;
  }
  const size_t row = static_cast<size_t>(*r);
  if (!IsListedAthlete(doc_.startList.athletes[row])) return std::nullopt;
  return row;
}

void Form1::FillAthleteBoxes() {
  for (int k = 0; k < kTestCount; ++k) TextEvent(k).SetText(doc_.startList.testNames[static_cast<size_t>(k)]);
  const auto r = AthleteRowOf(Text_Athlete.Text());
  if (!r) {
    Text_Athlete.SetText("");
    return;
  }
  const AthleteRow& row = doc_.startList.athletes[*r];
  auto boxes = AthleteBoxes(*this);
  for (size_t field = 0; field < 6; ++field) boxes[field]->SetText(row[field]);
}

void Form1::ClearAthleteBoxes() {
  for (Control* box : AthleteBoxes(*this)) box->SetText("");
}

}  // namespace rc
