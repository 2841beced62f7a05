#include "ui/widgets/list_tile.hpp"

#include <QBoxLayout>
#include <QLabel>

#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/icon_label.hpp"

namespace saikoro {

namespace {
constexpr int kTrailingIconSize = 24;
}

ListTile::ListTile(const QString& title, const QString& subtitle, QWidget* parent)
    : Card(parent),
      m_title(new EmojiLabel(title)),
      m_subtitle(new EmojiLabel(subtitle)),
      m_trailing(new IconLabel) {
  theme::setFontSize(m_title, 16);
  theme::setFontSize(m_subtitle, 14);
  theme::setTextColor(m_subtitle, theme::dimTextColor());
  m_subtitle->setWordWrap(true);

  auto* texts = new QWidget;
  auto* textLayout = new QVBoxLayout(texts);
  textLayout->setContentsMargins(0, 0, 0, 0);
  textLayout->setSpacing(2);
  textLayout->addWidget(m_title);
  textLayout->addWidget(m_subtitle);
  addWidget(texts, 1);

  m_trailing->hide();
  addWidget(m_trailing, 0, Qt::AlignVCenter);
}

void ListTile::setTrailingIcon(const QIcon& icon, const QString& name) {
  m_trailing->showIcon(icon, kTrailingIconSize);
  m_trailing->setAccessibleName(name);
  m_trailing->show();
}

// Empty until setTrailingIcon has been called.
QString ListTile::trailingIconName() const {
  return m_trailing->accessibleName();
}

}  // namespace saikoro
