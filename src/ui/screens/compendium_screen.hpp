#pragma once

#include <cstddef>
#include <vector>

#include "app/history/compendium_record.hpp"
#include "ui/widgets/screen.hpp"

namespace saikoro {

class ScrollingColumn;
class TextLanguage;

// "📚 図鑑": every item, skill, enemy, boss, event and timed effect with its
// numbers, grouped by kind, and how many runs met, used and won with it.
// An entry no run has met shows "？？？" and how to meet it. The names an
// entry's lines mention lead to their entries.
class CompendiumScreen : public Screen {
  Q_OBJECT

 public:
  // `record`: the counts the run history keeps; `historyOn` false says that
  // this session's runs are not being counted. The entries are told in
  // `language`, which outlives the screen.
  CompendiumScreen(CompendiumRecord record, bool historyOn, const TextLanguage& language,
                   QWidget* parent = nullptr);

  // Scrolls the entry at `position` of the compendium into sight and gives
  // it the focus.
  void showEntry(std::size_t position);

 protected:
  void retranslate() override;

 private:
  void build();
  QWidget* entryPanel(std::size_t position);

  CompendiumRecord m_record;
  bool m_historyOn;
  const TextLanguage& m_language;
  ScrollingColumn* m_column;
  std::vector<QWidget*> m_entries;
};

}  // namespace saikoro
