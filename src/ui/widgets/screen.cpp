#include "ui/widgets/screen.hpp"

#include <QEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/action_control.hpp"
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
  // Holds once the stack's push() has made itself the parent, so not yet in a screen's
  // constructor.
  Q_ASSERT_X(stack, "Screen::stack", "the screen is not in a stack");
  return *stack;
}

void Screen::setBody(QWidget* body) {
  layout()->addWidget(body);
}

QString Screen::settingsName() const {
  return tr("設定");
}

void Screen::addSettingsControl() {
  m_settings = TitleBar::makeIconButton(icons::gear(), settingsName());
  m_settings->setObjectName(QStringLiteral("settingsButton"));
  bindCommand(m_settings, Command{CommandName::settings});
  connect(m_settings, &QToolButton::clicked, this, [this] { emit stack().settingsRequested(); });
  m_titleBar->addTrailingControl(m_settings);
}

void Screen::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::LanguageChange) {
    return;
  }
  if (m_settings != nullptr) {
    m_settings->setToolTip(settingsName());
  }
  retranslate();
}

// Opaque, so that a screen sliding in covers the one beneath it.
void Screen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), theme::windowColor());
}

}  // namespace saikoro
