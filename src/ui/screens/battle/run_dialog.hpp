#pragma once

#include "core/models.hpp"
#include "ui/screens/battle/battle_dialog.hpp"

namespace saikoro {

class RunWatch;
class TextLanguage;

// A dialog over the run as it stood when the dialog opened (the items, the
// skills, their management): it shows that state, acts on the run through
// the run screen's watch of it, and tells the rules' texts in the language
// it is given, which outlives it.
class RunDialog : public BattleDialog {
  Q_OBJECT

 protected:
  RunDialog(const QString& title, const GameState& state, const RunWatch& run,
            const TextLanguage& language, QWidget* host);

  const GameState& state() const { return m_state; }
  const RunWatch& run() const { return m_run; }
  const TextLanguage& language() const { return m_language; }

 private:
  GameState m_state;
  const RunWatch& m_run;
  const TextLanguage& m_language;
};

}  // namespace saikoro
