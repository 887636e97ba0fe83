// The program as a process: start-up in the current folder, its options, and
// the one-line message when there is no display.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "window/support/WindowHarness.h"

#include "support/TempFolder.h"

namespace rc::test {
namespace {

struct Run {
  int exitCode = -1;
  QString out, err;
};

Run Program(const std::filesystem::path& folder, const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess process;
  process.setProgram(QStringLiteral(RC_PROGRAM));
  process.setArguments(arguments);
  process.setWorkingDirectory(QString::fromStdString(folder.string()));
  process.setProcessEnvironment(environment);
  process.start();
  Run run;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
  run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

QProcessEnvironment WithoutDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QDir::tempPath());
  return environment;
}

QProcessEnvironment Offscreen() {
  QProcessEnvironment environment = WithoutDisplay();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return environment;
}

// Every file and folder under folder, with its size and time of change.
std::vector<std::string> FilesUnder(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::error_code error;
    const auto size = entry.is_directory() ? 0 : std::filesystem::file_size(entry.path(), error);
    const auto changed = std::filesystem::last_write_time(entry.path(), error).time_since_epoch().count();
    files.push_back(entry.path().string() + " " + std::to_string(size) + " " + std::to_string(changed));
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

class ProgramTest : public QObject {
  Q_OBJECT
 private slots:
  void startsInTheCurrentFolderAndReportsItsStartUp() {
    TempFolder folder;
    const Run run = Program(folder.Path(), {QStringLiteral("--report-startup-ms")}, Offscreen());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith(QLatin1String("startup_ms ")));
    QVERIFY(lines[1].startsWith(QLatin1String("wait_ms ")));
    const double shown = lines[0].section(QLatin1Char(' '), 1).toDouble();
    const double waited = lines[1].section(QLatin1Char(' '), 1).toDouble();
    QVERIFY2(waited >= 500 && waited < 1500, qPrintable(lines[1]));
    QVERIFY2(shown >= waited, qPrintable(run.out));
    QVERIFY(std::filesystem::is_directory(folder.Path() / "UserData"));
    QVERIFY(std::filesystem::is_directory(folder.Path() / "TimerData"));
    QCOMPARE(ReadBytes(folder.Path() / "TamselInit.txt"), std::string("English\r\n"));
  }

  void noDisplayIsOneClearLine() {
    TempFolder folder;
    QProcessEnvironment unreachable = WithoutDisplay();
    unreachable.insert(QStringLiteral("DISPLAY"), QStringLiteral(":9731"));  // no server there
    for (const QProcessEnvironment& environment : {WithoutDisplay(), unreachable}) {
      const Run run = Program(folder.Path(), {}, environment);
      QCOMPARE(run.exitCode, 1);
      QVERIFY(run.out.isEmpty());
      const QStringList lines = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
      QVERIFY2(lines.size() == 1, qPrintable(run.err));
      QVERIFY(lines[0].startsWith(QLatin1String("No display")));
      QVERIFY(lines[0].contains(QLatin1String("xvfb-run")));
    }
    QVERIFY(!std::filesystem::exists(folder.Path() / "TamselInit.txt"));
  }

  // The program works in a folder; a second copy started there says so at
  // once, is never shown and ends, touching no file. Once the first has
  // ended, killed even, the folder is free again.
  void aSecondCopyOnAFolderInUseSaysSoAndEnds() {
    TempFolder folder;
    QProcess first;
    first.setProgram(QStringLiteral(RC_PROGRAM));
    first.setWorkingDirectory(QString::fromStdString(folder.Path().string()));
    first.setProcessEnvironment(Offscreen());
    first.start();
    QVERIFY(first.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(std::filesystem::exists(folder.Path() / "TamselInit.txt"), 30000);
    const std::vector<std::string> before = FilesUnder(folder.Path());

    {
      WindowHarness second({nullptr, folder.Path()});
      second.window().Load();
      QCOMPARE(second.messages.Texts(), std::vector<std::string>{kFolderInUseMessage + folder.Path().string()});
      QCOMPARE(second.endRequests, 1);
      QVERIFY(second.form().FolderInUse());
      QVERIFY(!second.window().isVisible());
      QVERIFY(!second.window().Timer1().isActive());
    }
    QCOMPARE(FilesUnder(folder.Path()), before);
    QCOMPARE(first.state(), QProcess::Running);

    first.kill();  // as a crash: nothing is let go by the program itself
    QVERIFY(first.waitForFinished());
    WindowHarness after({nullptr, folder.Path()});
    after.Start();
    QVERIFY(after.messages.Texts().empty());
    QVERIFY(!after.form().FolderInUse());
  }

  void unknownOptionShowsTheUsage() {
    TempFolder folder;
    const Run run = Program(folder.Path(), {QStringLiteral("--frobnicate")}, Offscreen());
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains(QLatin1String("--simulate-timer")));
    QVERIFY(!std::filesystem::exists(folder.Path() / "TamselInit.txt"));
  }
};

}  // namespace rc::test

QTEST_MAIN(rc::test::ProgramTest)
#include "ProgramTest.moc"
