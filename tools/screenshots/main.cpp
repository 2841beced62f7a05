// saikoro_screenshots: renders every screen of the game offscreen to PNG
// files, to review the look and to illustrate the README.
// Usage: saikoro_screenshots OUTDIR [--lang ja|en] [--high-contrast] [WIDTHxHEIGHT]
//   (run with QT_QPA_PLATFORM=offscreen; with a size, every picture shows a
//   window of that size, to check how the screens fit it; with
//   --high-contrast, in the high-contrast look)

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "app/audio/audio_manager.hpp"
#include "app/audio/player_service.hpp"
#include "app/record/seeds.hpp"
#include "app/state_container.hpp"
#include "core/challenge.hpp"
#include "core/game_data.hpp"
#include "core/models.hpp"
#include "core/rng.hpp"
#include "language/game_language.hpp"
#include "language/language_switch.hpp"
#include "ui/game_services.hpp"
#include "ui/game_window.hpp"
#include "ui/history/run_history.hpp"
#include "ui/screens/battle/item_screen.hpp"
#include "ui/screens/battle/skill_dialog.hpp"
#include "ui/screens/battle_view.hpp"
#include "ui/screens/how_to_play_dialog.hpp"
#include "ui/screens/seed_dialog.hpp"
#include "ui/screens/settings_dialog.hpp"
#include "ui/settings/game_settings.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/dice_anim.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/screen.hpp"
#include "ui/widgets/screen_stack.hpp"

namespace saikoro {
namespace {

// Pictures need no sound.
class SilentPlayerService final : public PlayerService {
 public:
  PlayerId createPlayer() override { return m_next++; }
  void setReleaseMode(PlayerId, ReleaseMode) override {}
  void setLowLatencyMode(PlayerId) override {}
  void stop(PlayerId) override {}
  void setVolume(PlayerId, double) override {}
  void play(PlayerId, std::string_view) override {}

 private:
  PlayerId m_next = 0;
};

class Photographer {
 public:
  Photographer(ScreenStack& window, QDir folder, std::optional<QSize> fixedSize)
      : m_window(window), m_folder(std::move(folder)), m_fixedSize(fixedSize) {
    if (m_fixedSize) {
      m_window.resize(*m_fixedSize);
    }
  }

  // Lets pending work and the running transition finish, then saves the
  // window as NAME.png.
  bool take(const QString& name) {
    settle();
    const QString path = m_folder.filePath(name + ".png");
    if (!m_window.grab().save(path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
  }

  void settle() {
    QCoreApplication::processEvents();
    m_window.completeTransition();
    QCoreApplication::processEvents();
  }

  // Lets `ms` of animations and timers run.
  void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
  }

  // Lets the die's spin run out, however busy the machine: a turned 6
  // reads as a 9.
  void waitForTheDie() {
    for (int waited = 0; waited < 3000; waited += 20) {
      const QList<DiceAnim*> dice = m_window.findChildren<DiceAnim*>();
      if (std::none_of(dice.begin(), dice.end(), [](DiceAnim* die) { return die->isSpinning(); })) {
        return;
      }
      wait(20);
    }
  }

  // A size asked for on the command line holds for every picture.
  void resize(QSize size) {
    if (!m_fixedSize) {
      m_window.resize(size);
    }
  }

  template <class W>
  W* find() {
    return m_window.findChild<W*>();
  }

  void tap(const QString& control) {
    settle();
    if (auto* button = m_window.top()->findChild<QAbstractButton*>(control)) {
      button->click();
    } else {
      std::fprintf(stderr, "no control %s on the top screen\n", qPrintable(control));
    }
  }

 private:
  ScreenStack& m_window;
  QDir m_folder;
  std::optional<QSize> m_fixedSize;
};

// Plays a run through every view with the rules and the seeded source,
// taking a picture of each, as the README's tour shows them. Each battle is
// first brought to its last blow (a nearly beaten enemy, a bank that beats
// it), so that the pictures show what the game itself writes.
class RunTour {
 public:
  RunTour(GameNotifier& game, Photographer& camera) : m_game(game), m_camera(camera) {}

  bool photograph() {
    setUp({.floor = 3, .gold = 25, .enemy = enemyFromTemplate(midBosses[0])});
    m_game.dispatch(Roll{});
    m_game.dispatch(Roll{});
    m_camera.waitForTheDie();
    bool ok = m_camera.take("run_battle");

    winBattle();
    ok = m_camera.take("run_reward") && ok;
    // The skill management screen closes with the reward view it lies over.
    m_camera.tap("skillManagementButton");
    ok = m_camera.take("dialog_skill_management") && ok;

    setUp({.gold = 41});
    m_game.dispatch(SelectReward{0});
    m_camera.tap("offerCard1");
    ok = m_camera.take("run_shop") && ok;

    m_camera.tap("buyButton0");
    m_camera.tap("leaveShopButton");
    winBattle();
    m_game.dispatch(SelectReward{1});
    ok = m_camera.take("run_event") && ok;

    m_camera.tap("eventChoice1");
    winBattle();
    m_game.dispatch(SelectReward{0});
    ok = m_camera.take("run_boss_prep") && ok;

    m_camera.tap("bossHealCard");
    winBattle();
    return m_camera.take("run_end") && ok;
  }

 private:
  void setUp(const GameStateChanges& changes) {
    m_game.replaceStateForSetup(m_game.state().copyWith(changes));
  }

  // STOP with a bank that beats the enemy, again while a boss evades or
  // shrugs off the blow.
  void winBattle() {
    for (int tries = 0; tries < 20 && m_game.state().view == ViewState::battle; ++tries) {
      const GameState& state = m_game.state();
      setUp({.player = PlayerState{state.player.maxHp, state.player.maxHp},
             .enemy = state.enemy.copyWith(std::min(state.enemy.hp, 4)),
             .battle = state.battle.copyWith({.accumulatedDamage = 24})});
      m_game.dispatch(Stop{});
    }
  }

  GameNotifier& m_game;
  Photographer& m_camera;
};

// The battle view in its main situations and its three dialogs, played from
// the start of a battle with scripted faces. A die's spin and a damage number
// are let run out before each picture.
bool takeBattleScenes(Photographer& camera, GameNotifier& game, ScriptedRng& faces) {
  auto setUp = [&game](const GameStateChanges& changes) {
    game.replaceStateForSetup(game.state().copyWith(changes));
  };
  auto roll = [&](int position) {
    faces.pushInt(position);
    game.dispatch(Roll{});
  };
  const Inventory inventory = game.state().inventory;
  // Tall enough to show the whole column, the log included.
  camera.resize(QSize(520, 1280));
  setUp({.view = ViewState::battle,
         .floor = 2,
         .gold = 18,
         .player = PlayerState{34, 40},
         .enemy = enemyFromTemplate(normalEnemies[1]),
         .battle = BattleFlags::initial(false),
         .inventory = inventory.set(ItemType::healPack, 1)
                          .set(ItemType::rerollToken, 1)
                          .set(ItemType::doubler, 1),
         .log = RunLog(),  // the tour's lines would crowd this battle's log
         .equippedSkills = SkillList{SkillType::littleExtra},
         .ownedSkills = SkillList{SkillType::littleExtra}});
  // An armed doubler: its chip, and a next attack that depends on the move.
  game.dispatch(UseItem{ItemType::doubler});
  roll(2);
  roll(4);
  roll(3);
  camera.waitForTheDie();
  bool ok = camera.take("battle");

  game.dispatch(ShowEffectDescription{EventEffectType::warp});
  setUp(
      {.floor = 6,
       .player = PlayerState{26, 45},
       .enemy = enemyFromTemplate(bosses[3]),
       .battle = game.state().battle.copyWith({.effects = Effects{{EventEffectType::warp, 2},
                                                                  {EventEffectType::blessing, 1},
                                                                  {EventEffectType::foresight, 0}},
                                               .foresightNext = 5}),
       .equippedSkills = SkillList{SkillType::lifeInsurance, SkillType::calculator},
       .ownedSkills =
           SkillList{SkillType::lifeInsurance, SkillType::calculator, SkillType::littleExtra}});
  camera.wait(900);  // the setup's loss of hit points flashes
  ok = camera.take("battle_effects") && ok;

  if (auto* view = camera.find<BattleView>()) {
    view->showSkillInfo();
  }
  ok = camera.take("dialog_skills") && ok;
  if (auto* dialog = camera.find<SkillDialog>()) {
    dialog->reject();
  }

  setUp({.floor = 2,
         .player = PlayerState{4, 40},
         .enemy = enemyFromTemplate(normalEnemies[1]),
         .battle = BattleFlags::initial(false),
         .equippedSkills = SkillList{SkillType::littleExtra},
         .ownedSkills = SkillList{SkillType::littleExtra}});
  roll(5);
  roll(0);
  camera.wait(350);
  ok = camera.take("battle_damage") && ok;
  camera.wait(600);
  ok = camera.take("battle_pending_death") && ok;

  if (auto* view = camera.find<BattleView>()) {
    view->showItemScreen();
  }
  if (auto* dialog = camera.find<ItemScreen>()) {
    dialog->select(ItemType::rerollToken);
  }
  ok = camera.take("dialog_items") && ok;
  if (auto* dialog = camera.find<ItemScreen>()) {
    dialog->reject();
  }

  setUp({.battle = game.state().battle.copyWith(
             {.effects = Effects{{EventEffectType::warp, 1}, {EventEffectType::focus, 2}}}),
         .pendingDeath = false,
         .diceState =
             DiceState{8, DieFaces{1, 2, 3, 4, 5, 6, 7, 8}, Boosts{{1, 1}, {4, 2}}, "normal"}});
  if (auto* view = camera.find<BattleView>()) {
    view->showDiceInfo();
  }
  return camera.take("dialog_dice") && ok;
}

// The game's emoji that Qt would take from a text font without the emoji
// helper, and every effect icon, to check on a picture that all are in colour.
bool saveEmojiSample(const QDir& folder) {
  QString text = QStringLiteral(
      "❤️ ☠️ ⚔️ ⚠️ ▶ ⬆️ 🛡️ ➡️ ℹ️ ✨ ⛔ ✅ ❌ ❓ ➕\n");
  for (EventEffectType effect : allValues<EventEffectType>()) {
    text += fromUtf8(effectIcon(effect)) + ' ' + fromUtf8(effectName(effect)) + "  ";
  }
  EmojiLabel sample(text);
  theme::setFontSize(&sample, 24);
  sample.setContentsMargins(16, 16, 16, 16);
  sample.setAutoFillBackground(true);
  sample.resize(sample.sizeHint());
  const QString path = folder.filePath(QStringLiteral("emoji.png"));
  std::printf("%s\n", qPrintable(path));
  return sample.grab().save(path);
}

// The settings dialog over the preset screen, opened by its gear.
bool takeSettings(Photographer& camera) {
  camera.tap("settingsButton");
  const bool ok = camera.take("dialog_settings");
  if (auto* dialog = camera.find<SettingsDialog>()) {
    dialog->reject();
  }
  return ok;
}

// The seed dialog over the preset screen.
bool takeSeedDialog(Photographer& camera) {
  camera.tap("seedRow");
  const bool ok = camera.take("dialog_seed");
  if (auto* dialog = camera.find<SeedDialog>()) {
    dialog->reject();
  }
  return ok;
}

// "📖 遊び方" over the preset screen, at its page on busts.
bool takeHowToPlay(Photographer& camera) {
  camera.tap("howToPlayRow");
  auto* dialog = camera.find<HowToPlayDialog>();
  if (dialog == nullptr) {
    std::fprintf(stderr, "no dialog to play by\n");
    return false;
  }
  for (int page = 0; page < 2; ++page) {
    dialog->findChild<QAbstractButton*>(QStringLiteral("howToPlayNext"))->click();
  }
  const bool ok = camera.take("dialog_how_to_play");
  dialog->reject();
  return ok;
}

// A made-up history of 24 runs ending now, kept in a scratch folder (never
// the player's): the records, the achievements and the compendium read it, and the tour's
// run ends in it. Null when it cannot be opened.
RunHistory* madeUpHistory(const QTemporaryDir& scratch, ScreenStack& window,
                          GameServices& services) {
  auto* history = new RunHistory(services.container, scratch.path(), &window);
  if (history->open()) {
    std::fprintf(stderr, "cannot open a history in %s\n", qPrintable(scratch.path()));
    delete history;
    return nullptr;
  }
  const std::int64_t now = QDateTime::currentSecsSinceEpoch();
  const QDate today = QDateTime::fromSecsSinceEpoch(now, Qt::UTC).date();
  constexpr int kRuns = 24;
  for (int i = 0; i < kRuns; ++i) {
    const bool won = i % 3 != 1 && i % 5 != 3;
    const bool daily = i == kRuns - 2;
    const std::int64_t started = now - 5400 * static_cast<std::int64_t>(kRuns - i);
    // Some defeats come at the boss.
    const bool atTheBoss = won || i % 4 == 2;
    const int floor = atTheBoss ? 6 : 2 + (i * 7) % 4;
    PastRun run{
        .started = started,
        .ended = started + 900 + 60 * (i % 9),
        .preset = daily ? 0 : (i * 3) % 4,
        .seed = daily ? dailySeed(today.year(), today.month(), today.day())
                      : 1000003U * static_cast<std::uint64_t>(i + 11),
        .skill = skills[static_cast<std::size_t>(i) % skills.size()].type,
        .end = won ? RunEnd::won : (i == 4 ? RunEnd::abandoned : RunEnd::lost),
        .floor = floor,
        .gold = 20 + (i * 13) % 70,
        .enemy = std::string(atTheBoss ? bosses[static_cast<std::size_t>(i) % 4].id
                                       : (floor == 3 ? midBosses[0].id : normalEnemies[1].id)),
        .tally = RunTally{.battles = floor,
                          .boss = atTheBoss ? std::optional<int>(i % 4) : std::nullopt,
                          .rolls = 8 * floor,
                          .busts = 1 + i % 4,
                          .purchases = 1 + i % 3,
                          .itemsUsed = i % 4,
                          .bestStop = 20 + (i * 17) % 50,
                          // Every boss struck at least once.
                          .bossHpLost = atTheBoss ? std::optional<int>(4 + i % 7) : std::nullopt},
        .daily = daily,
        // The last runs try the first challenge level, open on every preset.
        .challengeLevel = daily || i < 18 ? 0 : 1};
    // Each run met an item, an effect and an event besides its foes.
    run.discoveries = discoveriesOfPastRun(run);
    const std::size_t item = compendiumPosition(static_cast<ItemType>(i % 7));
    run.discoveries.met.set(item).set(compendiumPosition(static_cast<EventEffectType>(i % 6)));
    run.discoveries.met.set(eventCompendiumPosition(i % 4));
    run.discoveries.used.set(item);
    history->add(run);
  }
  return history;
}

// A screen the preset screen opens with `control`, then back to the presets.
bool takeOpened(Photographer& camera, ScreenStack& window, const QString& control,
                const QString& name) {
  camera.tap(control);
  const bool ok = camera.take(name);
  window.close();
  // The presets come back from under the closed screen's shade.
  camera.wait(600);
  return ok;
}

// "🔥 挑戦レベル" stepped to level 3, then a preset tapped that has not opened
// it, which says what opens it; then back to level 0.
bool takeChallengeLevels(Photographer& camera) {
  for (int level = 1; level <= 3; ++level) {
    camera.tap("levelRow");
  }
  bool ok = camera.take("preset_level");
  camera.tap("presetRow0");
  ok = camera.take("preset_level_locked") && ok;
  for (int level = 4; level <= kMaxChallengeLevel + 1; ++level) {
    camera.tap("levelRow");
  }
  return ok;
}

int run(const QString& outDir, GameLanguage language, std::optional<QSize> size) {
  QDir folder(outDir);
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir));
    return 1;
  }
  AudioManager audio(std::make_unique<SilentPlayerService>());
  // Runs draw from a fixed seed, except where the battle scenes script a face;
  // the run end shows that seed.
  static constexpr std::uint64_t kSeed = 7;
  ScriptedRng* faces = nullptr;
  StateContainer container([&faces] {
    auto rng = std::make_unique<ScriptedRng>();
    rng->setFallback(std::make_unique<DefaultRng>(kSeed));
    faces = rng.get();
    return rng;
  });
  LanguageSwitch languageSwitch;
  GameServices services{
      .container = container, .language = languageSwitch.shown(), .audio = &audio};
  // The default settings in the language and look asked for, kept in a scratch
  // folder: never the player's.
  const QTemporaryDir settingsFolder;
  GameSettings settings(settingsFolder.filePath(QStringLiteral("settings.conf")), &audio,
                        &languageSwitch);
  Settings inLanguage = settings.current();
  inLanguage.language = language;
  // The first-run hints would cover the screens they explain.
  inLanguage.hintsOff = true;
  // The settings dialog shows the look the pictures are taken in.
  inLanguage.highContrast = theme::look() == theme::Look::highContrast;
  settings.change(inLanguage);
  const std::unique_ptr<ScreenStack> window = createGameWindow(services, settings);
  window->show();
  // The pointer rests off the window, so no control shows a hover look.
  QCursor::setPos(window->mapToGlobal(QPoint(-10, -10)));
  Photographer camera(*window, folder, size);

  bool ok = camera.take("preset");
  ok = takeSettings(camera) && ok;
  ok = takeSeedDialog(camera) && ok;
  ok = takeHowToPlay(camera) && ok;
  const QTemporaryDir historyFolder;
  const std::unique_ptr<RunHistory> history(madeUpHistory(historyFolder, *window, services));
  services.history = history.get();
  ok = history != nullptr && ok;
  ok = takeOpened(camera, *window, "recordsRow", "records") && ok;
  ok = takeOpened(camera, *window, "achievementsRow", "achievements") && ok;
  ok = takeOpened(camera, *window, "compendiumRow", "compendium") && ok;
  ok = takeChallengeLevels(camera) && ok;

  // The same pair on every run of the tool, the active skill first to show
  // its cooldown line (the offer itself is drawn at random).
  const std::vector<SkillType> pair{SkillType::littleExtra, SkillType::calculator};
  while (container.randomSkills() != pair) {
    container.invalidateRandomSkills();
  }
  camera.tap("presetRow0");
  container.setSelectedSkill(SkillType::littleExtra);
  ok = camera.take("skill_selection") && ok;

  container.setSeedForNextRun(kSeed);
  camera.tap("startButton");
  // The run screen comes a frame later; the tour's first rolls must spin
  // its die, which then settles upright before the picture.
  camera.settle();
  GameNotifier& game = container.game();
  ok = RunTour(game, camera).photograph() && ok;
  ok = takeBattleScenes(camera, game, *faces) && ok;
  return (saveEmojiSample(folder) && ok) ? 0 : 1;
}

}  // namespace
}  // namespace saikoro

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const char* const usage =
      "usage: saikoro_screenshots OUTDIR [--lang ja|en] [--high-contrast] [WIDTHxHEIGHT]\n";
  saikoro::theme::Look look = saikoro::theme::Look::standard;
  std::optional<saikoro::GameLanguage> language = saikoro::GameLanguage::japanese;
  std::optional<QSize> size;
  bool understood = argc >= 2;
  for (int i = 2; understood && i < argc; ++i) {
    if (std::string_view(argv[i]) == "--lang" && i + 1 < argc) {
      language = saikoro::enumFromString<saikoro::GameLanguage>(argv[++i]);
      understood = language.has_value();
      continue;
    }
    if (std::string_view(argv[i]) == "--high-contrast") {
      look = saikoro::theme::Look::highContrast;
      continue;
    }
    const QStringList sides = QString::fromLocal8Bit(argv[i]).split('x');
    bool wide = false;
    bool high = false;
    if (sides.size() == 2) {
      size = QSize(sides[0].toInt(&wide), sides[1].toInt(&high));
    }
    understood = wide && high && !size->isEmpty();
  }
  if (!understood) {
    std::fputs(usage, stderr);
    return 2;
  }
  saikoro::theme::applyTo(app, look);
  return saikoro::run(QString::fromLocal8Bit(argv[1]), *language, size);
}
