// "logo": flashes the logo picture and moves on to the main menu.
#include "engine/stage.h"
#include "shell/globals.h"
#include "shell/languages.h"
#include "shell/shell_scene.h"
#include "shell/startup.h"

namespace {

class Logo final : public shell::ShellScene {
public:
    void create() override {
        auto& pic = view().add<eng::Image>(shell::kLogoPicture, 750, 530).at(WIDTH / 2, HEIGHT / 2);
        pic.alpha = 0.1f;
        pic.scale(0.8f);
        logo_ = &pic;
    }

    // No key handler: during the flash the back key gets the system's own handling.
    void didShow() override {
        eng::Ref<eng::Image> logo(logo_);
        if (!logo) return;
        transitions().to(*logo, {.alpha = 1.0f}, 1, {.onComplete = [this, logo] {
            if (!logo) return;
            transitions().to(*logo, {.alpha = 0.1f}, 100, {.onComplete = [] { next(); }});
        }});
    }

private:
    static void next() {
        // The menu has words in the chosen language only; without one, the choice comes first.
        const char* target = shell::languageOf(LANGUAGE) ? "menu" : "language";
        eng::stage().loadScene(target);
        eng::stage().gotoScene(target, eng::Effect::SlideUp, 100);
    }

    eng::Image* logo_ = nullptr;
};

WOBBLE_SCENE("logo", Logo);

}  // namespace
