#include "ui/screens/preset_screen.hpp"

#include <fmt/format.h>

#include "core/game_data.hpp"
#include "ui/screens/skill_selection_screen.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/list_tile.hpp"
#include "ui/widgets/screen_stack.hpp"
#include "ui/widgets/scrolling_column.hpp"

namespace saikoro {

namespace {

QString presetSubtitle(const DicePreset& preset) {
  return fromUtf8(
      fmt::format("{}  / faces: {}", preset.description, fmt::join(preset.faces, ", ")));
}

}  // namespace

PresetScreen::PresetScreen(StateContainer& container, QWidget* parent)
    : Screen(QStringLiteral("プリセット選択"), parent),
      m_container(container),
      m_watch(container, [this] { redraw(); }) {
  setObjectName(QStringLiteral("presetScreen"));
  auto* column = new ScrollingColumn;
  for (int i = 0; i < static_cast<int>(dicePresets.size()); ++i) {
    auto* row = new ListTile(fromUtf8(dicePresets[i].name), presetSubtitle(dicePresets[i]));
    row->setObjectName(QStringLiteral("presetRow%1").arg(i));
    connect(row, &ListTile::clicked, this, [this, i] { choose(i); });
    column->addWidget(row);
    m_rows.append(row);
  }
  setBody(column);
  redraw();
}

void PresetScreen::choose(int index) {
  m_container.setSelectedPresetIndex(index);
  stack().open(new SkillSelectionScreen(m_container));
}

void PresetScreen::redraw() {
  const int selected = m_container.selectedPresetIndex();
  for (int i = 0; i < m_rows.size(); ++i) {
    if (i == selected) {
      m_rows[i]->setTrailingIcon(icons::check(theme::bright(theme::Accent::cyan)),
                                 QStringLiteral("check"));
    } else {
      m_rows[i]->setTrailingIcon(icons::chevronRight(), QStringLiteral("chevron"));
    }
  }
}

}  // namespace saikoro
