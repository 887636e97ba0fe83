// A coach's whole day on the real window with the simulated timer: the first
// start in an empty folder, a group of ten typed in, Get Memory, both column
// pages, each test ranked, two profiles, three scores, a wrong line deleted,
// the results and the start list printed to PDF, then the program closed and
// started again to find everything as it was. Every stored byte is spelt out
// here, and the screen is read back after each step.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "support/Canvas.h"
#include "timerlink/SimulatedTimer.h"
#include "window/support/DiskState.h"
#include "window/support/ExpectedFiles.h"
#include "window/support/WindowHarness.h"

namespace rc::test {
namespace {

namespace fs = std::filesystem;

// ---- The day's data, as the coach types it and the timer holds it -----------

struct Athlete {
  std::string number, name, age, height, weight, misc;  // Windows-1252
};
const std::vector<Athlete> kSquad = {
    {"1", "Ana Lopez", "14", "158", "47", ""},          {"2", "Ben Okafor", "15", "171", "58", ""},
    {"3", "Carla Nunes", "14", "162", "50", "captain"}, {"4", "Dev Patel", "15", "175", "61", ""},
    {"5", "Eli Strand", "13", "150", "41", ""},         {"6", "Zo\xEB Brandt", "14", "160", "49", ""},
    {"7", "Gus Marin", "15", "180", "66", "knee"},      {"8", "Hana Ito", "13", "149", "40", ""},
    {"9", "Ivan Petrov", "14", "166", "55", ""},        {"10", "Jade Moss", "15", "169", "57", ""},
};
const std::vector<std::string> kTests = {"40 m dash", "Shuttle run", "Long jump"};
const char* const kDate = "03-14-2026";
const std::string kHistory = "Sprinters_03-14-2026_09_05_AM_";

// Test 0 for all ten, test 1 (five splits) for athletes 1..8, long jumps in cm for 1..8.
std::vector<UploadRecord> TimerMemory() {
  const int dash[] = {6250, 5750, 6500, 6000, 5500, 7000, 6750, 5250, 7250, 5000};
  const int jump[] = {410, 385, 432, 398, 445, 376, 420, 402};
  std::vector<UploadRecord> records;
  for (int a = 1; a <= 10; ++a) records.push_back(Run(a, a, 0, {2000 + 250 * (a % 3), 4000 + 250 * (a % 2), dash[a - 1]}));
  for (int a = 1; a <= 8; ++a) {
    std::vector<int> passes;
    for (int i = 1; i <= 5; ++i) passes.push_back(2000 * i + 250 * (a % 2));
    passes.push_back(12000 + 250 * ((3 * a) % 8));
    records.push_back(Run(10 + a, a, 1, passes));
  }
  for (int a = 1; a <= 8; ++a) records.push_back(Amount(18 + a, a, 2, jump[a - 1]));
  return records;
}

// A row as the table shows it; a typed-in score has SEQ 0.
struct Row {
  int seq, athlete, test;
  std::array<std::string, 9> cells;
};
Row RowOf(const UploadRecord& r) { return {r.seq, r.athlete, r.test, CellsOf(r)}; }
Row Score(int athlete, int test, int score) { return {0, athlete, test, {std::to_string(score)}}; }
std::string ScoreLine(int athlete, int test, int score) {
  return HistoryLine({0, athlete, 0, 1, test, 8}, {std::to_string(score)});
}

std::string RTrim(std::string text) { return text.erase(text.find_last_not_of(' ') + 1); }

// What one table row shows on the finish page (1) or the split page (2).
std::string ShownRow(const Row& r, int page) {
  std::string seq = r.seq == 0 ? "" : std::to_string(r.seq);
  std::string name = kSquad[static_cast<size_t>(r.athlete - 1)].name.substr(0, 20);
  if (page == 1) {
    return RTrim(LineOf({{1, seq}, {7, std::to_string(r.athlete)}, {16, name}, {37, std::to_string(r.test)},
                         {48, kTests[static_cast<size_t>(r.test)]}, {80, r.cells[0]}, {95, r.cells[1]},
                         {110, r.cells[2]}}));
  }
  return RTrim(LineOf({{1, seq}, {7, std::to_string(r.athlete)}, {16, name}, {37, r.cells[3]}, {52, r.cells[4]},
                       {67, r.cells[5]}, {82, r.cells[6]}, {97, r.cells[7]}, {112, r.cells[8]}}));
}

QStringList Shown(const std::vector<Row>& rows, int page) {
  QStringList lines;
  for (const Row& r : rows) lines << QString::fromLatin1(ShownRow(r, page));
  return lines;
}

std::string AthleteText(const Athlete& a) {
  return "Athlete #  =   " + a.number + "   Name  =  " + a.name + "    Age  =  " + a.age + "    Height  =  " + a.height +
         "    Weight  =  " + a.weight + "    Misc  =  " + a.misc;
}

QStringList StartListLines(const std::string& group, const std::vector<Athlete>& squad) {
  QStringList lines{QString::fromLatin1("Group  = " + group), QString::fromLatin1("Date  =  ") + kDate,
                    QStringLiteral("         ")};
  for (size_t k = 0; k < 10; ++k) {
    lines << QString::fromLatin1("EventName " + std::to_string(k) + "  =  " + (k < kTests.size() ? kTests[k] : ""));
  }
  lines << QStringLiteral("         ");
  for (const Athlete& a : squad) lines << QString::fromLatin1(AthleteText(a));
  for (QString& line : lines) line = QString::fromLatin1(RTrim(line.toLatin1().toStdString()));  // as CanvasFrom reads them
  return lines;
}

std::string GroupFile() {
  std::string text = StoredHeader("Sprinters.txt", kDate);
  for (size_t k = 0; k < 10; ++k) text += (k < kTests.size() ? kTests[k] : "") + "\r\n";
  text += "Sprinters.txt\r\n";
  for (const Athlete& a : kSquad) {
    text += a.number + " , " + a.name + " , " + a.age + " , " + a.height + " , " + a.weight + " , " + a.misc + " , \r\n";
  }
  return text;
}

// ---- Reading the window back ---------------------------------------------------

QStringList CanvasFrom(WindowHarness& w, int firstLine) {
  QStringList lines;
  std::vector<std::string> all = CanvasLines(w.form().Picture1, w.metrics);
  for (size_t i = static_cast<size_t>(firstLine); i < all.size(); ++i) lines << QString::fromLatin1(RTrim(all[i]));
  return lines;
}

QStringList Items(WindowHarness& w, const std::string& combo) {
  QStringList items;
  for (int i = 0; i < w.As<QComboBox>(combo)->count(); ++i) items << w.As<QComboBox>(combo)->itemText(i);
  return items;
}

bool Lit(Control& button) { return button.BackColour() == ActiveButtonColour; }

QString LastMessage(WindowHarness& w) {
  return w.messages.shown.empty() ? QString() : QString::fromLatin1(w.messages.shown.back().text);
}

// The PDF's text as pdftotext lays it out.
QString PdfText(const fs::path& pdf) {
  QProcess process;
  process.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A printed line holding exactly these texts in this order; pdftotext lays
// blanks out its own way, so any run of blanks matches any other.
bool PrintedLine(const QString& text, const std::vector<std::string>& parts) {
  QStringList words;
  for (const std::string& part : parts) {
    for (const QString& word : QString::fromLatin1(part).split(' ', Qt::SkipEmptyParts)) {
      words << QRegularExpression::escape(word);
    }
  }
  QRegularExpression line("^\\s*" + words.join("\\s+") + "\\s*$", QRegularExpression::MultilineOption);
  return line.match(text).hasMatch();
}

std::vector<std::string> PrintedRow(const Row& r) {
  return {r.seq == 0 ? "" : std::to_string(r.seq), std::to_string(r.athlete), kSquad[static_cast<size_t>(r.athlete - 1)].name,
          std::to_string(r.test), kTests[static_cast<size_t>(r.test)], r.cells[0], r.cells[1], r.cells[2]};
}

void TypeAthlete(WindowHarness& w, const Athlete& a) {
  const char* boxes[] = {"Text_Athlete", "Text_Name", "Text_Age", "Text_Height", "Text_Weight", "Text_Misc"};
  const std::string* fields[] = {&a.number, &a.name, &a.age, &a.height, &a.weight, &a.misc};
  for (size_t i = 0; i < 6; ++i) w.Type(boxes[i], QString::fromLatin1(*fields[i]));
}

void TypeScore(WindowHarness& w, int athlete, int score) {
  w.Retype("Text_Athlete", QString::number(athlete));
  w.Retype("Text_Name", QString::number(score));
  w.Click("Command_Enter");
}

}  // namespace

class CoachDayTest : public QObject {
  Q_OBJECT
 private slots:
  void aWholeDay() {
    const std::vector<UploadRecord> memory = TimerMemory();
    const std::string image = MemoryImageOf(memory);
    std::vector<Row> results;
    for (const UploadRecord& r : memory) results.push_back(RowOf(r));
    auto timer = MakeSimulatedTimer(image);
    TempFolder day;
    const fs::path historyPath = day.Path() / "TimerData" / (kHistory + ".txt");
    QStringList resultsAtClose, startListAtClose;
    std::map<std::string, std::string> diskAtClose;

    {
      WindowHarness w({timer.get(), day.Path(), true, true});
      Form1& form = w.form();
      w.clock.now = {2026, 3, 14, 8, 40, 0};

      // First start in an empty folder (the lock file marks it as in use, empty).
      w.Start();
      QCOMPARE(DiskState(day.Path()),
               (std::map<std::string, std::string>{{".ResultsCenter.lock", ""},
                                                   {"TamselInit.txt", "English\r\n"},
                                                   {"TimerData/", ""},
                                                   {"UserData/", ""}}));
      QCOMPARE(Items(w, "Combo1"), QStringList({"New Group", ""}));
      QCOMPARE(w.As<QComboBox>("Combo3")->currentText(), QStringLiteral("English"));
      QCOMPARE(CanvasFrom(w, 0), QStringList());  // nothing drawn until a group is chosen
      QVERIFY(Lit(form.Command_StartList));
      QTRY_COMPARE_WITH_TIMEOUT(w.As<QLabel>("MessUSB")->text(), QStringLiteral("Readfile Timeout "), 5000);
      w.Choose("Combo3", QStringLiteral("Spanish"));
      QCOMPARE(ReadBytes(day.Path() / "TamselInit.txt"), std::string("Spanish\r\n"));

      // The group: its name, three test names and ten athletes, Enter after each.
      w.Type("Combo1", QStringLiteral("Sprinters"));
      for (size_t k = 0; k < kTests.size(); ++k) w.Type("Text_Event" + std::to_string(k), QString::fromLatin1(kTests[k]));
      for (const Athlete& a : kSquad) {
        TypeAthlete(w, a);
        w.Click("Command_Enter");
        QCOMPARE(w.As<QLineEdit>("Text_Athlete")->text(), QString());
      }
      QCOMPARE(ReadBytes(day.Path() / "UserData" / "Sprinters.txt"), GroupFile());
      QCOMPARE(CanvasFrom(w, 0), StartListLines("Sprinters.txt", kSquad));
      QCOMPARE(Items(w, "Combo1"), QStringList({"New Group", "Sprinters.txt"}));
      QCOMPARE(w.As<QComboBox>("Combo1")->currentText(), QStringLiteral("Sprinters.txt"));

      // Get Memory: the upload becomes the group's results history.
      w.clock.now = {2026, 3, 14, 9, 5, 0};
      w.Click("GetMemory");
      QTRY_COMPARE_WITH_TIMEOUT(LastMessage(w), QString::fromStdString(kHistory + ".txt Is Updated"), 10000);
      QCOMPARE(ReadBytes(historyPath), HistoryFileOf(kHistory + ".txt", kDate, memory));
      QCOMPARE(ReadBytes(day.Path() / "TimerData" / "Raw" / (kHistory + ".bin")), image);
      QCOMPARE(Items(w, "Combo2"), QStringList{QString::fromStdString(kHistory + ".txt")});
      QCOMPARE(w.As<QComboBox>("Combo2")->currentText(), QString::fromStdString(kHistory + ".txt"));
      QCOMPARE(w.ShownRows(), 26);
      QVERIFY(Lit(form.Command_TestZozezov) && !Lit(form.Command_StartList));

      // Both column pages.
      const QString finishHeadings = QString::fromLatin1(LineOf({{1, "SEQ"}, {7, "ATH #"}, {16, "ATH NAME"}, {37, "TEST ID"},
                                                                 {48, "EVENT NAME"}, {80, "FINISH"}, {95, "SPLIT1"},
                                                                 {110, "SPLIT2"}}));
      QCOMPARE(CanvasFrom(w, 0).mid(0, 2), QStringList({finishHeadings, QString(79, ' ') + "SCORE"}));
      QCOMPARE(CanvasFrom(w, 4), Shown(results, 1));
      w.Click("Command_Split");
      QVERIFY(Lit(form.Command_Split) && !Lit(form.Command_Finish));
      QCOMPARE(CanvasFrom(w, 0).first(),
               QString::fromLatin1(LineOf({{1, "SEQ"}, {7, "ATH #"}, {16, "ATH NAME"}, {37, "SPLIT3"}, {52, "SPLIT4"},
                                           {67, "SPLIT5"}, {82, "SPLIT6"}, {97, "SPLIT7"}, {112, "SPLIT8"}})));
      QCOMPARE(CanvasFrom(w, 4), Shown(results, 2));
      QCOMPARE(CanvasFrom(w, 14).first(), QString::fromLatin1(ShownRow(results[10], 2)));  // splits 3..5 of the shuttle
      QVERIFY(CanvasFrom(w, 14).first().contains("8.250"));
      w.Click("Command_Finish");
      QVERIFY(Lit(form.Command_Finish));
      QCOMPARE(CanvasFrom(w, 4), Shown(results, 1));

      // Each test ranked: fastest first, the long jump longest first.
      w.Click("Command_SortRank");
      QCOMPARE(w.As<QLabel>("Label_Athlete")->text(), QStringLiteral("Test ID #"));
      for (int test = 0; test <= 2; ++test) {
        std::vector<Row> ranked;
        std::copy_if(results.begin(), results.end(), std::back_inserter(ranked), [&](const Row& r) { return r.test == test; });
        std::stable_sort(ranked.begin(), ranked.end(), [&](const Row& a, const Row& b) {
          double x = std::stod(a.cells[0]), y = std::stod(b.cells[0]);
          return test == 2 ? x > y : x < y;
        });
        w.Retype("Text_Athlete", QString::number(test));
        w.Click("Command_Enter");
        QVERIFY(Lit(form.Command_SortRank));
        QCOMPARE(CanvasFrom(w, 4), Shown(ranked, 1));
      }
      QVERIFY(Lit(form.Command_SortRank));

      // Two profiles: every result of one athlete, in the order of the history.
      w.Click("SortData");
      QVERIFY(Lit(form.SortData) && !Lit(form.Command_SortRank));
      QCOMPARE(w.As<QLabel>("Label_Athlete")->text(), QStringLiteral("Athlete #"));
      QCOMPARE(w.As<QLabel>("Label_Name")->text(), QString());
      w.Retype("Text_Athlete", "3");
      w.Click("Command_Enter");
      QCOMPARE(CanvasFrom(w, 4), Shown({results[2], results[12], results[20]}, 1));
      w.Retype("Text_Athlete", "9");
      w.Click("Command_Enter");
      QCOMPARE(CanvasFrom(w, 4), Shown({results[8]}, 1));

      // Three long jumps typed in, the second one wrong.
      w.Click("Command_TestZozezov");
      QVERIFY(!Lit(form.Command_SortRank) && !Lit(form.SortData));
      QCOMPARE(CanvasFrom(w, 4), Shown(results, 1));
      w.Click("Command_Score");
      QCOMPARE(w.As<QLabel>("Label_Name")->text(), QStringLiteral("Score"));
      QCOMPARE(w.As<QLabel>("Label_Age")->text(), QStringLiteral("Test ID #"));
      w.Type("Text_Age", "2");
      TypeScore(w, 9, 415);
      TypeScore(w, 3, 4320);
      TypeScore(w, 10, 391);
      QCOMPARE(w.As<QLineEdit>("Text_Age")->text(), QStringLiteral("2"));
      const std::string uploaded = HistoryFileOf(kHistory + ".txt", kDate, memory);
      QCOMPARE(ReadBytes(historyPath), uploaded + ScoreLine(9, 2, 415) + ScoreLine(3, 2, 4320) + ScoreLine(10, 2, 391));
      results.push_back(Score(9, 2, 415));
      results.push_back(Score(3, 2, 4320));
      results.push_back(Score(10, 2, 391));
      QCOMPARE(CanvasFrom(w, 4), Shown(results, 1));
      QCOMPARE(ReadBytes(day.Path() / "UserData" / "Sprinters.txt"), GroupFile());

      // The wrong line picked on the canvas and deleted.
      w.Click("Command_TestZozezov");
      w.ClickCanvas(300, 31.25 * form.Picture1.TextHeight("hi") + 5);
      QCOMPARE(w.MarkedLine(), std::optional<int>(31));  // row 28, the fourth line of the table being line 4
      QCOMPARE(w.As<QLineEdit>("Text_Name")->text(), QStringLiteral("Carla Nunes"));
      w.messages.answers = {true};
      w.Key("Picture1", Qt::Key_Delete);
      QCOMPARE(LastMessage(w), QStringLiteral("Delete Line ATH # 3 Carla Nunes, TEST ID 2 Long jump, 4320"));
      results.erase(results.begin() + 27);
      QCOMPARE(ReadBytes(historyPath), uploaded + ScoreLine(9, 2, 415) + ScoreLine(10, 2, 391));
      QCOMPARE(w.ShownRows(), 28);
      QCOMPARE(CanvasFrom(w, 4), Shown(results, 1));
      resultsAtClose = CanvasFrom(w, 0);

      // The results and the start list printed: no printer here, so PDFs under Reports/.
      w.clock.now = {2026, 3, 14, 9, 40, 0};
      w.Click("PrintC");
      const fs::path resultsPdf = day.Path() / "Reports" / "Sprinters_03-14-2026_09_40_AM_.pdf";
      QCOMPARE(LastMessage(w), QString::fromStdString("No Printer Found. Report Saved As " + resultsPdf.string()));
      const QString printedResults = PdfText(resultsPdf);
      QVERIFY(PrintedLine(printedResults, {"Group  =  Sprinters.txt"}));
      QVERIFY(PrintedLine(printedResults, {"SEQ", "ATH #", "ATH NAME", "TEST ID", "EVENT NAME", "FINISH", "SPLIT1", "SPLIT2"}));
      for (const Row& r : results) QVERIFY2(PrintedLine(printedResults, PrintedRow(r)), ShownRow(r, 1).c_str());
      QVERIFY(!printedResults.contains("4320"));
      w.Click("Command_StartList");
      startListAtClose = CanvasFrom(w, 0);
      QCOMPARE(startListAtClose, StartListLines("Sprinters.txt", kSquad));
      w.clock.now = {2026, 3, 14, 9, 41, 0};
      w.Click("PrintC");
      // The Print button blinks while the start list goes out.
      w.Tick();
      const bool litBefore = Lit(form.PrintC);
      w.Tick();
      QVERIFY(Lit(form.PrintC) != litBefore);
      const QString printedList = PdfText(day.Path() / "Reports" / "Sprinters_03-14-2026_09_41_AM_.pdf");
      for (size_t k = 0; k < kTests.size(); ++k) {
        QVERIFY(PrintedLine(printedList, {"EventName " + std::to_string(k) + "  =  " + kTests[k]}));
      }
      for (const Athlete& a : kSquad) {
        QVERIFY2(PrintedLine(printedList, {"Athlete #  =", a.number, "Name  =", a.name, "Age  =", a.age, "Height  =",
                                           a.height, "Weight  =", a.weight, "Misc  =", a.misc}),
                 a.name.c_str());
      }
      QVERIFY(printedList.contains(QStringLiteral("Zo\u00EB Brandt")));

      // Closed for the day.
      w.Click("Exit");
      QCOMPARE(w.endRequests, 1);
      w.window().close();
      diskAtClose = DiskState(day.Path());
    }
    // Each athlete typed in after the first replaced the start list, each score
    // and the deleted line the history: the version before each was kept.
    auto kept = [](const std::string& folder, const std::string& stem, int count) {
      std::string names = folder + "/Previous/ ";
      for (int n = 1; n <= count; ++n) {
        names += folder + "/Previous/" + stem + "_v" + std::to_string(n) + ".txt ";
      }
      return names;
    };
    QCOMPARE(QString::fromStdString(Names(diskAtClose)),
             QString::fromStdString(".ResultsCenter.lock Reports/ Reports/Sprinters_03-14-2026_09_40_AM_.pdf "
                                    "Reports/Sprinters_03-14-2026_09_41_AM_.pdf TamselInit.txt TimerData/ " +
                                    kept("TimerData", kHistory + "_2026-03-14_09-05-00", 4) + "TimerData/Raw/ "
                                    "TimerData/Raw/" + kHistory + ".bin TimerData/" + kHistory + ".txt UserData/ " +
                                    kept("UserData", "Sprinters_2026-03-14_08-40-00", 9) + "UserData/Sprinters.txt "));

    // Started again in the same folder in the evening: everything as it was, nothing written.
    WindowHarness w({timer.get(), day.Path(), true, true});
    w.clock.now = {2026, 3, 14, 17, 30, 0};
    w.Start();
    QCOMPARE(w.As<QComboBox>("Combo3")->currentText(), QStringLiteral("Spanish"));
    QCOMPARE(Items(w, "Combo1"), QStringList({"New Group", "Sprinters.txt"}));
    w.Choose("Combo1", QStringLiteral("Sprinters.txt"));
    QCOMPARE(CanvasFrom(w, 0), startListAtClose);
    QCOMPARE(Items(w, "Combo2"), QStringList{QString::fromStdString(kHistory + ".txt")});
    w.Choose("Combo2", QString::fromStdString(kHistory + ".txt"));
    QCOMPARE(w.ShownRows(), 28);
    QCOMPARE(CanvasFrom(w, 0), resultsAtClose);
    QCOMPARE(DiskState(day.Path()), diskAtClose);
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::CoachDayTest)
#include "CoachDayTest.moc"
