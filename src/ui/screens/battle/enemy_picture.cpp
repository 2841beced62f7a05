#include "ui/screens/battle/enemy_picture.hpp"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QtDebug>
#include <algorithm>

#include "core/models.hpp"
#include "ui/assets.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/icon_label.hpp"
#include "ui/widgets/icons.hpp"

namespace saikoro {

namespace {
constexpr int kErrorIconSize = 48;
}

// The views returned point at string literals, so they stay valid after the enemy is gone. A boss
// whose id matches none of the names gets the boss_1 picture.
std::string_view enemySpriteAsset(const EnemyState& enemy) {
  if (!enemy.isBoss) {
    return enemy.isMidBoss ? "assets/images/enemies/boss_2.png"
                           : "assets/images/enemies/enemy_normal.png";
  }
  if (enemy.id.find("boss1") != std::string_view::npos) {
    return "assets/images/enemies/boss_1.png";
  }
  if (enemy.id.find("boss2") != std::string_view::npos) {
    return "assets/images/enemies/boss_2.png";
  }
  if (enemy.id.find("boss3") != std::string_view::npos ||
      enemy.id.find("boss4") != std::string_view::npos) {
    return "assets/images/enemies/boss_3.png";
  }
  return "assets/images/enemies/boss_1.png";
}

EnemyPicture::EnemyPicture(QWidget* parent)
    : QWidget(parent), m_error(new QWidget(this)), m_errorText(new EmojiLabel) {
  setObjectName(QStringLiteral("enemyPicture"));
  setFixedHeight(kHeight);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

  auto* icon = new IconLabel;
  icon->showIcon(icons::error(theme::base(theme::Accent::red)), kErrorIconSize);
  m_errorText->setObjectName(QStringLiteral("enemyPictureError"));
  m_errorText->setAlignment(Qt::AlignCenter);
  m_errorText->setWordWrap(true);
  theme::setFontSize(m_errorText, 12);
  theme::setTextColor(m_errorText, theme::noteTextColor());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* errorLayout = new QVBoxLayout(m_error);
  errorLayout->addStretch();
  errorLayout->addWidget(icon, 0, Qt::AlignHCenter);
  errorLayout->addWidget(m_errorText);
  errorLayout->addStretch();
  layout->addWidget(m_error);
  m_error->hide();
}

void EnemyPicture::showAsset(const QString& assetPath) {
  if (assetPath == m_path) {
    return;
  }
  m_path = assetPath;
  const assets::PictureRead read = assets::readPicture(QStringLiteral(":/") + assetPath);
  m_picture = read.picture;
  m_scaled = QPixmap();
  if (m_picture.isNull()) {
    qWarning().noquote() << QStringLiteral("画像読み込みエラー: ") + assetPath;
    qWarning().noquote() << QStringLiteral("エラー詳細: ") + read.error;
    m_errorText->setEmojiText(tr("画像未読込: ") + assetPath);
  }
  m_error->setVisible(m_picture.isNull());
  update();
}

void EnemyPicture::setAreaHeight(int height) {
  setFixedHeight(std::clamp(height, kMinHeight, kHeight));
}

QString EnemyPicture::errorText() const {
  return m_picture.isNull() && !m_path.isEmpty() ? m_errorText->plainText() : QString();
}

void EnemyPicture::paintEvent(QPaintEvent*) {
  if (m_picture.isNull()) {
    return;
  }
  // Scaled once per size, not at every paint.
  const qreal ratio = devicePixelRatioF();
  // Works in device pixels: an area of 400 by 220 at ratio 2 is 800 by 440, so a square picture
  // becomes 440 by 440 and is drawn 220 wide, starting at x = 90.
  const QSize pixels = m_picture.size().scaled(size() * ratio, Qt::KeepAspectRatio);
  if (m_scaled.size() != pixels) {
    m_scaled = m_picture.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_scaled.setDevicePixelRatio(ratio);
  }
  const QSizeF shown = m_scaled.deviceIndependentSize();
  QPainter p(this);
  p.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), m_scaled);
}

}  // namespace saikoro
