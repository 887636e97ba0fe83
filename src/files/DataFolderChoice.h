// Which data folder an installed Windows program works in when an earlier
// release may have left one elsewhere. Earlier releases' Start-menu entry
// named it through the user's profile (%USERPROFILE%\Documents\Results
// Center); once Documents has moved (a backup to the cloud, a company's
// folder redirection) that is not the user's Documents, which the program
// now asks the system for. A folder left in the old place is offered to the
// coach, never passed over without a word; nothing is moved or merged.
#pragma once

#include <string>

namespace rc {

// What the program found at start-up in the two places.
struct DataFolderPlaces {
  std::string usual;              // "Results Center" in Documents, where the system has Documents now
  std::string earlier;            // where earlier releases' Start-menu entry put it
  bool sameFolder = false;        // the two are one folder (Documents has not moved)
  bool earlierHoldsData = false;  // the earlier folder has a file in its UserData or TimerData
};

enum class DataFolderChoice {
  Usual,            // the usual folder, without a word
  AskAboutEarlier,  // the coach is asked: OK works in the earlier folder, Cancel in the usual one
};

DataFolderChoice ChooseDataFolder(const DataFolderPlaces& places);

// The question AskAboutEarlier asks, naming both folders.
std::string EarlierDataFolderQuestion(const DataFolderPlaces& places);

}  // namespace rc
