#include "engine/input.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Input::queueTouch(Phase phase, int id, float x, float y) { touchQueue_.push_back({phase, id, x, y}); }

void Input::queueKey(const std::string& name, KeyEvent::Phase phase) { keyQueue_.push_back({name, phase}); }

void Input::dispatchQueued() {
    while (!keyQueue_.empty()) {
        KeyEvent k = keyQueue_.front();
        keyQueue_.pop_front();
        dispatchKey(k);
    }
    while (!touchQueue_.empty()) {
        PendingTouch t = touchQueue_.front();
        touchQueue_.pop_front();
        dispatchTouch(t);
    }
}

void Input::releaseAll() {
    for (auto& [id, f] : focus_)
        if (DisplayObject* o = f.get()) o->isFocus = false;
    focus_.clear();
    touches_.clear();
    firstFinger_ = -1;
}

void Input::endTouch(int id) {
    touches_.erase(id);
    focus_.erase(id);
    if (firstFinger_ == id) firstFinger_ = -1;
}

void Input::setFocus(DisplayObject* obj, int touchId) {
    if (obj)
        focus_[touchId] = Ref<DisplayObject>(obj);
    else
        focus_.erase(touchId);
}

DisplayObject* Input::focus(int touchId) const {
    auto it = focus_.find(touchId);
    return it == focus_.end() ? nullptr : it->second.get();
}

void Input::cancelTap(int touchId) {
    auto it = touches_.find(touchId);
    if (it != touches_.end()) it->second.tapCancelled = true;
}

void Input::collectHits(DisplayObject& obj, Point p, bool taps, std::vector<DisplayObject*>& out) const {
    if (!obj.isVisible || obj.alpha <= 0 || obj.removed()) return;
    if (obj.isGroup()) {
        if (obj.clipsHits() && !obj.hitTest(p)) return;
        auto kids = static_cast<Group&>(obj).childList();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectHits(**it, p, taps, out);
        bool listens = taps ? obj.hasTapListener() : obj.hasTouchListener();
        if (listens && obj.hitTest(p)) out.push_back(&obj);
        return;
    }
    bool listens = taps ? obj.hasTapListener() : obj.hasTouchListener();
    if (listens && obj.hitTest(p)) out.push_back(&obj);
}

void Input::dispatchTouch(const PendingTouch& pt) {
    // No touch reaches a scene while the scenes change, or under an alert.
    if (routes_.changingScenes()) return;
    if (routes_.alertButtons() > 0) {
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

    Scene* sc = routes_.shownScene();
    Ref<DisplayObject> consumer;
    auto finish = [&] {
        if (lifted) endTouch(pt.id);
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
        collectHits(routes_.overlay(), {pt.x, pt.y}, false, hits);
        if (sc) collectHits(routes_.viewOf(*sc), {pt.x, pt.y}, false, hits);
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
        if (!handled && sc) {
            t.target = nullptr;
            routes_.screenTouch(*sc, t);
        }
    }
    {
        auto it = touches_.find(pt.id);
        if (it != touches_.end()) consumer = it->second.consumer;
    }
    finish();

    if (tapCandidate && routes_.shownScene() == sc && !routes_.changingScenes()) {
        std::vector<DisplayObject*> hits;
        collectHits(routes_.overlay(), {pt.x, pt.y}, true, hits);
        if (sc) collectHits(routes_.viewOf(*sc), {pt.x, pt.y}, true, hits);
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

void Input::alertTouch(const PendingTouch& pt) {
    // A finger lifted under the alert ends its touch, so it does not block the next one.
    if (pt.phase == Phase::Ended || pt.phase == Phase::Cancelled) endTouch(pt.id);
    if (pt.phase != Phase::Ended) return;
    int index = routes_.alertButtonAt({pt.x, pt.y});
    if (index != 0) routes_.answerAlert(index);
}

void Input::dispatchKey(const KeyEvent& k) {
    bool handled = false;
    const int alertButtons = routes_.alertButtons();
    if (alertButtons > 0 && k.name == "back") {
        // As on a phone, the back key closes an alert of one button with that button's answer; the
        // press is taken too, so neither half reaches the scene beneath.
        handled = true;
        if (k.phase == KeyEvent::Phase::Up && alertButtons == 1) routes_.answerAlert(1);
    } else if (routes_.changingScenes() || alertButtons > 0) {
        // The back key never leaves the app while the screens change or an alert is up.
        handled = k.name == "back";
    } else {
        handled = routes_.sceneKey(k);
    }
    if (!handled) routes_.unhandledKey(k);
}

}  // namespace eng
