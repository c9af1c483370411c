// The press-and-hold gesture that buttons and held toys share.
#pragma once

#include <functional>

#include "engine/display.h"

namespace eng {

// A finger that goes down on the object takes the touch focus and holds the press; a move further
// than `dragOff` lets the focus go and abandons the press; lifting (or a cancelled touch) while the
// press still holds releases it. Each finger holds its own press: the press is the finger's focus.
struct PressHold {
    enum class From { Object, Start };
    bool enabled = true;       // false: a finger going down takes nothing
    float dragOff = -1;        // content distance; negative: never let go on a move
    From from = From::Object;  // measured from the object's anchor point, or from where the finger went down
    std::function<void()> onPress;    // the finger has taken the focus
    std::function<void()> onDragOff;  // the focus has been let go; no release follows
    std::function<void()> onRelease;  // runs while the focus is still held; the object may go in it
    // Set: a finger that slides onto the object holding nothing takes the focus as a press, with this
    // in place of onPress, whether enabled or not (a row of keys played by sliding along it).
    std::function<void()> onSlideIn;
    // A move while the press holds, before the drag-off distance is measured (a pull that stretches).
    std::function<void(const Touch&)> onMove;
    // A finger lifted over the object releases it even when that finger never held it.
    bool releaseUnheld = false;
};

// Handles one touch phase of the gesture on obj. Always consumes the touch.
bool pressAndHold(DisplayObject& obj, const Touch& t, const PressHold& g);

}  // namespace eng
