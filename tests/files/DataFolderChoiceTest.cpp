// Which data folder the installed Windows program works in when Documents
// may have moved away from where earlier releases put the folder.
#include <gtest/gtest.h>

#include "files/DataFolderChoice.h"

namespace rc {
namespace {

constexpr const char* kUsual = "C:\\Users\\Kim\\OneDrive\\Documents\\Results Center";
constexpr const char* kEarlier = "C:\\Users\\Kim\\Documents\\Results Center";

TEST(DataFolderChoice, AnEarlierFolderWithResultsElsewhereIsOfferedAndOnlyThen) {
  const struct {
    const char* what;
    DataFolderPlaces places;
    DataFolderChoice choice;
  } cases[] = {
      {"Documents moved, results left in the old place", {kUsual, kEarlier, false, true},
       DataFolderChoice::AskAboutEarlier},
      {"Documents not moved: one folder under two names", {kEarlier, kEarlier, true, true}, DataFolderChoice::Usual},
      {"the old place holds no results", {kUsual, kEarlier, false, false}, DataFolderChoice::Usual},
      {"no profile to name the old place", {kUsual, "", false, false}, DataFolderChoice::Usual},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    EXPECT_EQ(ChooseDataFolder(test.places), test.choice);
  }
}

}  // namespace
}  // namespace rc
