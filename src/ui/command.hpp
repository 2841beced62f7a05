#pragma once

namespace saikoro {

// What a control does besides playing an action of the run: the ways
// between screens and dialogs, and the choices made before a run starts.
// The keyboard's own moves (the ring, the shop's selection, the settings
// keys) are commands too: the keyboard carries those out itself.
enum class CommandName {
  settings,
  back,
  close,
  continueRun,
  records,
  achievements,
  compendium,
  howToPlay,
  items,
  skills,
  diceFaces,
  pageBefore,
  pageAfter,
  choosePreset,
  chooseSkill,
  startRun,
  retry,
  presetSelection,
  mute,
  fullscreen,
  pressRinged,
  ringNext,
  ringPrevious,
  offerBefore,
  offerAfter,
  buySelectedOffer,
};

// A command, with the choice it takes (the preset or starting skill,
// counted from 0 as the screen lists them; 0 for the others).
struct Command {
  CommandName name = CommandName::back;
  int choice = 0;
  bool operator==(const Command&) const = default;
};

}  // namespace saikoro
