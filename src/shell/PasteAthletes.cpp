// Athletes pasted from a spreadsheet onto the start list: read and checked
// as Enter checks the boxes, asked about once, and stored into the group as
// Enter would store them.
#include "base/Messages.h"
#include "editing/PastedAthletes.h"
#include "shell/Form1.h"
#include "shell/StoredFiles.h"

namespace rc {
namespace {

constexpr size_t kRefusedRowsNamed = 10;

std::string RefusedRows(const PastedRoster& roster) {
  std::vector<std::string> lines;
  for (const RefusedRow& row : roster.refused) {
    lines.push_back(kPasteLineMessage + std::to_string(row.line) + " (" + row.text + "): " + row.reason);
  }
  return "\n" + MessageLines(lines, kRefusedRowsNamed, kPasteMoreRowsMessage);
}

std::string Numbers(const std::vector<int>& numbers) {
  std::string text;
  for (int number : numbers) text += (text.empty() ? "" : ", ") + std::to_string(number);
  return text;
}

}  // namespace

void Form1::PasteAthletes(const std::string& text) {
  if (view_.screen != Screen::StartList) {
    Message(kPasteOnStartListMessage);
    return;
  }
  const PastedRoster roster = ReadPastedAthletes(text, doc_.startList.athletes);
  if (roster.athletes.empty()) {
    Message(roster.refused.empty() ? std::string(kNothingToPasteMessage) : kNoAthletePastedMessage + RefusedRows(roster));
    return;
  }
  const auto target = TypedGroupFile();
  if (!target) return;
  std::string question = std::to_string(roster.athletes.size()) + kPasteAddQuestion + *target;
  if (!roster.replaced.empty()) question += kPasteReplacingQuestion + Numbers(roster.replaced);
  if (!roster.refused.empty()) question += std::string(kPasteNotStoredQuestion) + RefusedRows(roster);
  question += kPasteStoreQuestion;
  // The question names what the start list would become; after OK exactly that is stored, or nothing.
  const StartList asked = doc_.startList;
  if (!Ask(question)) return;
  if (doc_.startList.athletes != asked.athletes || doc_.startList.testNames != asked.testNames) {
    Message(*target + kTargetChangedMessage);
    return;
  }
  StartList list = asked;
  for (const PastedAthlete& athlete : roster.athletes) list.athletes[athlete.row] = athlete.fields;
  SaveStartList(*target, list);
}

}  // namespace rc
