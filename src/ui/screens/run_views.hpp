#pragma once

#include "core/enums.hpp"

namespace saikoro {

class RunScreen;
class RunView;
class RunWatch;
struct GameServices;

// Makes the view of `view` for the run screen: battle, reward, shop, event,
// boss preparation or run end. Its objectName is the value's name followed
// by "View" ("battleView", "bossPrepView"). Views act on the run through
// `run`; the battle view reads the chosen preset from `container`; the
// run-end view's two buttons call
// `runScreen.retrySamePreset()` and `runScreen.returnToPresetSelection()`;
// the battle view paces itself and its die by the services' pace.
// No view takes the second click of a double-click made on the view before
// it (StrayClickGuard).
RunView* createRunView(ViewState view, const GameServices& services, const RunWatch& run,
                       RunScreen& runScreen);

}  // namespace saikoro
