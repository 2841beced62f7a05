/*
 * Stores an action on a widget as script text in a dynamic property and parses it back.
 */
#include "ui/action_control.hpp"

#include <QVariant>
#include <QWidget>

namespace saikoro {
namespace {

constexpr const char* kProperty = "action";

}  // namespace

void bindAction(QWidget* control, const Action& action) {
  control->setProperty(kProperty, QString::fromStdString(toString(action)));
}

std::optional<Action> boundAction(const QWidget* control) {
  const QVariant text = control->property(kProperty);
  // A property never set reads as an invalid QVariant.
  if (!text.isValid()) {
    return std::nullopt;
  }
  return parseAction(text.toString().toStdString());
}

}  // namespace saikoro
