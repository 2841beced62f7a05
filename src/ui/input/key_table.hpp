#pragma once

#include <QKeyCombination>
#include <QString>
#include <span>
#include <vector>

#include "ui/action_control.hpp"

namespace saikoro {

// The layers a key binding applies on: the open dialog, the run screen (its
// views: the battle, the shop, the rewards …), the other screens (the
// presets, the skill selection, the records …).
enum class KeyLayer { dialog, run, screen };

// One key's meaning on some layers: the control carrying its target is
// pressed, or the keyboard carries out its own command.
struct KeyBinding {
  QKeyCombination keys;
  // The key as the tooltips and the README name it.
  QString keyName;
  std::vector<KeyLayer> layers;
  ControlTarget target;
  // In a shown fight the key belongs to this control even while it is
  // disabled or hidden (during a pause, at a pending death).
  bool fightKey = false;
  // Held, the key acts again at each repeat (moving the ring); every other
  // key acts once however long it is held.
  bool repeats = false;
};

// Every key of the game, the bindings of one key in the order they are
// tried: the first that presses a control or carries out its command wins.
std::span<const KeyBinding> keyTable();

// The bindings of `keys` on `layer`, in the order they are tried.
std::vector<const KeyBinding*> bindingsOf(QKeyCombination keys, KeyLayer layer);

// True for a key of the table on any layer: the keyboard takes it wherever
// the player is, even where it does nothing.
bool isGameKey(QKeyCombination keys);

// The key that presses a control carrying `target` on `layer`; empty when
// none does.
QString keyNameOf(const ControlTarget& target, KeyLayer layer);

}  // namespace saikoro
