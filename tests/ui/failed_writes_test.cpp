// Every file the game writes, written onto a disk that refuses to grow the
// file (a small RLIMIT_FSIZE, as a full disk does to the game): the old file
// stays byte for byte, nothing half-written is left beside it, the player is
// told once in one line, and nothing says it was saved.

#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "app/record/run_record.hpp"
#include "game_window_fixture.hpp"
#include "save_dialog_answer.hpp"
#include "test_files.hpp"
#include "ui/saves/run_saves.hpp"
#include "ui/settings/game_settings.hpp"
#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

namespace {

// While it lives, no file this process writes grows past `bytes`: a write
// beyond fails with EFBIG, the signal that would end the process ignored.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_before);
    rlimit limit = m_before;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_before); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit m_before{};
};

constexpr rlim_t kTinyFile = 16;

// One of the game's files, written once as it should be and then again
// under the limit. `writeAgain` returns what the player was told.
struct Writer {
  QString fileName;
  std::function<void(GameWindowFixture&, const QString& path)> writeFirst;
  std::function<QStringList(GameWindowFixture&, const QString& path)> writeAgain;
};

QStringList toldTexts(const QSignalSpy& spy) {
  QStringList texts;
  for (const QList<QVariant>& call : spy) {
    texts << call.first().toString();
  }
  return texts;
}

Writer saveWriter() {
  auto saves = std::make_shared<std::unique_ptr<RunSaves>>();
  return {QStringLiteral("run.json"),
          [saves](GameWindowFixture& app, const QString& path) {
            *saves = std::make_unique<RunSaves>(app.container, QFileInfo(path).absolutePath());
            QVERIFY(app.startRun(0, 0));
            (*saves)->flush();
          },
          [saves](GameWindowFixture& app, const QString&) {
            QSignalSpy problems(saves->get(), &RunSaves::problem);
            {
              const FileSizeLimit limit(kTinyFile);
              app.container.game().dispatch(Roll{});
              app.container.game().dispatch(Roll{});
              (*saves)->flush();
            }
            QTest::qWait(20);  // the failures are told through the event loop
            QCoreApplication::processEvents();
            return toldTexts(problems);
          }};
}

Writer settingsWriter() {
  auto settings = std::make_shared<std::unique_ptr<GameSettings>>();
  return {QStringLiteral("settings.conf"),
          [settings](GameWindowFixture&, const QString& path) {
            *settings = std::make_unique<GameSettings>(path);
            (*settings)->change(Settings{.musicVolume = 10});
          },
          [settings](GameWindowFixture&, const QString&) {
            QSignalSpy problems(settings->get(), &GameSettings::problem);
            const FileSizeLimit limit(kTinyFile);
            (*settings)->change(Settings{.musicVolume = 20});
            (*settings)->change(Settings{.musicVolume = 30});
            return toldTexts(problems);
          }};
}

// "📝 記録を保存" at the run's end, into a file the player already has.
Writer recordWriter() {
  return {QStringLiteral("kept.json"),
          [](GameWindowFixture& app, const QString& path) {
            QVERIFY(app.startRun(0, 0));
            app.playUntilLost();
            writeFile(path, "a record the player kept before");
          },
          [](GameWindowFixture& app, const QString& path) {
            const SaveDialogAnswer answer(path);
            {
              const FileSizeLimit limit(kTinyFile);
              app.press(QStringLiteral("saveRecordButton"));
            }
            auto* note = app.shown<EmojiLabel>(QStringLiteral("recordNote"));
            return note != nullptr ? QStringList{note->plainText()} : QStringList{};
          }};
}

}  // namespace

class FailedWritesTest : public QObject {
  Q_OBJECT

 private slots:
  void theOldFileStaysAndThePlayerIsToldOnce_data() {
    QTest::addColumn<int>("writer");
    QTest::addColumn<QString>("told");
    QTest::newRow("the save") << 0 << QStringLiteral("⚠️ ランを保存できません（");
    QTest::newRow("the settings") << 1
                                  << QStringLiteral("⚠️ 設定を保存できません（");
    QTest::newRow("the run's record")
        << 2 << QStringLiteral("⚠️ 記録を保存できません（");
  }

  void theOldFileStaysAndThePlayerIsToldOnce() {
    QFETCH(int, writer);
    QFETCH(QString, told);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    GameWindowFixture app(GameWindowFixture::SeededRuns{});
    // Made after the game, so the writer (the saves) goes before the game
    // it watches.
    const Writer chosen = std::array{saveWriter(), settingsWriter(), recordWriter()}[writer];
    const QString path = folder.filePath(chosen.fileName);
    chosen.writeFirst(app, path);
    const QByteArray before = contentsOf(path);
    QVERIFY(before.size() > static_cast<qsizetype>(kTinyFile));

    const QStringList notices = chosen.writeAgain(app, path);

    QCOMPARE(contentsOf(path), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{chosen.fileName});
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().startsWith(told), qPrintable(notices.first()));
    QVERIFY(!notices.first().contains('\n'));
    QVERIFY(!notices.first().contains(QStringLiteral("✅")));
  }

  // Once the disk has room again, the next action saves the run.
  void theSaveIsWrittenAgainAtTheNextAction() {
    QTemporaryDir folder;
    GameWindowFixture app(GameWindowFixture::SeededRuns{});
    RunSaves saves(app.container, folder.path());
    QVERIFY(app.startRun(0, 0));
    {
      const FileSizeLimit limit(kTinyFile);
      app.container.game().dispatch(Roll{});
      saves.flush();
    }
    app.container.game().dispatch(Roll{});
    saves.flush();
    const QByteArray text = contentsOf(saves.path());
    QCOMPARE(
        readRunRecord(std::string_view(text.constData(), static_cast<std::size_t>(text.size())))
            .actions.size(),
        std::size_t{2});
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::FailedWritesTest)
#include "failed_writes_test.moc"
