#include "ui/action_control.hpp"

#include <QVariant>
#include <QWidget>

namespace saikoro {
namespace {

constexpr const char* kActionProperty = "action";
constexpr const char* kCommandProperty = "command";

template <class T>
std::optional<T> bound(const QWidget* control, const char* property) {
  const QVariant value = control->property(property);
  if (value.metaType() != QMetaType::fromType<T>()) {
    return std::nullopt;
  }
  return value.value<T>();
}

}  // namespace

void bindAction(QWidget* control, const Action& action) {
  control->setProperty(kActionProperty, QVariant::fromValue(action));
}

void bindCommand(QWidget* control, const Command& command) {
  control->setProperty(kCommandProperty, QVariant::fromValue(command));
}

std::optional<Action> boundAction(const QWidget* control) {
  return bound<Action>(control, kActionProperty);
}

std::optional<ControlTarget> boundTarget(const QWidget* control) {
  if (std::optional<Action> action = boundAction(control)) {
    return ControlTarget{*action};
  }
  if (std::optional<Command> command = bound<Command>(control, kCommandProperty)) {
    return ControlTarget{*command};
  }
  return std::nullopt;
}

}  // namespace saikoro
