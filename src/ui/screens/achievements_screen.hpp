#pragma once

#include "ui/widgets/screen.hpp"

namespace saikoro {

class RunHistory;
class TextLanguage;

// "🏆 実績": every goal beyond winning with how to reach it and how far the
// runs in the history have come, the reached ones marked, read from the
// history when the screen opens. Seeded and daily runs count as any other
// run, and the screen says so; a history that is off says that this
// session's runs count for nothing.
class AchievementsScreen : public Screen {
  Q_OBJECT

 public:
  // `history` may be null (no history this session); the goals are told in
  // `language`.
  AchievementsScreen(const RunHistory* history, const TextLanguage& language,
                     QWidget* parent = nullptr);
};

}  // namespace saikoro
