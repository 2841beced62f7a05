#pragma once

#include <optional>

#include "core/action.hpp"

class QWidget;

namespace saikoro {

// Marks `control` as the control that presses `action` (the value is kept
// in the widget's "action" property), so that keyboard play and tests can
// tell which action a control stands for.
void bindAction(QWidget* control, const Action& action);

// The action `control` was bound to, or absent.
std::optional<Action> boundAction(const QWidget* control);

}  // namespace saikoro
