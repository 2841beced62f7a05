#pragma once

#include <QList>

#include "app/record/seeded_run.hpp"
#include "ui/state_watch.hpp"
#include "ui/widgets/screen.hpp"

namespace saikoro {

class ListTile;
class StateContainer;
struct GameServices;

// The first screen: every die preset in table order, a check mark on the
// chosen one. Tapping a preset stores its index and opens the skill
// selection screen over this one. While a run is in progress (left with the
// back control, or restored at launch), "続きから" at the top shows where it
// stands and opens it again; a preset tapped then asks first whether to
// abandon that run. Below the presets, "🎲 シードで遊ぶ" takes a seed for
// the next run, or starts today's daily run (its seed from the date in UTC,
// the same for every player) on the normal preset, at level 0. "🔥 挑戦レベル"
// steps through the challenge levels for the next run, each with the change
// it adds; a level not yet opened on the preset tapped is refused with what
// opens it (winning the level below on that preset). "📊 戦績" opens the
// records of past runs, "🏆 実績" the achievements, "📚 図鑑" the compendium,
// "📖 遊び方" the rules in short pages.
class PresetScreen : public Screen {
  Q_OBJECT

 public:
  explicit PresetScreen(GameServices& services, QWidget* parent = nullptr);

  // Goes on to the skill selection of `run`, as the seed dialog does: a run
  // in progress is abandoned only once the player confirms.
  void startSeededRun(const SeededRun& run);

 private:
  void choose(int index);
  void startNewRun(int index);
  void resumeRun();
  void askForSeed();
  void startDailyRun();
  void nextLevel();
  // The highest level opened on `preset` by the runs in the history.
  int highestOpen(int preset) const;
  void openRecords();
  void openAchievements();
  void openCompendium();
  void openHowToPlay();
  void redraw();

  void showEvent(QShowEvent* event) override;
  void retranslate() override;

  GameServices& m_services;
  StateContainer& m_container;
  ListTile* m_continue;
  ListTile* m_level;
  ListTile* m_seed;
  int m_wantedLevel = 0;
  QString m_levelRefusal;
  ListTile* m_records;
  ListTile* m_achievements;
  ListTile* m_compendium;
  ListTile* m_howToPlay;
  QList<ListTile*> m_rows;
  ContainerWatch m_watch;
};

}  // namespace saikoro
