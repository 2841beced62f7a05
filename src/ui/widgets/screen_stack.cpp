#include "ui/widgets/screen_stack.hpp"

#include <QEasingCurve>
#include <QVariantAnimation>
#include <utility>

#include "ui/settings/animation_pace.hpp"
#include "ui/widgets/screen.hpp"
#include "ui/widgets/title_bar.hpp"

namespace saikoro {

namespace {
constexpr int kTransitionMs = 260;
}

ScreenStack::ScreenStack(const AnimationPace& pace, QWidget* parent)
    : QWidget(parent), m_pace(pace) {
  setObjectName(QStringLiteral("screenStack"));
}

void ScreenStack::open(Screen* screen) {
  completeTransition();
  Screen* covered = top();
  push(screen);
  if (covered == nullptr) {
    return;
  }
  slide(screen, width(), 0, [covered] { covered->hide(); });
}

void ScreenStack::close() {
  completeTransition();
  if (m_screens.size() < 2) {
    return;
  }
  Screen* leaving = m_screens.takeLast();
  leaving->setEnabled(false);
  Screen* revealed = top();
  revealed->setGeometry(rect());
  revealed->show();
  updateControls();
  revealed->setFocus(Qt::OtherFocusReason);
  slide(leaving, 0, width(), [leaving] {
    leaving->hide();
    leaving->deleteLater();
  });
}

void ScreenStack::closeToFirst() {
  completeTransition();
  while (m_screens.size() > 2) {
    Screen* covered = m_screens.takeAt(1);
    covered->hide();
    covered->deleteLater();
  }
  close();
}

void ScreenStack::replace(Screen* screen) {
  completeTransition();
  Screen* replaced = m_screens.isEmpty() ? nullptr : m_screens.takeLast();
  push(screen);
  if (replaced == nullptr) {
    return;
  }
  replaced->setEnabled(false);
  slide(screen, width(), 0, [replaced] {
    replaced->hide();
    replaced->deleteLater();
  });
}

void ScreenStack::push(Screen* screen) {
  screen->setParent(this);
  screen->setGeometry(rect());
  m_screens.append(screen);
  connect(screen->titleBar(), &TitleBar::backClicked, screen, [this, screen] {
    if (top() == screen) {
      close();
    }
  });
  updateControls();
  screen->raise();
  screen->show();
  // The screen on top holds the keyboard focus, so the focus never stays on
  // a screen that is going, and a screen reader says which screen came.
  screen->setFocus(Qt::OtherFocusReason);
}

void ScreenStack::slide(QWidget* moving, int fromX, int toX, std::function<void()> done) {
  moving->raise();
  const int duration = m_pace.ms(kTransitionMs);
  if (duration == 0) {
    moving->move(toX, 0);
    done();
    return;
  }
  moving->move(fromX, 0);
  auto* animation = new QVariantAnimation(this);
  animation->setDuration(duration);
  animation->setEasingCurve(QEasingCurve::OutCubic);
  animation->setStartValue(fromX);
  animation->setEndValue(toX);
  connect(animation, &QVariantAnimation::valueChanged, moving,
          [moving](const QVariant& x) { moving->move(x.toInt(), 0); });
  connect(animation, &QVariantAnimation::finished, this, std::move(done));
  m_transition = animation;
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// Every move first completes the one under way, so that at most one
// transition runs and every screen ends where the stack says.
void ScreenStack::completeTransition() {
  if (m_transition) {
    m_transition->setCurrentTime(m_transition->duration());
  }
}

// Only the top screen takes taps and keys: a covered screen, still shown
// while the new one slides over it, would act on a stack that has moved on.
// A screen that leaves the stack is disabled for good as it goes.
void ScreenStack::updateControls() {
  for (int i = 0; i < m_screens.size(); ++i) {
    m_screens[i]->titleBar()->setBackVisible(i > 0);
    m_screens[i]->setEnabled(i == m_screens.size() - 1);
  }
}

void ScreenStack::resizeEvent(QResizeEvent*) {
  completeTransition();
  for (Screen* screen : std::as_const(m_screens)) {
    screen->setGeometry(rect());
  }
}

}  // namespace saikoro
