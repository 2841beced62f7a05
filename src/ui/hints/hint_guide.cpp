#include "ui/hints/hint_guide.hpp"

#include <QAccessible>
#include <QWidget>

#include "ui/settings/game_settings.hpp"
#include "ui/widgets/chip_popup.hpp"
#include "ui/widgets/screen.hpp"

namespace saikoro {

namespace {

// The screen the control is on: the hint lies over it and slides with it.
QWidget* screenOf(QWidget* control) {
  for (QWidget* widget = control; widget != nullptr; widget = widget->parentWidget()) {
    if (qobject_cast<Screen*>(widget) != nullptr) {
      return widget;
    }
  }
  return control->window();
}

}  // namespace

HintGuide::HintGuide(GameSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings) {}

QString HintGuide::text(Hint hint) {
  switch (hint) {
    case Hint::battle:
      return tr(
          "🎲 ROLLで出目をBANKに貯めて、STOPでBANKをまとめて敵にぶつけよう！"
          "1が出るとバースト：BANKは消えて敵の番に。");
    case Hint::bust:
      return tr("💥 バースト！1が出てBANKが消えた…。バースト率が高いときは早めにSTOP！");
    case Hint::shop:
      return tr(
          "🛒 ゴールドでアイテムやスキルを買おう。カードをタップすると説明が見られるよ。");
    case Hint::event:
      return tr("❓ イベント！どれか1つを選ぶと効果が出て、そのまま戦闘が始まるよ。");
    case Hint::item:
      return tr("🎒 アイテムを手に入れた！戦闘中に「アイテム」から使えるよ（1ターン1個まで）。");
    case Hint::pendingDeath:
      return tr(
          "☠️ HPが0に！再振りトークンがあれば立て直せる。なければ「諦める」で結果へ。");
    case Hint::boss:
      return tr("👑 ボス戦！ボスは特別な能力を持っている。能力の説明をよく読んでから振ろう。");
  }
  return {};
}

void HintGuide::offer(const std::vector<HintPlace>& places) {
  Settings next = m_settings.current();
  if (next.hintsOff || (m_shown && m_shown->isVisible())) {
    return;
  }
  for (const HintPlace& place : places) {
    if (place.anchor == nullptr || next.seenHints.count(place.hint) > 0) {
      continue;
    }
    m_shown = showChipPopup(text(place.hint), place.anchor, screenOf(place.anchor));
    m_shown->setObjectName(QStringLiteral("hintPopup"));
    m_shown->setAccessibleDescription(tr("ヒント：どこかをタップするかキーを押すと閉じます"));
    // Told at once to a screen reader, as the log's new lines are.
    QAccessibleEvent shown(m_shown.data(), QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
    next.seenHints.insert(place.hint);
    m_settings.change(next);
    return;
  }
}

}  // namespace saikoro
