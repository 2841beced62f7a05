#include "ui/widgets/screen.hpp"

#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/theme.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/screen_stack.hpp"
#include "ui/widgets/title_bar.hpp"

namespace saikoro {

Screen::Screen(const QString& title, QWidget* parent)
    : QWidget(parent), m_titleBar(new TitleBar(title, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_titleBar);
}

ScreenStack& Screen::stack() const {
  auto* stack = qobject_cast<ScreenStack*>(parentWidget());
  Q_ASSERT_X(stack, "Screen::stack", "the screen is not in a stack");
  return *stack;
}

void Screen::setBody(QWidget* body) {
  layout()->addWidget(body);
}

void Screen::addSettingsControl() {
  QToolButton* gear = TitleBar::makeIconButton(icons::gear(), tr("設定"));
  gear->setObjectName(QStringLiteral("settingsButton"));
  connect(gear, &QToolButton::clicked, this, [this] { emit stack().settingsRequested(); });
  m_titleBar->addTrailingControl(gear);
}

// Opaque, so that a screen sliding in covers the one beneath it.
void Screen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), theme::windowColor());
}

}  // namespace saikoro
