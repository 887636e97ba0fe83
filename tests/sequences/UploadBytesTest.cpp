// A hundred random timer memories, each fetched with Get Memory while the
// coach picks groups and histories at random: what the program stores of an
// upload depends on its bytes alone. Every history stored is, byte for byte,
// what decode-raw makes of its raw copy, and an empty memory stores none.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "files/HistoryNames.h"
#include "shell/StoredFiles.h"
#include "support/Coach.h"
#include "support/RandomMemory.h"

namespace rc::test {
namespace {

// Groups with histories of many rows, so that a table laid under an upload
// would show; one group's name holds a date of its own.
struct ThreeGroups : Coach {
  ThreeGroups() : Coach(Start::Later) {
    const char* groups[] = {"Team", "Other", "Camp_07-01-2026_"};
    for (const char* group : groups) {
      PutGroup(std::string(group) + ".txt", {{"1", "Ann Lu"}, {"3", "Lee Ray"}, {"7", "Kim Doe"}}, {"Dash", "Jump"});
      std::vector<StoredRow> rows;
      for (int seq = 1; seq <= 15; ++seq) {
        rows.push_back({seq, seq % 8, 1, 2, seq % 3, 1, {std::to_string(seq) + ".250", "1.500", "0.750"}});
      }
      PutHistory(std::string(group) + "_11-30-2026_08_15_AM_.txt", rows);
    }
    StartProgram();
    clock.now = {2026, 12, 5, 9, 0, 0};
  }
};

template <typename T>
const T& OneOf(std::mt19937& random, const std::vector<T>& items) {
  return items[random() % items.size()];
}

// A group or a history of the group chosen, as a coach picks them.
void PickSomething(Coach& c, std::mt19937& random) {
  const auto histories = c.ListItems(c.form.Combo2);
  if (random() % 2 == 0 && !histories.empty()) {
    c.PickHistory(OneOf(random, histories));
  } else {
    c.PickGroup(OneOf(random, c.ListItems(c.form.Combo1)));
  }
}

TEST(UploadBytes, EveryStoredHistoryIsWhatDecodeRawMakesOfItsRawCopy) {
  std::mt19937 random(20261205);
  ThreeGroups c;
  int stored = 0, empty = 0;
  for (int upload = 0; upload < 100; ++upload) {
    SCOPED_TRACE("upload " + std::to_string(upload));
    for (int picks = static_cast<int>(random() % 3); picks > 0; --picks) PickSomething(c, random);
    const std::string group = c.form.Combo1.Text();
    const std::string image = RandomMemoryImage(random);
    const std::vector<std::string> rawBefore = c.FilesIn(c.TimerData("Raw"));
    c.ClearBoxes();
    c.timer.plugged = true;
    c.timer.memory = image;
    c.Press(c.form.GetMemory);
    for (int picks = static_cast<int>(random() % 4); picks > 0; --picks) PickSomething(c, random);
    c.TickUntilSent();

    std::vector<std::string> added;
    for (const std::string& name : c.FilesIn(c.TimerData("Raw"))) {
      if (!std::binary_search(rawBefore.begin(), rawBefore.end(), name)) added.push_back(name);
    }
    ASSERT_EQ(added.size(), 1u) << "one raw copy for each upload";
    const std::string raw = added[0];
    ASSERT_EQ(c.Read(c.TimerData("Raw") / raw), image);
    // Named after the group chosen when Get Memory was pressed.
    const bool grouped = !group.empty() && group != "New Group";
    EXPECT_EQ(raw.rfind((grouped ? GroupBaseName(group) : "NoGroup") + "_12-05-2026_", 0), 0u) << raw;
    const std::string history = HistoryNameOfRawCopy(raw);
    const auto decoded = HistoryOfRawCopy(raw, image);
    if (grouped && decoded) {
      ++stored;
      EXPECT_EQ(c.Read(c.TimerData(history)), *decoded);
    } else {
      EXPECT_FALSE(c.Exists(c.TimerData(history)));
    }
    if (!decoded) ++empty;
    const auto said = std::count(c.Messages().begin(), c.Messages().end(), kTimerHeldNoResultsMessage);
    EXPECT_EQ(said, decoded ? 0 : 1) << "the coach is told of an empty memory, and only of one";
    // Now and then a second upload in the same minute.
    if (random() % 2 == 0 && ++c.clock.now.minute == 60) {
      c.clock.now.minute = 0;
      ++c.clock.now.hour;
    }
  }
  // A run that stored nothing, or met no empty memory, proves nothing about them.
  EXPECT_GT(stored, 30);
  EXPECT_GT(empty, 5);
}

}  // namespace
}  // namespace rc::test
