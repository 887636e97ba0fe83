// Every text the program shows in a message box or asks about, in one place,
// so a text reads the same wherever it is shown.
#pragma once

namespace rc {

// The window's title, which the group file's header repeats.
inline constexpr const char* kWindowTitle = "Tamsel Timing  RI Vevadid Edarod";

// Files.
inline constexpr const char* kErrorReadingFileMessage = "Error Reading File";
inline constexpr const char* kErrorWritingFileMessage = "Error Writing File";
inline constexpr const char* kFileCancelledMessage = "File Procedure Cancelled";
// After a file name: asked before reading a file that is not there.
inline constexpr const char* kFileDoesNotExistQuestion = " File Does Not Exist";
// Shown instead of touching the disk when a typed or listed name would reach
// outside its data folder.
inline constexpr const char* kInvalidFileNameMessage = "Invalid File Name";
// Names a data folder must hold on Windows and on Linux alike; each says why.
inline constexpr const char* kNameCharactersMessage =
    "Invalid File Name: A Name Cannot Hold < > : \" / \\ | ? * Or Control Characters";
inline constexpr const char* kNameEndMessage = "Invalid File Name: A Name Cannot End In A Dot Or A Blank";
// Around the device name a file name begins with ("COM1" of "COM1.txt").
inline constexpr const char* kDeviceNameMessage = "Invalid File Name: ";
inline constexpr const char* kDeviceNameReason = " Is The Name Of A Device On Windows";
inline constexpr const char* kFileNameMissingMessage = "File Name Missing";
// After a file name: a file larger than any start list or history (files/FileIO.h).
inline constexpr const char* kFileTooLargeMessage = " Is Larger Than 16 MB, Too Large For A Start List Or History: It Was Not Read";
// Before a file name.
inline constexpr const char* kDeleteFileQuestion = "Delete File  ";
// A Delete the file system refused; after a file name: a file the coach locked.
inline constexpr const char* kErrorDeletingFileMessage = "Error Deleting File";
inline constexpr const char* kReadOnlyNotDeletedMessage = " Is Read-Only: It Was Not Deleted";

// Uploads.
// After the results history's name: the upload was stored in it.
inline constexpr const char* kHistoryUpdatedMessage = " Is Updated";
// The upload asked for was not stored: no group was chosen to name it after.
inline constexpr const char* kNoFileNameMessage = "No File Name";

// Uploads: an upload whose bytes are those of one already stored, before and after its history's name.
inline constexpr const char* kAlreadyStoredQuestion = "Already stored as ";
inline constexpr const char* kStoreAgainQuestion = ". Store again?";

// The season: before the names of the histories it could not read.
inline constexpr const char* kSeasonUnreadableMessage = "Left Out Of The Season, Cannot Be Read: ";

// Earlier Versions: the list's prompt, begun with the file's name, the
// group's, or every file, and the end they all share.
inline constexpr const char* kVersionsOfPrompt = "Earlier Versions Of ";
inline constexpr const char* kVersionsOfGroupPrompt = "Earlier Versions Of The Files Of Group ";
inline constexpr const char* kVersionsOfEveryFilePrompt = "Earlier Versions Of Every File";
inline constexpr const char* kVersionsDeletedIncluded = ", Deleted Files Included";
inline constexpr const char* kVersionsPromptEnd =
    ", Newest First. OK Puts The Chosen One Back And Keeps The File As It Is Now As An Earlier Version.";
inline constexpr const char* kNoEarlierVersionsMessage = "No Earlier Versions Are Kept";

// Export: before the path of the workbook written.
inline constexpr const char* kExportedAsMessage = "Exported As ";

// Printing.
inline constexpr const char* kPrinterNotReadyMessage = "Printer Not Ready";
// Before the path of the PDF a report went to on a machine without a printer.
inline constexpr const char* kReportSavedAsMessage = "No Printer Found. Report Saved As ";
// Where the system keeps a default printer but has none.
inline constexpr const char* kNoDefaultPrinterMessage =
    "No Default Printer. Choose One In The Windows Printer Settings; \"Microsoft Print to PDF\" Saves The Report As "
    "A PDF File.";

// Entry and editing.
inline constexpr const char* kGroupNameMissingMessage = "Group Name Missing";
inline constexpr const char* kChooseHistoryMessage = "Choose a Zozezov History";
inline constexpr const char* kConfirmGroupUpdateQuestion = "Are You Sure About Updating Data";
inline constexpr const char* kNoHistoryMessage = "No Zozezov History";
inline constexpr const char* kDeleteAthleteQuestion = "Delete Athlete ";
inline constexpr const char* kDeleteLineQuestion = "Delete Line ";
// Score Entry, Sort By Rank or Athlete Profile pressed over the start list: they act on results.
inline constexpr const char* kModeNeedsResultsMessage = "Pick A Zozezov History Or Click Test Zozezov First";

// A results history holds rows 1..199 only.
inline constexpr const char* kHistoryFullMessage = "Zozezov History Is Full: 199 Lines";
// Key columns and scores are 16-bit numbers.
inline constexpr const char* kScoreOutOfRangeMessage =
    "Athlete #, Score and Test ID # Must Lie Between -32768 and 32767";
inline constexpr const char* kNoLineSelectedMessage = "No Line Selected";
// Athlete numbers name the start list's rows 0..199.
inline constexpr const char* kAthleteNumberMessage = "Athlete # Must Be A Number From 0 To 199: Nothing Was Stored";
// After a file name: what a question named is no longer what the window holds.
inline constexpr const char* kTargetChangedMessage = " Changed While The Question Was Open: Nothing Was Done";

// A start list's lines that name no athlete row: after the file name and the
// line number, before the line.
inline constexpr const char* kLineLeftOutMessage = " Cannot Be Read And Is Left Out: ";
// After a count, when more lines were left out than are named.
inline constexpr const char* kMoreLeftOutLinesMessage = " More Lines Cannot Be Read And Are Left Out";
// After the file name and a count: saving the start list drops those lines.
inline constexpr const char* kDropLinesQuestion = " Line(s) That Cannot Be Read Will Be Dropped: Save The Start List On Screen?";

// After a file name: the file no longer holds what the table was read from or stored as.
inline constexpr const char* kChangedOnDiskMessage =
    " Was Changed Or Removed Outside This Program: Nothing Was Written. Choose It Again From The List.";
// After a group file name typed for Enter: it holds another start list than the one on screen.
inline constexpr const char* kReplaceGroupQuestion = " Already Exists: Replace It With The Start List On Screen?";
// Every history and raw copy of a group is named after it; longer names do not fit the file system.
inline constexpr int kMaxGroupNameBytes = 200;
inline constexpr const char* kGroupNameTooLongMessage = "Group Name Too Long: At Most 200 Characters";
// "txt" and ".txt" alone name no group.
inline constexpr const char* kGroupNameEmptyMessage = "Group Name Missing: Type A Name Before \".txt\"";
// Around the existing group file whose name differs from the typed one only in case.
inline constexpr const char* kGroupInOtherCaseMessage = "The Group ";
inline constexpr const char* kGroupInOtherCaseReason =
    " Already Exists: Names That Differ Only In Case Are One File On Windows. Choose It From The List Or Type "
    "Another Name.";
// After a box's label: text the line- and comma-based files cannot hold.
inline constexpr const char* kControlCharacterMessage = ": Line Breaks, Tabs And Control Characters Cannot Be Stored";
inline constexpr const char* kCommaMessage = ": Commas Cannot Be Stored In Athlete Fields";

// Athletes pasted from a spreadsheet: why a row cannot be stored.
// Pasting athletes from a spreadsheet onto the start list.
inline constexpr const char* kPasteOnStartListMessage = "Athletes Are Pasted Onto The Start List: Click Start List First";
inline constexpr const char* kNothingToPasteMessage = "Nothing To Paste: Copy The Rows Of Athletes In The Spreadsheet First";
inline constexpr const char* kNoAthletePastedMessage = "No Athlete Can Be Stored From What Was Pasted:";
// Before a line number, then the row and why it cannot be stored.
inline constexpr const char* kPasteLineMessage = "Line ";
// After a count, when more rows cannot be stored than are named.
inline constexpr const char* kPasteMoreRowsMessage = " More Rows Cannot Be Stored";
// The question: the count, then the group file, the numbers replaced, the rows left out.
inline constexpr const char* kPasteAddQuestion = " Athletes Will Be Stored Into ";
inline constexpr const char* kPasteReplacingQuestion = ", Replacing Athletes # ";
inline constexpr const char* kPasteNotStoredQuestion = ". Not Stored:";
inline constexpr const char* kPasteStoreQuestion = "\nStore Them?";
inline constexpr const char* kPastedNotANumberMessage = "Athlete #: Not A Number";
inline constexpr const char* kPastedNumberOutOfRangeMessage = "Athlete #: Must Lie Between 0 And 199";
inline constexpr const char* kPastedTooManyCellsMessage = "More Than Six Cells";
inline constexpr const char* kPastedOnlyNumberMessage = "Nothing But The Athlete #";
inline constexpr const char* kPastedTwiceMessage = "Athlete # Pasted Twice";
// Get Memory answered with an empty memory: its raw copy is kept, no history is stored.
inline constexpr const char* kTimerHeldNoResultsMessage = "The Timer Held No Results";

// A second copy of the program started on a data folder in use; the folder follows.
inline constexpr const char* kFolderInUseMessage =
    "Results Center Is Already Running On This Data Folder: Use The Window Already Open. Folder: ";

// At start on Windows: a data folder an earlier version kept in the old
// place, then the folder Cancel uses.
inline constexpr const char* kEarlierDataFolderQuestion = "Results Center Data Of An Earlier Version Was Found In ";
inline constexpr const char* kEarlierDataFolderUseQuestion =
    "\nUse That Folder? OK Uses It; Cancel Uses The Folder In Documents: ";

}  // namespace rc
