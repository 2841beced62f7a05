#pragma once

#include "core/enums.hpp"
#include "ui/widgets/card.hpp"

namespace saikoro {

class EmojiLabel;
class IconLabel;
class TextLanguage;

// One offered starting skill: a check circle, the skill's name, its kind,
// its cooldown when it has one, and its description. Tinted cyan while it is
// the chosen skill. The skill's texts are told in the language given.
class SkillCard : public Card {
  Q_OBJECT

 public:
  SkillCard(SkillType skill, const TextLanguage& language, QWidget* parent = nullptr);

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
