#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

#include "ui/hints/hint_place.hpp"

namespace saikoro {

class ChipPopup;
class GameSettings;

// Tells a new player about each situation once: offered the situations on
// screen, it shows the hint of the first one not yet seen by its control,
// one hint at a time, and keeps it as seen in the settings; nothing while
// the player has turned the hints off. A hint is dismissed by the next tap
// or key anywhere, which still does what it does, so it never holds up
// play.
class HintGuide : public QObject {
  Q_OBJECT

 public:
  explicit HintGuide(GameSettings& settings, QObject* parent = nullptr);

  void offer(const std::vector<HintPlace>& places);

  // The hint's text, in the language shown.
  static QString text(Hint hint);

 private:
  GameSettings& m_settings;
  QPointer<ChipPopup> m_shown;
};

}  // namespace saikoro
