#pragma once

#include <QAbstractButton>
#include <QColor>

#include "ui/theme.hpp"

class QBoxLayout;

namespace saikoro {

// A tappable card: a rounded surface (the theme's raised card colour unless
// tinted) holding the widgets added to its layout. Taps anywhere on it,
// labels included, emit clicked().
class Card : public QAbstractButton {
  Q_OBJECT

 public:
  explicit Card(QWidget* parent = nullptr);

  // The card's content; children added here let taps through to the card.
  QBoxLayout* contentLayout() const { return m_layout; }
  void addWidget(QWidget* widget, int stretch = 0, Qt::Alignment alignment = {});

  void setFillColor(const theme::Colour& colour);
  QColor fillColor() const { return m_fill; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QBoxLayout* m_layout;
  theme::Colour m_fill;
};

}  // namespace saikoro
