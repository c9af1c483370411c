#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/internal/render.h"

namespace eng {

ScrollView::ScrollView(float width, float height) : w_(width), h_(height) {
    content_ = &add<Group>();
    content_->x = -w_ / 2;
    content_->y = -h_ / 2;
    onOwnTouch([this](const Touch& t) { return onDrag(t); });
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

void ScrollView::draw(RenderContext& rc, const Affine& parentT, float parentAlpha,
                      const Color& parentTint) const {
    if (!isVisible || alpha <= 0) return;
    Affine m = parentT * localTransform();
    Bounds b;
    for (Point corner :
         {Point{-w_ / 2, -h_ / 2}, Point{w_ / 2, -h_ / 2}, Point{-w_ / 2, h_ / 2}, Point{w_ / 2, h_ / 2}})
        b.include(m.apply(corner));
    SDL_Rect clip{static_cast<int>(std::floor(b.xMin)), static_cast<int>(std::floor(b.yMin)), 0, 0};
    clip.w = static_cast<int>(std::ceil(b.xMax)) - clip.x;
    clip.h = static_cast<int>(std::ceil(b.yMax)) - clip.y;
    // Inside a clip already set (a strip within a strip) only the overlap is drawn.
    SDL_Rect outer{};
    const bool nested = rc.clip() != nullptr;
    if (nested) {
        outer = *rc.clip();
        SDL_Rect both;
        if (!SDL_IntersectRect(&clip, &outer, &both)) return;
        clip = both;
    }
    if (clip.w <= 0 || clip.h <= 0) return;
    rc.setClip(&clip);
    Group::draw(rc, parentT, parentAlpha, parentTint);
    rc.setClip(nested ? &outer : nullptr);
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
    DisplayContext& st = *DisplayContext::current();
    // Only a touch that went down on the strip scrolls it: one that began on a button above it and
    // was let go on the way off reaches the strip with no start of its own.
    if (t.phase != Phase::Began && t.id != pressId_) return true;
    switch (t.phase) {
        case Phase::Began:
            pressId_ = t.id;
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
            pressId_ = -1;
            break;
    }
    return true;
}

}  // namespace eng
