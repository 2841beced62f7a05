#pragma once

#include <QFrame>

namespace saikoro {

class EmojiLabel;

// A small box with a chip's description (or a hint by what it explains),
// laid over `over` (the chip's window unless told) under the chip, above it
// where `over` ends below, and following the chip as it is laid out. It
// takes no input of its own: the next tap or key anywhere closes it and
// still does what it does, and it goes with its chip.
class ChipPopup : public QFrame {
  Q_OBJECT

 public:
  ChipPopup(const QString& text, QWidget* chip, QWidget* over = nullptr);

  const QString& text() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place();

  QWidget* m_chip;
  EmojiLabel* m_text;
};

// Opens a popup with `text` by `chip`, over `over` (the chip's window
// unless told), closing any other one first.
ChipPopup* showChipPopup(const QString& text, QWidget* chip, QWidget* over = nullptr);

}  // namespace saikoro
