// Whole result rows as the editing commands move them: key columns 0..5 and
// value columns 0..8. Value column 9 never travels with a row.
#pragma once

#include "shell/Tables.h"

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

}  // namespace rc
