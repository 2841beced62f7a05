#pragma once

#include <QFrame>

namespace saikoro {

class EmojiLabel;

// A small box with a chip's description, laid over the window under the
// chip (above it where the window ends below). It takes no input of its
// own: the next tap or key anywhere closes it and still does what it does,
// and it goes with its chip.
class ChipPopup : public QFrame {
  Q_OBJECT

 public:
  ChipPopup(const QString& text, QWidget* chip);

  const QString& text() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void place(QWidget* chip);

  EmojiLabel* m_text;
};

// Opens a popup with `text` by `chip`, closing any other one first.
ChipPopup* showChipPopup(const QString& text, QWidget* chip);

}  // namespace saikoro
