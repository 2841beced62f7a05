#include "ui/screens/compendium_screen.hpp"

#include <QVBoxLayout>
#include <utility>

#include "language/qt_text_language.hpp"
#include "ui/theme.hpp"
#include "ui/widgets/column_text.hpp"
#include "ui/widgets/emoji_button.hpp"
#include "ui/widgets/emoji_text.hpp"
#include "ui/widgets/flow_layout.hpp"
#include "ui/widgets/panel.hpp"
#include "ui/widgets/scrolling_column.hpp"
#include "ui/widgets/text_label.hpp"
#include "ui/widgets/title_bar.hpp"

namespace saikoro {
namespace {

constexpr int kLineSize = 14;

QString kindHeading(CompendiumKind kind) {
  switch (kind) {
    case CompendiumKind::item:
      return CompendiumScreen::tr("🎒 アイテム");
    case CompendiumKind::skill:
      return CompendiumScreen::tr("✨ スキル");
    case CompendiumKind::enemy:
      return CompendiumScreen::tr("👾 敵");
    case CompendiumKind::boss:
      return CompendiumScreen::tr("👑 ボス");
    case CompendiumKind::event:
      return CompendiumScreen::tr("❓ イベント");
    case CompendiumKind::effect:
      return CompendiumScreen::tr("⏳ 効果");
  }
  return {};
}

QString entryName(const CompendiumEntry& entry, const TextLanguage& language) {
  return fromUtf8(entry.icon) + QLatin1Char(' ') +
         ruleText(language, entry.nameContext, entry.name);
}

QString joinedLines(const std::vector<std::string>& lines) {
  QStringList shown;
  for (const std::string& line : lines) {
    shown << fromUtf8(line);
  }
  return shown.join(QLatin1Char('\n'));
}

QString countsLine(const EntryCounts& counts) {
  return CompendiumScreen::tr("出会ったラン %1 ・ 使ったラン %2 ・ 勝利 %3")
      .arg(counts.met)
      .arg(counts.used)
      .arg(counts.won);
}

QString objectNameOf(const CompendiumEntry& entry) {
  return QStringLiteral("compendiumEntry_") + fromUtf8(entry.key).replace(QLatin1Char('.'), '_');
}

}  // namespace

CompendiumScreen::CompendiumScreen(CompendiumRecord record, bool historyOn,
                                   const TextLanguage& language, QWidget* parent)
    : Screen(QString(), parent),
      m_record(std::move(record)),
      m_historyOn(historyOn),
      m_language(language),
      m_column(new ScrollingColumn) {
  setObjectName(QStringLiteral("compendiumScreen"));
  setBody(m_column);
  retranslate();
}

void CompendiumScreen::retranslate() {
  titleBar()->setTitle(tr("📚 図鑑"));
  m_column->clear();
  m_entries.clear();
  build();
}

void CompendiumScreen::build() {
  auto* progress = makeColumnText(
      tr("出会った項目 %1 / %2").arg(m_record.metEntries()).arg(m_record.entries()), 16, true);
  progress->setObjectName(QStringLiteral("compendiumProgress"));
  m_column->addWidget(progress);
  if (!m_historyOn) {
    auto* off = makeColumnText(
        tr("⚠️ 戦績の記録は止まっています。このセッションのランは図鑑に数えられません"),
        kLineSize, false, theme::bright(theme::Accent::orange));
    off->setObjectName(QStringLiteral("compendiumHistoryOff"));
    m_column->addWidget(off);
  }
  const auto& entries = compendiumEntries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i == 0 || entries[i].kind != entries[i - 1].kind) {
      m_column->addWidget(makeColumnText(kindHeading(entries[i].kind), 16, true));
    }
    QWidget* panel = entryPanel(i);
    m_entries.push_back(panel);
    m_column->addWidget(panel);
  }
}

QWidget* CompendiumScreen::entryPanel(std::size_t position) {
  const CompendiumEntry& entry = compendiumEntries()[position];
  const EntryCounts& counts = m_record.of(position);
  const bool met = counts.met > 0;

  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(makeColumnText(met ? entryName(entry, m_language) : tr("？？？"), 15, true));
  if (!met) {
    layout->addWidget(makeColumnText(fromUtf8(howToMeet(entry, m_language)), kLineSize, false,
                                     theme::greyTextColor()));
  } else {
    layout->addWidget(makeColumnText(
        joinedLines(compendiumLines(entry, builtInBalance(), m_language)), kLineSize));
    layout->addWidget(makeColumnText(countsLine(counts), 12, false, theme::greyTextColor()));
    const std::vector<std::size_t> keywords =
        compendiumKeywords(entry, builtInBalance(), m_language);
    if (!keywords.empty()) {
      auto* row = new QWidget;
      auto* flow = new FlowLayout(row, 6);
      for (const std::size_t keyword : keywords) {
        const CompendiumEntry& target = compendiumEntries()[keyword];
        auto* link = new EmojiButton(tr("→ %1").arg(
            m_record.of(keyword).met > 0 ? entryName(target, m_language) : tr("？？？")));
        link->setObjectName(QStringLiteral("compendiumLink_") + fromUtf8(target.key));
        theme::setFontSize(link, 12);
        link->setPadding(8, 3);
        connect(link, &EmojiButton::clicked, this, [this, keyword] { showEntry(keyword); });
        flow->addWidget(link);
      }
      layout->addWidget(row);
    }
  }
  auto* panel = new Panel(body);
  panel->setObjectName(objectNameOf(entry));
  panel->setFocusPolicy(Qt::TabFocus);
  panel->setAccessibleName(met ? entryName(entry, m_language) : tr("？？？"));
  return panel;
}

void CompendiumScreen::showEntry(std::size_t position) {
  if (position >= m_entries.size()) {
    return;
  }
  QWidget* entry = m_entries[position];
  m_column->ensureWidgetVisible(entry, 0, 0);
  entry->setFocus(Qt::OtherFocusReason);
}

}  // namespace saikoro
