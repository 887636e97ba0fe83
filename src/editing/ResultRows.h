// Whole result rows as the editing commands move them: key columns 0..5 and
// value columns 0..8. Value column 9 never travels with a row.
#pragma once

#include "base/Tables.h"

namespace rc {

inline void CopyResultRow(const KeyTable& fromKeys, const ValueTable& fromValues, int from, KeyTable& toKeys,
                          ValueTable& toValues, int to) {
  for (int c = 0; c <= 5; ++c) toKeys(c, to) = fromKeys(c, from);
  for (int j = 0; j <= 8; ++j) toValues(j, to) = fromValues(j, from);
}

inline void ClearResultRow(KeyTable& keys, ValueTable& values, int row) {
  for (int c = 0; c <= 5; ++c) keys(c, row) = 0;
  for (int j = 0; j <= 8; ++j) values(j, row) = 0;
}

// The results table as it stood before an edit, put back when the edit could
// not be stored. The table then still matches its file, so doing the edit
// again does it once: a kept score would be stored twice, and a kept deletion
// would take the row that moved up into its place as well.
class ResultsBeforeEdit {
 public:
  ResultsBeforeEdit(KeyTable& keys, ValueTable& values, int& count, int& rankCount)
      : keys_(keys), values_(values), count_(count), rankCount_(rankCount),
        savedKeys_(keys), savedValues_(values), savedCount_(count), savedRankCount_(rankCount) {}
  void Restore() {
    keys_ = savedKeys_;
    values_ = savedValues_;
    count_ = savedCount_;
    rankCount_ = savedRankCount_;
  }

 private:
  KeyTable& keys_;
  ValueTable& values_;
  int& count_;
  int& rankCount_;
  KeyTable savedKeys_;
  ValueTable savedValues_;
  int savedCount_, savedRankCount_;
};

}  // namespace rc
