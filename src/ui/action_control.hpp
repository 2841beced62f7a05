#pragma once

#include <optional>
#include <variant>

#include "core/action.hpp"
#include "ui/command.hpp"

class QWidget;

namespace saikoro {

// What a control stands for: an action of the run or a command.
using ControlTarget = std::variant<Action, Command>;

// Marks `control` as the control that presses `action` (the value is kept
// in the widget's "action" property), so that keyboard play and tests can
// tell which action a control stands for.
void bindAction(QWidget* control, const Action& action);

// Marks `control` as the control that carries out `command`.
void bindCommand(QWidget* control, const Command& command);

// The action `control` was bound to, or absent.
std::optional<Action> boundAction(const QWidget* control);

// The action or command `control` was bound to, or absent.
std::optional<ControlTarget> boundTarget(const QWidget* control);

}  // namespace saikoro
