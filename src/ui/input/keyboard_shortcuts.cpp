#include "ui/input/keyboard_shortcuts.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <optional>
#include <vector>

#include "ui/action_control.hpp"
#include "ui/input/focus_ring.hpp"
#include "ui/input/key_table.hpp"
#include "ui/screens/battle_view.hpp"
#include "ui/screens/run_screen.hpp"
#include "ui/screens/run_view.hpp"
#include "ui/screens/shop_offer_card.hpp"
#include "ui/settings/game_settings.hpp"
#include "ui/widgets/screen.hpp"
#include "ui/widgets/screen_stack.hpp"

namespace saikoro {

namespace {

// The layer a widget lies on: the dialog it is in, else its screen.
KeyLayer layerOf(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (qobject_cast<const QDialog*>(widget) != nullptr) {
      return KeyLayer::dialog;
    }
    if (qobject_cast<const RunScreen*>(widget) != nullptr) {
      return KeyLayer::run;
    }
  }
  return KeyLayer::screen;
}

bool isShownOn(const QWidget* layer, const QWidget& control) {
  return layer->isVisible() && control.isVisibleTo(layer) && control.isEnabled();
}

// The controls Tab and the arrows visit on the layer, in reading order.
QList<QAbstractButton*> ringStops(QWidget* layer) {
  QList<QAbstractButton*> stops;
  for (QAbstractButton* control : layer->findChildren<QAbstractButton*>()) {
    if ((control->focusPolicy() & Qt::TabFocus) != 0 && isShownOn(layer, *control)) {
      stops << control;
    }
  }
  std::stable_sort(stops.begin(), stops.end(), [layer](QWidget* a, QWidget* b) {
    const QPoint pa = a->mapTo(layer, QPoint());
    const QPoint pb = b->mapTo(layer, QPoint());
    return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
  });
  return stops;
}

// The shown offer cards of a shop, in list order (top to bottom); none off
// the shop.
QList<ShopOfferCard*> offerCards(QWidget* layer) {
  QList<ShopOfferCard*> cards;
  for (ShopOfferCard* card : layer->findChildren<ShopOfferCard*>()) {
    if (card->isVisibleTo(layer)) {
      cards << card;
    }
  }
  std::stable_sort(cards.begin(), cards.end(), [layer](QWidget* a, QWidget* b) {
    return a->mapTo(layer, QPoint()).y() < b->mapTo(layer, QPoint()).y();
  });
  return cards;
}

// The key that presses `control`, as its tooltip names it; empty when no
// key does. A shop's offer cards are selected by the arrows and their
// "購入" pressed by the key that buys the selected offer.
QString keyNameFor(const QWidget& control) {
  const KeyLayer layer = layerOf(&control);
  if (qobject_cast<const ShopOfferCard*>(&control) != nullptr) {
    return keyNameOf(Command{CommandName::offerBefore}, layer) +
           keyNameOf(Command{CommandName::offerAfter}, layer);
  }
  const std::optional<Action> action = boundAction(&control);
  if (action && std::holds_alternative<Buy>(*action)) {
    return keyNameOf(Command{CommandName::buySelectedOffer}, layer);
  }
  const std::optional<ControlTarget> target = boundTarget(&control);
  return target ? keyNameOf(*target, layer) : QString();
}

QKeyCombination keysOf(const QKeyEvent& event) {
  const int key = event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key();
  return QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key));
}

}  // namespace

KeyboardShortcuts::KeyboardShortcuts(ScreenStack& window, GameSettings& settings)
    : QObject(&window), m_window(window), m_settings(settings), m_ring(new FocusRing(&window)) {
  QCoreApplication::instance()->installEventFilter(this);
  // Focus taken by a tap or by a dialog opening ends keyboard play's ring.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != m_ring->control()) {
      m_ring->follow(nullptr);
    }
  });
}

KeyboardShortcuts::~KeyboardShortcuts() {
  QCoreApplication::instance()->removeEventFilter(this);
}

// Events reach the filter once for every widget they pass on their way up,
// so a key it lets through is judged again (the same way) by the parent.
// The filter sees every event of the application (paints and timers of the
// dice animation among them), so all but the three it acts on leave first.
bool KeyboardShortcuts::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::Show) {
    return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != &m_window) {
    return false;
  }
  switch (type) {
    case QEvent::KeyPress:
      // A text field (the seed) takes what is typed; Esc still leaves it
      // and F11 still switches fullscreen.
      if (qobject_cast<QLineEdit*>(widget) != nullptr &&
          static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape &&
          static_cast<QKeyEvent*>(event)->key() != Qt::Key_F11) {
        return false;
      }
      return handleKey(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
      m_ring->follow(nullptr);
      break;
    case QEvent::Show:
      if (auto* control = qobject_cast<QAbstractButton*>(widget)) {
        nameShortcutInToolTip(*control);
      }
      break;
    default:
      break;
  }
  return false;
}

bool KeyboardShortcuts::handleKey(const QKeyEvent& event) {
  QWidget* layer = activeLayer();
  const QKeyCombination keys = keysOf(event);
  if (layer == nullptr || !isGameKey(keys)) {
    return false;
  }
  const std::vector<const KeyBinding*> bindings = bindingsOf(keys, layerOf(layer));
  // A held key acts once: its repeats would otherwise land on whatever the
  // first press opened.
  if (event.isAutoRepeat() && (bindings.empty() || !bindings.front()->repeats)) {
    return true;
  }
  for (const KeyBinding* binding : bindings) {
    if (carryOut(layer, *binding)) {
      break;
    }
  }
  return true;
}

// True when the binding did what it stands for; false to try the key's
// next binding.
bool KeyboardShortcuts::carryOut(QWidget* layer, const KeyBinding& binding) {
  if (const auto* command = std::get_if<Command>(&binding.target)) {
    if (const std::optional<bool> done = carryOutOwn(layer, command->name)) {
      return *done;
    }
  }
  if (binding.fightKey) {
    return pressFightControl(layer, std::get<Action>(binding.target));
  }
  return pressShown(layer, binding.target);
}

// The commands the keyboard carries out itself; absent for a command that
// a control carries.
std::optional<bool> KeyboardShortcuts::carryOutOwn(QWidget* layer, CommandName command) {
  switch (command) {
    case CommandName::pressRinged:
      return pressRinged(layer);
    case CommandName::ringNext:
      moveRing(layer, 1);
      return true;
    case CommandName::ringPrevious:
      moveRing(layer, -1);
      return true;
    case CommandName::offerBefore:
      return stepOfferSelection(layer, -1);
    case CommandName::offerAfter:
      return stepOfferSelection(layer, 1);
    case CommandName::buySelectedOffer:
      buySelectedOffer(layer);
      return true;
    case CommandName::mute:
      m_settings.toggleMute();
      return true;
    case CommandName::fullscreen:
      m_settings.setFullscreen(!m_window.isFullScreen());
      return true;
    default:
      return std::nullopt;
  }
}

// The newest open dialog covers everything else; without one the top
// screen is what the player sees.
QWidget* KeyboardShortcuts::activeLayer() const {
  const QList<QDialog*> dialogs = m_window.findChildren<QDialog*>();
  for (auto dialog = dialogs.rbegin(); dialog != dialogs.rend(); ++dialog) {
    if ((*dialog)->isVisible()) {
      return *dialog;
    }
  }
  return m_window.top();
}

// In a shown fight its key belongs to ROLL or STOP even while that control
// is disabled or hidden (during a pause, at a pending death): it then does
// nothing rather than press whatever the ring is on. False off a fight.
bool KeyboardShortcuts::pressFightControl(QWidget* layer, const Action& action) {
  for (QAbstractButton* control : layer->findChildren<QAbstractButton*>()) {
    if (boundAction(control) != action) {
      continue;
    }
    QWidget* view = control->parentWidget();
    while (view != nullptr && qobject_cast<RunView*>(view) == nullptr) {
      view = view->parentWidget();
    }
    if (view == nullptr || !view->isVisibleTo(layer)) {
      continue;
    }
    if (isShownOn(layer, *control)) {
      press(control);
    } else if (auto* battle = qobject_cast<BattleView*>(view); battle && battle->isBusy()) {
      holdUntilPaceEnds(*battle, action);
    }
    return true;
  }
  return false;
}

// Quick players press again before a pause ends: the first such press is
// kept and carried out as the pause ends, on whatever layer is then shown;
// the others are dropped. A fight that goes away drops the held key.
void KeyboardShortcuts::holdUntilPaceEnds(BattleView& view, const Action& action) {
  if (m_heldFor != nullptr) {
    return;
  }
  m_heldFor = &view;
  connect(
      &view, &BattleView::paceEnded, this,
      [this, action] {
        m_heldFor = nullptr;
        if (QWidget* layer = activeLayer()) {
          pressFightControl(layer, action);
        }
      },
      Qt::SingleShotConnection);
}

bool KeyboardShortcuts::pressRinged(QWidget* layer) {
  auto* control = qobject_cast<QAbstractButton*>(m_ring->control());
  if (control == nullptr || !m_ring->isVisible() || !layer->isAncestorOf(control) ||
      !isShownOn(layer, *control)) {
    return false;
  }
  press(control);
  return true;
}

bool KeyboardShortcuts::pressShown(QWidget* layer, const ControlTarget& target) {
  for (QAbstractButton* control : layer->findChildren<QAbstractButton*>()) {
    if (boundTarget(control) == target && isShownOn(layer, *control)) {
      press(control);
      return true;
    }
  }
  return false;
}

// A view may answer a press by building its controls anew (a dialog's
// content, a list): when the ringed control (or the one it holds, such as a
// shop card's "購入") was pressed and went away, the ring moves to the new
// control of the same name, else to the control the view gave the focus.
void KeyboardShortcuts::press(QAbstractButton* control) {
  const QPointer<QWidget> ringed = m_ring->control();
  const bool pressingRinged =
      ringed != nullptr && (ringed == control || ringed->isAncestorOf(control));
  const QString name = pressingRinged ? ringed->objectName() : QString();
  control->click();
  if (!pressingRinged || (ringed != nullptr && ringed->isVisible())) {
    return;
  }
  m_ring->follow(nullptr);
  QWidget* layer = activeLayer();
  if (layer == nullptr) {
    return;
  }
  if (!name.isEmpty()) {
    for (QAbstractButton* rebuilt : layer->findChildren<QAbstractButton*>(name)) {
      if (isShownOn(layer, *rebuilt)) {
        ring(rebuilt);
        return;
      }
    }
  }
  auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
  if (focused != nullptr && ringStops(layer).contains(focused)) {
    ring(focused);
  }
}

void KeyboardShortcuts::moveRing(QWidget* layer, int step) {
  const QList<QAbstractButton*> stops = ringStops(layer);
  if (stops.isEmpty()) {
    return;
  }
  const auto size = static_cast<int>(stops.size());
  const int at =
      m_ring->isVisible()
          ? static_cast<int>(stops.indexOf(qobject_cast<QAbstractButton*>(m_ring->control())))
          : -1;
  const int next = at < 0 ? (step > 0 ? 0 : size - 1) : (at + step + size) % size;
  ring(stops[next]);
}

// In a shop the arrows select the offer before or after the selected one,
// the way a tap on its card does; they stop at either end of the list. With
// none selected they select the ringed offer (after a purchase, the one in
// the bought one's place), else the first or the last.
bool KeyboardShortcuts::stepOfferSelection(QWidget* layer, int step) {
  const QList<ShopOfferCard*> cards = offerCards(layer);
  if (cards.isEmpty()) {
    return false;
  }
  const auto last = static_cast<int>(cards.size()) - 1;
  const auto selected = std::find_if(cards.begin(), cards.end(),
                                     [](const ShopOfferCard* card) { return card->isSelected(); });
  const int at = selected == cards.end() ? -1 : static_cast<int>(selected - cards.begin());
  const auto ringed = static_cast<int>(
      m_ring->isVisible() ? cards.indexOf(qobject_cast<ShopOfferCard*>(m_ring->control())) : -1);
  const int first = ringed >= 0 ? ringed : (step > 0 ? 0 : last);
  const int next = at < 0 ? first : std::clamp(at + step, 0, last);
  if (next != at) {
    press(cards[next]);
  }
  ring(cards[next]);
  return true;
}

void KeyboardShortcuts::buySelectedOffer(QWidget* layer) {
  for (ShopOfferCard* card : offerCards(layer)) {
    if (card->isSelected() && isShownOn(layer, *card->buyButton())) {
      press(card->buyButton());
      return;
    }
  }
}

void KeyboardShortcuts::ring(QWidget* control) {
  for (QWidget* widget = control->parentWidget(); widget != nullptr;
       widget = widget->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(widget)) {
      area->ensureWidgetVisible(control, 0, 0);
    }
  }
  control->setFocus(Qt::TabFocusReason);
  m_ring->follow(control);
}

void KeyboardShortcuts::nameShortcutInToolTip(QAbstractButton& control) {
  const QString keyName = keyNameFor(control);
  if (keyName.isEmpty()) {
    return;
  }
  const QString line = tr("ショートカット：%1").arg(keyName);
  const QString tip = control.toolTip();
  if (!tip.endsWith(line)) {
    control.setToolTip(tip.isEmpty() ? line : tip + QLatin1Char('\n') + line);
  }
}

}  // namespace saikoro
