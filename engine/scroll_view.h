// The sideways-scrolling strip.
#pragma once

#include "engine/display.h"

namespace eng {

// A group that scrolls its content sideways under a drag; taps on the content still reach their
// listeners, while a drag is never reported as a tap.
class ScrollView : public Fluent<ScrollView, Group> {
public:
    ScrollView(float width, float height);
    Group& content() { return *content_; }
    float width() const override { return w_; }
    float height() const override { return h_; }
    Bounds boundsUnder(const Affine& m) const override;
    bool hitTest(Point content) const override;
    // Content scrolled out of the strip takes no touches.
    bool clipsHits() const override { return true; }
    // Only what lies inside the strip's rectangle is drawn, whatever its transform.
    void draw(RenderContext& rc, const Affine& parentT, float parentAlpha,
              const Color& parentTint) const override;
    float scrollX() const;
    void scrollTo(float x);

private:
    bool onDrag(const Touch& t);
    float w_, h_;
    Group* content_;
    float dragStartX_ = 0;
    bool dragging_ = false;
    int pressId_ = -1;  // the touch that went down on the strip, -1 for none
};

}  // namespace eng
