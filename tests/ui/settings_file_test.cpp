// The settings as stored: values read back into settings (each one that
// does not fit gives its default), the file they live in, a damaged file
// moved aside with one notice, and a folder that cannot be written.

#include "ui/settings/settings_file.hpp"

#include <QDir>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QSignalSpy>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include "test_files.hpp"
#include "ui/settings/animation_pace.hpp"
#include "ui/settings/game_settings.hpp"
#include "ui/settings/ini_text.hpp"
#include "ui/settings/interface_scale.hpp"
#include "ui/settings/stored_settings.hpp"
#include "ui/widgets/emoji_text.hpp"

// Checks the path from stored values to applied settings, through settingsFrom() alone, through
// readSettingsFile() and through whole GameSettings objects working on a real file. init() gives
// each test its own temporary folder, so tests share no file. The animation speed and the volumes
// belong to the process and not to a settings object, so cleanup() puts them back after each test.
// Table-driven tests pass Settings and AnimationSpeed values as test data, which needs the two
// metatype declarations here.
Q_DECLARE_METATYPE(saikoro::Settings)
Q_DECLARE_METATYPE(saikoro::AnimationSpeed)

namespace saikoro {

namespace {

namespace keys = settingKeys;

// Every setting away from its default.
const Settings kChanged{.musicVolume = 30,
                        .effectsVolume = 0,
                        .muted = true,
                        .speed = AnimationSpeed::instant,
                        .reducedEffects = true,
                        .highContrast = true,
                        .fullscreen = true,
                        .interfaceScale = 150,
                        .language = GameLanguage::english,
                        .seenHints = {Hint::battle, Hint::shop},
                        .hintsOff = true};

QString hintNames(const std::set<Hint>& hints) {
  QStringList names;
  for (const Hint hint : hints) {
    names << fromUtf8(toString(hint));
  }
  return names.join(QLatin1Char(','));
}

QString describe(const Settings& s) {
  const QString window = s.window ? QStringLiteral("%1,%2 %3x%4")
                                        .arg(s.window->x)
                                        .arg(s.window->y)
                                        .arg(s.window->width)
                                        .arg(s.window->height)
                                  : QStringLiteral("none");
  return QStringLiteral(
             "music %1, effects %2, muted %3, speed %4, reduced effects %5, fullscreen %6, "
             "scale %7, language %8, window %9, hints seen %10, hints off %11, high contrast %12")
      .arg(s.musicVolume)
      .arg(s.effectsVolume)
      .arg(s.muted)
      .arg(fromUtf8(toString(s.speed)))
      .arg(s.reducedEffects)
      .arg(s.fullscreen)
      .arg(s.interfaceScale)
      .arg(s.language ? fromUtf8(toString(*s.language)) : QStringLiteral("the system's"))
      .arg(window)
      .arg(hintNames(s.seenHints))
      .arg(s.hintsOff)
      .arg(s.highContrast);
}

}  // namespace

class SettingsFileTest : public QObject {
  Q_OBJECT

 private:
  // Replaced for each test; destroying it deletes the folder with everything in it, files moved
  // aside included.
  std::unique_ptr<QTemporaryDir> m_folder;

  // Gives the same path throughout a test, so a second GameSettings reads what the first one
  // wrote.
  QString settingsPath() const { return m_folder->filePath(QStringLiteral("settings.conf")); }

  QStringList asideFiles() const {
    return QDir(m_folder->path()).entryList({QStringLiteral("settings.conf.damaged-*")});
  }

  // QFAIL returns from this helper only: the test is marked as failed, but its remaining lines
  // still run.
  static void compareSettings(const Settings& actual, const Settings& expected) {
    if (!(actual == expected)) {
      QFAIL(qPrintable(
          QStringLiteral("got %1\nwanted %2").arg(describe(actual), describe(expected))));
    }
  }

 private slots:
  void init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
  }
  void cleanup() { m_folder.reset(); }

  void storedValuesGiveTheAppliedSettings_data() {
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<Settings>("applied");
    const Settings defaults;
    QTest::newRow("missing: the defaults") << QVariantMap() << defaults;
    QTest::newRow("texts, as the file gives them back")
        << QVariantMap{{keys::musicVolume, "30"},      {keys::effectsVolume, "0"},
                       {keys::muted, "true"},          {keys::animationSpeed, "instant"},
                       {keys::reducedEffects, "true"}, {keys::highContrast, "true"},
                       {keys::fullscreen, "true"},     {keys::interfaceScale, "150"},
                       {keys::language, "en"},         {keys::seenHints, "shop battle"},
                       {keys::hintsOff, "true"}}
        << kChanged;
    QTest::newRow("typed values")
        << QVariantMap{{keys::musicVolume, 100},  {keys::effectsVolume, 55},
                       {keys::muted, false},      {keys::animationSpeed, "fast"},
                       {keys::fullscreen, false}, {keys::interfaceScale, 200}}
        << Settings{.effectsVolume = 55, .speed = AnimationSpeed::fast, .interfaceScale = 200};
    QTest::newRow("out of range") << QVariantMap{{keys::musicVolume, "101"},
                                                 {keys::effectsVolume, -1},
                                                 {keys::interfaceScale, "99"}}
                                  << defaults;
    QTest::newRow("out of range above the scale")
        << QVariantMap{{keys::interfaceScale, 201}, {keys::musicVolume, "99999999999"}} << defaults;
    QTest::newRow("wrong types") << QVariantMap{{keys::musicVolume, "loud"},
                                                {keys::effectsVolume, "50.5"},
                                                {keys::muted, "yes"},
                                                {keys::animationSpeed, "turbo"},
                                                {keys::reducedEffects, "on"},
                                                {keys::highContrast, 2},
                                                {keys::fullscreen, 1},
                                                {keys::interfaceScale, QStringList{"150", "200"}},
                                                {keys::language, "fr"}}
                                 << defaults;
    QTest::newRow("a speed that is no text, a flag that is a number text")
        << QVariantMap{{keys::animationSpeed, 2}, {keys::muted, "1"}} << defaults;
    QTest::newRow("the window's place, as texts")
        << QVariantMap{{keys::windowX, "-30"},
                       {keys::windowY, "12"},
                       {keys::windowWidth, "640"},
                       {keys::windowHeight, "480"}}
        << Settings{.window = WindowPlace{-30, 12, 640, 480}};
    QTest::newRow("a window's place needs all four values")
        << QVariantMap{{keys::windowX, 10}, {keys::windowY, 10}, {keys::windowWidth, 640}}
        << defaults;
    QTest::newRow("a window's place out of range") << QVariantMap{{keys::windowX, 10},
                                                                  {keys::windowY, 10},
                                                                  {keys::windowWidth, 0},
                                                                  {keys::windowHeight, "480"}}
                                                   << defaults;
    QTest::newRow("hints seen: unknown names and doubles passed over")
        << QVariantMap{{keys::seenHints, " boss  dragon boss item"}, {keys::hintsOff, "maybe"}}
        << Settings{.seenHints = {Hint::item, Hint::boss}};
    QTest::newRow("hints seen that are no text") << QVariantMap{{keys::seenHints, 3}} << defaults;
    QTest::newRow("each value alone falls back") << QVariantMap{{keys::musicVolume, "40"},
                                                                {keys::effectsVolume, "many"},
                                                                {keys::muted, "true"},
                                                                {keys::interfaceScale, "300"}}
                                                 << Settings{.musicVolume = 40, .muted = true};
  }

  void storedValuesGiveTheAppliedSettings() {
    QFETCH(QVariantMap, stored);
    QFETCH(Settings, applied);
    compareSettings(settingsFrom(stored), applied);
  }

  void pausesAndAnimationsFollowTheSpeed_data() {
    QTest::addColumn<AnimationSpeed>("speed");
    QTest::addColumn<int>("paced");
    // The same 380 ms goes in for each speed: fast halves it to 190, and instant leaves no wait at
    // all.
    QTest::newRow("normal") << AnimationSpeed::normal << 380;
    QTest::newRow("fast: half") << AnimationSpeed::fast << 190;
    QTest::newRow("instant: none") << AnimationSpeed::instant << 0;
  }

  void pausesAndAnimationsFollowTheSpeed() {
    QFETCH(AnimationSpeed, speed);
    QFETCH(int, paced);
    QCOMPARE(AnimationPace{.speed = speed}.ms(380), paced);
  }

  // Qt takes the whole interface's scale from the environment as the game
  // starts; one the player's environment already gives is multiplied.
  void theInterfaceScaleIsLeftForTheApplicationToRead_data() {
    // An empty `given` stands for a variable that is not set, and an empty `factor` for one that
    // must be left as it was.
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QByteArray>("factor");
    QTest::newRow("100%: nothing set") << QByteArray() << 100 << QByteArray();
    QTest::newRow("150%") << QByteArray() << 150 << QByteArray("1.5");
    // The two scales multiply: 1.5 × 200 / 100 = 3, written without a decimal point.
    QTest::newRow("200% of a scale of 1.5") << QByteArray("1.5") << 200 << QByteArray("3");
    // Text that is no number counts as a scale of 1, so 125% gives 1.25.
    QTest::newRow("a given scale that is no number")
        << QByteArray("big") << 125 << QByteArray("1.25");
  }

  void theInterfaceScaleIsLeftForTheApplicationToRead() {
    QFETCH(QByteArray, given);
    QFETCH(int, percent);
    QFETCH(QByteArray, factor);
    // Kept apart from the value, because qgetenv() gives an empty array both for an unset variable
    // and for an empty one.
    const bool wasSet = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    if (given.isEmpty()) {
      qunsetenv("QT_SCALE_FACTOR");
    } else {
      qputenv("QT_SCALE_FACTOR", given);
    }
    useInterfaceScale(percent);
    // The result is read first and the old environment put back before the comparison, since a
    // failed QCOMPARE returns at once and would leave the changed scale behind.
    const QByteArray set = qgetenv("QT_SCALE_FACTOR");
    if (wasSet) {
      qputenv("QT_SCALE_FACTOR", before);
    } else {
      qunsetenv("QT_SCALE_FACTOR");
    }
    QCOMPARE(set, factor.isEmpty() ? given : factor);
  }

  void aChangeIsStoredAndTheNextLaunchRestoresIt() {
    GameSettings first(settingsPath());
    QVERIFY(!first.restore());
    QSignalSpy changes(&first, &GameSettings::changed);
    first.change(kChanged);
    QCOMPARE(changes.size(), 1);
    QVERIFY(first.pace().isInstant());

    GameSettings next(settingsPath());
    QVERIFY(!next.pace().isInstant());
    QVERIFY(!next.restore());
    compareSettings(next.current(), kChanged);
    QVERIFY(next.pace().isInstant());
    QVERIFY(next.pace().reducedEffects);
  }

  void aMissingFileGivesTheDefaultsQuietly() {
    const ReadSettings read = readSettingsFile(settingsPath());
    compareSettings(read.settings, Settings{});
    QVERIFY(!read.problem);
    // Reading alone must not create the file.
    QVERIFY(!QFile::exists(settingsPath()));
  }

  void aValueThatDoesNotFitFallsBackAloneAndTheFileStays() {
    // 250 is out of range and "maybe" is no flag, so both give their defaults while the 40 is
    // kept. Unfit values do not make a file damaged: its bytes stay as they were.
    const QByteArray text =
        "[audio]\nmusicVolume=250\neffectsVolume=40\n[display]\nfullscreen=maybe\n";
    writeFile(settingsPath(), text);
    const ReadSettings read = readSettingsFile(settingsPath());
    compareSettings(read.settings, Settings{.effectsVolume = 40});
    QVERIFY(!read.problem);
    QCOMPARE(contentsOf(settingsPath()), text);
  }

  void aDamagedFileIsMovedAsideWithOneNotice_data() {
    QTest::addColumn<QByteArray>("contents");
    // QByteArrayLiteral keeps the whole literal; a QByteArray made from a plain char pointer would
    // end at the NUL byte.
    QTest::newRow("garbage bytes") << QByteArrayLiteral("\x89PNG\r\n\x1a\n\x00\x01 garbage");
    QTest::newRow("a section never closed") << QByteArray("[audio\nmusicVolume=30\n");
    QTest::newRow("a line that is no setting") << QByteArray("[audio]\nmusicVolume 30\n");
    QTest::newRow("not UTF-8") << QByteArray("[audio]\nmusicVolume=\xff\xfe\n");
    // An octal escape takes at most three digits, so \0000 is a NUL byte followed by the character
    // 0.
    QTest::newRow("a NUL byte") << QByteArrayLiteral("[audio]\nmusicVolume=3\0000\n");
    // Each line is well formed, but 5000 lines of 15 bytes make about 75 KB.
    QTest::newRow("larger than any settings file")
        << QByteArray("[audio]\n").append(QByteArray("musicVolume=30\n").repeated(5000));
  }

  void aDamagedFileIsMovedAsideWithOneNotice() {
    QFETCH(QByteArray, contents);
    writeFile(settingsPath(), contents);
    GameSettings settings(settingsPath());
    const std::optional<QString> notice = settings.restore();
    QVERIFY(notice);
    QVERIFY(notice->startsWith(QStringLiteral("⚠️ 設定ファイルが壊れていた")));
    QVERIFY(!notice->contains('\n'));
    const QStringList aside = asideFiles();
    // The notice must name the file moved aside, and that file must hold the very bytes the player
    // had.
    QCOMPARE(aside.size(), 1);
    QVERIFY(notice->contains(aside.first()));
    QCOMPARE(contentsOf(m_folder->filePath(aside.first())), contents);
    compareSettings(settings.current(), Settings{});

    // The game plays on with the defaults, and a change is stored anew.
    settings.change(kChanged);
    compareSettings(readSettingsFile(settingsPath()).settings, kChanged);
    // Still one: the newly written file is not itself taken for damaged when it is read back.
    QCOMPARE(asideFiles().size(), 1);
  }

  // The game writes its settings file itself; QSettings must read back
  // every value as it was, whatever the key or the text.
  void theWrittenFileReadsBackThroughQSettings_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("a number") << QStringLiteral("audio/musicVolume") << QVariant(42);
    QTest::newRow("a yes") << QStringLiteral("display/fullscreen") << QVariant(true);
    QTest::newRow("a key without a group") << QStringLiteral("plain") << QVariant(7);
    QTest::newRow("a group called General") << QStringLiteral("General/x") << QVariant(1);
    QTest::newRow("a deeper group") << QStringLiteral("a/b/c") << QVariant(QStringLiteral("v"));
    QTest::newRow("a key with spaces and signs")
        << QStringLiteral("g/a key=;%") << QVariant(QStringLiteral("x"));
    QTest::newRow("a Japanese key and text")
        << QStringLiteral("言語/名前") << QVariant(QStringLiteral("日本語 🎲"));
    QTest::newRow("separators") << QStringLiteral("g/t") << QVariant(QStringLiteral("a,b;c=d"));
    QTest::newRow("quotes and backslashes")
        << QStringLiteral("g/t") << QVariant(QStringLiteral("say \"hi\" \\ there"));
    QTest::newRow("spaces at the ends") << QStringLiteral("g/t") << QVariant(QStringLiteral(" x "));
    QTest::newRow("control characters")
        << QStringLiteral("g/t") << QVariant(QStringLiteral("a\tb\nc\x01d"));
    QTest::newRow("a leading at sign") << QStringLiteral("g/t") << QVariant(QStringLiteral("@x"));
    QTest::newRow("bytes") << QStringLiteral("window/geometry")
                           << QVariant(QByteArray("\x00\x01\xff\x7f"
                                                  "0a(b)",
                                                  10));
    QTest::newRow("a list") << QStringLiteral("g/l")
                            << QVariant(QStringList{QStringLiteral("a"), QStringLiteral("b c")});
    QTest::newRow("a rectangle") << QStringLiteral("g/r") << QVariant(QRect(1, -2, 300, 400));
    QTest::newRow("a size") << QStringLiteral("g/s") << QVariant(QSize(640, 480));
  }

  void theWrittenFileReadsBackThroughQSettings() {
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    writeFile(settingsPath(), iniText({{key, value}, {QStringLiteral("z/after"), 1}}));
    const QSettings file(settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.status(), QSettings::NoError);
    QCOMPARE(file.allKeys().size(), 2);
    const QVariant read = file.value(key);
    if (value.typeId() == QMetaType::QStringList) {
      QCOMPARE(read.toStringList(), value.toStringList());
    } else if (value.typeId() == QMetaType::QByteArray || value.typeId() == QMetaType::QRect ||
               value.typeId() == QMetaType::QSize) {
      QCOMPARE(read, value);
    } else {
      QCOMPARE(read.toString(), value.toString());
    }
    QCOMPARE(file.value(QStringLiteral("z/after")).toInt(), 1);
  }

  // A newer game's keys survive a change made by this one.
  void keysTheGameDoesNotKnowAreKept() {
    writeFile(settingsPath(), "[future]\nthing=\"a, b\"\n");
    QVERIFY(!writeSettingsFile(settingsPath(), kChanged));
    const QSettings file(settingsPath(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("future/thing")).toString(), QStringLiteral("a, b"));
    compareSettings(readSettingsFile(settingsPath()).settings, kChanged);
  }

  void aFolderThatCannotBeWrittenIsToldOnceAndTheChangeStillApplies() {
    // Below a plain file no folder can be made, whoever runs the test.
    writeFile(m_folder->filePath(QStringLiteral("file")), "x");
    GameSettings settings(m_folder->filePath(QStringLiteral("file/saikoro/settings.conf")));
    QVERIFY(!settings.restore());
    QSignalSpy problems(&settings, &GameSettings::problem);

    settings.change(Settings{.speed = AnimationSpeed::fast});
    settings.change(Settings{.speed = AnimationSpeed::instant});

    QCOMPARE(problems.size(), 1);
    QVERIFY(problems.first().first().toString().startsWith(
        QStringLiteral("⚠️ 設定を保存できません")));
    QVERIFY(settings.current().speed == AnimationSpeed::instant);
    QVERIFY(settings.pace().isInstant());
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::SettingsFileTest)
#include "settings_file_test.moc"
