// "spinner": every tap on the picture leaves a spinning top where the finger lifted; it pops up,
// spins fast for a few seconds, then fades away. A top can be dragged, which keeps it spinning.
#include <memory>
#include <vector>

#include "engine/gesture.h"
#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

// Never played: a top shows one of the sixteen designs for its whole life.
const eng::SpriteKindRef spinnerKind = eng::loopingKind({"spinner_strip16.png", 220, 220, 16, 4});

constexpr int kSpinAgain = 100;  // frames of spinning that a drag gives back

struct Top : eng::Sprite {
    using Sprite::Sprite;
    bool left = true;  // turns by positive angles; else by negative ones
    int time = 0;      // frames of spinning left before it fades
    // The alpha in hundredths: the fade goes in exact steps of 0.05, so a top fades for exactly
    // 14, 16 or 18 frames whatever the display keeps of it.
    int alphaHundredths = 100;
    void setAlpha(int hundredths) {
        alphaHundredths = hundredths;
        alpha = hundredths / 100.0f;
    }
};

class Spinner final : public GameScene {
public:
    Spinner() : GameScene({.music = "", .zoomBack = true, .multitouch = false}) {
        shell::seedRandomFromClock();
    }

private:
    eng::Ref<eng::Image> background;
    eng::Group* spinnerGroup = nullptr;

    void build() override {
        background = &shell::newBackground(view(), "bkgChoose.png");
        spinnerGroup = &view().add<eng::Group>().named("spinnerGroup");
    }

    void start() override {
        background->onTouch([this](const eng::Touch& t) { return onBackgroundTouch(t); });
    }

    void onEnterFrame() override {
        // The open panel holds every top still.
        if (pausePanelOpen != 0) return;
        auto tops = spinnerGroup->childList();
        for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
            auto* top = dynamic_cast<Top*>(*it);
            if (!top) continue;
            if (top->KILL == 0) {
                const int turn = 15 + RANDOM(10);
                top->rotation += top->left ? turn : -turn;
                if (top->time > 0)
                    --top->time;
                else if (top->alphaHundredths > 10)
                    top->setAlpha(top->alphaHundredths - 5);
                else
                    top->KILL = 1;
            }
            if (top->KILL == 1) top->removeSelf();
        }
    }

    bool onBackgroundTouch(const eng::Touch& t) {
        if (!t.target) return true;
        return eng::pressAndHold(*t.target, t,
                                 {.onPress = [] { shell::playSound(sndButton); },
                                  // Where the finger lifted, not where it came down.
                                  .onRelease = [this, &t] { newSpinner(t.x, t.y); }});
    }

    bool onSpinnerTouch(const eng::Touch& t) {
        auto* top = dynamic_cast<Top*>(t.target);
        if (!top) return true;
        if (t.phase == eng::Phase::Moved && eng::stage().focus(t.id) == top) {
            top->at(t.x, t.y);
            top->time = kSpinAgain;
        }
        // Letting go of a dragged top makes no new one.
        return eng::pressAndHold(*top, t, {.onPress = [] { shell::playSound(sndButton); }});
    }

    void newSpinner(float x, float y) {
        Top& t = spinnerGroup->add<Top>(spinnerKind, "play");
        t.at(x, y).named("spinner");
        t.KILL = 0;
        t.left = RANDOM(2) == 1;
        t.time = 100 + RANDOM(100);
        t.setFrame(RANDOM(16));
        t.rotation = static_cast<float>(RANDOM(360));
        t.setAlpha(70 + RANDOM(3) * 10);
        t.scale(0.05f * SCALE);
        t.onTouch([this](const eng::Touch& e) { return onSpinnerTouch(e); });
        const float size = (0.5f + RANDOM(30) / 100.0f) * SCALE;
        transitions().to(t, {.xScale = size, .yScale = size}, 350);
    }
};

WOBBLE_SCENE("spinner", Spinner);

}  // namespace
}  // namespace games
