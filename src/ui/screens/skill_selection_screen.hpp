#pragma once

#include <vector>

#include "core/enums.hpp"
#include "ui/state_watch.hpp"
#include "ui/widgets/screen.hpp"

namespace saikoro {

class EmojiButton;
class EmojiLabel;
class ScrollingColumn;
class SkillCard;
class StateContainer;
struct GameServices;

// Offers the two starting skills of the container, lets the player choose
// one of them, and starts the run with it.
class SkillSelectionScreen : public Screen {
  Q_OBJECT

 public:
  explicit SkillSelectionScreen(GameServices& services, QWidget* parent = nullptr);

 private:
  void toggle(SkillType skill);
  void startGame(SkillType skill);
  void redraw();
  void rebuildCards(const std::vector<SkillType>& offer);

  GameServices& m_services;
  StateContainer& m_container;
  EmojiLabel* m_status;
  EmojiButton* m_startButton;
  ScrollingColumn* m_cards;
  std::vector<SkillCard*> m_cardList;
  std::vector<SkillType> m_shownOffer;
  bool m_starting = false;
  ContainerWatch m_watch;
};

}  // namespace saikoro
