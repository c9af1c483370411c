// The stage: scenes and the scene manager, timers, transitions and the frame loop. It owns the app's
// input (input.h), answers the display tree's DisplayContext, and shows the alert box.
//
// The engine's face is the headers in engine/: the shell, the games and the games' tests include
// only these, and no type of the media or physics libraries is named in them. What talks to those
// libraries (the draw list and the turned-quad mapper, the leaves' drawing, pictures, text, the
// alert, photos, colour reads, the window's runtime, mixer audio, the physics world) is in
// engine/internal/, whose headers stop the compile of anything outside the engine and the tests of
// its layers.
//
// One frame, in this order (30 a second):
//   1. input (queued touches, taps and keys are dispatched)
//   2. timers
//   3. per-frame listeners
//   4. physics step, then its collision events
//   5. transitions
//   6. sprite frames
//   7. deferred removals and scene changes
//   8. drawing
// The clock is counted in frames, so real time and a test's virtual clock run the same steps.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/input.h"

namespace eng {

class Platform;
class Audio;
class Assets;
class TextRenderer;
class Stage;
struct AlertBox;
struct DrawList;
struct Screen;  // the renderer it draws with, the engine's own
class StageContext;

constexpr int kFramesPerSecond = 30;
constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

using TimerId = uint64_t;
using TransitionId = uint64_t;

class TimerSet {
public:
    TimerId after(double ms, std::function<void()> fn);
    // Runs fn every ms, count times (0: for ever).
    TimerId every(double ms, int count, std::function<void()> fn);
    // Bound to an object: once the owner is removed the timer is dropped without a call, so fn may
    // use the owner freely.
    TimerId after(DisplayObject& owner, double ms, std::function<void()> fn);
    TimerId every(DisplayObject& owner, double ms, int count, std::function<void()> fn);
    void cancel(TimerId id);
    void cancelAll();
    bool pending(TimerId id) const;
    bool empty() const { return timers_.empty(); }
    void step(double nowMs);

private:
    struct Timer {
        TimerId id;
        double due, interval;
        int remaining;  // 0: for ever
        std::function<void()> fn;
        bool owned = false;
        Ref<DisplayObject> owner;
        bool live() const { return fn && (!owned || owner); }
    };
    TimerId add(double ms, int count, std::function<void()> fn, DisplayObject* owner);
    std::vector<Timer> timers_;
};

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutSine, InOutSine, OutBack, OutBounce };

struct Props {
    std::optional<float> x, y, alpha, xScale, yScale, rotation;
};

struct TransitionOptions {
    double delay = 0;
    Ease ease = Ease::Linear;
    bool delta = false;  // the values are added to the ones at the start
    // The object is removed when the move ends, before onComplete runs (a drop that has fallen, an
    // effect that has risen out of sight).
    bool removeOnEnd = false;
    std::function<void()> onComplete;
};

class TransitionSet {
public:
    TransitionId to(DisplayObject& obj, Props props, double ms, TransitionOptions opt = {});
    void cancel(TransitionId id);
    void cancel(const DisplayObject& obj);
    void cancelAll();
    bool running(TransitionId id) const;
    int count() const { return static_cast<int>(items_.size()); }
    void step(double nowMs);

private:
    struct Item {
        TransitionId id;
        Ref<DisplayObject> target;
        uint64_t serial;
        Props to, from;
        double created, time;
        TransitionOptions opt;
        bool started = false;
    };
    std::vector<Item> items_;
};

// A subsystem of a scene that steps with the frame (the physics world).
struct SceneSystem {
    virtual ~SceneSystem() = default;
    virtual void step(double dtMs) = 0;
    virtual void start() {}  // the scene has appeared
    virtual void stop() {}   // the scene starts to leave
};

class Scene {
public:
    Scene();
    virtual ~Scene();

    virtual void create() {}
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    virtual void destroy() {}

    Group& view() { return *view_; }
    TimerSet& timers() { return timers_; }
    TransitionSet& transitions() { return transitions_; }
    const std::string& sceneName() const { return name_; }

    // Listeners the scene attaches and detaches itself.
    void setEnterFrame(std::function<void()> fn) { enterFrame_ = std::move(fn); }
    void clearEnterFrame() { enterFrame_ = nullptr; }
    void setKeyListener(KeyListener fn) { key_ = std::move(fn); }
    void clearKeyListener() { key_ = nullptr; }
    // Touches that no object of the scene handled.
    void setScreenTouch(TouchListener fn) { screenTouch_ = std::move(fn); }
    void clearScreenTouch() { screenTouch_ = nullptr; }

    // What a leaving scene takes down in one call: every timer and transition of the scene (no
    // completion runs), the listeners on its objects (touch, tap, collisions; widgets keep their own
    // handling) and its frame, key and screen-touch listeners.
    void clearTimersTransitionsAndListeners();

    std::unique_ptr<SceneSystem> system;  // stepped in the physics slot of the frame

private:
    friend class Stage;
    std::shared_ptr<Group> view_;
    TimerSet timers_;
    TransitionSet transitions_;
    std::function<void()> enterFrame_;
    KeyListener key_;
    TouchListener screenTouch_;
    std::string name_;
};

enum class Effect { None, Fade, SlideUp, ZoomOutInFade };

struct SceneRegistry {
    using Factory = std::function<std::unique_ptr<Scene>()>;
    static std::map<std::string, Factory>& all();
    // Refuses a name that is taken: the first registration stays, and false is returned.
    static bool add(const std::string& name, Factory f);
    // The WOBBLE_SCENE form: a refused name is reported on the console and kept in clashes().
    static bool declare(const std::string& name, Factory f, const char* file);
    static const std::vector<std::string>& clashes();
};

// Registers a scene class under a name at start-up: WOBBLE_SCENE("bugs", Bugs);
#define WOBBLE_SCENE(NAME, CLASS)                                                \
    static const bool wobble_registered_##CLASS = ::eng::SceneRegistry::declare( \
        NAME, [] { return std::make_unique<CLASS>(); }, __FILE__)

struct Services {
    Platform* platform = nullptr;
    Audio* audio = nullptr;
    Assets* assets = nullptr;
    TextRenderer* text = nullptr;
};

class Stage : private InputRoutes {
public:
    Stage(Services services, float contentWidth, float contentHeight);
    ~Stage();

    // The one stage of the app.
    static Stage& get();
    static bool exists();

    const Services& services() const { return services_; }
    float contentWidth() const { return contentW_; }
    float contentHeight() const { return contentH_; }
    void log(const std::string& line) const;

    // --- frame loop
    void step();  // one frame, without drawing
    double nowMs() const { return frame_ * kFrameMs; }
    uint64_t frameCount() const { return frame_; }
    // Draws the current picture. With onlyIfChanged, a picture whose draw list is the same as the
    // last one drawn is not drawn again and false is returned: the screen already shows it.
    bool draw(Screen& screen, bool onlyIfChanged = false);
    struct DrawStats {
        int drawCalls = 0;
        long quads = 0;
    };
    DrawStats lastDrawStats() const { return drawStats_; }

    // --- scenes
    // Goes to a scene after the running handler has returned. An unknown name is refused with a console line.
    void gotoScene(const std::string& name, Effect effect = Effect::None, double ms = 0);
    Scene* loadScene(const std::string& name);  // builds it now without showing it
    void removeScene(const std::string& name);
    Scene* scene(const std::string& name) const;
    Scene* currentScene() const { return current_; }
    std::string currentName() const { return current_ ? current_->name_ : std::string(); }
    std::string previousName() const { return previous_; }
    bool transitionRunning() const { return effect_.active; }
    std::vector<std::string> builtScenes() const;

    // --- objects outside every scene, with their own timers and transitions
    Group& overlay() override { return *overlay_; }
    TimerSet& appTimers() { return appTimers_; }
    TransitionSet& appTransitions() { return appTransitions_; }

    // --- input (the stage's own, in the first slot of the frame)
    Input& input() { return input_; }
    void queueTouch(Phase phase, int id, float x, float y) { input_.queueTouch(phase, id, x, y); }
    void queueKey(const std::string& name, KeyEvent::Phase phase) { input_.queueKey(name, phase); }
    void setMultitouch(bool on) { input_.setMultitouch(on); }
    bool multitouch() const { return input_.multitouch(); }
    void setFocus(DisplayObject* obj, int touchId) { input_.setFocus(obj, touchId); }
    DisplayObject* focus(int touchId) const { return input_.focus(touchId); }
    void cancelTap(int touchId) { input_.cancelTap(touchId); }
    float tapSlop() const { return input_.tapSlop(); }
    // Which key the platform's own handling got (not consumed by any scene).
    std::function<void(const KeyEvent&)> onUnhandledKey;

    // --- removal
    void bury(std::shared_ptr<DisplayObject> obj);  // freed at the end of the frame step

    // --- alerts drawn by the engine on top of everything
    // The alert belongs to the scene shown when it opens: removing that scene closes it without
    // an answer, so `done` never runs into a removed scene.
    void showAlert(const std::string& title, const std::string& text, std::vector<std::string> buttons,
                   std::function<void(int)> done);
    bool alertShown() const { return alert_ != nullptr; }

    // The colour on the screen at a content point, as the frame is drawn: answered once this frame's
    // step is over, never inside the caller; dropped when `owner` has gone by then.
    void readColor(DisplayObject& owner, float x, float y, std::function<void(Color)> answer);

    // Saves a picture of a group as drawn now as a JPEG file, written whole or not at all; false
    // (and the reason in *why) when it cannot be made or written.
    bool saveJPEG(Group& g, const std::string& path, std::string* why = nullptr);
    // What off-screen pictures are drawn with; set by the runtime.
    void setScreen(Screen* screen) { screen_ = screen; }
    Screen* screen() const { return screen_; }

private:
    struct Pending {
        std::string name;
        Effect effect;
        double ms;
    };
    struct EffectState {
        bool active = false;
        Effect kind = Effect::None;
        double start = 0, ms = 0;
        Scene* from = nullptr;
        Scene* to = nullptr;
    };

    // What the stage's input reaches.
    bool changingScenes() const override { return effect_.active || !pendingGotos_.empty(); }
    Scene* shownScene() const override { return current_; }
    Group& viewOf(Scene& scene) override { return *scene.view_; }
    void screenTouch(Scene& scene, const Touch& t) override;
    bool sceneKey(const KeyEvent& k) override;
    void unhandledKey(const KeyEvent& k) override;
    int alertButtons() const override;
    int alertButtonAt(Point p) const override;
    void answerAlert(int button) override;  // closes the alert, then gives its callback the button
    void closeAlertOf(const Scene* owner);
    void runGoto(const Pending& p);
    void stepEffect();
    void finishEffect();
    void resetView(Scene* s);
    Scene* build(const std::string& name);

    Services services_;
    float contentW_, contentH_;
    uint64_t frame_ = 0;
    std::map<std::string, std::unique_ptr<Scene>> scenes_;
    Scene* current_ = nullptr;
    std::string previous_;
    std::deque<Pending> pendingGotos_;
    EffectState effect_;
    std::vector<std::unique_ptr<Scene>> deadScenes_;
    std::vector<std::shared_ptr<DisplayObject>> graveyard_;

    struct ColorRead {
        Ref<DisplayObject> owner;
        float x, y;
        std::function<void(Color)> answer;
    };
    std::vector<ColorRead> colorReads_;
    void answerColorReads();

    std::shared_ptr<Group> overlay_;
    TimerSet appTimers_;
    TransitionSet appTransitions_;

    Input input_;

    std::shared_ptr<AlertBox> alert_;
    Screen* screen_ = nullptr;
    DrawStats drawStats_;
    std::unique_ptr<DrawList> lastFrame_;    // the list last sent to the screen
    std::unique_ptr<StageContext> context_;  // the display tree's view of the stage
};

// Shorthand for the stage's services.
Stage& stage();

}  // namespace eng
