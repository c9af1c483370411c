// "loading": the blank scene through which a screen hands over to a scene built afresh.
#include "engine/stage.h"
#include "shell/globals.h"
#include "shell/shell_scene.h"

namespace {

class Loading final : public shell::ShellScene {
public:
    void didShow() override {
        timers().after(100, [this] {
            eng::stage().loadScene(ROOM_LOAD);
            eng::stage().gotoScene(ROOM_LOAD, eng::Effect::SlideUp, 500);
        });
        eng::stage().removeScene(eng::stage().previousName());
        setKeyListener([](const eng::KeyEvent& k) { return k.name == "back"; });
    }
};

WOBBLE_SCENE("loading", Loading);

}  // namespace
