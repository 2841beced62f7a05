#pragma once

#include "core/enums.hpp"

namespace saikoro {

class RunScreen;
class RunView;
class StateContainer;

// Makes the view of `view` for the run screen: battle, reward, shop, event,
// boss preparation or run end. Its objectName is the value's name followed
// by "View" ("battleView", "bossPrepView"). Views call the controller's
// actions through `container`; the run-end view's two buttons call
// `runScreen.retrySamePreset()` and `runScreen.returnToPresetSelection()`.
RunView* createRunView(ViewState view, StateContainer& container, RunScreen& runScreen);

}  // namespace saikoro
