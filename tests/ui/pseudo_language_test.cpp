// Every screen and dialog of the game in another language. In the
// pseudo-language (each text of the catalogue wrapped in « » and 40% longer)
// at the default window size, 520×900, a shown text with letters but
// without the markers escaped the catalogue; in English at the smallest
// window, 400×600, no Japanese may show. In both, a label whose text does
// not fit its widget would cut or overflow.
//
// The rules' own texts (names, descriptions) reach the catalogue as the
// rules mark them; one the catalogue does not hold yet shows as its source
// and is told apart from a screen's text that escaped.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "core/event_texts.hpp"
#include "core/game_data.hpp"
#include "core/reward_choices.hpp"
#include "game_window_fixture.hpp"
#include "language/game_language.hpp"
#include "language/qt_text_language.hpp"
#include "ui/screens/how_to_play_dialog.hpp"
#include "ui/widgets/emoji_button.hpp"

namespace saikoro {

namespace {

// Texts that are by design the same in every language: the choice of
// language names itself in both and each language in its own.
bool sameInEveryLanguage(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (w->objectName() == QStringLiteral("languageLabel") ||
        w->objectName().startsWith(QStringLiteral("language_"))) {
      return true;
    }
  }
  return false;
}

bool hasLetters(const QString& text) {
  static const QRegularExpression letter(QStringLiteral("\\p{L}"));
  return text.contains(letter);
}

bool marked(const QString& text) {
  return text.contains(QStringLiteral("«")) && text.contains(QStringLiteral("»"));
}

bool japanese(const QString& text) {
  static const QRegularExpression kana(
      QStringLiteral("[\\x{3040}-\\x{30ff}\\x{3400}-\\x{4dbf}\\x{4e00}-\\x{9fff}\\x{ff01}-\\x{ff60}"
                     "\\x{3000}-\\x{303f}]"));
  return text.contains(kana);
}

// The rules' texts that the catalogue in use does not hold yet, longest
// first: each is shown as its source.
QStringList untranslatedRuleTexts() {
  std::vector<std::pair<std::string_view, std::string_view>> texts;
  for (const DicePreset& preset : dicePresets) {
    texts.insert(texts.end(), {{"preset", preset.name}, {"preset", preset.description}});
  }
  for (const auto& enemy : normalEnemies) {
    texts.push_back({"enemy", enemy.name});
  }
  for (const auto& enemy : midBosses) {
    texts.push_back({"enemy", enemy.name});
  }
  for (const auto& enemy : bosses) {
    texts.insert(texts.end(), {{"enemy", enemy.name}, {"boss", enemy.ability.value_or("")}});
  }
  for (const ItemSpecX& item : itemSpecs) {
    texts.insert(texts.end(), {{"item", item.name},
                               {"item", item.category},
                               {"item", item.timing},
                               {"item", item.effect},
                               {"item", item.drawback}});
  }
  for (const Skill& skill : skills) {
    texts.insert(texts.end(), {{"skill", skill.name}, {"skill", skill.description}});
  }
  for (std::size_t i = 0; i < effectNames.size(); ++i) {
    texts.insert(texts.end(), {{"effect", effectNames[i]}, {"effect", effectDescriptions[i]}});
  }
  for (const EventSpec& event : events) {
    texts.insert(texts.end(), {{"event", event.title}, {"event", event.description}});
    for (const EventChoice& choice : event.choices) {
      texts.insert(texts.end(), {{"event", choice.key}, {"event", choice.label}});
    }
  }
  texts.push_back({"reward", skipRewardChoice.label});
  QStringList untranslated;
  for (const auto& [context, source] : texts) {
    if (!source.empty() && shownLanguage().text(context, source) == source) {
      untranslated << fromUtf8(source);
    }
  }
  // A choice's benefit and cost are shown with their amounts written in.
  for (const EventSpec& event : events) {
    for (const EventChoice& choice : event.choices) {
      const EventChoiceTexts shown = eventChoiceTexts(choice);
      if (shownLanguage().text("event", choice.benefit) == choice.benefit) {
        untranslated << fromUtf8(shown.benefit);
      }
      if (shownLanguage().text("event", choice.cost) == choice.cost) {
        untranslated << fromUtf8(shown.cost);
      }
    }
  }
  std::sort(untranslated.begin(), untranslated.end(),
            [](const QString& a, const QString& b) { return a.size() > b.size(); });
  return untranslated;
}

// The text without the rules' texts the catalogue does not hold yet.
QString withoutUntranslatedRuleTexts(QString text, const QStringList& untranslated) {
  for (const QString& source : untranslated) {
    text.remove(source);
  }
  return text;
}

// A label's text fits when it needs no more room than the label has: its
// width unwrapped, its height for its width when wrapped. Labels that their
// owner fits on purpose (a title shortened to its room) ignore their width.
bool fits(const QLabel* label) {
  if (label->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) {
    return true;
  }
  if (label->wordWrap()) {
    return label->heightForWidth(label->width()) <= label->height();
  }
  return label->sizeHint().width() <= label->width() + 1;
}

enum class Shown { pseudo, english };

}  // namespace

class PseudoLanguageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GameWindowFixture> m_app;
  Shown m_shown = Shown::pseudo;
  QStringList m_untranslated;

  GameWindowFixture& app() { return *m_app; }

  // A shown text that is not in the language shown, or null.
  std::optional<QString> notShown(const QString& text) const {
    const QString rest = withoutUntranslatedRuleTexts(text, m_untranslated);
    if (m_shown == Shown::pseudo) {
      return hasLetters(rest) && !marked(rest)
                 ? std::optional(QStringLiteral("without the catalogue"))
                 : std::nullopt;
    }
    return japanese(rest) ? std::optional(QStringLiteral("in Japanese")) : std::nullopt;
  }

  // Every shown text of the window and its open dialogs that is not in the
  // language shown or does not fit, one line each, named by where it is.
  QStringList faults(const QString& where) {
    app().settle();
    QStringList found;
    for (QWidget* widget : QApplication::allWidgets()) {
      if (!widget->isVisible() || sameInEveryLanguage(widget)) {
        continue;
      }
      QString text;
      if (auto* emoji = qobject_cast<EmojiLabel*>(widget)) {
        text = emoji->plainText();
      } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
      } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        text = button->text();
      }
      if (!hasLetters(text)) {
        continue;
      }
      const QString name = widget->objectName().isEmpty()
                               ? QString::fromLatin1(widget->metaObject()->className())
                               : widget->objectName();
      if (const std::optional<QString> why = notShown(text)) {
        found << QStringLiteral("%1: %2 shows %3 %4").arg(where, name, text, *why);
      }
      if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && !fits(label)) {
        found << QStringLiteral("%1: %2 cannot hold %3 (%4×%5, needs %6×%7)")
                     .arg(where, name, text)
                     .arg(label->width())
                     .arg(label->height())
                     .arg(label->sizeHint().width())
                     .arg(label->heightForWidth(label->width()));
      }
    }
    return found;
  }

  void expectSound(const QString& where) {
    const QStringList found = faults(where);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
  }

  // Opens a dialog by its control on the top screen, checks it, closes it.
  void checkDialog(const QString& control) {
    app().press(control);
    expectSound(control);
    for (QWidget* widget : QApplication::allWidgets()) {
      if (auto* dialog = qobject_cast<QDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
        dialog->reject();
      }
    }
    app().settle();
  }

  // Opens "📖 遊び方" and checks each of its pages, then closes it.
  void checkHowToPlay() {
    app().press(QStringLiteral("howToPlayRow"));
    auto* dialog = app().window->findChild<HowToPlayDialog*>();
    QVERIFY(dialog != nullptr);
    const auto pages = static_cast<int>(HowToPlayDialog::pages().size());
    for (int page = 0; page < pages; ++page) {
      QCOMPARE(dialog->page(), page);
      expectSound(QStringLiteral("howToPlayDialog page %1").arg(page + 1));
      if (page + 1 < pages) {
        GameWindowFixture::tap(
            dialog->findChild<QAbstractButton*>(QStringLiteral("howToPlayNext")));
      }
    }
    dialog->reject();
    app().settle();
  }

  void show(const GameStateChanges& changes, const QString& view) {
    app().publish(changes);
    QVERIFY2(app().shown(view) != nullptr, qPrintable(view));
    expectSound(view);
  }

  void visitEveryScreen(Shown shown, QSize size) {
    m_shown = shown;
    m_untranslated = untranslatedRuleTexts();
    m_app = std::make_unique<GameWindowFixture>();
    app().window->resize(size);

    expectSound(QStringLiteral("presetScreen"));
    checkDialog(QStringLiteral("settingsButton"));
    checkDialog(QStringLiteral("seedRow"));
    app().press(QStringLiteral("recordsRow"));
    expectSound(QStringLiteral("recordsScreen"));
    app().stack().close();
    app().press(QStringLiteral("achievementsRow"));
    expectSound(QStringLiteral("achievementsScreen"));
    app().stack().close();
    app().press(QStringLiteral("compendiumRow"));
    expectSound(QStringLiteral("compendiumScreen"));
    app().stack().close();
    checkHowToPlay();
    app().press(QStringLiteral("presetRow0"));
    expectSound(QStringLiteral("skillSelectionScreen"));
    app().stack().close();

    QVERIFY(app().startRun(0, 0));
    expectSound(QStringLiteral("battle"));
    for (const QString& control : {QStringLiteral("itemButton"), QStringLiteral("diceInfoButton"),
                                   QStringLiteral("skillRow"), QStringLiteral("restartButton")}) {
      checkDialog(control);
    }

    const SkillList owned{SkillType::lifeInsurance};
    show({.view = ViewState::reward,
          .floor = 2,
          .equippedSkills = owned,
          .ownedSkills = owned,
          .pendingRewardChoices =
              RewardChoices{skillChoice(SkillType::calculator), skipRewardChoice}},
         QStringLiteral("rewardView"));
    checkDialog(QStringLiteral("skillManagementButton"));
    show({.view = ViewState::shop,
          .floor = 2,
          .gold = 50,
          .shopOffers = ShopOffers(
              std::vector<ShopOffer>{ShopOffer{ItemType::healPack, std::nullopt, "回復パック", 8},
                                     ShopOffer{std::nullopt, SkillType::safety, "ご安全に", 20}})},
         QStringLiteral("shopView"));
    show({.view = ViewState::event, .floor = 3, .eventState = EventState{0, false}},
         QStringLiteral("eventView"));
    show({.view = ViewState::bossPrep, .floor = 6}, QStringLiteral("bossPrepView"));
    show({.view = ViewState::runEnd}, QStringLiteral("runEndView"));
  }

 private slots:
  void cleanup() {
    m_app.reset();
    useLanguage(GameLanguage::japanese);
  }

  void inThePseudoLanguageAtTheDefaultSize() {
    QVERIFY(useCatalogue(QStringLiteral(SAIKORO_PSEUDO_CATALOGUE)));
    visitEveryScreen(Shown::pseudo, QSize(520, 900));
  }

  void inEnglishAtTheSmallestSize() {
    useLanguage(GameLanguage::english);
    visitEveryScreen(Shown::english, QSize(400, 600));
  }
};

}  // namespace saikoro

QTEST_MAIN(saikoro::PseudoLanguageTest)
#include "pseudo_language_test.moc"
