#pragma once

#include "ui/widgets/card.hpp"

namespace saikoro {

class IconLabel;

class EmojiLabel;

// A card holding one list row: a title, a dimmer subtitle under it, and an
// optional icon at the trailing edge.
class ListTile : public Card {
  Q_OBJECT

 public:
  ListTile(const QString& title, const QString& subtitle, QWidget* parent = nullptr);

  EmojiLabel* titleLabel() const { return m_title; }
  EmojiLabel* subtitleLabel() const { return m_subtitle; }

  // `name` says what the icon shows ("check"), for assistive tools and tests.
  void setTrailingIcon(const QIcon& icon, const QString& name);
  QString trailingIconName() const;

 private:
  EmojiLabel* m_title;
  EmojiLabel* m_subtitle;
  IconLabel* m_trailing;
};

}  // namespace saikoro
