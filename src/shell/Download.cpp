// The download driver: a complete upload among the bytes received becomes a
// raw copy and a new results history at once, and the table on screen once
// the window is free: an upload never changes what a running event or an
// open question is acting on.
#include <algorithm>
#include <optional>
#include <span>

#include "base/Messages.h"
#include "decode/MemoryDecoder.h"
#include "files/FileIO.h"
#include "files/FileUtils.h"
#include "files/GroupHistories.h"
#include "files/HistoryNames.h"
#include "files/PreviousVersions.h"
#include "shell/Form1.h"
#include "shell/StoredFiles.h"

namespace rc {

void Form1::ProcessDownload() {
  // Positions 1..ringWriteIndex_ of the ring hold the bytes since the request.
  const std::span<const uint8_t> received(ring_.data() + 1, std::min<size_t>(ringWriteIndex_, kRingSize - 1));
  const DecodedUpload decoded = DecodeUpload(received);
  if (!decoded.complete) return;

  ArrivedUpload upload;
  upload.raw.assign(received.begin(), received.end());
  // Reset before anything can show a message box: ticks go on while one is
  // open, and the same bytes must not be decoded or stored twice.
  ringWriteIndex_ = 0;
  upload.requested = download_.requested;
  download_.requested = false;
  // Asked for: the group chosen when Get Memory was pressed. Bytes nobody
  // asked for are kept under the group chosen now.
  upload.group = upload.requested ? download_.group : (Combo1.Text().empty() ? std::string() : doc_.group);
  // Its own table, never laid over the one shown: a pick while it arrived
  // reloads that, and Get Memory left its keys.
  upload.table = UploadTable(decoded);
  upload.empty = !HoldsResults(decoded);

  // The timer keeps its memory, so the same upload is often asked for twice:
  // such an upload is stored only on the coach's word.
  if (upload.requested && !upload.group.empty() && !upload.empty) {
    upload.sameAs = HistoryOfSameUpload(folders_.timerData, GroupBaseName(upload.group), upload.raw);
  }
  if (upload.sameAs.empty()) StoreArrived(upload);
  download_.waiting.push_back(std::move(upload));
}

void Form1::StoreArrived(ArrivedUpload& upload) {
  const bool grouped = !upload.group.empty();
  const std::string& timerData = folders_.timerData;
  // One moment names the files and dates the history, as decode-raw reads it from the name.
  const LocalDateTime now = Now();
  std::string stem =
      UnusedHistoryStem(timerData, HistoryNameStem(grouped ? GroupBaseName(upload.group) : kNoGroupName, now));
  if (!IsSafeFileName(stem)) stem = UnusedHistoryStem(timerData, HistoryNameStem(kNoGroupName, now));
  // Every upload is kept as received, so that no result lives only on screen.
  if (!SaveRawUpload(timerData, stem + ".bin", upload.raw)) upload.messages.push_back(kErrorWritingFileMessage);
  if (!upload.requested || !grouped) return;

  const std::string name = stem + ".txt";
  // Made of the bytes alone, by the one path decode-raw takes; an empty memory makes none.
  std::optional<std::string> made = HistoryOfUpload(upload.raw, name, FormatDate(now));
  if (!made) return;
  std::string bytes = std::move(*made);
  const std::string path = JoinPath(timerData, name);
  auto write = [&] { return WriteFileReplacing(path, bytes); };
  if (ChangeKeepingPrevious(path, Now(), &bytes, write) != KeptChange::Done) {
    upload.messages.push_back(kErrorWritingFileMessage);
    return;
  }
  upload.storedAs = name;
  upload.storedBytes = std::move(bytes);
}

void Form1::ShowWaitingUploads() {
  if (!Idle() || download_.waiting.empty()) return;
  ArrivedUpload upload = std::move(download_.waiting.front());
  download_.waiting.erase(download_.waiting.begin());
  // Shown as an event of its own: an upload landing under its boxes waits in turn.
  Event([&] { ShowArrived(std::move(upload)); });
}

void Form1::ShowArrived(ArrivedUpload upload) {
  if (upload.sameAs.empty()) {
    ShowStoredUpload(upload);
    return;
  }
  const std::string question = kAlreadyStoredQuestion + upload.sameAs + kStoreAgainQuestion;
  AskThen(question, [this, upload = std::move(upload)](bool again) mutable {
    if (again) {
      StoreArrived(upload);
      ShowStoredUpload(upload);
    } else if (upload.group == doc_.group) {
      // Nothing is stored; the table becomes the history that holds it, as picking it does.
      ScrollToEnd();
      ShowHistory(upload.sameAs, EntryMode::Athletes);
    }
  });
}

void Form1::ShowStoredUpload(const ArrivedUpload& upload) {
  const bool stored = !upload.storedAs.empty();
  // The coach went on to another group before it landed: it is its own
  // group's history, shown when that group is picked, not under this one.
  const bool elsewhere = upload.requested && !upload.group.empty() && upload.group != doc_.group;
  if (!elsewhere) {
    doc_.results = upload.table;
    if (stored) {
      BindResults(upload.storedAs, upload.storedBytes);
    } else {
      // A table no stored history holds: no score or deleted line may write it into an older file.
      UnbindResults();
    }
    FillHistoryList();
    ScrollToEnd();
    Show(Screen::Results, EntryMode::Athletes);
  }
  for (const std::string& text : upload.messages) Message(text);
  if (stored) {
    Message(upload.storedAs + kHistoryUpdatedMessage);
  } else if (upload.requested && upload.empty) {
    Message(kTimerHeldNoResultsMessage);
  } else if (upload.requested && upload.group.empty()) {
    Message(kNoFileNameMessage);
  }
}

}  // namespace rc
