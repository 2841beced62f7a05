#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QVariantAnimation;

Q_MOC_INCLUDE("ui/hints/hint_place.hpp")

namespace saikoro {

class Screen;
struct AnimationPace;
struct HintPlace;

// The game's stack of full-window screens. Opening lays a screen over the
// top one, closing removes the top one and reveals the one beneath, and
// replacing lays a screen over the top one and removes that one once the new
// screen is in place. Openings and replacements slide in from the trailing
// edge; closings slide out. The stack's order changes at once; only the
// pictures move during the transition, as long as `pace` says.
// Only the top screen takes input. The stack is the game's window: its
// screens ask it for the settings (settingsRequested) and offer it the
// situations a new player is told about (hintsOffered).
class ScreenStack : public QWidget {
  Q_OBJECT

 public:
  explicit ScreenStack(const AnimationPace& pace, QWidget* parent = nullptr);

  void open(Screen* screen);
  // Closes the top screen; the last screen never closes.
  void close();
  // Closes every screen above the first, which shows again; only the top
  // one slides out.
  void closeToFirst();
  void replace(Screen* screen);

  int count() const { return static_cast<int>(m_screens.size()); }
  Screen* top() const { return m_screens.isEmpty() ? nullptr : m_screens.last(); }
  Screen* at(int index) const { return m_screens.at(index); }

  // Ends a running transition at once, with every screen in its final place.
  void completeTransition();

 signals:
  // A screen's settings control was pressed.
  void settingsRequested();
  // A screen shows these situations, each by its control.
  void hintsOffered(const std::vector<saikoro::HintPlace>& places);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void push(Screen* screen);
  void slide(QWidget* moving, int fromX, int toX, std::function<void()> done);
  void updateControls();

  QList<Screen*> m_screens;
  QPointer<QVariantAnimation> m_transition;
  const AnimationPace& m_pace;
};

}  // namespace saikoro
