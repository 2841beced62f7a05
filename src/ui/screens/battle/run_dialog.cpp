#include "ui/screens/battle/run_dialog.hpp"

namespace saikoro {

RunDialog::RunDialog(const QString& title, const GameState& state, const RunWatch& run,
                     const TextLanguage& language, QWidget* host)
    : BattleDialog(title, Width::full, host), m_state(state), m_run(run), m_language(language) {}

}  // namespace saikoro
