// Input: the queues of touches and keys, touch focus, hit testing and taps. The stage owns one and
// has it dispatch its queues first thing in a frame. What a touch or a key reaches (the trees, the
// scene's own listeners, the alert) the input asks of the stage through InputRoutes, afresh at each
// step of a dispatch, since a handler may change scenes or open an alert.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/display.h"

namespace eng {

class Scene;

struct KeyEvent {
    std::string name;  // "back", or the key's own name
    enum class Phase { Down, Up } phase = Phase::Down;
};
using KeyListener = std::function<bool(const KeyEvent&)>;

// What input reaches, as the stage answers for the moment.
class InputRoutes {
public:
    // No touch reaches a scene, and the back key leaves nothing, while the scenes change.
    virtual bool changingScenes() const = 0;
    virtual Scene* shownScene() const = 0;  // null: none
    // The trees a touch may hit: the objects outside every scene over those of the shown scene.
    virtual Group& overlay() = 0;
    virtual Group& viewOf(Scene& scene) = 0;
    // Hands a touch that no object took to the scene's own listener, if it is still built and has one.
    virtual void screenTouch(Scene& scene, const Touch& t) = 0;
    // The shown scene's key listener; false when it has none or did not take the key.
    virtual bool sceneKey(const KeyEvent& k) = 0;
    // A key that nothing took, for the platform's own handling.
    virtual void unhandledKey(const KeyEvent& k) = 0;
    // The alert: its number of buttons (0: none is shown), the 1-based button under a point (0:
    // none), and closing it with a button's answer.
    virtual int alertButtons() const = 0;
    virtual int alertButtonAt(Point p) const = 0;
    virtual void answerAlert(int button) = 0;

protected:
    ~InputRoutes() = default;
};

class Input {
public:
    Input(InputRoutes& routes, float tapSlop) : routes_(routes), tapSlop_(tapSlop) {}

    void queueTouch(Phase phase, int id, float x, float y);
    void queueKey(const std::string& name, KeyEvent::Phase phase);
    // Off: only the first finger down counts until it is lifted.
    void setMultitouch(bool on) { multitouch_ = on; }
    bool multitouch() const { return multitouch_; }
    void setFocus(DisplayObject* obj, int touchId);
    DisplayObject* focus(int touchId) const;
    // A touch that has been turned into scrolling reports no tap.
    void cancelTap(int touchId);
    float tapSlop() const { return tapSlop_; }

    // The queued keys, then the queued touches.
    void dispatchQueued();
    // Every touch in progress ends here, with no more calls: the next scene starts with no finger held.
    void releaseAll();

private:
    struct PendingTouch {
        Phase phase;
        int id;
        float x, y;
    };
    struct TouchState {
        float xStart, yStart, maxTravel = 0;
        bool tapCancelled = false;
        Ref<DisplayObject> consumer;  // what took the touch: no tap reaches what lies beneath it
    };

    void dispatchTouch(const PendingTouch& t);
    void alertTouch(const PendingTouch& t);
    void dispatchKey(const KeyEvent& k);
    void endTouch(int id);  // its state and focus go
    void collectHits(DisplayObject& obj, Point p, bool taps, std::vector<DisplayObject*>& out) const;

    InputRoutes& routes_;
    std::deque<PendingTouch> touchQueue_;
    std::deque<KeyEvent> keyQueue_;
    std::map<int, Ref<DisplayObject>> focus_;
    std::map<int, TouchState> touches_;
    int firstFinger_ = -1;
    bool multitouch_ = false;
    float tapSlop_;
};

}  // namespace eng
