#include "ui/action_control.hpp"

#include <QVariant>
#include <QWidget>

namespace saikoro {
namespace {

constexpr const char* kProperty = "action";

}  // namespace

void bindAction(QWidget* control, const Action& action) {
  control->setProperty(kProperty, QVariant::fromValue(action));
}

std::optional<Action> boundAction(const QWidget* control) {
  const QVariant bound = control->property(kProperty);
  if (bound.metaType() != QMetaType::fromType<Action>()) {
    return std::nullopt;
  }
  return bound.value<Action>();
}

}  // namespace saikoro
