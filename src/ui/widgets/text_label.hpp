#pragma once

#include <QString>
#include <optional>

#include "ui/theme.hpp"
#include "ui/widgets/column_text.hpp"
#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

// A line of game text for the run views: a wrapping label of `pixelSize`
// logical pixels, bold or regular, in `color` (the theme's text colour when
// absent), its emoji in colour.
EmojiLabel* makeTextLabel(const QString& text, int pixelSize, bool bold = false,
                          const std::optional<theme::Colour>& color = std::nullopt);

// The same line for a column that gives it its width (see ColumnText).
ColumnText* makeColumnText(const QString& text, int pixelSize, bool bold = false,
                           const std::optional<theme::Colour>& color = std::nullopt);

}  // namespace saikoro
