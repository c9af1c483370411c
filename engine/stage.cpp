#include "engine/stage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cassert>

#include "engine/assets.h"
#include "engine/platform.h"
#include "engine/render.h"
#include "engine/text.h"

namespace eng {

namespace {
Stage* gStage = nullptr;
uint64_t gNextId = 0;
}  // namespace

// ---------------------------------------------------------------- timers

TimerId TimerSet::after(double ms, std::function<void()> fn) { return every(ms, 1, std::move(fn)); }

TimerId TimerSet::every(double ms, int count, std::function<void()> fn) {
    double now = Stage::exists() ? Stage::get().nowMs() : 0;
    TimerId id = ++gNextId;
    timers_.push_back({id, now + std::max(0.0, ms), std::max(0.0, ms), std::max(0, count), std::move(fn)});
    return id;
}

void TimerSet::cancel(TimerId id) {
    for (auto& t : timers_)
        if (t.id == id) t.fn = nullptr;
}

void TimerSet::cancelAll() {
    for (auto& t : timers_) t.fn = nullptr;
}

bool TimerSet::pending(TimerId id) const {
    for (auto& t : timers_)
        if (t.id == id && t.fn) return true;
    return false;
}

void TimerSet::step(double nowMs) {
    // Timers made by a callback wait for the next frame; cancelled ones are dropped.
    size_t n = timers_.size();
    for (size_t i = 0; i < n && i < timers_.size(); ++i) {
        if (!timers_[i].fn || timers_[i].due > nowMs + 1e-6) continue;
        auto fn = timers_[i].fn;
        if (timers_[i].remaining == 1) {
            timers_[i].fn = nullptr;
        } else {
            if (timers_[i].remaining > 1) --timers_[i].remaining;
            timers_[i].due += std::max(timers_[i].interval, 1e-3);
        }
        fn();
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.fn; }),
                  timers_.end());
}

// ---------------------------------------------------------------- transitions

namespace {
double ease(Ease e, double t) {
    const double pi = 3.14159265358979323846;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
        case Ease::OutBack: {
            const double c1 = 1.70158, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3) + c1 * std::pow(t - 1, 2);
        }
        case Ease::OutBounce: {
            const double n1 = 7.5625, d1 = 2.75;
            if (t < 1 / d1) return n1 * t * t;
            if (t < 2 / d1) { t -= 1.5 / d1; return n1 * t * t + 0.75; }
            if (t < 2.5 / d1) { t -= 2.25 / d1; return n1 * t * t + 0.9375; }
            t -= 2.625 / d1;
            return n1 * t * t + 0.984375;
        }
    }
    return t;
}

}  // namespace

TransitionId TransitionSet::to(DisplayObject& obj, Props props, double ms, TransitionOptions opt) {
    TransitionId id = ++gNextId;
    double now = Stage::exists() ? Stage::get().nowMs() : 0;
    items_.push_back({id, Ref<DisplayObject>(obj), obj.serial(), props, {}, now, std::max(0.0, ms), std::move(opt)});
    return id;
}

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
            if (it.opt.delta) {
                if (it.to.x) *it.to.x += *it.from.x;
                if (it.to.y) *it.to.y += *it.from.y;
                if (it.to.alpha) *it.to.alpha += *it.from.alpha;
                if (it.to.xScale) *it.to.xScale += *it.from.xScale;
                if (it.to.yScale) *it.to.yScale += *it.from.yScale;
                if (it.to.rotation) *it.to.rotation += *it.from.rotation;
            }
        }
        double t = it.time <= 0 ? 1.0 : std::min(1.0, local / it.time);
        bool done = t >= 1.0;
        double k = done ? 1.0 : ease(it.opt.ease, t);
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
            auto cb = std::move(it.opt.onComplete);
            items_[i].target.reset();
            if (cb) cb();  // may add transitions: items_ may grow here
        }
    }
    items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Item& it) { return !it.target; }),
                 items_.end());
}

// ---------------------------------------------------------------- scenes

Scene::Scene() : view_(std::make_shared<Group>()) {}

Scene::~Scene() {
    if (view_) view_->removeAll();
}

std::map<std::string, SceneRegistry::Factory>& SceneRegistry::all() {
    static std::map<std::string, Factory> m;
    return m;
}

bool SceneRegistry::add(const std::string& name, Factory f) {
    all()[name] = std::move(f);
    return true;
}

// ---------------------------------------------------------------- alert box

struct Stage::AlertBox {
    std::shared_ptr<Group> group;
    std::function<void(int)> done;
};

// ---------------------------------------------------------------- stage

Stage::Stage(Services services, float contentWidth, float contentHeight)
    : services_(services), contentW_(contentWidth), contentH_(contentHeight), overlay_(std::make_shared<Group>()) {
    assert(!gStage);
    gStage = this;
    tapSlop_ = std::max(8.0f, std::min(contentW_, contentH_) / 60);
    if (services_.assets) services_.assets->setCurrentOwner([this] { return currentName(); });
}

Stage::~Stage() {
    for (auto& [name, s] : scenes_) {
        s->timers_.cancelAll();
        s->transitions_.cancelAll();
        s->view_->removeAll();
        s->system.reset();
    }
    scenes_.clear();
    deadScenes_.clear();
    overlay_->removeAll();
    alert_.reset();
    graveyard_.clear();
    if (services_.assets) services_.assets->setCurrentOwner(nullptr);
    gStage = nullptr;
}

Stage& Stage::get() { return *gStage; }
bool Stage::exists() { return gStage != nullptr; }
Stage& stage() { return *gStage; }

void Stage::log(const std::string& line) const {
    if (services_.platform)
        services_.platform->log(line);
    else
        SDL_Log("%s", line.c_str());
}

void Stage::bury(std::shared_ptr<DisplayObject> obj) { graveyard_.push_back(std::move(obj)); }

std::vector<std::string> Stage::builtScenes() const {
    std::vector<std::string> out;
    for (auto& [n, s] : scenes_) out.push_back(n);
    return out;
}

Scene* Stage::scene(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second.get();
}

Scene* Stage::build(const std::string& name) {
    if (Scene* s = scene(name)) return s;
    auto& reg = SceneRegistry::all();
    auto it = reg.find(name);
    if (it == reg.end()) {
        log("no scene named \"" + name + "\": staying where we are");
        return nullptr;
    }
    std::unique_ptr<Scene> s = it->second();
    s->name_ = name;
    s->view_->isVisible = false;
    Scene* raw = s.get();
    scenes_[name] = std::move(s);
    // What the scene loads while it builds is its own, released with it.
    if (services_.assets) services_.assets->pushOwner(name);
    raw->create();
    if (services_.assets) services_.assets->popOwner();
    return raw;
}

Scene* Stage::loadScene(const std::string& name) { return build(name); }

void Stage::removeScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return;
    std::unique_ptr<Scene> s = std::move(it->second);
    scenes_.erase(it);
    if (current_ == s.get()) current_ = nullptr;
    if (effect_.from == s.get()) effect_.from = nullptr;
    if (effect_.to == s.get()) effect_.to = nullptr;
    s->destroy();
    // Nothing of the scene runs again: its timers, transitions and listeners go before its objects.
    s->timers_.cancelAll();
    s->transitions_.cancelAll();
    s->enterFrame_ = nullptr;
    s->key_ = nullptr;
    s->screenTouch_ = nullptr;
    s->view_->removeAll();
    s->system.reset();
    if (services_.assets) services_.assets->releaseScene(name);
    deadScenes_.push_back(std::move(s));  // freed at the end of the frame step
}

void Stage::gotoScene(const std::string& name, Effect effect, double ms) {
    if (!SceneRegistry::all().count(name)) {
        log("no scene named \"" + name + "\": staying where we are");
        return;
    }
    pendingGotos_.push_back({name, effect, ms});
}

void Stage::resetView(Scene* s) {
    if (!s) return;
    Group& v = *s->view_;
    v.x = v.y = 0;
    v.xScale = v.yScale = 1;
    v.alpha = 1;
    v.rotation = 0;
}

void Stage::runGoto(const Pending& p) {
    if (effect_.active) finishEffect();
    Scene* target = build(p.name);
    if (!target || target == current_) return;
    Scene* old = current_;
    // Every touch in progress ends here: the new scene starts with no finger held.
    for (auto& [id, f] : focus_)
        if (DisplayObject* o = f.get()) o->isFocus = false;
    focus_.clear();
    touches_.clear();
    firstFinger_ = -1;

    if (old) old->willHide();
    if (scene(p.name) != target) return;  // the old scene removed the target while hiding
    target->willShow();
    previous_ = old ? old->name_ : std::string();
    current_ = target;
    resetView(target);
    target->view_->isVisible = true;
    effect_ = {true, p.effect, nowMs(), p.ms, old, target};
    if (p.effect == Effect::None || p.ms <= 0) finishEffect();
    else stepEffect();
}

void Stage::stepEffect() {
    if (!effect_.active) return;
    double t = std::clamp((nowMs() - effect_.start) / effect_.ms, 0.0, 1.0);
    Scene* from = effect_.from;
    Scene* to = effect_.to;
    switch (effect_.kind) {
        case Effect::Fade:
        case Effect::ZoomOutInFade: {
            // The old scene goes out in the first half, the new one comes in during the second.
            bool zoom = effect_.kind == Effect::ZoomOutInFade;
            if (from) {
                float k = static_cast<float>(std::min(1.0, t * 2));
                from->view_->alpha = 1 - k;
                if (zoom) {
                    float s = 1 - k * 0.999f;
                    from->view_->xScale = from->view_->yScale = s;
                    from->view_->x = contentW_ / 2 * (1 - s);
                    from->view_->y = contentH_ / 2 * (1 - s);
                }
            }
            if (to) {
                float k = static_cast<float>(std::max(0.0, t * 2 - 1));
                to->view_->alpha = k;
                if (zoom) {
                    float s = 0.001f + k * 0.999f;
                    to->view_->xScale = to->view_->yScale = s;
                    to->view_->x = contentW_ / 2 * (1 - s);
                    to->view_->y = contentH_ / 2 * (1 - s);
                }
            }
            break;
        }
        case Effect::SlideUp:
            if (to) to->view_->y = static_cast<float>(contentH_ * (1 - t));
            break;
        case Effect::None:
            break;
    }
    if (t >= 1.0) finishEffect();
}

void Stage::finishEffect() {
    if (!effect_.active) return;
    Scene* from = effect_.from;
    Scene* to = effect_.to;
    effect_.active = false;
    effect_.from = effect_.to = nullptr;
    if (from && scene(from->name_) == from) {
        from->view_->isVisible = false;
        resetView(from);
    }
    if (to) resetView(to);
    if (from && scene(from->name_) == from) from->didHide();
    if (to && scene(to->name_) == to) to->didShow();
}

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
        if (pt.phase == Phase::Ended || pt.phase == Phase::Cancelled) {
            // A finger lifted under the alert ends its touch, so it does not block the next one.
            touches_.erase(pt.id);
            focus_.erase(pt.id);
            if (firstFinger_ == pt.id) firstFinger_ = -1;
        }
        if (pt.phase == Phase::Ended) {
            Group& g = *alert_->group;
            for (auto* c : g.childList())
                if (c->name.rfind("alertButton", 0) == 0 && c->hitTest({pt.x, pt.y})) {
                    int index = std::stoi(c->name.substr(11));
                    auto box = alert_;
                    alert_.reset();
                    box->group->removeAll();
                    if (box->done) box->done(index);
                    break;
                }
        }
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
                break;
            }
        }
        if (!handled && sc && sc->screenTouch_ && scene(sc->name_) == sc) {
            t.target = nullptr;
            auto fn = sc->screenTouch_;
            fn(t);
        }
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
            if (o->dispatchTap({pt.x, pt.y, o})) break;
        }
    }
}

void Stage::dispatchKey(const KeyEvent& k) {
    bool handled = false;
    if (effect_.active || !pendingGotos_.empty() || alert_) {
        // The back key never leaves the app while the screens change or an alert is up.
        handled = k.name == "back";
    } else if (current_ && current_->key_) {
        auto fn = current_->key_;
        handled = fn(k);
    }
    if (!handled && onUnhandledKey) onUnhandledKey(k);
}

// ---------------------------------------------------------------- frame

void Stage::step() {
    ++frame_;
    const double now = nowMs();

    // 1. input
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

    // 2. timers (of every built scene: a preloaded scene's delays count from its building)
    {
        std::vector<std::string> names = builtScenes();
        for (auto& n : names)
            if (Scene* s = scene(n)) s->timers_.step(now);
        appTimers_.step(now);
    }

    // 3. per-frame listeners
    {
        std::vector<std::string> names = builtScenes();
        for (auto& n : names) {
            Scene* s = scene(n);
            if (s && s->enterFrame_) {
                auto fn = s->enterFrame_;
                fn();
            }
        }
    }

    // 4. physics (each world delivers its collision events after its step)
    if (current_ && current_->system) current_->system->step(kFrameMs);

    // 5. transitions
    {
        std::vector<std::string> names = builtScenes();
        for (auto& n : names)
            if (Scene* s = scene(n)) s->transitions_.step(now);
        appTransitions_.step(now);
        stepEffect();
    }

    // 6. sprite frames
    if (current_) current_->view_->advanceFrame(kFrameMs);
    if (effect_.active && effect_.from && effect_.from != current_) effect_.from->view_->advanceFrame(kFrameMs);
    overlay_->advanceFrame(kFrameMs);

    // 7. deferred removals and scene changes
    for (int guard = 0; guard < 8 && !pendingGotos_.empty(); ++guard) {
        Pending p = pendingGotos_.front();
        pendingGotos_.pop_front();
        runGoto(p);
    }
    graveyard_.clear();
    deadScenes_.clear();
}

// ---------------------------------------------------------------- drawing

void Stage::drawGroup(void* r, Group& g) {
    RenderContext rc(static_cast<SDL_Renderer*>(r), services_.assets, services_.text);
    g.draw(rc, Affine{}, 1, Color{1, 1, 1, 1});
}

void Stage::draw(void* r) {
    auto* sdl = static_cast<SDL_Renderer*>(r);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    RenderContext rc(sdl, services_.assets, services_.text);
    const Affine id{};
    const Color white{1, 1, 1, 1};
    if (effect_.active && effect_.from && effect_.from != current_) effect_.from->view_->draw(rc, id, 1, white);
    if (current_) current_->view_->draw(rc, id, 1, white);
    overlay_->draw(rc, id, 1, white);
    if (alert_) alert_->group->draw(rc, id, 1, white);
    rc.flush();
    drawStats_ = {rc.drawCalls, rc.quads};
}

void Stage::showAlert(const std::string& title, const std::string& text, std::vector<std::string> buttons,
                      std::function<void(int)> done) {
    if (alert_) alert_->group->removeAll();
    alert_ = std::make_shared<AlertBox>();
    alert_->group = std::make_shared<Group>();
    alert_->done = std::move(done);
    Group& g = *alert_->group;
    float u = std::min(contentW_ / 960, contentH_ / 640);
    float w = 520 * u, h = 240 * u;
    auto& shade = g.add<Rect>(contentW_, contentH_);
    shade.at(contentW_ / 2, contentH_ / 2);
    shade.setFill(0, 0, 0, 0.45f);
    auto& box = g.add<Rect>(w, h, 14 * u);
    box.at(contentW_ / 2, contentH_ / 2);
    box.setFill(0.97f, 0.97f, 0.97f).setStroke(2 * u, {0.3f, 0.3f, 0.3f, 1});
    auto& t1 = g.add<Text>(title, FontSpec{24 * u, true, w - 40 * u});
    t1.setFill(0.1f, 0.1f, 0.1f);
    t1.at(contentW_ / 2, contentH_ / 2 - 70 * u);
    auto& t2 = g.add<Text>(text, FontSpec{17 * u, false, w - 40 * u});
    t2.setFill(0.2f, 0.2f, 0.2f);
    t2.at(contentW_ / 2, contentH_ / 2 - 10 * u);
    if (buttons.empty()) buttons.push_back("OK");
    float bw = std::min(160 * u, (w - 40 * u) / buttons.size() - 10 * u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        float bx = contentW_ / 2 + (static_cast<float>(i) - (buttons.size() - 1) / 2.0f) * (bw + 16 * u);
        auto& b = g.add<Rect>(bw, 48 * u, 10 * u);
        b.at(bx, contentH_ / 2 + 75 * u);
        b.setFill(0.23f, 0.65f, 1);
        b.name = "alertButton" + std::to_string(i + 1);
        auto& l = g.add<Text>(buttons[i], FontSpec{20 * u, true});
        l.at(bx, contentH_ / 2 + 75 * u);
    }
}

bool Stage::saveJPEG(Group& g, const std::string& path) {
    auto* r = static_cast<SDL_Renderer*>(renderer_);
    if (!r) return false;
    int w = static_cast<int>(contentW_), h = static_cast<int>(contentH_);
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return false;
    SDL_Texture* before = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, target);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    {
        RenderContext rc(r, services_.assets, services_.text);
        // Drawn as it stands, whether or not the group is on the screen at this moment.
        bool vis = g.isVisible;
        g.isVisible = true;
        g.draw(rc, Affine{}, 1, Color{1, 1, 1, 1});
        g.isVisible = vis;
        rc.flush();
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    SDL_SetRenderTarget(r, before);
    SDL_DestroyTexture(target);
    if (ok) ok = IMG_SaveJPG(s, path.c_str(), 90) == 0;
    if (s) SDL_FreeSurface(s);
    if (ok) {
        // The JPEG writer can report success for a file it could not create.
        SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb");
        ok = f && SDL_RWsize(f) > 0;
        if (f) SDL_RWclose(f);
    }
    return ok;
}

}  // namespace eng
