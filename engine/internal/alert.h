// The alert box the engine draws over everything: a shade over the screen, a box with a title, a
// text and a row of buttons. The stage shows it, routes the touches to it while it is up and closes
// it. Internal to the engine.
#pragma once
#include "engine/internal/engine_only.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"

namespace eng {

class LabelButton;
class Scene;

struct AlertBox {
    AlertBox(float contentW, float contentH, const std::string& title, const std::string& text,
             std::vector<std::string> buttons, std::function<void(int)> done);
    // The 1-based button under a content point, 0 for none.
    int buttonAt(Point p) const;

    std::shared_ptr<Group> group;
    std::function<void(int)> done;
    std::vector<LabelButton*> buttons;  // in the group, left to right
    Scene* owner = nullptr;             // the scene that was shown when it opened; none: the app's own
};

}  // namespace eng
