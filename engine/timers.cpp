// Scene timers and transitions: both are stepped by the frame loop on its frame-counted clock.
#include "engine/stage.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
// Timer and transition ids share one counter, so an id never means two things.
uint64_t gNextId = 0;
}  // namespace

// ---------------------------------------------------------------- timers

TimerId TimerSet::after(double ms, std::function<void()> fn) { return add(ms, 1, std::move(fn), nullptr); }

TimerId TimerSet::every(double ms, int count, std::function<void()> fn) {
    return add(ms, count, std::move(fn), nullptr);
}

TimerId TimerSet::after(DisplayObject& owner, double ms, std::function<void()> fn) {
    return add(ms, 1, std::move(fn), &owner);
}

TimerId TimerSet::every(DisplayObject& owner, double ms, int count, std::function<void()> fn) {
    return add(ms, count, std::move(fn), &owner);
}

// A negative wait or count becomes 0. A count of 0 matches neither test on remaining in step, so
// such a timer repeats until it is cancelled or its owner goes.
TimerId TimerSet::add(double ms, int count, std::function<void()> fn, DisplayObject* owner) {
    const DisplayContext* app = DisplayContext::current();
    double now = app ? app->nowMs() : 0;
    TimerId id = ++gNextId;
    Timer t{id, now + std::max(0.0, ms), std::max(0.0, ms), std::max(0, count), std::move(fn)};
    if (owner) {
        // The flag tells a timer whose owner has gone from one that never had an owner, as both
        // have an empty handle.
        t.owned = true;
        t.owner = Ref<DisplayObject>(owner);
    }
    timers_.push_back(std::move(t));
    return id;
}

// Only empties the callback. Erasing here would shift the entries under step when a callback
// cancels a timer; step removes the emptied ones at its end.
void TimerSet::cancel(TimerId id) {
    for (auto& t : timers_)
        if (t.id == id) t.fn = nullptr;
}

void TimerSet::cancelAll() {
    for (auto& t : timers_) t.fn = nullptr;
}

bool TimerSet::pending(TimerId id) const {
    for (auto& t : timers_)
        if (t.id == id && t.live()) return true;
    return false;
}

void TimerSet::step(double nowMs) {
    // Timers made by a callback wait for the next frame; cancelled ones are dropped.
    size_t n = timers_.size();
    // Works by index because a callback may add timers, and the growing vector would invalidate
    // iterators and references.
    for (size_t i = 0; i < n && i < timers_.size(); ++i) {
        if (!timers_[i].live()) {
            timers_[i].fn = nullptr;  // its owner has gone: dropped without a call
            continue;
        }
        // The small tolerance lets a timer due at 100 fire when rounding puts the clock a hair
        // below 100.
        if (timers_[i].due > nowMs + 1e-6) continue;
        // Called through a copy, since the callback may cancel its own timer or make the vector
        // move its entries.
        auto fn = timers_[i].fn;
        // The entry is brought up to date before the call, so a callback that cancels its own id
        // is not overruled afterwards.
        if (timers_[i].remaining == 1) {
            timers_[i].fn = nullptr;
        } else {
            if (timers_[i].remaining > 1) --timers_[i].remaining;
            // Counts from the old due time, not from nowMs, so late frames add no drift: due 100
            // with interval 100, called at 116, is next due at 200. After a long stall the missed
            // calls come one per step. The minimum moves a zero interval forward too.
            timers_[i].due += std::max(timers_[i].interval, 1e-3);
        }
        fn();
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.fn; }),
                  timers_.end());
}

// ---------------------------------------------------------------- transitions

namespace {
// Maps progress 0..1 to the share of the way covered. OutBack goes past the goal before settling:
// t = 0.5 gives about 1.088.
double ease(Ease e, double t) {
    const double pi = 3.14159265358979323846;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::OutBack: {
            const double c1 = 1.70158, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
        }
        // Four parabolas that meet at 1, where the value touches the goal. Between the touches it
        // dips to 0.75, 0.9375 and 0.984375, each dip a quarter as deep as the one before.
        case Ease::OutBounce: {
            const double n1 = 7.5625, d1 = 2.75;
            if (t < 1 / d1) return n1 * t * t;
            if (t < 2 / d1) {
                t -= 1.5 / d1;
                return n1 * t * t + 0.75;
            }
            if (t < 2.5 / d1) {
                t -= 2.25 / d1;
                return n1 * t * t + 0.9375;
            }
            t -= 2.625 / d1;
            return n1 * t * t + 0.984375;
        }
    }
    return t;
}

}  // namespace

// Leaves the starting values empty; step reads them once the delay is over.
TransitionId TransitionSet::to(DisplayObject& obj, Props props, double ms, TransitionOptions opt) {
    TransitionId id = ++gNextId;
    const DisplayContext* app = DisplayContext::current();
    double now = app ? app->nowMs() : 0;
    items_.push_back(
        {id, Ref<DisplayObject>(obj), obj.serial(), props, {}, now, std::max(0.0, ms), std::move(opt)});
    return id;
}

// An empty target marks the item as cancelled. The object keeps the values of the last step, and
// the item stays in the list until step erases it, so a callback may cancel during the loop.
void TransitionSet::cancel(TransitionId id) {
    for (auto& it : items_)
        if (it.id == id) it.target.reset();
}

void TransitionSet::cancel(const DisplayObject& obj) {
    for (auto& it : items_)
        if (it.target.get() == &obj) it.target.reset();
}

void TransitionSet::cancelAll() {
    for (auto& it : items_) it.target.reset();
}

// A transition still waiting out its delay counts as running.
bool TransitionSet::running(TransitionId id) const {
    for (auto& it : items_)
        if (it.id == id && it.target) return true;
    return false;
}

void TransitionSet::step(double nowMs) {
    size_t n = items_.size();
    for (size_t i = 0; i < n && i < items_.size(); ++i) {
        DisplayObject* o = items_[i].target.get();
        if (!o) continue;  // cancelled, or its object is gone: no completion
        Item& it = items_[i];
        // Time runs from creation plus delay: created at 1000 with delay 200 and time 100, a step
        // at 1150 gives -50 and is skipped, one at 1250 gives 50, half way.
        double local = nowMs - it.created - it.opt.delay;
        if (local < 0) continue;
        if (!it.started) {
            it.started = true;
            // Capture where each animated property starts.
            it.from = {};
            if (it.to.x) it.from.x = o->x;
            if (it.to.y) it.from.y = o->y;
            if (it.to.alpha) it.from.alpha = o->alpha;
            if (it.to.xScale) it.from.xScale = o->xScale;
            if (it.to.yScale) it.from.yScale = o->yScale;
            if (it.to.rotation) it.from.rotation = o->rotation;
            // Turns offsets into absolute goals, once per item: x at 40 with an offset of 10 gets
            // the goal 50.
            if (it.opt.delta) {
                if (it.to.x) *it.to.x += *it.from.x;
                if (it.to.y) *it.to.y += *it.from.y;
                if (it.to.alpha) *it.to.alpha += *it.from.alpha;
                if (it.to.xScale) *it.to.xScale += *it.from.xScale;
                if (it.to.yScale) *it.to.yScale += *it.from.yScale;
                if (it.to.rotation) *it.to.rotation += *it.from.rotation;
            }
        }
        // A time of 0 finishes in its first step and avoids the division.
        double t = it.time <= 0 ? 1.0 : std::min(1.0, local / it.time);
        bool done = t >= 1.0;
        double k = done ? 1.0 : ease(it.opt.ease, t);
        // A property without a goal is left alone, so transitions on different properties of one
        // object can run together. If two share a property, the later one in the list writes last.
        auto lerp = [&](const std::optional<float>& from, const std::optional<float>& goal, float& cur) {
            if (!goal) return;
            // The end values are written exactly.
            cur = done ? *goal : static_cast<float>(*from + (*goal - *from) * k);
        };
        lerp(it.from.x, it.to.x, o->x);
        lerp(it.from.y, it.to.y, o->y);
        lerp(it.from.alpha, it.to.alpha, o->alpha);
        lerp(it.from.xScale, it.to.xScale, o->xScale);
        lerp(it.from.yScale, it.to.yScale, o->yScale);
        lerp(it.from.rotation, it.to.rotation, o->rotation);
        if (done) {
            // Everything still needed is taken out of the item first, because the callback may
            // reallocate items_ and leave the reference dangling. With the target already reset,
            // running() is false for this id inside the callback.
            auto cb = std::move(it.opt.onComplete);
            const bool remove = it.opt.removeOnEnd;
            items_[i].target.reset();
            if (remove) o->removeSelf();  // freed at the end of the frame step, so o stays valid here
            if (cb) cb();                 // may add transitions: items_ may grow here
        }
    }
    items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Item& it) { return !it.target; }),
                 items_.end());
}

}  // namespace eng
