// The autosave as a player meets it: every action saved, the run continued
// at the next launch exactly where it stood, a finished or abandoned run's
// save gone, a damaged save moved aside with one notice, and a folder that
// cannot be written warned about once while play goes on.

#include "ui/saves/run_saves.hpp"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/record/run_record.hpp"
#include "core/log_text.hpp"
#include "game_window_fixture.hpp"
#include "language/game_language.hpp"
#include "save_dialog_answer.hpp"
#include "test_files.hpp"
#include "test_language.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/list_tile.hpp"
#include "ui/widgets/run_log_model.hpp"

namespace saikoro {

namespace {

std::vector<std::string> linesOf(const GameState& state) {
  return logLines(state.log, sourceLanguage());
}

}  // namespace

class RunSavesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> m_folder;
  std::unique_ptr<GameWindowFixture> m_app;
  std::unique_ptr<RunSaves> m_saves;

  GameWindowFixture& app() { return *m_app; }
  QString savePath() const { return QDir(m_folder->path()).filePath(QStringLiteral("run.json")); }

  // A launch of the game: its window, its saves in the test's folder, and
  // the saved run restored. Returns what restoring said.
  std::optional<QString> launch() {
    m_saves.reset();
    m_app.reset();
    m_app = std::make_unique<GameWindowFixture>(GameWindowFixture::SeededRuns{});
    m_saves = std::make_unique<RunSaves>(app().container, m_folder->path());
    const std::optional<QString> notice = m_saves->restore();
    app().settle();
    return notice;
  }

  std::optional<RunRecord> savedRecord() {
    m_saves->flush();
    if (!QFile::exists(savePath())) {
      return std::nullopt;
    }
    const QByteArray text = contentsOf(savePath());
    return readRunRecord(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  }

  QStringList asideFiles() const {
    return QDir(m_folder->path()).entryList({QStringLiteral("run.json.damaged-*")}, QDir::Files);
  }

  // ROLL as a player presses it, and the wait until it can be pressed
  // again: the roll itself lands after the die's lead-in.
  void roll() {
    app().press(QStringLiteral("rollButton"));
    QVERIFY(QTest::qWaitFor([this] {
      app().settle();
      auto* button = app().shown<QPushButton>(QStringLiteral("rollButton"));
      return button != nullptr && button->isEnabled();
    }));
  }

  // The run log's oldest line on screen.
  QString firstLogLine() {
    const auto* log = app().window->findChild<RunLogModel*>();
    return log == nullptr ? QStringLiteral("(no log)") : log->line(log->rowCount() - 1);
  }

  bool continueShown() { return app().shown(QStringLiteral("continueRow")) != nullptr; }

 private slots:
  void init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
  }

  void cleanup() {
    m_saves.reset();
    m_app.reset();
    m_folder.reset();
    testLanguage().use(GameLanguage::japanese);
  }

  void everyActionIsSavedAndTheNextLaunchContinuesExactlyThere() {
    QVERIFY(!launch());
    QVERIFY(!continueShown());
    QVERIFY(app().startRun(0, 0));
    roll();
    roll();
    const std::optional<RunRecord> saved = savedRecord();
    QVERIFY(saved);
    QVERIFY(saved == app().container.record());
    QCOMPARE(saved->actions.size(), std::size_t{2});
    const GameState before = app().state();

    QVERIFY(!launch());
    QVERIFY(continueShown());
    app().press(QStringLiteral("continueRow"));
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "runScreen"}));
    const GameState& after = app().state();
    QVERIFY(linesOf(after) == linesOf(before));
    QVERIFY(after == before);
    QVERIFY(app().shown(QStringLiteral("rollButton")));
  }

  // The save holds the run's actions, not its texts: a run played in
  // English continues in Japanese, and tells its log in Japanese.
  void aRunSavedInOneLanguageContinuesInTheOther() {
    testLanguage().use(GameLanguage::english);
    QVERIFY(!launch());
    QVERIFY(app().startRun(0, 0));
    roll();
    roll();
    const std::optional<RunRecord> saved = savedRecord();
    QVERIFY(saved);
    const GameState before = app().state();
    const QString englishLine = firstLogLine();
    QVERIFY2(englishLine.contains(QStringLiteral("RUN START")), qPrintable(englishLine));

    testLanguage().use(GameLanguage::japanese);
    QVERIFY(!launch());
    app().press(QStringLiteral("continueRow"));
    QVERIFY(app().state() == before);
    QVERIFY(savedRecord() == saved);
    const QString japaneseLine = app().window->findChild<RunLogModel*>()->line(0);
    QCOMPARE(japaneseLine, QStringLiteral("• ") + fromUtf8(linesOf(before).back()));
    QVERIFY(japaneseLine != englishLine);
  }

  void aFinishedRunLeavesNoSave() {
    launch();
    QVERIFY(app().startRun(0, 0));
    QVERIFY(savedRecord());
    app().playUntilLost();
    QVERIFY(app().state().outcome == RunOutcome::lose);
    QVERIFY(!savedRecord());
    QVERIFY(!launch());
    QVERIFY(!continueShown());
  }

  void anAbandonedRunLeavesNoSave() {
    launch();
    QVERIFY(app().startRun(0, 0));
    QVERIFY(savedRecord());
    app().restart();
    QVERIFY(!savedRecord());
  }

  void aDamagedSaveIsMovedAsideWithOneNotice_data() {
    QTest::addColumn<QByteArray>("contents");
    RunRecord good{.preset = 0,
                   .seed = 7,
                   .started = {},
                   .offered = {},
                   .skills = {SkillType::safety},
                   .actions = {Roll{}},
                   .check = {}};
    const QByteArray text = QByteArray::fromStdString(writeRunRecord(good));
    RunRecord tampered = good;
    tampered.actions.push_back(BossHeal{});
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << text.left(text.size() / 2);
    QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n garbage");
    QTest::newRow("newer version") << QByteArray(text).replace("\"version\": 2", "\"version\": 9");
    QTest::newRow("preset out of range")
        << QByteArray(text).replace("\"preset\": 0", "\"preset\": 7");
    QTest::newRow("an action the rules refuse")
        << QByteArray::fromStdString(writeRunRecord(tampered));
    QTest::newRow("larger than any run") << QByteArray(2 << 20, ' ');
  }

  void aDamagedSaveIsMovedAsideWithOneNotice() {
    QFETCH(QByteArray, contents);
    writeFile(savePath(), contents);
    const std::optional<QString> notice = launch();
    QVERIFY(notice);
    QVERIFY(notice->startsWith(
        QStringLiteral("⚠️ 保存されたランを復元できませんでした")));
    QVERIFY(!notice->contains('\n'));
    QVERIFY(!QFile::exists(savePath()));
    const QStringList aside = asideFiles();
    QCOMPARE(aside.size(), 1);
    QVERIFY(notice->contains(aside.first()));
    QCOMPARE(contentsOf(QDir(m_folder->path()).filePath(aside.first())), contents);
    // The game starts as if there were no save, and a new run saves anew.
    QVERIFY(!app().container.hasGame());
    QVERIFY(!continueShown());
    QVERIFY(app().startRun(0, 0));
    QVERIFY(savedRecord());
  }

  // "📝 記録を保存" writes such a record; put in place of the save it is no
  // run to continue, and it is kept, never deleted.
  void anEndedRunsRecordInPlaceOfTheSaveIsMovedAsideWithOneNotice() {
    launch();
    QVERIFY(app().startRun(0, 0));
    app().playUntilLost();
    const QByteArray ended = QByteArray::fromStdString(writeRunRecord(*app().container.record()));
    m_saves->flush();
    writeFile(savePath(), ended);
    const std::optional<QString> notice = launch();
    QVERIFY(notice);
    QVERIFY2(notice->startsWith(
                 QStringLiteral("⚠️ 保存されたランはもう終わっていました")),
             qPrintable(*notice));
    const QStringList aside = asideFiles();
    QCOMPARE(aside.size(), 1);
    QCOMPARE(contentsOf(QDir(m_folder->path()).filePath(aside.first())), ended);
    QVERIFY(!app().container.hasGame());
  }

  void aFolderThatCannotBeWrittenWarnsOnceAndPlayGoesOn() {
    // Below a plain file no folder can be made, whoever runs the test.
    writeFile(QDir(m_folder->path()).filePath(QStringLiteral("file")), "x");
    m_app = std::make_unique<GameWindowFixture>(GameWindowFixture::SeededRuns{});
    m_saves = std::make_unique<RunSaves>(
        app().container, QDir(m_folder->path()).filePath(QStringLiteral("file/saves")));
    QSignalSpy problems(m_saves.get(), &RunSaves::problem);
    QVERIFY(app().startRun(0, 0));
    roll();
    roll();
    m_saves->flush();
    QTRY_COMPARE(problems.size(), 1);
    QTest::qWait(50);
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems.first().first().toString().startsWith(
        QStringLiteral("⚠️ ランを保存できません")));
    QCOMPARE(app().container.record()->actions.size(), std::size_t{2});
  }

  // The run end shows the seed and saves the record where the player says;
  // the record replays the same run.
  void theRunEndSavesTheRunsRecord() {
    launch();
    QVERIFY(app().startRun(0, 0));
    app().playUntilLost();
    const RunRecord record = *app().container.record();
    auto* seed = app().shown<EmojiLabel>(QStringLiteral("runSeed"));
    QVERIFY(seed);
    QCOMPARE(seed->plainText(), QStringLiteral("シード: %1").arg(record.seed));

    const QString chosen = QDir(m_folder->path()).filePath(QStringLiteral("sent.json"));
    const SaveDialogAnswer answer(chosen);
    app().press(QStringLiteral("saveRecordButton"));
    const QByteArray text = contentsOf(chosen);
    QVERIFY(readRunRecord(std::string_view(text.constData(),
                                           static_cast<std::size_t>(text.size()))) == record);
    auto* note = app().shown<EmojiLabel>(QStringLiteral("recordNote"));
    QVERIFY(note);
    QVERIFY(note->plainText().startsWith(QStringLiteral("✅ 記録を保存しました")));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::RunSavesTest)
#include "run_saves_test.moc"
