// The base of the shell's screens: leaving cancels the screen's timers and transitions and clears
// every listener on it, so a screen states only what it does of its own when it leaves.
#pragma once

#include "engine/stage.h"

namespace shell {

class ShellScene : public eng::Scene {
public:
    void willHide() final {
        leave();
        clearTimersTransitionsAndListeners();
    }

protected:
    // hide "will": what the screen undoes of its own (its music).
    virtual void leave() {}
};

}  // namespace shell
