#include <gtest/gtest.h>

#include "support/TestForm.h"

namespace rc::test {
namespace {

void TypeAthlete(Form1& form, const std::string& number, const std::string& name) {
  form.Text_Athlete.SetTextFromView(number);
  form.Text_Name.SetTextFromView(name);
  form.Text_Age.SetTextFromView("");
  form.Text_Height.SetTextFromView("");
  form.Text_Weight.SetTextFromView("");
  form.Text_Misc.SetTextFromView("");
}

TEST(StoreAthleteFromBoxes, TheTypedNumberChoosesTheRow) {
  struct Case {
    const char* typed;
    int row;  // -1: nothing stored and the number box emptied
  } cases[] = {{"12", 12}, {"12.5", 12}, {"13.5", 14}, {"007", 7}, {"0", 0}, {"x", 0},
               {"199", 199}, {"199.4", -1}, {"200", -1}, {"-3", -1}, {"-0.7", -1}};
  for (const auto& c : cases) {
    TestForm t;
    Form1& form = t.form();
    TypeAthlete(form, c.typed, "Kim");
    form.StoreAthleteFromBoxes();
    int storedRows = 0;
    for (const AthleteRow& row : form.AthleteTable) storedRows += row[1].empty() ? 0 : 1;
    if (c.row < 0) {
      EXPECT_EQ(storedRows, 0) << c.typed;
      EXPECT_EQ(form.Text_Athlete.Text(), "") << c.typed;
    } else {
      EXPECT_EQ(storedRows, 1) << c.typed;
      EXPECT_EQ(form.AthleteTable[static_cast<size_t>(c.row)][0], c.typed);
      EXPECT_EQ(form.AthleteTable[static_cast<size_t>(c.row)][1], "Kim");
      EXPECT_EQ(form.Text_Athlete.Text(), c.typed);
    }
  }
}

TEST(StoreAthleteFromBoxes, AllFieldsTestNamesAndRemoval) {
  TestForm t;
  Form1& form = t.form();
  form.Text_Event3.SetTextFromView("Shuttle");
  form.Text_Athlete.SetTextFromView("");
  form.StoreAthleteFromBoxes();  // no athlete, but the test names are taken over
  EXPECT_EQ(form.TestNames[3], "Shuttle");

  TypeAthlete(form, "12", "Lee Ray");
  form.Text_Age.SetTextFromView("14");
  form.Text_Height.SetTextFromView("160");
  form.Text_Weight.SetTextFromView("48");
  form.Text_Misc.SetTextFromView("left");
  form.AthleteTable[12][6] = "untouched";
  form.StoreAthleteFromBoxes();
  EXPECT_EQ(form.AthleteTable[12], (AthleteRow{"12", "Lee Ray", "14", "160", "48", "left", "untouched"}));

  TypeAthlete(form, "12", "");  // only the number: the athlete leaves the list
  form.StoreAthleteFromBoxes();
  EXPECT_EQ(form.AthleteTable[12][0], "");
  EXPECT_EQ(form.AthleteTable[12][1], "");
}

TEST(FillAthleteBoxes, ShowsTheRowTheNumberNames) {
  TestForm t;
  Form1& form = t.form();
  form.AthleteTable[7] = {"007", "Kim Doe", "15", "", "50", "m", ""};
  form.TestNames[9] = "Last";
  form.Text_Athlete.SetTextFromView("7");
  form.FillAthleteBoxes();
  EXPECT_EQ(form.Text_Athlete.Text(), "007");
  EXPECT_EQ(form.Text_Name.Text(), "Kim Doe");
  EXPECT_EQ(form.Text_Weight.Text(), "50");
  EXPECT_EQ(form.Text_Misc.Text(), "m");
  EXPECT_EQ(form.Text_Event9.Text(), "Last");

  for (const char* number : {"250", "-4"}) {
    form.Text_Athlete.SetTextFromView(number);
    form.Text_Name.SetTextFromView("kept");
    form.FillAthleteBoxes();
    EXPECT_EQ(form.Text_Athlete.Text(), "") << number;
    EXPECT_EQ(form.Text_Name.Text(), "kept") << number;
  }
}

TEST(ClearAthleteBoxes, EmptiesTheSixAthleteBoxesOnly) {
  TestForm t;
  Form1& form = t.form();
  for (Control* box : {&form.Text_Athlete, &form.Text_Name, &form.Text_Age, &form.Text_Height, &form.Text_Weight,
                       &form.Text_Misc, &form.Text_Event0}) {
    box->SetTextFromView("x");
  }
  form.ClearAthleteBoxes();
  for (Control* box : {&form.Text_Athlete, &form.Text_Name, &form.Text_Age, &form.Text_Height, &form.Text_Weight,
                       &form.Text_Misc}) {
    EXPECT_EQ(box->Text(), "") << box->Name();
  }
  EXPECT_EQ(form.Text_Event0.Text(), "x");
}

}  // namespace
}  // namespace rc::test
