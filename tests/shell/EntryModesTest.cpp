// The entry modes (Score Entry, Sort By Rank, Athlete Profile, Season): which
// button lights which mode, what Enter then does, and which events end a mode.
// The captions, the lit button and what Enter does always agree.
#include <gtest/gtest.h>

#include <functional>

#include "base/MemoryImage.h"
#include "shell/TeamFixture.h"

namespace rc::test {
namespace {

using Captions = std::vector<std::string>;
const Captions kScoreCaptions = {"Athlete #", "Score", "Test ID #", "", "", ""};
const Captions kRankCaptions = {"Test ID #", "", "", "", "", ""};
const Captions kProfileCaptions = {"Athlete #", "", "", "", "", ""};
const Captions kSeasonCaptions = {"Athlete #", "Test ID #", "", "", "", ""};

// Team (athletes 3 and 7) with one history of three rows on screen, and group Other.
struct Team : Coach {
  Team() : Coach(Start::Later) {
    PutGroup("Team.txt", {{"3", "Lee Ray", "14"}, {"7", "Kim Doe", "15"}}, {"Dash", "Shuttle"});
    PutGroup("Other.txt", {{"1", "Ann Lu", "13"}});
    PutHistory(kTeamHistory,
               {{1, 3, 0, 1, 0, 1, {"12.500"}}, {2, 7, 0, 1, 0, 1, {"11.900"}}, {3, 3, 0, 1, 1, 8, {"40"}}});
    StartProgram();
    PickGroup("Team.txt");
    PickHistory(kTeamHistory);
  }
  std::vector<std::string> LitModes() const {
    std::vector<std::string> lit;
    for (const Control* button : {&form.Command_Score, &form.Command_SortRank, &form.SortData, &form.Command_Season}) {
      if (Lit(*button)) lit.push_back(button->Name());
    }
    return lit;
  }
};

struct ModeButton {
  Control Form1::*button;
  const Captions* captions;
};
const ModeButton kModeButtons[] = {{&Form1::Command_Score, &kScoreCaptions},
                                   {&Form1::Command_SortRank, &kRankCaptions},
                                   {&Form1::SortData, &kProfileCaptions},
                                   {&Form1::Command_Season, &kSeasonCaptions}};

TEST(EntryModes, WhichEventsEndAModeAndWhichKeepIt) {
  struct Event {
    const char* what;
    bool keeps;
    std::function<void(Team&)> act;
  };
  const Event events[] = {
      {"another group picked", false, [](Team& c) { c.PickGroup("Other.txt"); }},
      {"New Group", false, [](Team& c) { c.PickGroup("New Group"); }},
      {"Start List", false, [](Team& c) { c.Press(c.form.Command_StartList); }},
      {"Instructions", false, [](Team& c) { c.Press(c.form.Command_Instructions); }},
      {"Get Memory", false, [](Team& c) { c.Press(c.form.GetMemory); }},
      {"an upload shown", false,
       [](Team& c) { c.TimerSends(MemoryImageBuilder().ByteAmount({1, 3, 0, 0}, 21).Finish()); }},
      {"Test Zozezov", false, [](Team& c) { c.Press(c.form.Command_TestZozezov); }},
      {"the history deleted", false,
       [](Team& c) {
         c.Answer({true});
         c.PressDelete(c.form.Combo2);
       }},
      {"a history picked", true, [](Team& c) { c.PickHistory(kTeamHistory); }},
      {"Splits 3-9", true, [](Team& c) { c.Press(c.form.Command_Split); }},
      {"Finish Split 1-2", true, [](Team& c) { c.Press(c.form.Command_Finish); }},
  };
  for (const ModeButton& mode : kModeButtons) {
    for (const Event& event : events) {
      Team c;
      const std::string name = (c.form.*mode.button).Name();
      SCOPED_TRACE(name + ", then " + event.what);
      c.Press(c.form.*mode.button);
      ASSERT_EQ(c.LitModes(), std::vector<std::string>{name});
      TypeIntoAthleteBoxes(c);
      event.act(c);
      if (event.keeps) {
        EXPECT_EQ(c.LitModes(), std::vector<std::string>{name});
        EXPECT_EQ(c.EntryCaptions(), *mode.captions);
        EXPECT_EQ(c.AthleteBoxes(), kTypedBoxes);
      } else {
        // The boxes meant something else a moment ago.
        EXPECT_EQ(c.LitModes(), std::vector<std::string>{});
        EXPECT_EQ(c.EntryCaptions(), kAthleteCaptions);
        EXPECT_EQ(c.AthleteBoxes(), kEmptyBoxes);
      }
    }
  }
}

TEST(EntryModes, EnterActsAsTheCaptionsSay) {
  struct Case {
    Control Form1::*button;  // nothing: athlete entry
    const Captions* captions;
    Athlete typed;
    std::function<void(Team&)> expect;
    bool groupWritten, historyWritten;
  };
  const Case cases[] = {
      {nullptr, &kAthleteCaptions, {"9", "Cy Oh"},
       [](Team& c) {
         EXPECT_EQ(c.Questions(), std::vector<std::string>{"Are You Sure About Updating Data"});
         EXPECT_TRUE(c.CanvasLineWith("Athlete #  =   9   Name  =  Cy Oh"));
       },
       true, false},
      {&Form1::Command_Score, &kScoreCaptions, {"7", "17", "1"},
       [](Team& c) {
         const auto rows = c.StoredRows(kTeamHistory);
         ASSERT_EQ(rows.size(), 4u);
         EXPECT_EQ(rows[3].keys[1], 7);
         EXPECT_EQ(rows[3].keys[4], 1);
         EXPECT_EQ(rows[3].values[0], 17);
       },
       false, true},
      {&Form1::Command_SortRank, &kRankCaptions, {"0"},
       [](Team& c) { EXPECT_EQ(Seqs(c), (std::vector<std::string>{"2", "1"})) << "test 0, fastest first"; }, false,
       false},
      {&Form1::SortData, &kProfileCaptions, {"3"},
       [](Team& c) { EXPECT_EQ(Seqs(c), (std::vector<std::string>{"1", "3"})) << "athlete 3's rows"; }, false, false},
      {&Form1::Command_Season, &kSeasonCaptions, {"7", "0"},
       [](Team& c) {
         EXPECT_FALSE(c.CanvasLineWith("SEQ"));
         const auto line = c.CanvasLineWith(kTeamHistory);
         ASSERT_TRUE(line);
         EXPECT_NE(line->find("11.900"), std::string::npos) << *line;
       },
       false, false},
  };
  for (const Case& k : cases) {
    Team c;
    SCOPED_TRACE(k.button ? (c.form.*k.button).Name() : "no mode");
    const std::string group = c.Read(c.UserData("Team.txt")), history = c.Read(c.TimerData(kTeamHistory));
    if (k.button) c.Press(c.form.*k.button);
    EXPECT_EQ(c.EntryCaptions(), *k.captions);
    c.TypeAthlete(k.typed);
    c.Answer({true});
    c.Press(c.form.Command_Enter);
    k.expect(c);
    EXPECT_EQ(c.Read(c.UserData("Team.txt")) != group, k.groupWritten);
    EXPECT_EQ(c.Read(c.TimerData(kTeamHistory)) != history, k.historyWritten);
  }
}

// A mode acts on results: over the start list (or the instructions covering
// it) Score Entry, Sort By Rank and Athlete Profile change nothing and say
// what they need.
TEST(EntryModes, OverTheStartListTheModeButtonsSayWhatTheyNeed) {
  for (bool underInstructions : {false, true}) {
    for (Control Form1::*button : {&Form1::Command_Score, &Form1::Command_SortRank, &Form1::SortData}) {
      Team c;
      c.Press(c.form.Command_StartList);
      if (underInstructions) c.Press(c.form.Command_Instructions);
      TypeIntoAthleteBoxes(c);
      const auto lit = c.LitButtons();
      const auto canvas = c.CanvasLines();
      c.Press(c.form.*button);
      SCOPED_TRACE((c.form.*button).Name() + (underInstructions ? " under the instructions" : ""));
      EXPECT_EQ(c.AthleteBoxes(), kTypedBoxes);
      EXPECT_EQ(c.EntryCaptions(), kAthleteCaptions);
      EXPECT_EQ(c.LitButtons(), lit);
      EXPECT_EQ(c.CanvasLines(), canvas);
      EXPECT_EQ(c.Messages(), std::vector<std::string>{"Pick A Zozezov History Or Click Test Zozezov First"});
    }
  }
}

// From one mode to another in one click: the boxes are emptied, one mode button is lit.
TEST(EntryModes, AModeButtonEndsTheModeBefore) {
  struct Case {
    Control Form1::*first;
    Control Form1::*second;
    Control Form1::*lit;  // nothing: no mode
    const Captions* captions;
  } cases[] = {
      {&Form1::Command_Score, &Form1::Command_SortRank, &Form1::Command_SortRank, &kRankCaptions},
      {&Form1::Command_Score, &Form1::SortData, &Form1::SortData, &kProfileCaptions},
      {&Form1::Command_SortRank, &Form1::Command_Score, &Form1::Command_Score, &kScoreCaptions},
      {&Form1::SortData, &Form1::Command_Score, &Form1::Command_Score, &kScoreCaptions},  // score entry on
      {&Form1::SortData, &Form1::Command_SortRank, &Form1::Command_SortRank, &kRankCaptions},
      {&Form1::Command_Season, &Form1::Command_Score, &Form1::Command_Score, &kScoreCaptions},
      {&Form1::Command_Score, &Form1::Command_Score, nullptr, &kAthleteCaptions},  // toggled off
      {&Form1::SortData, &Form1::SortData, &Form1::SortData, &kProfileCaptions},   // a second click leaves it on
  };
  for (const Case& k : cases) {
    Team c;
    SCOPED_TRACE((c.form.*k.first).Name() + ", then " + (c.form.*k.second).Name());
    c.Press(c.form.*k.first);
    TypeIntoAthleteBoxes(c);
    c.Press(c.form.*k.second);
    EXPECT_EQ(c.LitModes(), k.lit ? std::vector<std::string>{(c.form.*k.lit).Name()} : std::vector<std::string>{});
    EXPECT_EQ(c.EntryCaptions(), *k.captions);
    EXPECT_EQ(c.AthleteBoxes(), kEmptyBoxes);
  }
}

TEST(SortByRank, SwitchesOnWithoutRedrawingAndOffWithTheCompleteResults) {
  TeamCoach c(NumberedRows(40));
  c.ScrollTo(3);
  const auto drawn = c.CanvasLines();
  c.Press(c.form.Command_SortRank);
  EXPECT_TRUE(c.Lit(c.form.Command_SortRank));
  EXPECT_EQ(c.CanvasLines(), drawn) << "the table stays until Enter ranks a test";

  c.Type(c.form.Text_Athlete, "4");
  c.Press(c.form.Command_Enter);
  ASSERT_EQ(Seqs(c), (std::vector<std::string>{"4", "14", "24", "34"}));
  TypeIntoAthleteBoxes(c);
  c.Press(c.form.Command_SortRank);
  EXPECT_EQ(c.AthleteBoxes(), kEmptyBoxes);
  EXPECT_FALSE(c.Lit(c.form.Command_SortRank));
  EXPECT_EQ(c.EntryCaptions(), kAthleteCaptions);
  EXPECT_TRUE(c.Lit(c.form.Command_TestZozezov));
  EXPECT_EQ(c.form.Combo2.Text(), kTeamHistory);
  EXPECT_EQ(Seqs(c), Numbers(10, 40)) << "the complete results, newest in view";
}

// A score goes into the results table: Score Entry over a ranking or a
// profile shows that table, newest rows in view, before anything is typed.
TEST(ScoreEntry, OverARankingOrProfileTheResultsComeFirst) {
  for (Control Form1::*button : {&Form1::Command_SortRank, &Form1::SortData}) {
    TeamCoach c(NumberedRows(40));
    SCOPED_TRACE((c.form.*button).Name());
    c.Press(c.form.*button);
    c.Type(c.form.Text_Athlete, "4");
    c.Press(c.form.Command_Enter);
    ASSERT_LT(Seqs(c).size(), 5u);
    c.Press(c.form.Command_Score);
    EXPECT_TRUE(c.Lit(c.form.Command_Score));
    EXPECT_EQ(Seqs(c), Numbers(10, 40));
  }
}

TEST(AthleteProfile, ProfileEntryKeepsNoPageInView) {
  TeamCoach c(NumberedRows(40));
  c.Press(c.form.SortData);
  c.ScrollTo(3);
  EXPECT_EQ(c.form.VScroll1.Value(), 3);
  EXPECT_EQ(Seqs(c), Numbers(4, 34));
  // Score entry does keep the newest in view.
  c.Press(c.form.Command_Score);
  c.ScrollTo(3);
  EXPECT_EQ(c.form.VScroll1.Value(), 9);
  EXPECT_EQ(Seqs(c), Numbers(10, 40));
}

}  // namespace
}  // namespace rc::test
