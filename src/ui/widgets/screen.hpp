#pragma once

#include <QWidget>

class QToolButton;

namespace saikoro {

class ScreenStack;
class TitleBar;

// A full-window screen of the game: a title bar over the screen's body.
// Screens live in a ScreenStack, which shows the back control whenever a
// screen lies beneath.
class Screen : public QWidget {
  Q_OBJECT

 public:
  explicit Screen(const QString& title, QWidget* parent = nullptr);

  TitleBar* titleBar() const { return m_titleBar; }

  // The stack this screen was opened on.
  ScreenStack& stack() const;

 protected:
  // Puts the screen's content under the title bar.
  void setBody(QWidget* body);
  // The gear at the title bar's trailing edge, which asks the window for the
  // settings.
  void addSettingsControl();

  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Shows the screen's texts again in the language now in use; the game's
  // language has just changed.
  virtual void retranslate() {}

 private:
  QString settingsName() const;

  TitleBar* m_titleBar;
  QToolButton* m_settings = nullptr;
};

}  // namespace saikoro
