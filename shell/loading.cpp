// "loading": the blank scene through which a screen hands over to a scene built afresh.
#include "engine/stage.h"
#include "shell/globals.h"

namespace {

class Loading final : public eng::Scene {
public:
    void didShow() override {
        timer_ = timers().after(100, [this] {
            eng::stage().loadScene(ROOM_LOAD);
            eng::stage().gotoScene(ROOM_LOAD, eng::Effect::SlideUp, 500);
        });
        eng::stage().removeScene(eng::stage().previousName());
        setKeyListener([](const eng::KeyEvent& k) { return k.name == "back"; });
    }
    void willHide() override {
        timers().cancel(timer_);
        clearKeyListener();
    }

private:
    eng::TimerId timer_ = 0;
};

WOBBLE_SCENE("loading", Loading);

}  // namespace
