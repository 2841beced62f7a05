#pragma once

#include <functional>
#include <vector>

#include "ui/screens/battle/battle_dialog.hpp"
#include "ui/settings/settings.hpp"

namespace saikoro {

class EmojiButton;
class EmojiLabel;
class GameSettings;

// The settings, in the game's dialog look: the music and effect volumes
// (in steps of 10%), mute (also M anywhere), the animation speed, fewer
// screen effects, the high-contrast look (shown at once), fullscreen (also F11) and the interface
// scale (in steps of 25%, shown from the next launch) and the language, which every screen shows at
// once. Every press changes the game's settings at once, and they are stored; the dialog shows what
// they are, also when a key changed them.
class SettingsDialog : public BattleDialog {
  Q_OBJECT

 public:
  SettingsDialog(GameSettings& settings, QWidget* host);

 protected:
  // A new language: the dialog is built again in it.
  void changeEvent(QEvent* event) override;

 private:
  // A percentage of the settings, stepped by its buttons within its range.
  struct PercentRow {
    int Settings::*field;
    int step;
    int low;
    int high;
    EmojiLabel* value = nullptr;
    EmojiButton* down = nullptr;
    EmojiButton* up = nullptr;
  };

  // The dialog's texts and controls, in the language in use.
  void build();
  QWidget* makePercentRow(PercentRow& row, const QString& name, const QString& objectName);
  EmojiButton* makeButton(const QString& objectName, const std::function<void(Settings&)>& edit);
  void change(const std::function<void(Settings&)>& edit);
  void redraw(const Settings& settings);

  GameSettings& m_settings;
  PercentRow m_music;
  PercentRow m_effects;
  PercentRow m_scale;
  EmojiButton* m_mute = nullptr;
  EmojiButton* m_reducedEffects = nullptr;
  EmojiButton* m_highContrast = nullptr;
  EmojiButton* m_fullscreen = nullptr;
  EmojiButton* m_hintsOff = nullptr;
  EmojiButton* m_hintsAgain = nullptr;
  std::vector<EmojiButton*> m_speeds;     // in the order of AnimationSpeed
  std::vector<EmojiButton*> m_languages;  // in the order of GameLanguage
};

}  // namespace saikoro
