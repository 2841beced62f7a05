#pragma once

#include <QObject>
#include <QPointer>
#include <optional>

#include "core/action.hpp"
#include "ui/action_control.hpp"

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace saikoro {

class BattleView;
class FocusRing;
struct KeyBinding;
class GameSettings;
class ScreenStack;

// Plays the game by keyboard, by the key table (key_table.hpp). A key
// presses the control that carries its action or command on the layer the
// player sees (the open dialog, else the top screen), with a click, the very
// path a tap takes, and only while that control is shown and enabled: a key
// never does what the screen does not offer, and every refusal of a tap (a
// busy ROLL, "購入" without the gold) holds for it too. A held key acts
// once; a fight's key pressed during a paced ROLL or STOP is carried out
// when the pause ends (one key at most). Tab and the arrows move a ring over
// the layer's controls; in a fight Space and Enter stay ROLL and STOP
// wherever the ring is, elsewhere they press the ringed control. M (mute)
// and F11 (fullscreen) change the settings wherever the player is, a dialog
// included. Every bound control's tooltip names its key.
class KeyboardShortcuts : public QObject {
  Q_OBJECT

 public:
  // Serves `window` for as long as it lives (it is the window's child).
  KeyboardShortcuts(ScreenStack& window, GameSettings& settings);
  ~KeyboardShortcuts() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool handleKey(const QKeyEvent& event);
  bool carryOut(QWidget* layer, const KeyBinding& binding);
  std::optional<bool> carryOutOwn(QWidget* layer, CommandName command);
  QWidget* activeLayer() const;

  bool pressFightControl(QWidget* layer, const Action& action);
  void holdUntilPaceEnds(BattleView& view, const Action& action);
  bool pressRinged(QWidget* layer);
  bool pressShown(QWidget* layer, const ControlTarget& target);
  void press(QAbstractButton* control);

  void moveRing(QWidget* layer, int step);
  bool stepOfferSelection(QWidget* layer, int step);
  void buySelectedOffer(QWidget* layer);
  void ring(QWidget* control);

  void nameShortcutInToolTip(QAbstractButton& control);

  ScreenStack& m_window;
  GameSettings& m_settings;
  FocusRing* m_ring;
  // The fight whose pause holds a key back; null when none is held.
  QPointer<BattleView> m_heldFor;
};

}  // namespace saikoro
