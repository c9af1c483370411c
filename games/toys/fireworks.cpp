// "fireworks": each finger that touches the night sky launches a rocket from below the screen towards
// the touched point, where it bursts into a ring of coloured sparks with a bang.
#include <memory>
#include <string>
#include <vector>

#include "games/common/game_scene.h"
#include "games/common/sweep.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

// A rocket sprite with its flame, both centred on the group's position.
struct Rocket : eng::Group {
    float targetX = 0, targetY = 0;  // the touched point
    eng::Ref<eng::Sprite> rocket, flame;
};

const eng::SpriteKindRef rocketKind =
    eng::spriteKind({"rockets_strip7.png", 120, 260, 7, 7}, eng::numberedFrames(7));

const eng::SpriteKindRef flameKind = eng::loopingKind({"SoploFire_strip3.png", 120, 150, 3, 3}, "Play");

constexpr double kFlightMs = 1500;

class Fireworks final : public GameScene {
public:
    Fireworks() : GameScene({.music = "", .zoomBack = true, .multitouch = true}) {}

private:
    eng::Ref<eng::Image> sky;
    eng::Group* rocketGroup = nullptr;
    eng::Group* sparkGroup = nullptr;

    void build() override {
        eng::Group& v = view();
        sky = &shell::newBackground(v, "fonSalut.jpg");
        rocketGroup = &v.add<eng::Group>().named("rocketGroup");
        sparkGroup = &v.add<eng::Group>().named("sparkGroup");
    }

    void start() override {
        if (sky) sky->onTouch([this](const eng::Touch& t) { return onLaunchTouch(t); });
    }

    void onEnterFrame() override {
        // Every rocket that has come up to the height of its point bursts in this same visit.
        for (eng::DisplayObject* c : rocketGroup->childList()) {
            auto* r = dynamic_cast<Rocket*>(c);
            if (!r || r->removed() || r->y > r->targetY) continue;
            burstAt(fireworkSparks(r->x, r->y, *sparkGroup));
            shell::playSound(sndSalutBoom);
            if (r->flame) r->flame->removeSelf();
            if (r->rocket) r->rocket->removeSelf();
            r->removeSelf();
        }
        sweepFaded(*sparkGroup);
    }

    Rocket& newRocket(float x, float y, eng::Group& group) {
        auto& r = group.add<Rocket>();
        r.at(x, y);
        auto& body = r.add<eng::Sprite>(rocketKind);
        body.setSequence(std::to_string(RANDOM(7)));
        body.name = "Rocket";
        float s = (0.12f + RANDOM(15) / 100.0f) * SCALE;
        body.scale(s);
        auto& flame = r.add<eng::Sprite>(flameKind, "Play").named("Flame");
        flame.play();
        flame.scale(s + 0.15f * SCALE);
        flame.y = 50 * (s + 0.2f) * SCALE;
        body.toFront();  // the flame burns behind the rocket
        r.rocket = &body;
        r.flame = &flame;
        return r;
    }

    bool onLaunchTouch(const eng::Touch& t) {
        if (pausePanelOpen != 0 || t.phase != eng::Phase::Began) return true;
        float o = RANDOM(-200, 200) * SCALE;
        float startX = t.x + o, startY = BOTTOM + 150 * SCALE;
        Rocket& r = newRocket(startX, startY, *rocketGroup);
        shell::playSound(sndRocketStart);
        r.targetX = t.x;
        r.targetY = t.y;
        // The nose points up at rotation 0.
        r.rotation = static_cast<float>(ATAN2(startY - t.y, startX - t.x) * 180 / PI - 90);
        transitions().to(r, {.x = t.x, .y = t.y}, kFlightMs);
        return true;
    }
};

WOBBLE_SCENE("fireworks", Fireworks);

}  // namespace
}  // namespace games
