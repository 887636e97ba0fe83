#include "files/DataFolderChoice.h"

#include "base/Messages.h"

namespace rc {

DataFolderChoice ChooseDataFolder(const DataFolderPlaces& places) {
  // An earlier folder with no results in it (only its settings, or empty
  // folders) loses nothing when the usual one is used; the coach is asked
  // every time one with results is there, since the answer is kept nowhere.
  if (places.earlier.empty() || places.sameFolder || !places.earlierHoldsData) return DataFolderChoice::Usual;
  return DataFolderChoice::AskAboutEarlier;
}

std::string EarlierDataFolderQuestion(const DataFolderPlaces& places) {
  return kEarlierDataFolderQuestion + places.earlier + kEarlierDataFolderUseQuestion + places.usual;
}

}  // namespace rc
