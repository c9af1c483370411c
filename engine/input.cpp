// Input: the touch and key queues, touch focus, hit testing and tap detection.
#include "engine/stage.h"

#include <algorithm>
#include <cmath>

#include "engine/scroll_view.h"
#include "engine/internal/alert.h"

namespace eng {

// ---------------------------------------------------------------- input

void Stage::queueTouch(Phase phase, int id, float x, float y) { touchQueue_.push_back({phase, id, x, y}); }

void Stage::queueKey(const std::string& name, KeyEvent::Phase phase) { keyQueue_.push_back({name, phase}); }

void Stage::setFocus(DisplayObject* obj, int touchId) {
    if (obj)
        focus_[touchId] = Ref<DisplayObject>(obj);
    else
        focus_.erase(touchId);
}

DisplayObject* Stage::focus(int touchId) const {
    auto it = focus_.find(touchId);
    return it == focus_.end() ? nullptr : it->second.get();
}

void Stage::cancelTap(int touchId) {
    auto it = touches_.find(touchId);
    if (it != touches_.end()) it->second.tapCancelled = true;
}

void Stage::collectHits(DisplayObject& obj, Point p, bool taps, std::vector<DisplayObject*>& out) const {
    if (!obj.isVisible || obj.alpha <= 0 || obj.removed()) return;
    if (auto* g = dynamic_cast<Group*>(&obj)) {
        auto* sv = dynamic_cast<ScrollView*>(&obj);
        if (sv && !sv->hitTest(p)) return;
        auto kids = g->childList();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectHits(**it, p, taps, out);
        bool listens = taps ? obj.hasTapListener() : obj.hasTouchListener();
        if (listens && obj.hitTest(p)) out.push_back(&obj);
        return;
    }
    bool listens = taps ? obj.hasTapListener() : obj.hasTouchListener();
    if (listens && obj.hitTest(p)) out.push_back(&obj);
}

void Stage::dispatchTouch(const PendingTouch& pt) {
    // No touch reaches a scene while the scenes change, or under an alert.
    if (effect_.active || !pendingGotos_.empty()) return;
    if (alert_) {
        alertTouch(pt);
        return;
    }
    if (pt.phase == Phase::Began) {
        if (!multitouch_ && firstFinger_ >= 0 && firstFinger_ != pt.id) return;
        if (!multitouch_) firstFinger_ = pt.id;
        touches_[pt.id] = {pt.x, pt.y, 0, false};
    } else {
        if (!touches_.count(pt.id)) return;  // a finger we never saw go down, or not the first one
    }
    TouchState& ts = touches_[pt.id];
    ts.maxTravel = std::max(ts.maxTravel, std::hypot(pt.x - ts.xStart, pt.y - ts.yStart));
    Touch t{pt.phase, pt.id, pt.x, pt.y, ts.xStart, ts.yStart, nullptr};
    bool lifted = pt.phase == Phase::Ended || pt.phase == Phase::Cancelled;
    bool tapCandidate = pt.phase == Phase::Ended && !ts.tapCancelled && ts.maxTravel <= tapSlop_;

    Scene* sc = current_;
    Ref<DisplayObject> consumer;
    auto finish = [&] {
        if (!lifted) return;
        touches_.erase(pt.id);
        focus_.erase(pt.id);
        if (firstFinger_ == pt.id) firstFinger_ = -1;
    };

    auto fIt = focus_.find(pt.id);
    if (fIt != focus_.end()) {
        DisplayObject* f = fIt->second.get();
        if (f) {
            t.target = f;
            if (!touches_[pt.id].consumer) touches_[pt.id].consumer = Ref<DisplayObject>(f);
            f->dispatchTouch(t);
            // A focused touch is the object's alone; a tap still counts when it did not travel.
        } else {
            focus_.erase(fIt);  // its object has gone: the touch is dropped
            finish();
            return;
        }
    } else {
        std::vector<DisplayObject*> hits;
        collectHits(*overlay_, {pt.x, pt.y}, false, hits);
        if (sc) collectHits(*sc->view_, {pt.x, pt.y}, false, hits);
        std::vector<Ref<DisplayObject>> refs(hits.begin(), hits.end());
        bool handled = false;
        for (auto& r : refs) {
            DisplayObject* o = r.get();
            if (!o) continue;
            t.target = o;
            if (o->dispatchTouch(t)) {
                handled = true;
                auto ts2 = touches_.find(pt.id);
                if (ts2 != touches_.end() && !ts2->second.consumer) ts2->second.consumer = r;
                break;
            }
        }
        if (!handled && sc && sc->screenTouch_ && scene(sc->name_) == sc) {
            t.target = nullptr;
            auto fn = sc->screenTouch_;
            fn(t);
        }
    }
    {
        auto it = touches_.find(pt.id);
        if (it != touches_.end()) consumer = it->second.consumer;
    }
    finish();

    if (tapCandidate && current_ == sc && !effect_.active && pendingGotos_.empty()) {
        std::vector<DisplayObject*> hits;
        collectHits(*overlay_, {pt.x, pt.y}, true, hits);
        if (sc) collectHits(*sc->view_, {pt.x, pt.y}, true, hits);
        std::vector<Ref<DisplayObject>> refs(hits.begin(), hits.end());
        for (auto& r : refs) {
            DisplayObject* o = r.get();
            if (!o) continue;
            // A touch taken by an object over this one (a piece lying on its figure) is not a tap here.
            DisplayObject* c = consumer.get();
            if (c && c != o && c->drawnAbove(*o)) break;
            if (o->dispatchTap({pt.x, pt.y, o})) break;
        }
    }
}

void Stage::alertTouch(const PendingTouch& pt) {
    if (pt.phase == Phase::Ended || pt.phase == Phase::Cancelled) {
        // A finger lifted under the alert ends its touch, so it does not block the next one.
        touches_.erase(pt.id);
        focus_.erase(pt.id);
        if (firstFinger_ == pt.id) firstFinger_ = -1;
    }
    if (pt.phase != Phase::Ended) return;
    int index = alert_->buttonAt({pt.x, pt.y});
    if (index != 0) answerAlert(index);
}

void Stage::dispatchKey(const KeyEvent& k) {
    bool handled = false;
    if (alert_ && k.name == "back") {
        // As on a phone, the back key closes an alert of one button with that button's answer; the
        // press is taken too, so neither half reaches the scene beneath.
        handled = true;
        if (k.phase == KeyEvent::Phase::Up && alert_->buttons.size() == 1) answerAlert(1);
    } else if (effect_.active || !pendingGotos_.empty() || alert_) {
        // The back key never leaves the app while the screens change or an alert is up.
        handled = k.name == "back";
    } else if (current_ && current_->key_) {
        auto fn = current_->key_;
        handled = fn(k);
    }
    if (!handled && onUnhandledKey) onUnhandledKey(k);
}

}  // namespace eng
