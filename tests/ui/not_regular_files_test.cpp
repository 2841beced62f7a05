// Something other than a file in the place of one of the game's files: a
// pipe (which a plain open would wait on for ever), a folder, a link that
// leads nowhere. Each is moved aside with one notice, never opened, and the
// game goes on with a fresh file; a path the player gives for a record is
// refused instead.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "app/state_container.hpp"
#include "ui/history/run_history.hpp"
#include "ui/saves/data_files.hpp"
#include "ui/saves/run_saves.hpp"
#include "ui/settings/settings_file.hpp"

namespace saikoro {

namespace {

enum class Thing { pipe, folder, danglingLink };

void put(Thing thing, const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  switch (thing) {
    case Thing::pipe:
      QVERIFY(::mkfifo(name.constData(), 0600) == 0);
      break;
    case Thing::folder:
      QVERIFY(QDir().mkdir(path));
      break;
    case Thing::danglingLink:
      QVERIFY(::symlink("nowhere", name.constData()) == 0);
      break;
  }
}

// What the game does with the file at `path` when it starts: the notice.
using Opener = std::function<std::optional<QString>(const QString& path)>;

std::optional<QString> restoreSave(const QString& path) {
  StateContainer container;
  RunSaves saves(container, QFileInfo(path).absolutePath());
  const std::optional<QString> notice = saves.restore();
  if (container.hasGame()) {
    return QStringLiteral("a run was resumed");
  }
  return notice;
}

std::optional<QString> readSettings(const QString& path) {
  return readSettingsFile(path).problem;
}

std::optional<QString> openHistory(const QString& path) {
  StateContainer container;
  RunHistory history(container, QFileInfo(path).absolutePath());
  const std::optional<Notice> notice = history.open();
  if (!history.isOn()) {
    return QStringLiteral("the history stayed off");
  }
  return notice ? std::optional(notice->text) : std::nullopt;
}

}  // namespace

class NotRegularFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void isMovedAsideWithOneNotice_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("opener");
    QTest::addColumn<int>("thing");
    QTest::addColumn<QString>("told");
    const QString save =
        QStringLiteral("⚠️ 保存されたランを復元できませんでした");
    const QString settings = QStringLiteral("⚠️ 設定ファイルが壊れていたため");
    const QString history = QStringLiteral("⚠️ 戦績の記録を読めなかったため");
    for (const auto& [thing, name] :
         {std::pair{Thing::pipe, "a pipe"}, std::pair{Thing::folder, "a folder"},
          std::pair{Thing::danglingLink, "a link to nowhere"}}) {
      QTest::addRow("the save: %s", name)
          << QStringLiteral("run.json") << 0 << static_cast<int>(thing) << save;
      QTest::addRow("the settings: %s", name)
          << QStringLiteral("settings.conf") << 1 << static_cast<int>(thing) << settings;
      QTest::addRow("the history: %s", name)
          << QStringLiteral("history.sqlite3") << 2 << static_cast<int>(thing) << history;
    }
  }

  void isMovedAsideWithOneNotice() {
    QFETCH(QString, fileName);
    QFETCH(int, opener);
    QFETCH(int, thing);
    QFETCH(QString, told);
    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    put(static_cast<Thing>(thing), path);
    const Opener open = std::array<Opener, 3>{restoreSave, readSettings, openHistory}[opener];

    const std::optional<QString> notice = open(path);

    QVERIFY(notice);
    QVERIFY2(notice->startsWith(told), qPrintable(*notice));
    QVERIFY(!notice->contains('\n'));
    const QStringList aside =
        QDir(folder.path())
            .entryList({fileName + QStringLiteral(".damaged-*")}, QDir::AllEntries | QDir::System);
    QCOMPARE(aside.size(), 1);
    QVERIFY(notice->contains(aside.first()));
    QVERIFY(!isNonRegularFile(path));
  }

  // A path the player gives is only written when it is a file or nothing.
  void aRecordIsNeverWrittenOverAPipeOrAFolder() {
    QTemporaryDir folder;
    for (const Thing thing : {Thing::pipe, Thing::folder, Thing::danglingLink}) {
      const QString path =
          folder.filePath(QStringLiteral("record-%1").arg(static_cast<int>(thing)));
      put(thing, path);
      const std::optional<FileProblem> problem = replaceFile(path, "{}");
      QVERIFY(problem);
      QVERIFY(problem->kind == FileProblem::Kind::notRegular);
      QVERIFY(isNonRegularFile(path));
    }
  }

  void aFileLargerThanItMayBeIsRefusedUnreadPastTheLimit() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("big"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(101, 'x'));
    file.close();
    QVERIFY(std::get<QByteArray>(readDataFile(path, 101)).size() == 101);
    const FileContents tooLarge = readDataFile(path, 100);
    QVERIFY(std::holds_alternative<FileProblem>(tooLarge));
    QVERIFY(std::get<FileProblem>(tooLarge).kind == FileProblem::Kind::tooLarge);
    QVERIFY(std::holds_alternative<std::monostate>(readDataFile(folder.filePath("none"), 100)));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::NotRegularFilesTest)
#include "not_regular_files_test.moc"
