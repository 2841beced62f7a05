#include "ui/screens/skill_selection_screen.hpp"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/action_control.hpp"
#include "ui/game_services.hpp"
#include "ui/screens/run_screen.hpp"
#include "ui/screens/skill_card.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/screen_stack.hpp"
#include "ui/widgets/scrolling_column.hpp"
#include "ui/widgets/title_bar.hpp"

namespace saikoro {

namespace {

// The strip across the top of the screen, black at 30%.
class HeaderStrip : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), theme::pictureVeil().now());
  }
};

}  // namespace

SkillSelectionScreen::SkillSelectionScreen(GameServices& services, QWidget* parent)
    : Screen(tr("スキル選択（1個選択）"), parent),
      m_services(services),
      m_container(services.container),
      m_status(new EmojiLabel),
      m_startButton(new EmojiButton(tr("ゲーム開始"))),
      m_cards(new ScrollingColumn),
      m_watch(m_container, [this] { redraw(); }) {
  setObjectName(QStringLiteral("skillSelectionScreen"));

  m_status->setObjectName(QStringLiteral("skillStatus"));
  theme::setFontSize(m_status, 18, true);
  m_startButton->setObjectName(QStringLiteral("startButton"));
  bindCommand(m_startButton, Command{CommandName::startRun});
  m_startButton->setLeadingIcon(icons::play(theme::iconColor()), 22);
  m_startButton->setTint(theme::filled(theme::Accent::green));
  m_startButton->setPadding(20, 12);
  theme::setFontSize(m_startButton, 16, true);
  // The strip keeps the button's height while the button is hidden, so the
  // cards below stay in place; its width goes to the status line.
  m_status->setMinimumHeight(m_startButton->sizeHint().height());
  connect(m_startButton, &EmojiButton::clicked, this, [this] {
    if (const auto skill = m_container.selectedSkill()) {
      startGame(*skill);
    }
  });

  auto* strip = new HeaderStrip;
  auto* stripLayout = new QHBoxLayout(strip);
  stripLayout->setContentsMargins(16, 16, 16, 16);
  stripLayout->addWidget(m_status, 1);
  stripLayout->addWidget(m_startButton);

  auto* body = new QWidget;
  auto* bodyLayout = new QVBoxLayout(body);
  bodyLayout->setContentsMargins(0, 0, 0, 0);
  bodyLayout->setSpacing(0);
  bodyLayout->addWidget(strip);
  bodyLayout->addWidget(m_cards, 1);
  setBody(body);
  redraw();
}

void SkillSelectionScreen::toggle(SkillType skill) {
  const bool chosen = m_container.selectedSkill() == skill;
  m_container.setSelectedSkill(chosen ? std::nullopt : std::optional<SkillType>(skill));
}

// The run is created after the next frame, so this screen's last frame is
// drawn before the new run exists. From the press on, back is off: a back
// taken meanwhile would let the run replace the screen beneath. The run
// replaces only this screen, and only while it is the top one.
void SkillSelectionScreen::startGame(SkillType skill) {
  if (m_starting) {
    return;
  }
  m_starting = true;
  titleBar()->setBackEnabled(false);
  m_container.invalidateGame();
  QTimer::singleShot(0, this, [this, skill] {
    if (stack().top() != this) {
      return;
    }
    m_container.game().dispatch(SetInitialSkills{{skill}});
    stack().replace(new RunScreen(m_services));
    m_container.setSelectedSkill(std::nullopt);
    m_container.invalidateRandomSkills();
  });
}

void SkillSelectionScreen::redraw() {
  const std::vector<SkillType> offer = m_container.randomSkills();
  if (offer != m_shownOffer) {
    rebuildCards(offer);
  }
  const std::optional<SkillType> chosen = m_container.selectedSkill();
  for (SkillCard* card : m_cardList) {
    card->setChosen(card->skill() == chosen);
  }
  m_status->setEmojiText(chosen ? tr("スキル選択済み") : tr("スキルを1つ選んでください"));
  m_startButton->setVisible(chosen.has_value());
}

void SkillSelectionScreen::rebuildCards(const std::vector<SkillType>& offer) {
  m_cards->clear();
  m_cardList.clear();
  for (std::size_t i = 0; i < offer.size(); ++i) {
    auto* card = new SkillCard(offer[i], m_services.language);
    card->setObjectName(QStringLiteral("skillCard%1").arg(i));
    bindCommand(card, Command{CommandName::chooseSkill, static_cast<int>(i)});
    connect(card, &SkillCard::clicked, this, [this, skill = offer[i]] { toggle(skill); });
    m_cards->addWidget(card);
    m_cardList.push_back(card);
  }
  m_shownOffer = offer;
}

}  // namespace saikoro
