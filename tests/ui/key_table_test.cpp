// The key table on the game's window: on each screen and view every key
// presses the one control that carries its action or command, and nothing
// while that control is hidden or disabled; the README's key list names
// exactly the table's keys.

#include "ui/input/key_table.hpp"

#include <QAbstractButton>
#include <QDialog>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "core/models.hpp"
#include "core/reward_choices.hpp"
#include "game_window_fixture.hpp"
#include "ui/action_control.hpp"

namespace saikoro {

namespace {

QString describe(const ControlTarget& target) {
  if (const auto* action = std::get_if<Action>(&target)) {
    return fromUtf8(toString(*action));
  }
  const Command& command = std::get<Command>(target);
  return QStringLiteral("command %1 (choice %2)")
      .arg(static_cast<int>(command.name))
      .arg(command.choice);
}

}  // namespace

class KeyTableTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GameWindowFixture> m_app;

  GameWindowFixture& app() { return *m_app; }

  // The open dialog, else the top screen.
  QWidget* layer() {
    for (QDialog* dialog : app().window->findChildren<QDialog*>()) {
      if (dialog->isVisible()) {
        return dialog;
      }
    }
    return app().top();
  }

  // The shown controls of the layer that carry `target`.
  QList<QAbstractButton*> carrying(const ControlTarget& target) {
    QList<QAbstractButton*> found;
    for (QAbstractButton* control : layer()->findChildren<QAbstractButton*>()) {
      if (boundTarget(control) == target && control->isVisibleTo(layer())) {
        found << control;
      }
    }
    return found;
  }

  // The targets of the layer's controls that `key` clicked, one entry per
  // click; a clicked control that carries nothing counts as "(nothing)".
  QStringList clickedBy(Qt::Key key) {
    // What each control carries is read before the key: a press may delete
    // the controls it replaces.
    struct Watched {
      QString target;
      std::unique_ptr<QSignalSpy> clicks;
    };
    std::vector<Watched> watched;
    for (QAbstractButton* control : layer()->findChildren<QAbstractButton*>()) {
      const std::optional<ControlTarget> target = boundTarget(control);
      watched.push_back({target ? describe(*target) : QStringLiteral("(nothing)"),
                         std::make_unique<QSignalSpy>(control, &QAbstractButton::clicked)});
    }
    QTest::keyClick(app().window.get(), key);
    QStringList clicked;
    for (const Watched& control : watched) {
      for (int n = 0; n < control.clicks->count(); ++n) {
        clicked << control.target;
      }
    }
    return clicked;
  }

  void startFight(const GameStateChanges& changes) {
    QVERIFY(app().startRun(0, 0));
    app().settle();
    app().publish(changes);
  }

  void goTo(const QString& place) {
    const auto shop = ShopOffers(
        std::vector<ShopOffer>{ShopOffer{ItemType::healPack, std::nullopt, "回復パック", 8},
                               ShopOffer{ItemType::purifier, std::nullopt, "浄化装置", 4}});
    if (place == "presets") {
      return;
    }
    if (place == "presets, a run kept") {
      QVERIFY(app().startRun(0, 0));
      app().press(QStringLiteral("backButton"));
    } else if (place == "how to play") {
      app().press(QStringLiteral("howToPlayRow"));
    } else if (place == "how to play, a page on") {
      app().press(QStringLiteral("howToPlayRow"));
      app().pressKey(Qt::Key_Right);
    } else if (place == "skill selection") {
      app().press(QStringLiteral("presetRow0"));
    } else if (place == "skill selection, a skill chosen") {
      app().press(QStringLiteral("presetRow0"));
      app().press(QStringLiteral("skillCard0"));
    } else if (place == "battle") {
      startFight({.player = PlayerState{20, 40},
                  .battle = BattleFlags{}.copyWith({.accumulatedDamage = 6}),
                  .equippedSkills = SkillList{SkillType::littleExtra},
                  .ownedSkills = SkillList{SkillType::littleExtra}});
    } else if (place == "battle, a death pending") {
      startFight({.player = PlayerState{0, 40}, .pendingDeath = true});
    } else if (place == "dialog") {
      startFight({});
      app().pressKey(Qt::Key_D);
    } else if (place == "shop, an offer selected") {
      startFight({.view = ViewState::shop, .floor = 2, .gold = 20, .shopOffers = shop});
      app().pressKey(Qt::Key_Down);
    } else if (place == "reward") {
      startFight({.view = ViewState::reward,
                  .pendingRewardChoices =
                      RewardChoices{skillChoice(SkillType::calculator), skipRewardChoice}});
    } else if (place == "reward, nothing to choose") {
      startFight({.view = ViewState::reward, .clearPendingRewardChoices = true});
    } else if (place == "event") {
      startFight({.view = ViewState::event, .floor = 3, .eventState = EventState{0, false}});
    } else if (place == "boss preparation") {
      startFight({.view = ViewState::bossPrep, .floor = 6, .player = PlayerState{5, 41}});
    } else if (place == "run end") {
      startFight({.view = ViewState::runEnd, .outcome = RunOutcome::lose});
    } else {
      QFAIL(qPrintable(QStringLiteral("no place %1").arg(place)));
    }
    app().settle();
  }

 private slots:
  // The runs draw from their seeds: what a pressed control sets going draws
  // as it would in the game.
  void init() { m_app = std::make_unique<GameWindowFixture>(GameWindowFixture::SeededRuns{}); }
  void cleanup() { m_app.reset(); }

  void aKeyPressesTheControlCarryingItsTargetOnlyWhileItIsShownAndEnabled_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("key");
    QTest::addColumn<ControlTarget>("target");
    const auto row = [](const QString& place, Qt::Key key, const ControlTarget& target) {
      QTest::addRow("%s: %s", qPrintable(place), qPrintable(QKeySequence(key).toString()))
          << place << static_cast<int>(key) << target;
    };
    const auto command = [](CommandName name, int choice = 0) {
      return ControlTarget{Command{name, choice}};
    };
    for (int i = 0; i < 5; ++i) {
      row("presets", static_cast<Qt::Key>(Qt::Key_1 + i), command(CommandName::choosePreset, i));
    }
    row("presets", Qt::Key_H, command(CommandName::records));
    row("presets", Qt::Key_A, command(CommandName::achievements));
    row("presets", Qt::Key_O, command(CommandName::settings));
    row("presets", Qt::Key_Z, command(CommandName::compendium));
    row("presets", Qt::Key_F1, command(CommandName::howToPlay));
    row("how to play", Qt::Key_Right, command(CommandName::pageAfter));
    row("how to play, a page on", Qt::Key_Left, command(CommandName::pageBefore));
    row("how to play", Qt::Key_Escape, command(CommandName::close));
    row("presets, a run kept", Qt::Key_C, command(CommandName::continueRun));
    row("skill selection", Qt::Key_1, command(CommandName::chooseSkill, 0));
    row("skill selection", Qt::Key_2, command(CommandName::chooseSkill, 1));
    row("skill selection", Qt::Key_Escape, command(CommandName::back));
    row("skill selection, a skill chosen", Qt::Key_Return, command(CommandName::startRun));
    row("battle", Qt::Key_Space, Action{Roll{}});
    row("battle", Qt::Key_Return, Action{Stop{}});
    row("battle", Qt::Key_I, command(CommandName::items));
    row("battle", Qt::Key_S, command(CommandName::skills));
    row("battle", Qt::Key_D, command(CommandName::diceFaces));
    row("battle", Qt::Key_E, Action{ActivateLittleExtra{}});
    row("battle", Qt::Key_O, command(CommandName::settings));
    row("battle, a death pending", Qt::Key_G, Action{AcceptDeath{}});
    row("dialog", Qt::Key_Escape, command(CommandName::close));
    row("shop, an offer selected", Qt::Key_B, Action{Buy{0}});
    row("shop, an offer selected", Qt::Key_R, Action{RerollShop{}});
    row("shop, an offer selected", Qt::Key_L, Action{LeaveShop{}});
    row("reward", Qt::Key_1, Action{SelectReward{0}});
    row("reward", Qt::Key_2, Action{SelectReward{1}});
    row("reward, nothing to choose", Qt::Key_Return, Action{NextFromReward{}});
    row("event", Qt::Key_1, Action{PickEvent{0}});
    row("event", Qt::Key_3, Action{PickEvent{2}});
    row("boss preparation", Qt::Key_1, Action{BossHeal{}});
    row("boss preparation", Qt::Key_2, Action{BossShop{}});
    row("run end", Qt::Key_1, command(CommandName::retry));
    row("run end", Qt::Key_2, command(CommandName::presetSelection));
  }

  void aKeyPressesTheControlCarryingItsTargetOnlyWhileItIsShownAndEnabled() {
    QFETCH(QString, place);
    QFETCH(int, key);
    QFETCH(ControlTarget, target);
    goTo(place);
    const QList<QAbstractButton*> controls = carrying(target);
    QCOMPARE(controls.size(), 1);
    QAbstractButton* control = controls.front();
    QVERIFY(control->isEnabled());

    control->hide();
    QCOMPARE(clickedBy(static_cast<Qt::Key>(key)), QStringList{});
    control->show();
    control->setEnabled(false);
    QCOMPARE(clickedBy(static_cast<Qt::Key>(key)), QStringList{});
    control->setEnabled(true);

    QCOMPARE(clickedBy(static_cast<Qt::Key>(key)), QStringList{describe(target)});
    app().settle();
  }

  // Esc never leaves a run: on the run screen it presses nothing, its back
  // control included, and that control's tooltip names no key.
  void escapeOnTheRunScreenPressesNothing() {
    goTo("battle");
    QCOMPARE(carrying(Command{CommandName::back}).size(), 1);
    QCOMPARE(clickedBy(Qt::Key_Escape), QStringList{});
    QCOMPARE(app().top()->objectName(), QStringLiteral("runScreen"));
    QVERIFY(!carrying(Command{CommandName::back}).front()->toolTip().contains("Esc"));
  }

  // A key of the table with a modifier is no key of the table: Ctrl+R does
  // not reroll.
  void aKeyWithAModifierIsLeftAlone() {
    goTo("shop, an offer selected");
    const int rerolls = app().state().shopRerollCount;
    QTest::keyClick(app().window.get(), Qt::Key_R, Qt::ControlModifier);
    app().settle();
    QCOMPARE(app().state().shopRerollCount, rerolls);
  }

  // The README's key list and the table name the same keys.
  void theReadmeNamesEveryKeyOfTheTable() {
    QFile readme(QStringLiteral(SAIKORO_README));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype from = text.indexOf(QStringLiteral("\n### Keys\n"));
    QVERIFY(from >= 0);
    const qsizetype to = text.indexOf(QStringLiteral("\n### "), from + 1);
    QSet<QString> named;
    const QRegularExpression rowPattern(QStringLiteral("^\\| [^|]+ \\| ([^|]+) \\| [^|]+ \\|$"),
                                        QRegularExpression::MultilineOption);
    for (auto match = rowPattern.globalMatch(text.mid(from, to - from)); match.hasNext();) {
      QString keys = match.next().captured(1);
      if (keys == QStringLiteral("Key") || keys.startsWith(QStringLiteral("---"))) {
        continue;
      }
      keys.remove(QRegularExpression(QStringLiteral("\\(.*\\)")));
      for (const QString& word :
           keys.split(QRegularExpression(QStringLiteral("[ ,/]+")), Qt::SkipEmptyParts)) {
        const QStringList range = word.split(QStringLiteral("–"));
        if (range.size() == 2) {
          for (int n = range[0].toInt(); n <= range[1].toInt(); ++n) {
            named << QString::number(n);
          }
        } else {
          named << word;
        }
      }
    }
    QSet<QString> bound;
    for (const KeyBinding& binding : keyTable()) {
      bound << binding.keyName;
    }
    QCOMPARE(named - bound, QSet<QString>{});
    QCOMPARE(bound - named, QSet<QString>{});
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::KeyTableTest)
#include "key_table_test.moc"
