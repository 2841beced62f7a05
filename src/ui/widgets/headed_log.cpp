#include "ui/widgets/headed_log.hpp"

#include <QVBoxLayout>

#include "ui/theme.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/log_view.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/text_label.hpp"

namespace saikoro {

QWidget* makeHeadedLog(const QString& heading, LogView* log) {
  theme::setFontSize(log, LogView::kFontPixelSize);
  auto* area = new QWidget;
  auto* column = new QVBoxLayout(area);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(6);
  // A heading of one line: were it to wrap, the area would measure its
  // height by its width, whole log included, and a short window would
  // squeeze the choices above it instead of the log.
  EmojiLabel* title = makeTextLabel(heading, 14, true);
  title->setWordWrap(false);
  column->addWidget(title);
  column->addWidget(new Panel(log), 1);
  return area;
}

}  // namespace saikoro
