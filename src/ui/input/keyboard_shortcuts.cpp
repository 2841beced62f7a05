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
#include "ui/screens/battle_view.hpp"
#include "ui/screens/run_view.hpp"
#include "ui/screens/shop_offer_card.hpp"
#include "ui/settings/game_settings.hpp"
#include "ui/widgets/screen.hpp"
#include "ui/widgets/screen_stack.hpp"

namespace saikoro {

namespace {

// The keys that press one control, by the control's objectName: the first
// of the names that is shown and enabled on the layer is pressed.
struct Binding {
  int key;
  QString keyName;
  QStringList controls;
};

// The numbered choices of a screen: presets, starting skills, rewards,
// event choices, the boss preparation's two options and the run end's two
// ways on, counted from 1 as they stand on the screen.
QStringList numberedChoice(int number) {
  QStringList names;
  for (const char* family : {"presetRow%1", "skillCard%1", "rewardChoice%1", "eventChoice%1"}) {
    names << QString::fromLatin1(family).arg(number - 1);
  }
  if (number == 1) {
    names << QStringLiteral("bossHealCard") << QStringLiteral("retryButton");
  } else if (number == 2) {
    names << QStringLiteral("bossShopCard") << QStringLiteral("presetSelectionButton");
  }
  return names;
}

const std::vector<Binding>& bindings() {
  static const std::vector<Binding> table = [] {
    std::vector<Binding> keys = {
        {Qt::Key_I, QStringLiteral("I"), {QStringLiteral("itemButton")}},
        {Qt::Key_S, QStringLiteral("S"), {QStringLiteral("skillRow")}},
        {Qt::Key_D, QStringLiteral("D"), {QStringLiteral("diceInfoButton")}},
        {Qt::Key_E, QStringLiteral("E"), {QStringLiteral("littleExtraButton")}},
        {Qt::Key_G, QStringLiteral("G"), {QStringLiteral("giveUpButton")}},
        {Qt::Key_R, QStringLiteral("R"), {QStringLiteral("rerollButton")}},
        {Qt::Key_L, QStringLiteral("L"), {QStringLiteral("leaveShopButton")}},
        {Qt::Key_C, QStringLiteral("C"), {QStringLiteral("continueRow")}},
        {Qt::Key_O, QStringLiteral("O"), {QStringLiteral("settingsButton")}},
        {Qt::Key_H, QStringLiteral("H"), {QStringLiteral("recordsRow")}},
        {Qt::Key_A, QStringLiteral("A"), {QStringLiteral("achievementsRow")}},
        {Qt::Key_Escape,
         QStringLiteral("Esc"),
         {QStringLiteral("closeButton"), QStringLiteral("backButton")}},
    };
    for (int number = 1; number <= 5; ++number) {
      keys.push_back({Qt::Key_0 + number, QString::number(number), numberedChoice(number)});
    }
    return keys;
  }();
  return table;
}

// The keys that change a setting anywhere, and the settings dialog's
// control that does the same.
const std::vector<Binding>& settingsKeys() {
  static const std::vector<Binding> table = {
      {Qt::Key_M, QStringLiteral("M"), {QStringLiteral("muteButton")}},
      {Qt::Key_F11, QStringLiteral("F11"), {QStringLiteral("fullscreenButton")}},
  };
  return table;
}

// A fight's two keys press the controls that carry ROLL and STOP.
const Action kSpaceAction = Roll{};
const Action kEnterAction = Stop{};
// What Enter presses when nothing is ringed: the one way on of the screen.
const QStringList kEnterDefaults = {QStringLiteral("startButton"),
                                    QStringLiteral("nextFromRewardButton")};

const Binding* bindingOf(int key) {
  const auto& table = bindings();
  const auto found =
      std::find_if(table.begin(), table.end(), [key](const Binding& b) { return b.key == key; });
  return found == table.end() ? nullptr : &*found;
}

// Esc is the key players press over and over to get out of a dialog: on the
// run screen it never goes back, so a press too many never leaves the run.
bool leavesARun(const QWidget& control) {
  if (control.objectName() != QStringLiteral("backButton")) {
    return false;
  }
  for (const QWidget* widget = &control; widget != nullptr; widget = widget->parentWidget()) {
    if (widget->objectName() == QStringLiteral("runScreen")) {
      return true;
    }
  }
  return false;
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

// The shown offer cards of a shop, in list order; none off the shop.
QList<ShopOfferCard*> offerCards(QWidget* layer) {
  QList<ShopOfferCard*> cards;
  for (int i = 0;; ++i) {
    auto* card = layer->findChild<ShopOfferCard*>(QStringLiteral("offerCard%1").arg(i));
    if (card == nullptr || !card->isVisibleTo(layer)) {
      return cards;
    }
    cards << card;
  }
}

// The key that presses `control`, as its tooltip names it; empty when no
// key does.
QString keyNameFor(const QWidget& control) {
  const QString name = control.objectName();
  const std::optional<Action> action = boundAction(&control);
  if (action == kSpaceAction) {
    return QStringLiteral("Space");
  }
  if (action == kEnterAction || kEnterDefaults.contains(name)) {
    return QStringLiteral("Enter");
  }
  if (name.startsWith(QStringLiteral("offerCard"))) {
    return QStringLiteral("↑↓");
  }
  if (name.startsWith(QStringLiteral("buyButton"))) {
    return QStringLiteral("B");
  }
  if (leavesARun(control)) {
    return {};
  }
  for (const auto* table : {&bindings(), &settingsKeys()}) {
    for (const Binding& binding : *table) {
      if (binding.controls.contains(name)) {
        return binding.keyName;
      }
    }
  }
  return {};
}

int normalisedKey(const QKeyEvent& event) {
  return event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key();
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
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  const int key = normalisedKey(event);
  QWidget* layer = activeLayer();
  if (layer == nullptr) {
    return false;
  }
  if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && modifiers == Qt::NoModifier)) {
    moveRing(layer, key == Qt::Key_Tab ? 1 : -1);
    return true;
  }
  if (modifiers != Qt::NoModifier) {
    return false;
  }
  if (handleSettingsKey(event)) {
    return true;
  }
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right: {
      const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1 : -1;
      if (!stepOfferSelection(layer, step)) {
        moveRing(layer, step);
      }
      return true;
    }
    default:
      break;
  }
  const Binding* binding = bindingOf(key);
  if (binding == nullptr && key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_B) {
    return false;
  }
  // A held key acts once: its repeats would otherwise land on whatever the
  // first press opened.
  if (event.isAutoRepeat()) {
    return true;
  }
  if (key == Qt::Key_Space) {
    if (!pressFightControl(layer, kSpaceAction)) {
      pressRinged(layer);
    }
  } else if (key == Qt::Key_Return) {
    if (!pressFightControl(layer, kEnterAction) && !pressRinged(layer)) {
      pressFirstShown(layer, kEnterDefaults);
    }
  } else if (key == Qt::Key_B) {
    buySelectedOffer(layer);
  } else {
    pressFirstShown(layer, binding->controls);
  }
  return true;
}

// True for a settings key (without modifiers); a held one acts once.
bool KeyboardShortcuts::handleSettingsKey(const QKeyEvent& event) {
  const int key = event.key();
  if (key != Qt::Key_M && key != Qt::Key_F11) {
    return false;
  }
  if (event.isAutoRepeat()) {
    return true;
  }
  if (key == Qt::Key_M) {
    m_settings.toggleMute();
  } else {
    m_settings.setFullscreen(!m_window.isFullScreen());
  }
  return true;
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

void KeyboardShortcuts::pressFirstShown(QWidget* layer, const QStringList& names) {
  for (const QString& name : names) {
    for (QAbstractButton* control : layer->findChildren<QAbstractButton*>(name)) {
      if (isShownOn(layer, *control) && !leavesARun(*control)) {
        press(control);
        return;
      }
    }
  }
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
