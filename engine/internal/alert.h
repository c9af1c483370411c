// The alert box as a widget of its own; seen only inside the engine.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/stage.h"

namespace eng {

struct Stage::AlertBox {
    AlertBox(float contentW, float contentH, const std::string& title, const std::string& text,
             std::vector<std::string> buttons, std::function<void(int)> done);
    // The 1-based button under a content point, 0 for none.
    int buttonAt(Point p) const;

    std::shared_ptr<Group> group;
    std::function<void(int)> done;
    int buttons = 1;
    Scene* owner = nullptr;  // the scene that was shown when it opened; none: the app's own
};

}  // namespace eng
