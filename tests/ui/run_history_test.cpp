// The run history as a player meets it: every ended run leaves one row
// (abandoned ones too), the records screen shows the figures of its rows or
// a friendly word when there are none, an older history is migrated with
// every row, and a history that is damaged or cannot be used is told once
// while play goes on.

#include "ui/history/run_history.hpp"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/history/compendium_record.hpp"
#include "app/record/seeds.hpp"
#include "game_window_fixture.hpp"
#include "past_run_text.hpp"
#include "test_files.hpp"
#include "ui/widgets/floor_chart.hpp"
#include "ui/widgets/list_tile.hpp"

namespace saikoro {

// How QCOMPARE shows an entry's counts.
char* toString(const EntryCounts& counts) {
  return qstrdup(QStringLiteral("met %1, used %2, won %3")
                     .arg(counts.met)
                     .arg(counts.used)
                     .arg(counts.won)
                     .toUtf8()
                     .constData());
}

namespace {

// A database made by other hands than the game's: `statements` run in order
// on a connection of its own. The connection stays open (holding any lock
// the statements took) until the returned closer runs.
class ForeignDatabase {
 public:
  // Runs the statements one by one on a named connection, so the program's default connection is
  // left alone. The list may end with an open transaction such as BEGIN EXCLUSIVE: nothing here
  // commits it, and its lock lasts as long as this object.
  ForeignDatabase(const QString& path, const QStringList& statements) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
    db.setDatabaseName(path);
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    QSqlQuery query(db);
    for (const QString& statement : statements) {
      QVERIFY2(query.exec(statement), qPrintable(statement + ": " + query.lastError().text()));
    }
  }
  // The order matters: the connection is closed first, which also ends a transaction left open,
  // and then its name is given up. Passing false fetches the connection without opening it again,
  // and that temporary handle is gone before removeDatabase, which warns about a connection still
  // in use.
  ~ForeignDatabase() {
    QSqlDatabase::database(kName, false).close();
    QSqlDatabase::removeDatabase(kName);
  }
  // The destructor closes by name, so a copy going out of scope would close the connection under
  // the object it was copied from.
  ForeignDatabase(const ForeignDatabase&) = delete;
  ForeignDatabase& operator=(const ForeignDatabase&) = delete;

 private:
  // Shared by all instances, so no two may be alive at once: addDatabase with a name already in
  // use replaces the earlier connection.
  static inline const QString kName = QStringLiteral("foreign");
};

// The first layout of the history, as the game wrote it before the daily
// flag.
const QString kFirstLayout = QStringLiteral(
    "CREATE TABLE runs (id INTEGER PRIMARY KEY, started INTEGER NOT NULL, ended INTEGER NOT NULL, "
    "preset INTEGER NOT NULL, seed INTEGER NOT NULL, skill TEXT, outcome TEXT NOT NULL, "
    "floor INTEGER NOT NULL, gold INTEGER NOT NULL, enemy TEXT NOT NULL, boss TEXT, "
    "battles INTEGER NOT NULL, rolls INTEGER NOT NULL, busts INTEGER NOT NULL, "
    "duration INTEGER NOT NULL)");

// A row of the first layout, ended a minute after `started`, with 40 gold,
// 5 battles, 30 rolls and 2 busts. Texts are SQL literals.
QString firstLayoutRow(std::int64_t started, int preset, const QString& seed, const char* skill,
                       const char* outcome, int floor, const char* enemy, const char* boss) {
  // The template puts quotes round outcome and enemy, so they are passed bare ("won"), while skill
  // and boss must bring their own ("'safety'") so that NULL can be passed too. An arg call with
  // several texts fills the lowest placeholders left: after the three numbers, seed, skill and
  // outcome land in %4, %5 and %6.
  return QStringLiteral(
             "INSERT INTO runs (started, ended, preset, seed, skill, outcome, floor, gold, enemy, "
             "boss, battles, rolls, busts, duration) VALUES (%1, %2, %3, %4, %5, '%6', %7, 40, "
             "'%8', %9, 5, 30, 2, 60)")
      .arg(started)
      .arg(started + 60)
      .arg(preset)
      .arg(seed, QString::fromUtf8(skill), QString::fromUtf8(outcome))
      .arg(floor)
      .arg(QString::fromUtf8(enemy), QString::fromUtf8(boss));
}

}  // namespace

class RunHistoryTest : public QObject {
  Q_OBJECT

 private:
  // Made anew for each test and each data row; it has to outlive m_app, whose history keeps its
  // database here.
  std::unique_ptr<QTemporaryDir> m_folder;
  std::unique_ptr<GameWindowFixture> m_app;
  // Created with the window as its parent, so it goes when m_app is reset. The pointer is good
  // from one launch until the next reset of m_app, not after it.
  RunHistory* m_history = nullptr;

  GameWindowFixture& app() { return *m_app; }
  QString folder() const { return m_folder->path(); }
  QString databasePath() const {
    return QDir(folder()).filePath(QStringLiteral("history.sqlite3"));
  }

  // A launch of the game with its history in `where` (by default the
  // test's folder), as main makes it. Returns what opening said.
  std::optional<QString> launch(const QString& where = {}) {
    m_app.reset();
    m_app = std::make_unique<GameWindowFixture>(GameWindowFixture::SeededRuns{});
    m_history =
        new RunHistory(app().container, where.isEmpty() ? folder() : where, app().window.get());
    app().services.history = m_history;
    const std::optional<Notice> notice = m_history->open();
    app().settle();
    return notice ? std::optional(notice->text) : std::nullopt;
  }

  // The part after "damaged-" varies, so files are found by pattern; the tests check how many
  // there are and take the full name from this list.
  QStringList asideFiles() const {
    return QDir(folder()).entryList({QStringLiteral("history.sqlite3.damaged-*")}, QDir::Files);
  }

  // The button becoming usable again is the sign that the roll has landed. Events are settled on
  // each poll, and a button that is not on show counts as not ready yet.
  void roll() {
    app().press(QStringLiteral("rollButton"));
    QVERIFY(QTest::qWaitFor([this] {
      app().settle();
      auto* button = app().shown<QPushButton>(QStringLiteral("rollButton"));
      return button != nullptr && button->isEnabled();
    }));
  }

  // A run begun on the test preset, one roll in, then restarted: the play
  // a broken history must not stand in the way of.
  void playARunAndAbandonIt() {
    // Preset 4 is the one the tests look for in the stored row. The single recorded action proves
    // that the roll reached the game before the run is given up.
    QVERIFY(app().startRun(4, 0));
    roll();
    QCOMPARE(app().container.record()->actions.size(), std::size_t{1});
    app().restart();
    QCOMPARE(app().screens(), (QStringList{"presetScreen"}));
  }

  // A missing label gives a text naming it, such as "(no lastRun0)", so the comparison fails with
  // a readable message instead of following a null pointer.
  QString text(const QString& name) {
    auto* label = app().shown<EmojiLabel>(name);
    return label == nullptr ? QStringLiteral("(no %1)").arg(name) : label->plainText();
  }

 private slots:
  // Qt Test calls this before every test function and every data row, so a file moved aside by one
  // row is never counted in another.
  void init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
  }

  // The game goes first, so that its database is closed before the folder is deleted.
  void cleanup() {
    m_app.reset();
    m_folder.reset();
  }

  void aRunAbandonedFromTheRestartLeavesOneRow() {
    QCOMPARE(launch(), std::nullopt);
    QVERIFY(m_history->isOn());
    // Taken before the run begins, as a lower bound. Times are whole seconds, so the run may start
    // and end within the same one, hence >= below.
    const std::int64_t started = QDateTime::currentSecsSinceEpoch();
    QVERIFY(app().startRun(4, 0));
    roll();
    // Read while the run is still in progress, to be compared with the stored row after the
    // restart.
    const std::uint64_t seed = app().container.record()->seed;
    app().restart();
    app().container.invalidateGame();  // nothing more to abandon

    const std::vector<PastRun> runs = m_history->runs();
    QCOMPARE(runs.size(), std::size_t{1});
    QCOMPARE(endName(runs[0].end), QStringLiteral("abandoned"));
    QCOMPARE(runs[0].preset, 4);
    QCOMPARE(runs[0].seed, seed);
    QVERIFY(runs[0].skill.has_value());
    QCOMPARE(runs[0].floor, 1);
    QCOMPARE(runs[0].enemy, std::string("n1"));
    // The battle still being fought counts: a run given up on floor 1 after a single roll has one
    // battle, and no boss met.
    QVERIFY(runs[0].tally == (RunTally{.battles = 1, .boss = {}, .rolls = 1, .busts = 0}));
    QVERIFY(runs[0].started >= started);
    QVERIFY(runs[0].ended >= runs[0].started);
    QVERIFY(!runs[0].daily);
  }

  // What a run bought, used, dealt and lost comes back as it went in; a
  // run that never met the boss lost nothing to it.
  void aRowKeepsEveryCountOfTheRun() {
    launch();
    PastRun boss{.started = 100,
                 .ended = 200,
                 .preset = 2,
                 .seed = 9,
                 .skill = SkillType::calculator,
                 .end = RunEnd::won,
                 .floor = 6,
                 .gold = 31,
                 .enemy = "boss4",
                 .tally = {.battles = 10,
                           .boss = 3,
                           .rolls = 44,
                           .busts = 3,
                           .purchases = 4,
                           .itemsUsed = 2,
                           .bestStop = 108,
                           .bossHpLost = 12},
                 .daily = false,
                 .challengeLevel = 3};
    PastRun early = boss;
    early.ended = 300;
    early.end = RunEnd::lost;
    early.tally = {.battles = 2, .boss = {}, .rolls = 5, .busts = 2, .bestStop = 9};
    m_history->add(boss);
    m_history->add(early);
    const std::vector<PastRun> runs = m_history->runs();
    QCOMPARE(runs.size(), std::size_t{2});
    QCOMPARE(describe(runs[0]), describe(boss));
    QCOMPARE(describe(runs[1]), describe(early));
  }

  void aNewRunChosenOverOneInProgressLeavesOneRow() {
    launch();
    QVERIFY(app().startRun(4, 0));
    roll();
    // Going back leaves the run in progress, which is why choosing another preset asks for
    // confirmation first.
    app().press(QStringLiteral("backButton"));
    app().press(QStringLiteral("presetRow0"));
    ConfirmDialog* confirm = app().confirmation();
    QVERIFY(confirm != nullptr);
    GameWindowFixture::tap(confirm->confirmButton());
    app().settle();
    const std::vector<PastRun> runs = m_history->runs();
    QCOMPARE(runs.size(), std::size_t{1});
    QCOMPARE(endName(runs[0].end), QStringLiteral("abandoned"));
    // The row belongs to the run that was given up (preset 4), not to the new one on preset 0,
    // which has not ended and so has no row.
    QCOMPARE(runs[0].preset, 4);
  }

  // The records screen of a history of known rows, opened by its key.
  void theRecordsScreenShowsTheFiguresOfItsRows() {
    launch();
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    const QDate today = QDateTime::fromSecsSinceEpoch(now, Qt::UTC).date();
    int minute = 0;
    // Figures follow from the arguments to keep the expected texts easy to work out: floor 5 gives
    // 50 gold. The counter is raised while `started` is computed, before the seed uses it, so the
    // first row starts at now - 10 with seed 1001 and the eighth at now - 3 with seed 1008.
    const auto add = [&](int preset, RunEnd end, int floor, const char* enemy,
                         std::optional<int> boss = std::nullopt, bool daily = false) {
      // A second apart, the last a few seconds ago: all of them today.
      const std::int64_t started = now - 10 + minute++;
      m_history->add(PastRun{
          .started = started,
          .ended = started + 1,
          .preset = preset,
          .seed = daily ? dailySeed(today.year(), today.month(), today.day()) : 1000U + minute,
          .skill = SkillType::safety,
          .end = end,
          .floor = floor,
          .gold = 10 * floor,
          .enemy = enemy,
          .tally = RunTally{.battles = floor, .boss = boss, .rolls = 3 * floor, .busts = 1},
          .daily = daily});
    };
    // Preset 0 gets won, won, lost, lost, won: 3 of 5 is 60%, the best streak is 2 and the current
    // one 1. Preset 2 gets no win in 3, its abandoned run counted among them. Boss 0 is met twice
    // and beaten once, boss 1 met and beaten twice. Enemy m1 ends two runs, boss1 and m2 one each,
    // so m1 is the most common defeat.
    add(0, RunEnd::won, 6, "boss2", 1);
    add(0, RunEnd::won, 6, "boss1", 0);
    add(0, RunEnd::lost, 3, "m1");
    add(2, RunEnd::lost, 6, "boss1", 0);
    add(2, RunEnd::abandoned, 2, "n2");
    add(0, RunEnd::lost, 5, "m2", std::nullopt, true);
    add(0, RunEnd::won, 6, "boss2", 1);
    add(2, RunEnd::lost, 3, "m1");

    app().pressKey(Qt::Key_H);
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "recordsScreen"}));
    QCOMPARE(text(QStringLiteral("presetRecord0")),
             QStringLiteral("ノーマル：5戦 3勝（勝率 60%）・ 最高 FLOOR 6 ・ 連勝 1（最高 2）"));
    QCOMPARE(text(QStringLiteral("presetRecord2")),
             QStringLiteral("攻撃型：3戦 0勝（勝率 0%）・ 最高 FLOOR 6 ・ 連勝 0（最高 0）"));
    // No row was added for preset 1, and a preset without runs gets no line at all.
    QVERIFY(!app().shown(QStringLiteral("presetRecord1")));
    QCOMPARE(text(QStringLiteral("bossRecord0")), QStringLiteral("防御型：遭遇 2回 ・ 撃破 1回"));
    QCOMPARE(text(QStringLiteral("bossRecord1")), QStringLiteral("回避型：遭遇 2回 ・ 撃破 2回"));
    QCOMPARE(text(QStringLiteral("commonDefeat")), QStringLiteral("中ボス（2回）"));
    // The day's best comes from the sixth row, the one flagged daily. The wins on floor 6 of the
    // same day must not take its place.
    QCOMPARE(text(QStringLiteral("todaysDaily")),
             QStringLiteral("今日（%1）のベスト：☠️ 敗北 ・ FLOOR 5 ・ 50G")
                 .arg(today.toString(Qt::ISODate)));
    // The list runs from the newest: entry 0 is the eighth row, with seed 1008, and entry 2 is the
    // sixth, the daily one with its calendar mark. Eight rows fill entries 0 to 7, so entry 8 must
    // be absent.
    QVERIFY(
        text(QStringLiteral("lastRun0"))
            .contains(QStringLiteral(
                "攻撃型 ・ ご安全に ・ ☠️ 敗北 ・ FLOOR 3 ・ シード 1008")));
    QVERIFY(text(QStringLiteral("lastRun2")).startsWith(QStringLiteral("📅 ")));
    QVERIFY(app().shown(QStringLiteral("lastRun7")));
    QVERIFY(!app().shown(QStringLiteral("lastRun8")));
    auto* chart = app().shown<FloorChart>(QStringLiteral("floorChart"));
    QVERIFY(chart != nullptr);
    QCOMPARE(chart->bars().size(), std::size_t{8});
    // The chart runs the other way, oldest first: its front is the first win on floor 6 and its
    // back the last loss.
    QCOMPARE(chart->bars().front().floor, 6);
    QCOMPARE(endName(chart->bars().back().end), QStringLiteral("lost"));
    QVERIFY(!app().shown(QStringLiteral("recordsEmpty")));
    QVERIFY(!app().shown(QStringLiteral("historyOff")));

    app().pressKey(Qt::Key_Escape);
    QCOMPARE(app().screens(), (QStringList{"presetScreen"}));
  }

  // Each goal with how far the history's runs have come; the seeded run
  // counts as any other.
  void theAchievementsScreenShowsEachGoalWithItsProgress() {
    launch();
    m_history->add(PastRun{.started = 100,
                           .ended = 200,
                           .preset = 0,
                           .seed = 424242,
                           .skill = SkillType::safety,
                           .end = RunEnd::won,
                           .floor = 6,
                           .gold = 30,
                           .enemy = "boss1",
                           .tally = {.battles = 10,
                                     .boss = 0,
                                     .rolls = 40,
                                     .busts = 1,
                                     .purchases = 1,
                                     .itemsUsed = 0,
                                     .bestStop = 70,
                                     .bossHpLost = 5},
                           .daily = false});
    app().pressKey(Qt::Key_A);
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "achievementsScreen"}));
    QCOMPARE(text(QStringLiteral("achievementsCount")),
             QStringLiteral("達成 2/%1").arg(achievementGoals().size()));
    QVERIFY(app().shown(QStringLiteral("seededRunsCount")));
    QVERIFY(!app().shown(QStringLiteral("achievementsOff")));
    const auto goal = [this](const char* id) {
      QWidget* panel = app().shown(QStringLiteral("achievement_%1").arg(QLatin1String(id)));
      return panel != nullptr ? panel->accessibleName() : QStringLiteral("(no %1)").arg(id);
    };
    QCOMPARE(goal("firstWin"), QStringLiteral("🏆 はじめての勝利：ランを1回クリアする（✅ 達成）"));
    QCOMPARE(goal("stop100"),
             QStringLiteral("💥 百の一撃：1回のSTOPで100ダメージを与える（進み具合：70/100）"));
    QCOMPARE(goal("noPurchaseWin"),
             QStringLiteral("👛 買い物なし：ショップで何も買わずにランをクリアする（未達成）"));
    QCOMPARE(goal("everyPreset"),
             QStringLiteral("🎲 全プリセット制覇：5つのプリセットすべてでランをクリアする（"
                            "進み具合：1/5）"));
    app().pressKey(Qt::Key_Escape);
    QCOMPARE(app().screens(), (QStringList{"presetScreen"}));
  }

  void anEmptyHistoryShowsAFriendlyWord() {
    launch();
    app().press(QStringLiteral("recordsRow"));
    QCOMPARE(app().screens(), (QStringList{"presetScreen", "recordsScreen"}));
    // Having no rows and being unable to record are told apart: this history works, so the notice
    // that it is off must stay hidden.
    QVERIFY(app().shown(QStringLiteral("recordsEmpty")));
    QVERIFY(!app().shown(QStringLiteral("presetRecords")));
    QVERIFY(!app().shown(QStringLiteral("historyOff")));
  }

  // The level is kept with the run; the records count each level apart,
  // and a level not yet opened on a preset is refused with what opens it.
  void aRunsChallengeLevelIsKeptCountedApartAndOpensTheNext() {
    launch();
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    const auto add = [&](RunEnd end, int level, std::int64_t started) {
      m_history->add(PastRun{.started = started,
                             .ended = started + 1,
                             .preset = 0,
                             .seed = 5,
                             .skill = SkillType::safety,
                             .end = end,
                             .floor = 6,
                             .gold = 0,
                             .enemy = "boss1",
                             .tally = RunTally{.battles = 6, .boss = 0, .rolls = 9, .busts = 1},
                             .daily = false,
                             .challengeLevel = level});
    };
    add(RunEnd::lost, 0, now - 20);
    add(RunEnd::won, 0, now - 10);
    add(RunEnd::won, 1, now - 5);
    QCOMPARE(m_history->runs().back().challengeLevel, 1);

    // Levels 0 to 2 are open on the normal preset; level 3 is not.
    for (int i = 0; i < 3; ++i) {
      app().press(QStringLiteral("levelRow"));
    }
    app().press(QStringLiteral("presetRow0"));
    QCOMPARE(app().screens(), (QStringList{"presetScreen"}));
    auto* levelRow = app().shown<ListTile>(QStringLiteral("levelRow"));
    QVERIFY(levelRow != nullptr);
    QVERIFY(levelRow->subtitleLabel()->plainText().contains(
        QStringLiteral("挑戦レベル3は未解放：レベル2で勝利すると解放")));
    QCOMPARE(app().container.selectedChallengeLevel(), 0);

    app().pressKey(Qt::Key_H);
    QCOMPARE(text(QStringLiteral("presetRecord0")),
             QStringLiteral("ノーマル：2戦 1勝（勝率 50%）・ 最高 FLOOR 6 ・ 連勝 1（最高 1）"));
    QCOMPARE(text(QStringLiteral("presetRecord0Level1")),
             QStringLiteral(
                 "ノーマル 🔥挑戦レベル1：1戦 1勝（勝率 100%）・ 最高 FLOOR 6 ・ 連勝 1（最高 1）"));
  }

  void aHistoryOfTheFirstLayoutIsMigratedWithEveryRow() {
    const QDate day(2026, 12, 15);
    const std::int64_t noon = QDateTime(day, QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
    const QString daily = QString::number(dailySeed(2026, 12, 15));
    {
      const ForeignDatabase old(
          databasePath(),
          {kFirstLayout, firstLayoutRow(noon, 0, daily, "'safety'", "won", 6, "boss3", "'boss3'"),
           firstLayoutRow(noon + 100, 0, QStringLiteral("77"), "NULL", "lost", 2, "n2", "NULL"),
           firstLayoutRow(noon + 200, 3, daily, "'lifeInsurance'", "abandoned", 4, "n4", "NULL"),
           QStringLiteral("PRAGMA user_version = 1")});
    }
    QCOMPARE(launch(), std::nullopt);
    const std::vector<PastRun> runs = m_history->runs();
    QCOMPARE(runs.size(), std::size_t{3});
    QCOMPARE(describe(runs[0]),
             describe(PastRun{.started = noon,
                              .ended = noon + 60,
                              .preset = 0,
                              .seed = dailySeed(2026, 12, 15),
                              .skill = SkillType::safety,
                              .end = RunEnd::won,
                              .floor = 6,
                              .gold = 40,
                              .enemy = "boss3",
                              .tally = {.battles = 5, .boss = 2, .rolls = 30, .busts = 2},
                              .daily = true,
                              .fullTally = false}));
    QCOMPARE(runs[1].seed, std::uint64_t{77});
    QVERIFY(!runs[1].skill);
    QCOMPARE(endName(runs[1].end), QStringLiteral("lost"));
    QVERIFY(!runs[1].daily);
    QCOMPARE(endName(runs[2].end), QStringLiteral("abandoned"));
    QVERIFY(!runs[2].daily);  // the daily seed on another preset
    // The compendium gains what the old rows tell: the starting skill, the
    // enemies of the floors passed, the last enemy and the boss.
    const auto counts = [this](const char* key) {
      return m_history->compendium().of(compendiumPosition(key).value());
    };
    QCOMPARE(counts("enemy.n1"), (EntryCounts{3, 0, 3}));
    QCOMPARE(counts("enemy.n2"), (EntryCounts{3, 0, 2}));
    QCOMPARE(counts("enemy.n4"), (EntryCounts{2, 0, 1}));
    QCOMPARE(counts("enemy.boss3"), (EntryCounts{1, 0, 1}));
    QCOMPARE(counts("enemy.boss1"), (EntryCounts{}));
    QCOMPARE(counts("skill.safety"), (EntryCounts{1, 1, 1}));
    QCOMPARE(counts("skill.lifeInsurance"), (EntryCounts{1, 1, 0}));
    QCOMPARE(m_history->compendium().metEntries(), 8);
    m_app.reset();

    // The migrated history is of the current layout and keeps new rows,
    // and the compendium counts what each new run met.
    QCOMPARE(launch(), std::nullopt);
    playARunAndAbandonIt();
    QCOMPARE(m_history->runs().size(), std::size_t{4});
    QCOMPARE(counts("enemy.n1"), (EntryCounts{4, 0, 3}));
  }

  void aDamagedHistoryIsMovedAsideWithOneNotice_data() {
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QByteArray>("contents");
    // Computed rather than random, so a failure can be repeated: the bytes begin 0, 138, 25 and
    // come round again after 251.
    QByteArray garbage;
    for (int i = 0; i < 8192; ++i) {
      garbage.append(static_cast<char>((i * 7919) % 251));
    }
    QTest::newRow("garbage bytes") << QStringList{} << garbage;
    QTest::newRow("a text file") << QStringList{} << QByteArray("run 1: won\nrun 2: lost\n");
    // The length is given because the header text ends in a zero byte, which a plain C string
    // would lose. With 84 filler bytes the file is 100 bytes long, exactly an SQLite file header
    // with no page content behind it.
    QTest::newRow("a database header and nothing else")
        << QStringList{} << QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\x01');
    // A sound SQLite file, but with no runs table. Its version number was never set and so is 0,
    // which must not be enough to pass it off as a new, empty history.
    QTest::newRow("another program's database")
        << QStringList{QStringLiteral("CREATE TABLE songs (title TEXT)")} << QByteArray();
    // The version number alone does not decide: the runs table lacks the expected columns, so the
    // file is moved aside. A version of 99, in a later test, is instead left where it is and the
    // history turned off.
    QTest::newRow("a layout the game does not know")
        << QStringList{QStringLiteral("CREATE TABLE runs (when_played TEXT)"),
                       QStringLiteral("PRAGMA user_version = 2")}
        << QByteArray();
  }

  void aDamagedHistoryIsMovedAsideWithOneNotice() {
    QFETCH(QStringList, layout);
    QFETCH(QByteArray, contents);
    // An empty layout means the row supplies raw bytes; otherwise SQLite builds the file. The
    // connection closes with its block, so the bytes read next are the finished file.
    if (layout.isEmpty()) {
      writeFile(databasePath(), contents);
    } else {
      const ForeignDatabase other(databasePath(), layout);
    }
    const QByteArray before = contentsOf(databasePath());

    const std::optional<QString> notice = launch();
    QVERIFY(notice);
    const QStringList aside = asideFiles();
    QCOMPARE(aside.size(), 1);
    QCOMPARE(
        *notice,
        QStringLiteral(
            "⚠️ 戦績の記録を読めなかったため %1 に退避し、新しく記録を始めます")
            .arg(aside.first()));
    // Moving aside must keep the player's data: the file under its new name is byte for byte the
    // old one.
    QCOMPARE(contentsOf(QDir(folder()).filePath(aside.first())), before);

    QVERIFY(m_history->isOn());
    playARunAndAbandonIt();
    // Exactly one row shows that the replacement history can be written and took nothing over from
    // the damaged file.
    QCOMPARE(m_history->runs().size(), std::size_t{1});
  }

  // A history cut short on disk: half of a database of many runs.
  void aTruncatedHistoryIsMovedAsideWithOneNotice() {
    launch();
    // Fields left unset keep their defaults. What matters is the number of rows, enough to spread
    // the table over many pages.
    for (int i = 0; i < 400; ++i) {
      PastRun run;
      run.started = 1000 + i;
      run.ended = run.started + 30;
      run.enemy = "n1";
      m_history->add(run);
    }
    m_app.reset();  // closes the history: every row is in the file
    const QByteArray whole = contentsOf(databasePath());
    // Makes sure the cut does real harm: half of more than 16384 bytes keeps the header, which
    // still promises pages that are no longer there.
    QVERIFY(whole.size() > 16384);
    writeFile(databasePath(), whole.left(whole.size() / 2));

    const std::optional<QString> notice = launch();
    QVERIFY(notice && notice->contains(QStringLiteral("退避")));
    QCOMPARE(asideFiles().size(), 1);
    QVERIFY(m_history->isOn());
    // Rows from the surviving half are not salvaged; the new history starts empty.
    QVERIFY(m_history->runs().empty());
  }

  void aHistoryThatCannotBeUsedTurnsOffWithOneNotice_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder that cannot be made") << QStringLiteral("folder");
    QTest::newRow("locked by another program") << QStringLiteral("locked");
    QTest::newRow("made by a newer game") << QStringLiteral("newer");
    QTest::newRow("a read-only file") << QStringLiteral("readOnly");
  }

  void aHistoryThatCannotBeUsedTurnsOffWithOneNotice() {
    QFETCH(QString, kind);
    QString where = folder();
    std::unique_ptr<ForeignDatabase> holder;
    if (kind == QStringLiteral("folder")) {
      // Below a plain file no folder can be made, whoever runs the test.
      writeFile(QDir(folder()).filePath(QStringLiteral("file")), "x");
      where = QDir(folder()).filePath(QStringLiteral("file/history"));
    } else if (kind == QStringLiteral("locked")) {
      holder = std::make_unique<ForeignDatabase>(
          databasePath(), QStringList{kFirstLayout, QStringLiteral("PRAGMA user_version = 1"),
                                      QStringLiteral("BEGIN EXCLUSIVE")});
    } else if (kind == QStringLiteral("newer")) {
      const ForeignDatabase newer(databasePath(), {QStringLiteral("CREATE TABLE runs (x)"),
                                                   QStringLiteral("PRAGMA user_version = 99")});
    } else {
      if (geteuid() == 0) {
        QSKIP("file permissions do not bind the superuser");
      }
      launch();
      m_app.reset();
      QVERIFY(QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::ReadGroup));
    }
    const QByteArray before = contentsOf(databasePath());

    const std::optional<QString> notice = launch(where);
    QVERIFY(notice);
    QVERIFY2(notice->startsWith(QStringLiteral("⚠️ 戦績を記録できません（")) &&
                 notice->endsWith(QStringLiteral("）。記録なしで続けます")),
             qPrintable(*notice));
    QVERIFY(!m_history->isOn());
    QVERIFY(asideFiles().isEmpty());
    QCOMPARE(contentsOf(databasePath()), before);

    QSignalSpy problems(m_history, &RunHistory::problem);
    playARunAndAbandonIt();
    QCOMPARE(problems.size(), 0);
    app().press(QStringLiteral("recordsRow"));
    QVERIFY(app().shown(QStringLiteral("historyOff")));
    QVERIFY(!app().shown(QStringLiteral("recordsEmpty")));
  }

  // Off is not empty: what the history holds is still shown, read only.
  void aHistoryThatIsOffStillShowsTheRunsItCanRead() {
    QCOMPARE(launch(), std::nullopt);
    playARunAndAbandonIt();
    m_app.reset();
    { const ForeignDatabase newer(databasePath(), {QStringLiteral("PRAGMA user_version = 99")}); }
    const QByteArray before = contentsOf(databasePath());
    QVERIFY(launch());
    QVERIFY(!m_history->isOn());
    QCOMPARE(m_history->runs().size(), std::size_t{1});
    app().press(QStringLiteral("recordsRow"));
    QVERIFY(app().shown(QStringLiteral("historyOff")));
    QVERIFY(app().shown(QStringLiteral("presetRecords")));
    QVERIFY(!app().shown(QStringLiteral("recordsEmpty")));
    app().pressKey(Qt::Key_Escape);
    app().press(QStringLiteral("achievementsRow"));
    QVERIFY(app().shown(QStringLiteral("achievementsOff")));
    QVERIFY(app().shown(QStringLiteral("achievement_firstWin")));
    QCOMPARE(contentsOf(databasePath()), before);
  }

  void aWriteThatFailsTurnsTheHistoryOffWithOneNotice() {
    QCOMPARE(launch(), std::nullopt);
    QSignalSpy problems(m_history, &RunHistory::problem);
    {
      // Another program takes the database and keeps it.
      const ForeignDatabase other(databasePath(), {QStringLiteral("BEGIN IMMEDIATE")});
      playARunAndAbandonIt();
      // The first ended run fails to be stored and turns the history off; the second must pass
      // without another notice.
      playARunAndAbandonIt();
    }
    QCOMPARE(problems.size(), 1);
    QVERIFY(problems.first().first().toString().startsWith(
        QStringLiteral("⚠️ 戦績を記録できません（")));
    QVERIFY(!m_history->isOn());
    // The lock is released by now, yet the history stays off for the rest of this launch and
    // remains silent.
    playARunAndAbandonIt();
    QCOMPARE(problems.size(), 1);
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::RunHistoryTest)
#include "run_history_test.moc"
