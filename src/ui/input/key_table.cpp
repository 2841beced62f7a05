#include "ui/input/key_table.hpp"

#include <algorithm>

namespace saikoro {

namespace {

const std::vector<KeyLayer> kAnywhere = {KeyLayer::dialog, KeyLayer::run, KeyLayer::screen};
const std::vector<KeyLayer> kRun = {KeyLayer::run};
const std::vector<KeyLayer> kScreens = {KeyLayer::screen};
const std::vector<KeyLayer> kDialogs = {KeyLayer::dialog};

KeyBinding command(Qt::Key key, const QString& name, const std::vector<KeyLayer>& layers,
                   CommandName command) {
  return {QKeyCombination(key), name, layers, Command{command}};
}

// Tab and the arrows move the ring, and held they go on moving it; in a
// shop the arrows step through the offers instead, and in a dialog of pages
// ← and → turn them.
void addRingKeys(std::vector<KeyBinding>& keys) {
  keys.push_back({QKeyCombination(Qt::Key_Left), QStringLiteral("←"), kDialogs,
                  Command{CommandName::pageBefore}, false, true});
  keys.push_back({QKeyCombination(Qt::Key_Right), QStringLiteral("→"), kDialogs,
                  Command{CommandName::pageAfter}, false, true});
  keys.push_back({QKeyCombination(Qt::Key_Tab), QStringLiteral("Tab"), kAnywhere,
                  Command{CommandName::ringNext}, false, true});
  keys.push_back({QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab), QStringLiteral("Shift+Tab"),
                  kAnywhere, Command{CommandName::ringPrevious}, false, true});
  const struct {
    Qt::Key key;
    const char* name;
    CommandName offer;
    CommandName ring;
  } arrows[] = {
      {Qt::Key_Up, "↑", CommandName::offerBefore, CommandName::ringPrevious},
      {Qt::Key_Left, "←", CommandName::offerBefore, CommandName::ringPrevious},
      {Qt::Key_Down, "↓", CommandName::offerAfter, CommandName::ringNext},
      {Qt::Key_Right, "→", CommandName::offerAfter, CommandName::ringNext},
  };
  for (const auto& arrow : arrows) {
    const QString name = QString::fromUtf8(arrow.name);
    keys.push_back({QKeyCombination(arrow.key), name, kRun, Command{arrow.offer}, false, true});
    keys.push_back({QKeyCombination(arrow.key), name, kAnywhere, Command{arrow.ring}, false, true});
  }
}

// The numbered choices of a screen, counted from 1 as they stand on it: the
// presets, the starting skills, the rewards, the event's choices, the boss
// preparation's two options and the run end's two ways on.
void addNumberKeys(std::vector<KeyBinding>& keys) {
  for (int number = 1; number <= 5; ++number) {
    const QKeyCombination key(static_cast<Qt::Key>(Qt::Key_0 + number));
    const QString name = QString::number(number);
    const int choice = number - 1;
    keys.push_back({key, name, kScreens, Command{CommandName::choosePreset, choice}});
    keys.push_back({key, name, kScreens, Command{CommandName::chooseSkill, choice}});
    keys.push_back({key, name, kRun, Action{SelectReward{choice}}});
    keys.push_back({key, name, kRun, Action{PickEvent{choice}}});
    if (number == 1) {
      keys.push_back({key, name, kRun, Action{BossHeal{}}});
      keys.push_back({key, name, kRun, Command{CommandName::retry}});
    } else if (number == 2) {
      keys.push_back({key, name, kRun, Action{BossShop{}}});
      keys.push_back({key, name, kRun, Command{CommandName::presetSelection}});
    }
  }
}

std::vector<KeyBinding> makeTable() {
  const QString space = QStringLiteral("Space");
  const QString enter = QStringLiteral("Enter");
  const QString esc = QStringLiteral("Esc");
  std::vector<KeyBinding> keys;
  addRingKeys(keys);
  // A fight's two keys are ROLL and STOP wherever the ring is; elsewhere
  // they press the ringed control, and Enter with nothing ringed takes the
  // screen's one way on.
  keys.push_back({QKeyCombination(Qt::Key_Space), space, kRun, Action{Roll{}}, true});
  keys.push_back(command(Qt::Key_Space, space, kAnywhere, CommandName::pressRinged));
  keys.push_back({QKeyCombination(Qt::Key_Return), enter, kRun, Action{Stop{}}, true});
  keys.push_back(command(Qt::Key_Return, enter, kAnywhere, CommandName::pressRinged));
  keys.push_back(command(Qt::Key_Return, enter, kScreens, CommandName::startRun));
  keys.push_back({QKeyCombination(Qt::Key_Return), enter, kRun, Action{NextFromReward{}}});

  keys.push_back(command(Qt::Key_M, QStringLiteral("M"), kAnywhere, CommandName::mute));
  keys.push_back(command(Qt::Key_F11, QStringLiteral("F11"), kAnywhere, CommandName::fullscreen));

  keys.push_back(command(Qt::Key_I, QStringLiteral("I"), kRun, CommandName::items));
  keys.push_back(command(Qt::Key_S, QStringLiteral("S"), kRun, CommandName::skills));
  keys.push_back(command(Qt::Key_D, QStringLiteral("D"), kRun, CommandName::diceFaces));
  keys.push_back(
      {QKeyCombination(Qt::Key_E), QStringLiteral("E"), kRun, Action{ActivateLittleExtra{}}});
  keys.push_back({QKeyCombination(Qt::Key_G), QStringLiteral("G"), kRun, Action{AcceptDeath{}}});

  keys.push_back(command(Qt::Key_B, QStringLiteral("B"), kRun, CommandName::buySelectedOffer));
  keys.push_back({QKeyCombination(Qt::Key_R), QStringLiteral("R"), kRun, Action{RerollShop{}}});
  keys.push_back({QKeyCombination(Qt::Key_L), QStringLiteral("L"), kRun, Action{LeaveShop{}}});

  keys.push_back(command(Qt::Key_O, QStringLiteral("O"), {KeyLayer::run, KeyLayer::screen},
                         CommandName::settings));
  keys.push_back(command(Qt::Key_C, QStringLiteral("C"), kScreens, CommandName::continueRun));
  keys.push_back(command(Qt::Key_H, QStringLiteral("H"), kScreens, CommandName::records));
  keys.push_back(command(Qt::Key_A, QStringLiteral("A"), kScreens, CommandName::achievements));
  keys.push_back(command(Qt::Key_Z, QStringLiteral("Z"), kScreens, CommandName::compendium));
  keys.push_back(command(Qt::Key_F1, QStringLiteral("F1"), kScreens, CommandName::howToPlay));

  // Esc is the key players press over and over to get out of a dialog: on
  // the run screen it never goes back, so a press too many never leaves the
  // run.
  keys.push_back(command(Qt::Key_Escape, esc, kDialogs, CommandName::close));
  keys.push_back(command(Qt::Key_Escape, esc, kScreens, CommandName::back));

  addNumberKeys(keys);
  return keys;
}

bool appliesOn(const KeyBinding& binding, KeyLayer layer) {
  return std::find(binding.layers.begin(), binding.layers.end(), layer) != binding.layers.end();
}

}  // namespace

std::span<const KeyBinding> keyTable() {
  static const std::vector<KeyBinding> table = makeTable();
  return table;
}

std::vector<const KeyBinding*> bindingsOf(QKeyCombination keys, KeyLayer layer) {
  std::vector<const KeyBinding*> found;
  for (const KeyBinding& binding : keyTable()) {
    if (binding.keys == keys && appliesOn(binding, layer)) {
      found.push_back(&binding);
    }
  }
  return found;
}

bool isGameKey(QKeyCombination keys) {
  const auto table = keyTable();
  return std::any_of(table.begin(), table.end(),
                     [keys](const KeyBinding& binding) { return binding.keys == keys; });
}

QString keyNameOf(const ControlTarget& target, KeyLayer layer) {
  for (const KeyBinding& binding : keyTable()) {
    if (binding.target == target && appliesOn(binding, layer)) {
      return binding.keyName;
    }
  }
  return {};
}

}  // namespace saikoro
