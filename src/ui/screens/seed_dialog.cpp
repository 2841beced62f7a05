#include "ui/screens/seed_dialog.hpp"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/record/run_record.hpp"
#include "app/record/seeds.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

SeedDialog::SeedDialog(const QString& daily, QWidget* host)
    : BattleDialog(tr("🎲 シードで遊ぶ"), Width::full, host),
      m_input(new QLineEdit),
      m_error(makeTextLabel(QString(), 13, false, theme::bright(theme::Accent::red))) {
  setObjectName(QStringLiteral("seedDialog"));
  closeButton()->setText(tr("キャンセル"));
  m_input->setObjectName(QStringLiteral("seedInput"));
  m_input->setPlaceholderText(tr("例: 20261215"));
  m_input->setMaxLength(32);
  theme::setFontSize(m_input, 16);
  m_error->setObjectName(QStringLiteral("seedError"));
  m_error->hide();

  auto* confirm = new EmojiButton(tr("このシードで遊ぶ"));
  confirm->setObjectName(QStringLiteral("seedConfirmButton"));
  confirm->setTint(theme::filled(theme::Accent::blue));
  confirm->setPadding(20, 12);
  confirm->setWordWrap(true);
  m_confirm = confirm;
  connect(confirm, &QPushButton::clicked, this, &SeedDialog::confirm);
  connect(m_input, &QLineEdit::returnPressed, this, &SeedDialog::confirm);

  auto* dailyButton = new EmojiButton(daily);
  dailyButton->setObjectName(QStringLiteral("dailyButton"));
  dailyButton->setTint(theme::filled(theme::Accent::purple));
  dailyButton->setPadding(20, 12);
  // The daily run's date and seed make a long label: in a narrow window it
  // wraps rather than pushing the dialog past the window's edge.
  dailyButton->setWordWrap(true);
  m_daily = dailyButton;
  connect(dailyButton, &QPushButton::clicked, this,
          [this] { acceptAfter([this] { emit dailyChosen(); }); });

  auto* content = new QWidget;
  auto* column = new QVBoxLayout(content);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  column->addWidget(
      makeTextLabel(tr("同じシードなら同じランになります（敵・出目・ショップの品揃え）。"), 14));
  column->addWidget(m_input);
  column->addWidget(m_error);
  column->addWidget(confirm);
  column->addSpacing(8);
  column->addWidget(
      makeTextLabel(tr("デイリーラン：日付で決まるシード（UTC）。今日は全員が同じランです。"), 14));
  column->addWidget(dailyButton);
  setContent(content);
}

void SeedDialog::confirm() {
  const std::optional<std::uint64_t> seed = parseSeed(m_input->text().toStdString());
  if (!seed) {
    m_error->setEmojiText(
        tr("⚠️ シードは0〜%1の整数で入力してください").arg(kMaxSeed));
    m_error->show();
    return;
  }
  acceptAfter([this, seed = *seed] { emit chosen(seed); });
}

}  // namespace saikoro
