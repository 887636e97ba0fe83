// Result rows for screen tests: row r carries SEQ r, so a drawn table shows
// which rows it holds in its first column.
#pragma once

#include <string>
#include <vector>

#include "shell/Form1.h"
#include "support/Canvas.h"
#include "support/TestForm.h"

namespace rc::test {

// Rows 1..count of the results table: SEQ r, athlete r % 200, test r % 10,
// a timed run finishing in r seconds and 1 ms.
inline void FillResultRows(Form1& form, int count) {
  for (int r = 1; r <= count; ++r) {
    form.ResultKeys(0, r) = static_cast<int16_t>(r);
    form.ResultKeys(1, r) = static_cast<int16_t>(r % kAthleteRows);
    form.ResultKeys(3, r) = 1;
    form.ResultKeys(4, r) = static_cast<int16_t>(r % kTestCount);
    form.ResultKeys(5, r) = 1;
    form.ResultTimes(0, r) = r * 1000 + 1;
  }
  form.ResultCount = count;
}

// Starts the program, loads rows 1..count and shows them with Test Zozezov.
inline Form1& LoadWithResults(TestForm& t, int count) {
  Form1& form = t.Load();
  FillResultRows(form, count);
  form.Command_TestZozezov_Click();
  return form;
}

// The SEQ texts found in column 1 of the canvas lines from `firstLine` on, in
// line order; a line without one ends the list.
inline std::vector<std::string> SeqColumn(const PictureBox& canvas, CanvasMetrics& metrics, int firstLine = 4) {
  std::vector<std::string> seqs;
  for (int line = firstLine;; ++line) {
    auto text = TextAt(canvas, metrics, line, 1);
    if (!text) break;
    seqs.push_back(*text);
  }
  return seqs;
}

// "first".."last" as texts.
inline std::vector<std::string> Numbers(int first, int last) {
  std::vector<std::string> texts;
  for (int n = first; n <= last; ++n) texts.push_back(std::to_string(n));
  return texts;
}

}  // namespace rc::test
