#include "ui/accessibility/shown_status.hpp"

#include <QStringList>
#include <QWidget>

#include "ui/widgets/emoji_text.hpp"

namespace saikoro {

QString shownStatus(std::initializer_list<const QWidget*> areas) {
  QStringList lines;
  for (const QWidget* area : areas) {
    for (const EmojiLabel* label : area->findChildren<EmojiLabel*>()) {
      if (label->isVisibleTo(area) && !label->plainText().isEmpty()) {
        lines << label->plainText();
      }
    }
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace saikoro
