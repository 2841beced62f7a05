#pragma once

#include "core/enums.hpp"
#include "ui/widgets/card.hpp"

namespace saikoro {

class IconLabel;

class EmojiLabel;

// One offered starting skill: a check circle, the skill's name, its kind,
// its cooldown when it has one, and its description. Tinted cyan while it is
// the chosen skill.
class SkillCard : public Card {
  Q_OBJECT

 public:
  explicit SkillCard(SkillType skill, QWidget* parent = nullptr);

  SkillType skill() const { return m_skill; }
  void setChosen(bool chosen);
  bool isChosen() const { return m_chosen; }

 private:
  SkillType m_skill;
  bool m_chosen = false;
  IconLabel* m_mark;
  EmojiLabel* m_name;
};

}  // namespace saikoro
