// The scene manager and the frame loop: building, showing and removing scenes, the effects between
// them, the order of one frame, and drawing.
#include "engine/stage.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "engine/platform.h"
#include "engine/internal/alert.h"
#include "engine/internal/assets.h"
#include "engine/internal/canvas_pixels.h"
#include "engine/internal/render.h"
#include "engine/internal/screen.h"
#include "engine/internal/text.h"
#include "engine/internal/turned_quads.h"

namespace eng {

namespace {
// Set by the Stage constructor and cleared at the end of its destructor. Stage::get() and stage()
// dereference it unchecked, so code that may run without a stage has to ask exists() first.
Stage* gStage = nullptr;
}  // namespace

// What the display tree reaches of the stage: its pictures, its texts, its clock, its removals and
// the touch focus.
class StageContext final : public DisplayContext {
public:
    explicit StageContext(Stage& stage) : stage_(stage) {}

    Size loadPicture(const std::string& file) override {
        Assets* a = stage_.services().assets;
        if (!a) return {};
        const Texture& t = a->picture(file);
        // A zero size means there is no real picture to measure: no asset service, an empty
        // texture or a placeholder all end up the same for the caller.
        if (t.w <= 0 || t.h <= 0 || t.placeholder) return {};
        return {static_cast<float>(t.w), static_cast<float>(t.h)};
    }
    void loadSheet(const ImageSheet& s) override {
        // A sheet that gives no column count is taken as one row: 8 frames with columns 0 are
        // passed on as 8 columns.
        if (Assets* a = stage_.services().assets)
            a->sheet(s.file, s.frameWidth, s.frameHeight, s.frameCount,
                     s.columns > 0 ? s.columns : s.frameCount);
    }
    bool pictureOpaqueAt(const std::string& file, float fx, float fy) override {
        Assets* a = stage_.services().assets;
        const AlphaMask* mask = a ? a->alphaMask(file) : nullptr;
        // Without a mask every point counts as opaque, so the picture is hit over its whole area.
        if (!mask || mask->w <= 0 || mask->h <= 0) return true;
        // fx and fy are fractions of the picture's size. On a mask 64 wide, 0.5 gives column 32,
        // while 1.0 gives 64 and is clamped to 63, the last valid column.
        const int px = std::clamp(static_cast<int>(fx * mask->w), 0, mask->w - 1);
        const int py = std::clamp(static_cast<int>(fy * mask->h), 0, mask->h - 1);
        // The mask is stored row by row. The cast makes the index arithmetic size_t, and even the
        // faintest non-zero alpha counts as a hit.
        return mask->alpha[static_cast<size_t>(py) * mask->w + px] > 0;
    }
    std::shared_ptr<TextImage> renderText(const std::string& text, const TextStyle& style,
                                          Size& size) override {
        TextRenderer* tr = stage_.services().text;
        if (!tr) return nullptr;
        // The style is copied so that the current text language can fill an empty one without
        // altering the caller's style.
        TextStyle drawn = style;
        if (drawn.lang.empty()) drawn.lang = textLanguage();
        std::unique_ptr<TextImage> img = tr->render(text, drawn);
        // On failure size keeps whatever the caller had in it; only a non-null result makes it
        // meaningful.
        if (!img) return nullptr;
        size = {static_cast<float>(img->w), static_cast<float>(img->h)};
        return img;
    }
    void bury(std::shared_ptr<DisplayObject> obj) override { stage_.bury(std::move(obj)); }
    double nowMs() const override { return stage_.nowMs(); }
    void setFocus(DisplayObject* obj, int touchId) override { stage_.setFocus(obj, touchId); }
    DisplayObject* focus(int touchId) const override { return stage_.focus(touchId); }
    void cancelTap(int touchId) override { stage_.cancelTap(touchId); }
    float tapSlop() const override { return stage_.tapSlop(); }

private:
    Stage& stage_;
};

// ---------------------------------------------------------------- scenes

Scene::Scene() : view_(std::make_shared<Group>()) {}

// The view is held by a shared pointer and may outlive the scene in another holder's hands, so its
// children are taken out here explicitly.
Scene::~Scene() {
    if (view_) view_->removeAll();
}

// A scene may call this from its own frame, key or screen-touch listener: the stage calls a copy
// of each, so clearing the member does not destroy the function that is running.
void Scene::clearTimersTransitionsAndListeners() {
    timers_.cancelAll();
    transitions_.cancelAll();
    view_->clearListeners();
    enterFrame_ = nullptr;
    key_ = nullptr;
    screenTouch_ = nullptr;
}

// The map is created on first use because scenes register during static initialisation, where the
// order between source files is not fixed. A plain global could be used before it was constructed.
std::map<std::string, SceneRegistry::Factory>& SceneRegistry::all() {
    static std::map<std::string, Factory> m;
    return m;
}

// emplace leaves an existing entry alone, and its second value is false when the name was already
// there.
bool SceneRegistry::add(const std::string& name, Factory f) {
    return all().emplace(name, std::move(f)).second;
}

namespace {
// Created on first use like the registry's map, since declare() can fill it before main.
std::vector<std::string>& clashList() {
    static std::vector<std::string> v;
    return v;
}
}  // namespace

bool SceneRegistry::declare(const std::string& name, Factory f, const char* file) {
    if (add(name, std::move(f))) return true;
    // Registration runs before main: no stage, no log yet.
    std::string line = "scene name \"" + name + "\" is taken: the one in " + file + " is not registered";
    std::fprintf(stderr, "%s\n", line.c_str());
    clashList().push_back(line);
    return false;
}

const std::vector<std::string>& SceneRegistry::clashes() { return clashList(); }

// ---------------------------------------------------------------- stage

Stage::Stage(Services services, float contentWidth, float contentHeight)
    : services_(services),
      contentW_(contentWidth),
      contentH_(contentHeight),
      overlay_(std::make_shared<Group>()),
      input_(*this, std::max(8.0f, std::min(contentWidth, contentHeight) / 60)),
      context_(std::make_unique<StageContext>(*this)) {
    // One stage may be alive at a time. The assert disappears in builds with NDEBUG, so the rule
    // is then the caller's to keep.
    assert(!gStage);
    gStage = this;
    DisplayContext::setCurrent(context_.get());
    // The callback captures this stage, which is why the destructor takes it back. It yields an
    // empty name while no scene is shown.
    if (services_.assets) services_.assets->setCurrentOwner([this] { return currentName(); });
}

// Teardown runs while the global pointer and the display context are still set, because removing
// objects can call back into bury(). The scenes get neither their hide hooks nor destroy() on this
// path.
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
    // Emptied after the scenes, the overlay and the alert, since clearing those may add objects to
    // it.
    graveyard_.clear();
    if (services_.assets) services_.assets->setCurrentOwner(nullptr);
    DisplayContext::setCurrent(nullptr);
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

// Keeps a share in a removed object until the end of step(), so an object removed inside its own
// handler is still alive when that handler returns.
void Stage::bury(std::shared_ptr<DisplayObject> obj) { graveyard_.push_back(std::move(obj)); }

// Returns a copy of the names, so step() can walk it while callbacks build or remove scenes.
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
    // A built scene is returned as it is: create() runs once per building, however often the scene
    // is loaded or visited.
    if (Scene* s = scene(name)) return s;
    auto& reg = SceneRegistry::all();
    auto it = reg.find(name);
    if (it == reg.end()) {
        log("no scene named \"" + name + "\": staying where we are");
        return nullptr;
    }
    std::unique_ptr<Scene> s = it->second();
    s->name_ = name;
    // Hidden until runGoto() shows it, which lets loadScene() prepare a scene without it
    // appearing.
    s->view_->isVisible = false;
    Scene* raw = s.get();
    // Entered in the map before create() runs, so scene(name) already finds it from inside
    // create().
    scenes_[name] = std::move(s);
    // What the scene loads while it builds is its own, released with it.
    if (services_.assets) services_.assets->pushOwner(name);
    raw->create();
    if (services_.assets) services_.assets->popOwner();
    return raw;
}

Scene* Stage::loadScene(const std::string& name) { return build(name); }

// The scene leaves the map and the stage's pointers before destroy() runs. A nested removeScene()
// of the same name therefore returns at once, and a running effect no longer touches the scene.
void Stage::removeScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return;
    std::unique_ptr<Scene> s = std::move(it->second);
    scenes_.erase(it);
    if (current_ == s.get()) current_ = nullptr;
    if (effect_.from == s.get()) effect_.from = nullptr;
    if (effect_.to == s.get()) effect_.to = nullptr;
    s->destroy();
    closeAlertOf(s.get());
    // Nothing of the scene runs again: its timers, transitions and listeners go before its objects.
    s->timers_.cancelAll();
    s->transitions_.cancelAll();
    s->enterFrame_ = nullptr;
    s->key_ = nullptr;
    s->screenTouch_ = nullptr;
    s->view_->removeAll();
    s->system.reset();
    // Released only after the view has been emptied and the scene's system is gone.
    if (services_.assets) services_.assets->releaseScene(name);
    deadScenes_.push_back(std::move(s));  // freed at the end of the frame step
}

// Only queues the change; step() carries it out after the frame's handlers. Unknown names are
// refused here and never enter the queue, which changingScenes() reports on.
void Stage::gotoScene(const std::string& name, Effect effect, double ms) {
    if (!SceneRegistry::all().count(name)) {
        log("no scene named \"" + name + "\": staying where we are");
        return;
    }
    pendingGotos_.push_back({name, effect, ms});
}

// Puts back everything stepEffect() alters. Position, scale, alpha or rotation that a scene set on
// its own view is lost here too.
void Stage::resetView(Scene* s) {
    if (!s) return;
    Group& v = *s->view_;
    v.x = v.y = 0;
    v.xScale = v.yScale = 1;
    v.alpha = 1;
    v.rotation = 0;
}

void Stage::runGoto(const Pending& p) {
    // A running effect is completed first, so its didHide() and didShow() arrive before the hooks
    // of the next change.
    if (effect_.active) finishEffect();
    Scene* target = build(p.name);
    // Going to the scene already shown does nothing, and none of its hooks run.
    if (!target || target == current_) return;
    Scene* old = current_;
    input_.releaseAll();

    if (old) old->willHide();
    if (scene(p.name) != target) return;  // the old scene removed the target while hiding
    target->willShow();
    previous_ = old ? old->name_ : std::string();
    current_ = target;
    resetView(target);
    target->view_->isVisible = true;
    effect_ = {true, p.effect, nowMs(), p.ms, old, target};
    // Without an effect, willShow() and didShow() both run within this call. The test also keeps
    // stepEffect() from dividing by a zero duration. Otherwise the first step is applied at once,
    // so the target is not drawn in its final state for one frame.
    if (p.effect == Effect::None || p.ms <= 0)
        finishEffect();
    else
        stepEffect();
}

void Stage::stepEffect() {
    if (!effect_.active) return;
    // Progress from 0 to 1: for a 500 ms effect, three frames (100 ms) after the start give 0.2.
    double t = std::clamp((nowMs() - effect_.start) / effect_.ms, 0.0, 1.0);
    Scene* from = effect_.from;
    Scene* to = effect_.to;
    switch (effect_.kind) {
        case Effect::Fade:
        case Effect::ZoomOutInFade: {
            // The old scene goes out in the first half, the new one comes in during the second.
            bool zoom = effect_.kind == Effect::ZoomOutInFade;
            // Either scene can be null here, because removeScene() clears the pointer of one
            // removed during the effect.
            if (from) {
                // Reaches 1 at half time: t = 0.25 gives k = 0.5 and alpha 0.5, and from t = 0.5
                // on the old scene stays fully transparent.
                float k = static_cast<float>(std::min(1.0, t * 2));
                from->view_->alpha = 1 - k;
                if (zoom) {
                    // The scale ends at 0.001 and never at zero.
                    float s = 1 - k * 0.999f;
                    from->view_->xScale = from->view_->yScale = s;
                    // Shifts the view so that it shrinks about the screen's centre: with a content
                    // width of 480 and s = 0.5, x is 120 and the picture spans 120 to 360.
                    from->view_->x = contentW_ / 2 * (1 - s);
                    from->view_->y = contentH_ / 2 * (1 - s);
                }
            }
            if (to) {
                // Stays 0 for the first half, then rises: t = 0.75 gives k = 0.5.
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
            // The new scene starts one screen height below and rises over the old one, which stays
            // in place: with a height of 320, t = 0.25 gives y = 240.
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
    // The state is cleared before the hooks run, so a hook sees no running effect and a removal
    // inside it has no effect pointers left to mend.
    effect_.active = false;
    effect_.from = effect_.to = nullptr;
    if (from && scene(from->name_) == from) {
        from->view_->isVisible = false;
        resetView(from);
    }
    if (to) resetView(to);
    if (from && scene(from->name_) == from) from->didHide();
    // Looked up again because didHide() may have removed the target. A removed scene's memory
    // lasts until deadScenes_ is cleared, so its name can still be read.
    if (to && scene(to->name_) == to) to->didShow();
}

// ---------------------------------------------------------------- alerts

void Stage::showAlert(const std::string& title, const std::string& text, std::vector<std::string> buttons,
                      std::function<void(int)> done) {
    // A new alert replaces the open one, whose callback is dropped without an answer.
    if (alert_) alert_->group->removeAll();
    alert_ =
        std::make_shared<AlertBox>(contentW_, contentH_, title, text, std::move(buttons), std::move(done));
    // With no scene shown the owner is null, and then no scene's removal closes the alert.
    alert_->owner = current_;
}

void Stage::closeAlertOf(const Scene* owner) {
    if (!alert_ || alert_->owner != owner) return;
    // No answer: the scene its callback would reach is going.
    auto box = std::move(alert_);
    box->group->removeAll();
}

int Stage::alertButtons() const { return alert_ ? static_cast<int>(alert_->buttons.size()) : 0; }

int Stage::alertButtonAt(Point p) const { return alert_ ? alert_->buttonAt(p) : 0; }

void Stage::answerAlert(int button) {
    // Taken out of the member before the callback runs, so alertShown() is false inside it and the
    // callback can open another alert that stays open.
    auto box = std::move(alert_);
    if (!box) return;
    box->group->removeAll();
    if (box->done) box->done(button);
}

// ---------------------------------------------------------------- where input goes

void Stage::screenTouch(Scene& sc, const Touch& t) {
    if (!sc.screenTouch_ || scene(sc.name_) != &sc) return;
    // Called through a copy, because the listener may clear or replace itself while it runs.
    auto fn = sc.screenTouch_;
    fn(t);
}

bool Stage::sceneKey(const KeyEvent& k) {
    if (!current_ || !current_->key_) return false;
    auto fn = current_->key_;
    return fn(k);
}

void Stage::unhandledKey(const KeyEvent& k) {
    if (onUnhandledKey) onUnhandledKey(k);
}

// ---------------------------------------------------------------- frame

void Stage::step() {
    // The clock moves first, so the very first step runs at about 33.3 ms, not at 0. Timers and
    // transitions of this frame share that one time.
    ++frame_;
    const double now = nowMs();

    // 1. input
    input_.dispatchQueued();

    // 2. timers (of every built scene: a preloaded scene's delays count from its building)
    {
        // The names are a snapshot and each is looked up again, as a timer may remove scenes that
        // come later. A scene built during this pass has its timers stepped from the next frame.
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
        // Runs after the transitions, so where both change a scene's view the effect's values win.
        stepEffect();
    }

    // 6. sprite frames
    if (current_) current_->view_->advanceFrame(kFrameMs);
    // The leaving scene is still drawn during an effect, so its sprites keep moving. Comparing
    // with current_ prevents advancing one scene twice.
    if (effect_.active && effect_.from && effect_.from != current_)
        effect_.from->view_->advanceFrame(kFrameMs);
    overlay_->advanceFrame(kFrameMs);

    // 7. deferred removals and scene changes
    for (int guard = 0; guard < 8 && !pendingGotos_.empty(); ++guard) {
        // At most eight changes run in one frame and the rest wait for the next, so hooks that
        // keep requesting scenes cannot hang the step. The request is copied and popped first, as
        // runGoto() may append to the queue.
        Pending p = pendingGotos_.front();
        pendingGotos_.pop_front();
        runGoto(p);
    }
    // Objects and scenes removed during the frame are freed here, once its handlers and scene
    // hooks have returned.
    graveyard_.clear();
    deadScenes_.clear();

    // Colours asked for during the frame, read from the frame as it is now drawn.
    if (!colorReads_.empty()) answerColorReads();
}

// ---------------------------------------------------------------- drawing

bool Stage::draw(Screen& screen, bool onlyIfChanged) {
    SDL_Renderer* sdl = screen.renderer;
    CanvasStamps::renderPending(sdl, services_.assets, services_.text);  // counted as a texture change
    if (services_.assets && services_.assets->turnedCache()) services_.assets->turnedCache()->newFrame();
    RenderContext rc(sdl, services_.assets, services_.text);
    const Affine id{};
    const Color white{1, 1, 1, 1};
    // Drawing order is stacking order: leaving scene, current scene, overlay, alert.
    if (effect_.active && effect_.from && effect_.from != current_)
        effect_.from->view_->draw(rc, id, 1, white);
    if (current_) current_->view_->draw(rc, id, 1, white);
    overlay_->draw(rc, id, 1, white);
    if (alert_) alert_->group->draw(rc, id, 1, white);
    if (!lastFrame_) lastFrame_ = std::make_unique<DrawList>();
    const bool same = rc.list().sameAs(*lastFrame_);
    // The tree is walked and the list built on every call; an unchanged picture saves the clearing
    // and submitting. The statistics are updated either way.
    if (onlyIfChanged && same) {
        rc.discard();
        drawStats_ = {rc.drawCalls, rc.quads};
        return false;
    }
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    if (!same) *lastFrame_ = rc.list();  // kept for the next frame's comparison
    rc.submit();
    drawStats_ = {rc.drawCalls, rc.quads};
    return true;
}

}  // namespace eng
