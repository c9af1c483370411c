// "insects": while a finger is held on the picture, butterflies, dragonflies and buzzing bees pour
// out from under it, one a frame, each flying off beyond a random edge; the stream follows the finger.
#include <memory>
#include <vector>

#include "engine/gesture.h"
#include "games/common/game_scene.h"
#include "games/common/sweep.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

struct Insect : eng::Sprite {
    using Sprite::Sprite;
    float targetX = 0, targetY = 0;  // the end of its flight
};

const eng::SpriteKindRef butterfly = eng::loopingKind({"baterfly_strip4.png", 100, 106, 4, 4});
const eng::SpriteKindRef dragonfly = eng::loopingKind({"strekoza_strip2.png", 100, 109, 2, 2});
const eng::SpriteKindRef bee = eng::loopingKind({"bee_strip2.png", 80, 63, 2, 2});

class Insects final : public GameScene {
public:
    Insects() : GameScene({.music = "fon_ogg.ogg", .zoomBack = true, .multitouch = false}) {}

private:
    int fingerDown = 0;  // 1 while a finger is on the background
    float fingerX = 0, fingerY = 0;
    eng::Ref<eng::Image> background;

    void build() override {
        view().name = "insect";
        background = &shell::newBackground(view(), "fonInsect.jpg");
    }

    void start() override {
        background->onTouch([this](const eng::Touch& t) { return onInsectBackgroundTouch(t); });
    }

    void onEnterFrame() override {
        if (pausePanelOpen == 0 && fingerDown == 1) launchInsect();
    }

    Insect& newInsect(float x, float y) {
        const int draw = RANDOM(7);
        const bool isBee = draw == 7;
        const eng::SpriteKindRef& kind = draw <= 3 ? butterfly : draw <= 6 ? dragonfly : bee;
        if (isBee) shell::playSound(RANDOM(2) == 1 ? sndBee1 : sndBee2);
        Insect& i = view().add<Insect>(kind, "play");
        i.at(x, y).scale((0.5f + RANDOM(30) / 100.0f) * SCALE).named("Insect");
        // Bees keep their own colours.
        if (!isBee) randomColor(&i);
        i.play();
        return i;
    }

    void launchInsect() {
        Insect& i = newInsect(fingerX, fingerY);
        switch (RANDOM(4)) {
            case 1:
                i.targetX = RANDOM(realWIDTH);
                i.targetY = TOP - (RANDOM(100) + 200) * SCALE;
                break;
            case 2:
                i.targetX = RANDOM(realWIDTH);
                i.targetY = realHEIGHT + (RANDOM(100) + 200) * SCALE;
                break;
            case 3:
                i.targetX = LEFT - (RANDOM(100) + 200) * SCALE;
                i.targetY = RANDOM(realHEIGHT);
                break;
            default:
                i.targetX = realWIDTH + (RANDOM(100) + 200) * SCALE;
                i.targetY = RANDOM(realHEIGHT);
                break;
        }
        // The picture faces left; one flying right is mirrored.
        if (i.targetX > fingerX) i.xScale = -i.xScale;
        transitions().to(i, {.x = i.targetX, .y = i.targetY}, 2500 + RANDOM(1000), {.removeOnEnd = true});
    }

    // The background holds the touch, so the lift ends the stream wherever the finger is then
    // (over the menu button or the open panel's buttons too).
    bool onInsectBackgroundTouch(const eng::Touch& t) {
        if (t.phase == eng::Phase::Began || t.phase == eng::Phase::Moved) {
            fingerX = t.x;
            fingerY = t.y;
        }
        if (!t.target) return true;
        return eng::pressAndHold(
            *t.target, t, {.onPress = [this] { fingerDown = 1; }, .onRelease = [this] { fingerDown = 0; }});
    }
};

WOBBLE_SCENE("insects", Insects);

}  // namespace
}  // namespace games
