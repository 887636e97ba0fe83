// A list box brought up to its model: entries it shows that begin the list stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/ListEntries.h"

namespace rc::test {
namespace {

TEST(ListEntries, OnlyABeginningOfTheWantedListIsKept) {
  using List = std::vector<std::string>;
  struct Case {
    const char* what;
    List shown, wanted;
    size_t kept;
  } cases[] = {
      {"an empty box", {}, {"New Group", "A.txt"}, 0},
      {"one entry more", {"New Group"}, {"New Group", "A.txt"}, 1},
      {"the same entries", {"New Group", "A.txt"}, {"New Group", "A.txt"}, 2},
      {"an entry changed", {"New Group", "A.txt"}, {"New Group", "B.txt"}, 0},
      {"fewer entries wanted", {"New Group", "A.txt"}, {"New Group"}, 0},
      {"emptied", {"New Group"}, {}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(EntriesKept(c.shown, c.wanted), c.kept) << c.what;
}

}  // namespace
}  // namespace rc::test
