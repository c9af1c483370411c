/*
 * Runs one press per finger and keeps no state of its own. Whether a press is on is read back from
 * the finger's touch focus at each phase, so a press or slide-in sets the focus and isFocus
 * together, and a drag-off or release clears them.
 */
#include "engine/gesture.h"

#include <cmath>

namespace eng {

bool pressAndHold(DisplayObject& obj, const Touch& t, const PressHold& g) {
    DisplayContext& st = *DisplayContext::current();
    const bool held = st.focus(t.id) == &obj;
    switch (t.phase) {
        case Phase::Began:
            if (!g.enabled) break;
            st.setFocus(&obj, t.id);
            obj.isFocus = true;
            if (g.onPress) g.onPress();
            break;
        case Phase::Moved: {
            if (!held) {
                if (!g.onSlideIn) break;
                st.setFocus(&obj, t.id);
                obj.isFocus = true;
                g.onSlideIn();
            }
            if (g.onMove) {
                // onMove may destroy the object, and the distance check below reads obj, so keep
                // is tested first.
                Ref<DisplayObject> keep(obj);
                g.onMove(t);
                if (!keep) break;
            }
            if (g.dragOff < 0) break;
            Point from =
                g.from == PressHold::From::Object ? obj.contentPosition() : Point{t.xStart, t.yStart};
            // With dragOff 10, a finger 6 across and 8 down is exactly 10 away and keeps the
            // press; 6 and 9 is about 10.8 and ends it.
            if (std::hypot(t.x - from.x, t.y - from.y) <= g.dragOff) break;
            st.setFocus(nullptr, t.id);
            obj.isFocus = false;
            if (g.onDragOff) g.onDragOff();
            break;
        }
        case Phase::Ended:
        case Phase::Cancelled: {
            if (!held && !g.releaseUnheld) break;
            Ref<DisplayObject> keep(obj);
            if (g.onRelease) g.onRelease();
            // A finger let in by releaseUnheld stops here, since isFocus may be set by another
            // finger's press.
            if (!held) break;
            if (keep) keep->isFocus = false;
            st.setFocus(nullptr, t.id);
            break;
        }
    }
    return true;
}

}  // namespace eng
