#include "ui/accessibility/accessible_controls.hpp"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <QToolButton>

#include "ui/accessibility/log_accessible.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/log_view.hpp"
#include "ui/widgets/screen.hpp"
#include "ui/widgets/title_bar.hpp"

namespace saikoro {

namespace {

// The texts a control shows, in reading order: its own text, or those of
// the labels inside it; an icon alone is told by its tooltip's first line,
// which says what it does (the lines after it give its key).
QStringList shownTexts(const QAbstractButton* button) {
  if (!button->text().isEmpty()) {
    return {button->text()};
  }
  if (qobject_cast<const QToolButton*>(button) != nullptr) {
    return {button->toolTip().section(QLatin1Char('\n'), 0, 0)};
  }
  QStringList texts;
  for (const EmojiLabel* label : button->findChildren<EmojiLabel*>()) {
    if (!label->isHidden() && !label->plainText().isEmpty()) {
      texts << label->plainText();
    }
  }
  return texts;
}

// A button of the game: named by its own accessible name, or else by the
// first text it shows, the others (and its tooltip: its key, why it is
// disabled) making its description.
class ControlAccessible : public QAccessibleWidget {
 public:
  explicit ControlAccessible(QAbstractButton* button)
      : QAccessibleWidget(button,
                          button->isCheckable() ? QAccessible::CheckBox : QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    const QStringList texts = shownTexts(button());
    if (kind == QAccessible::Name) {
      const QString own = widget()->accessibleName();
      return !own.isEmpty() ? own : texts.value(0);
    }
    if (kind == QAccessible::Description) {
      // What the control's own description says (the fight's status on
      // ROLL and STOP), then its other texts and its tooltip.
      QStringList parts;
      if (!widget()->accessibleDescription().isEmpty()) {
        parts << widget()->accessibleDescription();
      }
      parts << texts;
      if (!widget()->toolTip().isEmpty()) {
        parts << widget()->toolTip().split(QLatin1Char('\n'));
      }
      parts.removeAll(text(QAccessible::Name));
      return parts.join(QLatin1Char('\n'));
    }
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = button()->isCheckable();
    state.checked = button()->isChecked();
    state.pressed = button()->isDown();
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction()) {
      if (button()->isEnabled()) {
        button()->click();
      }
      return;
    }
    QAccessibleWidget::doAction(action);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    return action == pressAction() ? QStringList{}
                                   : QAccessibleWidget::keyBindingsForAction(action);
  }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// A screen, or a view of the run screen: named by the screen's title, so a
// screen reader says where the player is when it takes the focus.
class ScreenAccessible : public QAccessibleWidget {
 public:
  explicit ScreenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Pane) {}

  QString text(QAccessible::Text kind) const override {
    QString own = QAccessibleWidget::text(kind);
    if (kind != QAccessible::Name || !own.isEmpty()) {
      return own;
    }
    for (const QWidget* widget = this->widget(); widget != nullptr;
         widget = widget->parentWidget()) {
      if (const auto* screen = qobject_cast<const Screen*>(widget)) {
        return screen->titleBar()->shownTitle();
      }
    }
    return own;
  }
};

// A dialog: named by its title, or else by its heading (its first text).
class DialogAccessible : public QAccessibleWidget {
 public:
  explicit DialogAccessible(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

  QString text(QAccessible::Text kind) const override {
    QString own = QAccessibleWidget::text(kind);
    if (kind != QAccessible::Name || !own.isEmpty()) {
      return own;
    }
    for (const EmojiLabel* label : widget()->findChildren<EmojiLabel*>()) {
      if (!label->plainText().isEmpty()) {
        return label->plainText();
      }
    }
    return own;
  }
};

QAccessibleInterface* gameControls(const QString& className, QObject* object) {
  if (className == QLatin1String("saikoro::Screen") ||
      className == QLatin1String("saikoro::RunView")) {
    return new ScreenAccessible(static_cast<QWidget*>(object));
  }
  if (className == QLatin1String("QDialog")) {
    return new DialogAccessible(static_cast<QWidget*>(object));
  }
  if (className == QLatin1String("saikoro::LogView")) {
    return new LogAccessible(static_cast<LogView*>(object));
  }
  // Asked for each class from the most derived up, so the cards and tiles
  // built on these come here too.
  const bool gameControl = className == QLatin1String("QToolButton") ||
                           className == QLatin1String("saikoro::Card") ||
                           className == QLatin1String("saikoro::EmojiButton") ||
                           className == QLatin1String("saikoro::TwoLineButton");
  if (gameControl) {
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
      return new ControlAccessible(button);
    }
  }
  return nullptr;
}

}  // namespace

void installAccessibleControls() {
  QAccessible::installFactory(gameControls);
}

}  // namespace saikoro
