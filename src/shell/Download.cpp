// The download driver: a complete upload in the receive ring becomes the
// results table on screen, a new results history and a raw copy.
#include "files/HistoryNames.h"
#include "decode/MemoryDecoder.h"
#include "files/FileUtils.h"
#include "files/FileIO.h"
#include "shell/Form1.h"
#include "base/Messages.h"

namespace rc {

void Form1::ProcessDownload() {
  DecodedUpload upload = DecodeUpload(ReceiveRing, RingWriteIndex);
  if (!upload.complete) return;
  ApplyUpload(upload, ResultKeys, ResultTimes, ResultCount);
  // The table now holds this upload, which no stored history holds yet.
  UnbindResults();
  ViewMode = 0;
  std::string raw(ReceiveRing.begin() + 1, ReceiveRing.begin() + 1 + RingWriteIndex);
  // Reset before anything can show a message box: ticks go on while one is
  // open, and the same bytes must not be decoded or stored twice.
  RingWriteIndex = 0;
  bool requested = DownloadPending == kDownloadRequested;
  if (requested) DownloadPending = 0;

  ComputeVisibleRange();
  VScroll1.SetValue(VScroll1.Max());
  StartListShown = 0;
  UpdateViewButtons();
  DrawResultTable();

  bool grouped = !Combo1.Text().empty() && !GroupFileName.empty();
  std::string stem;
  if (requested && grouped) {
    MakeHistoryFileName();
    stem = GroupBaseName(HistoryFileName);
  } else {
    stem = UnusedHistoryStem(TimerDataPath, HistoryNameStem(grouped ? GroupBaseName(GroupFileName) : kNoGroupName, Now()));
  }
  if (!IsSafeFileName(stem)) stem = UnusedHistoryStem(TimerDataPath, HistoryNameStem(kNoGroupName, Now()));
  // Every upload is kept as received, so that no result lives only on screen.
  if (!SaveRawUpload(TimerDataPath, stem + ".bin", raw)) Message(kErrorWritingFileMessage);

  // A stored upload binds the table to its new history (Combo2 shows it);
  // any other leaves it bound to nothing, so no score or deleted line can
  // write it into an older file.
  if (requested && grouped && WriteHistoryFile()) {
    Message(HistoryFileName + kHistoryUpdatedMessage);
    return;
  }
  HistoryFileName.clear();
  if (requested && !grouped) Message(kNoFileNameMessage);
}

void Form1::MakeHistoryFileName() {
  CurrentFolder = TimerDataPath;
  FileCheckForWriting = 1;
  CheckFileExists(GroupFileName);
  HistoryFileName = UnusedHistoryStem(TimerDataPath, HistoryNameStem(GroupBaseName(GroupFileName), Now())) + ".txt";
  // The group file's path in TimerData with the new name: TimerData and the name.
  HistoryFilePath = JoinPath(TimerDataPath, HistoryFileName);
}

}  // namespace rc
