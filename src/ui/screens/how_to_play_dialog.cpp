#include "ui/screens/how_to_play_dialog.hpp"

#include <fmt/format.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/balance.hpp"
#include "core/game_data.hpp"
#include "core/initial_state.hpp"
#include "core/queries.hpp"
#include "language/qt_text_language.hpp"
#include "ui/action_control.hpp"
#include "ui/assets.hpp"
#include "ui/screens/battle/dice_panel.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

namespace {

constexpr int kPictureSize = 72;

QString facesOf(const DicePreset& preset) {
  return fromUtf8(fmt::format("{}", fmt::join(preset.faces, ", ")));
}

// Every timed effect by its icon and name, as the battle's chips show them.
QString effectList(const TextLanguage& language) {
  QStringList names;
  for (const EventEffectType effect : allValues<EventEffectType>()) {
    names << fromUtf8(effectIcon(effect)) + ruleText(language, "effect", effectName(effect));
  }
  return names.join(HowToPlayDialog::tr("、"));
}

}  // namespace

// The pages speak of the first die of the preset screen and the run it
// starts, read from the balance the game plays.
std::vector<HowToPlayDialog::Page> HowToPlayDialog::pages(const TextLanguage& language) {
  const Balance& balance = builtInBalance();
  const DicePreset& normal = balance.presets.front();
  const QString normalName = ruleText(language, "preset", normal.name);
  const GameState first = initialState(normal, balance);
  return {
      {tr("🎲 サイコロ"), QStringLiteral(":/assets/images/icon/saikoro_128.png"),
       tr("プリセットごとに面の違うサイコロで戦うよ。「%1」の面は %2。"
          "勝利の報酬でサイコロを強くできる（最大%3面まで進化）。")
           .arg(normalName, facesOf(normal))
           .arg(kMaxDieFaces)},
      {tr("🎯 ROLL と STOP"), QStringLiteral(":/assets/images/backgrounds/battle_bg.png"),
       tr("ROLLで出た目がBANKに貯まる。STOPでBANKをまとめて敵へのダメージに。"
          "敵のHPを0にすれば勝ち！ BANKの下に、いまSTOPしたときのダメージが出ているよ。")},
      {tr("💥 バースト"), QStringLiteral(":/assets/images/icon/saikoro_128.png"),
       tr("1が出るとバースト：BANKは0に戻り、敵のターンになる。"
          "「%1」のサイコロで始めたときは「%2」。BANKの下でいつでも確かめられる。")
           .arg(normalName, bustChanceText(first, normal, language))},
      {tr("👾 敵のターン"), QStringLiteral(":/assets/images/enemies/enemy_normal.png"),
       tr("バーストのあとと、STOPで倒しきれなかったとき、敵が攻撃してくる。"
          "最初の敵「%1」はHP %2・攻撃 %3。次の攻撃のダメージは敵の下に出る。"
          "HPが0になるとラン終了（再振りトークンがあれば復活できる）。")
           .arg(ruleText(language, "enemy", first.enemy.name))
           .arg(first.enemy.maxHp)
           .arg(first.enemy.attack)},
      {tr("🎒 アイテムとスキル"), QStringLiteral(":/assets/images/backgrounds/shop_bg.png"),
       tr("アイテムは%1種類。ショップで買って、戦闘中にターンごとにひとつ使える。"
          "スキルは%2種類あり、同時に%3つまで装備できる（「🔧 スキル管理」）。")
           .arg(allValues<ItemType>().size())
           .arg(skills.size())
           .arg(kSkillSlots)},
      {tr("✨ 効果"), QStringLiteral(":/assets/images/backgrounds/event_bg.png"),
       tr("イベントの選択などで、数ターン続く効果が付く：%1。"
          "戦闘中は効果のチップをタップすると説明が見られる。「📚 図鑑」にはその数字も。")
           .arg(effectList(language))},
      {tr("👑 フロアとボス"), QStringLiteral(":/assets/images/enemies/boss_1.png"),
       tr("全%1フロア。途中に中ボス、ショップ、イベントがある。最後のフロアでは"
          "%2体のボスのどれかが待っている。ボスの前に回復かショップを選べる。")
           .arg(first.maxFloor)
           .arg(balance.bosses.size())},
  };
}

HowToPlayDialog::HowToPlayDialog(const TextLanguage& language, QWidget* host)
    : BattleDialog(tr("📖 遊び方"), Width::full, host), m_language(language) {
  setObjectName(QStringLiteral("howToPlayDialog"));
  build();
}

void HowToPlayDialog::changeEvent(QEvent* event) {
  BattleDialog::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) {
    setTitle(tr("📖 遊び方"));
    closeButton()->setText(BattleDialog::tr("閉じる"));
    build();
  }
}

void HowToPlayDialog::build() {
  m_heading = makeTextLabel(QString(), 17, true);
  m_heading->setObjectName(QStringLiteral("howToPlayHeading"));
  m_picture = new QLabel;
  m_picture->setObjectName(QStringLiteral("howToPlayPicture"));
  m_picture->setAlignment(Qt::AlignCenter);
  m_picture->setFixedSize(kPictureSize, kPictureSize);
  // Every page's text in one stack, which is as tall as the longest: the
  // dialog keeps its size and the steps their place from page to page.
  m_texts = new QStackedWidget;
  for (const Page& page : pages(m_language)) {
    EmojiLabel* text = makeTextLabel(page.text, 14);
    text->setObjectName(QStringLiteral("howToPlayText"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Read as it stands: the label itself holds the emoji as pictures.
    text->setAccessibleName(page.text);
    m_texts->addWidget(text);
  }
  m_count = makeTextLabel(QString(), 13, false, theme::greyTextColor());
  m_count->setObjectName(QStringLiteral("howToPlayPage"));
  m_count->setAlignment(Qt::AlignCenter);
  m_previous = new EmojiButton(tr("◀ 前へ"));
  m_previous->setObjectName(QStringLiteral("howToPlayPrevious"));
  m_next = new EmojiButton(tr("次へ ▶"));
  m_next->setObjectName(QStringLiteral("howToPlayNext"));
  for (EmojiButton* button : {m_previous, m_next}) {
    button->setPadding(14, 8);
    button->setOutline(theme::bright(theme::Accent::cyan), 1);
  }
  bindCommand(m_previous, Command{CommandName::pageBefore});
  bindCommand(m_next, Command{CommandName::pageAfter});
  connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
  connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });

  auto* top = new QHBoxLayout;
  top->setSpacing(12);
  top->addWidget(m_picture);
  top->addWidget(m_heading, 1);
  auto* steps = new QHBoxLayout;
  steps->setSpacing(8);
  steps->addWidget(m_previous);
  steps->addWidget(m_count, 1);
  steps->addWidget(m_next);
  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(10);
  column->addLayout(top);
  column->addWidget(m_texts);
  column->addLayout(steps);
  setContent(content);
  showPage(m_page);
}

void HowToPlayDialog::showPage(int page) {
  const std::vector<Page> all = pages(m_language);
  m_page = std::clamp(page, 0, static_cast<int>(all.size()) - 1);
  const Page& shown = all[static_cast<std::size_t>(m_page)];
  m_heading->setEmojiText(shown.title);
  const QPixmap picture = assets::loadPicture(shown.picture);
  m_picture->setPixmap(picture.isNull()
                           ? picture
                           : picture.scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation));
  m_texts->setCurrentIndex(m_page);
  m_count->setEmojiText(tr("%1 / %2").arg(m_page + 1).arg(all.size()));
  m_previous->setEnabled(m_page > 0);
  m_next->setEnabled(m_page + 1 < static_cast<int>(all.size()));
}

}  // namespace saikoro
