#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/stage.h"

namespace eng {

ScrollView::ScrollView(float width, float height) : w_(width), h_(height) {
    content_ = &add<Group>();
    content_->x = -w_ / 2;
    content_->y = -h_ / 2;
    onTouch([this](const Touch& t) { return onDrag(t); });
}

Bounds ScrollView::boundsUnder(const Affine& m) const {
    Bounds b;
    b.include(m.apply({-w_ / 2, -h_ / 2}));
    b.include(m.apply({w_ / 2, -h_ / 2}));
    b.include(m.apply({-w_ / 2, h_ / 2}));
    b.include(m.apply({w_ / 2, h_ / 2}));
    return b;
}

bool ScrollView::hitTest(Point content) const {
    Point p = contentToLocal(content);
    return p.x >= -w_ / 2 && p.x <= w_ / 2 && p.y >= -h_ / 2 && p.y <= h_ / 2;
}

float ScrollView::scrollX() const { return content_->x + w_ / 2; }

void ScrollView::scrollTo(float sx) {
    // The content's right end, measured from the strip's left edge.
    float right = 0;
    for (auto* c : content_->childList()) {
        float cr = c->x + (1 - c->anchorX) * c->width() * std::fabs(c->xScale);
        right = std::max(right, cr);
    }
    float minX = std::min(0.0f, w_ - right);
    content_->x = -w_ / 2 + std::clamp(sx, minX, 0.0f);
}

bool ScrollView::onDrag(const Touch& t) {
    Stage& st = Stage::get();
    switch (t.phase) {
        case Phase::Began:
            dragStartX_ = scrollX();
            dragging_ = false;
            break;
        case Phase::Moved:
            if (!dragging_ && std::fabs(t.x - t.xStart) > st.tapSlop()) {
                dragging_ = true;
                st.setFocus(this, t.id);
                st.cancelTap(t.id);
            }
            if (dragging_) scrollTo(dragStartX_ + (t.x - t.xStart));
            break;
        case Phase::Ended:
        case Phase::Cancelled:
            if (dragging_) st.setFocus(nullptr, t.id);
            dragging_ = false;
            break;
    }
    return true;
}

}  // namespace eng
