// "bubbles": a finger held on the picture blows a soap bubble that floats up once let go; two pumps
// send out streams of small bubbles; a tap on a floating bubble swells and pops it.
#include <cmath>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/gesture.h"
#include "engine/physics.h"
#include "games/common/game_scene.h"
#include "games/common/physics_world.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

// Makes bubbles in two ways and moves them all in one per-frame pass. A touch on the background
// creates a small bubble that onEnterFrame grows until it is let go or full size; a held pump adds
// a finished one each frame. Both ways go through newBubble and then releaseBubble, which hands
// the bubble to the physics world. The touch handlers mostly set state, such as KILL and the pump
// flags, and onEnterFrame acts on it. KILL runs from 0 through 0.5 and 2 for a popped bubble, and
// is 1 for one that has left the screen.
struct Bubble : eng::Image {
    using Image::Image;
    int stop = 0;   // 1 once let go or full grown
    int step = 0;   // wobble counter, 0 to 40
    float rot = 0;  // degrees a frame
};

// Frame 1 at rest, 2 held.
const eng::SpriteKindRef pumpKind =
    eng::spriteKind({"pump_strip2.png", 120, 207, 2, 2}, eng::numberedFrames(2));

class Bubbles final : public GameScene {
public:
    Bubbles() : GameScene({.music = "", .zoomBack = false, .multitouch = false}) {}

    int leftPumpHeld = 0, rightPumpHeld = 0;

private:
    // Gravity pulls down at 5; releaseBubble turns it round for each bubble.
    eng::PhysicsWorld& world = physicsWorld(*this, 0, 5);
    eng::Ref<eng::Image> background;
    eng::Group* bubbleGroup = nullptr;
    eng::Ref<eng::Sprite> PumpLeft, PumpRight;
    int leftPumpLoop = -1, rightPumpLoop = -1;  // channels of the looping pump sounds
    eng::Ref<Bubble> bubble;                    // the one being blown

    void build() override {
        eng::Group& v = view();
        background = &shell::newBackground(v, "fonBubble.jpg");

        bubbleGroup = &v.add<eng::Group>().named("bubbleGroup");

        auto makePump = [&](const char* name, float x, float y, float mirror) -> eng::Sprite& {
            auto& p = v.add<eng::Sprite>(pumpKind, "1").at(x, y);
            p.startScale = 0.6f * SCALE;
            // A mirror of -1 flips the picture through a negative x scale, while startScale stays
            // positive.
            p.scale(mirror * p.startScale, p.startScale).named(name);
            return p;
        };
        PumpLeft = &makePump("PumpLeft", LEFT + 100 * SCALE, BOTTOM - 80 * SCALE, 1);
        PumpRight = &makePump("PumpRight", RIGHT - 100 * SCALE, BOTTOM - 80 * SCALE, -1);
    }

    void start() override {
        auto pump = [this](const eng::Touch& t) { return onPumpTouch(t); };
        if (PumpLeft) PumpLeft->onTouch(pump);
        if (PumpRight) PumpRight->onTouch(pump);
        if (background) background->onTouch([this](const eng::Touch& t) { return onBlowTouch(t); });
    }

    // A pump held while the game leaves lets its loop go.
    void stop() override {
        // Uses the same release as a lifted finger, so the sound, the flag and the picture are
        // reset together.
        if (leftPumpHeld == 1 && PumpLeft) releasePump(*PumpLeft);
        if (rightPumpHeld == 1 && PumpRight) releasePump(*PumpRight);
    }

    void onEnterFrame() override {
        for (auto* obj : bubbleGroup->childList()) {
            auto* b = dynamic_cast<Bubble*>(obj);
            if (!b) continue;
            if (b->stop == 0) {
                b->xScale += 0.04f * SCALE;
                b->yScale += 0.04f * SCALE;
                // From 0.2 * SCALE at 0.04 a frame, full size comes after about 45 frames. A
                // bubble still held then stops growing and wobbles in place, because it gets its
                // body in releaseBubble and not here.
                if (b->xScale > 2 * SCALE) b->stop = 1;
            } else if (b->step < 20) {
                b->xScale *= 1.002f;
                b->yScale *= 0.998f;
                ++b->step;
            } else if (b->step < 40) {
                b->xScale *= 0.998f;
                b->yScale *= 1.002f;
                ++b->step;
            } else {
                b->step = 0;
            }
            b->rotation += b->rot;
            // Comes before KILL is read, so a bubble outside the screen goes silently in this same
            // frame, even if it was about to pop.
            if (b->x < LEFT || b->x > RIGHT || b->y < TOP || b->y > BOTTOM) b->KILL = 1;
            // Read once, so each frame takes one step: a tap sets 0.5, the next frame swells the
            // bubble and sets 2, and the one after plays the sound and removes it.
            double kill = b->KILL.value_or(0);
            if (kill == 1) {
                b->removeSelf();
            } else if (kill == 0.5) {
                b->xScale += 0.15f * SCALE;
                b->yScale += 0.15f * SCALE;
                b->KILL = 2;
            } else if (kill == 2) {
                shell::playSound(sndBubble);
                b->removeSelf();
            }
        }
        if (leftPumpHeld == 1 && PumpLeft) pumpOut(*PumpLeft, 70, 1);
        if (rightPumpHeld == 1 && PumpRight) pumpOut(*PumpRight, -70, -1);
    }

    bool onBlowTouch(const eng::Touch& t) {
        if (!background) return true;
        // Serves both ways a hold can end. The reset empties the reference, so a second call would
        // release nothing.
        auto letGo = [this] {
            if (Bubble* b = bubble.get()) releaseBubble(*b);
            bubble.reset();
        };
        return eng::pressAndHold(
            *background, t,
            {.enabled = pausePanelOpen == 0,
             .dragOff = 100 * SCALE,
             .from = eng::PressHold::From::Start,
             .onPress = [this, &t] { bubble = &newBubble(t.x, t.y, 0.2f, *bubbleGroup); },
             .onDragOff = letGo,
             .onRelease = letGo});
    }

    bool onPumpTouch(const eng::Touch& t) {
        auto* p = dynamic_cast<eng::Sprite*>(t.target);
        if (!p) return true;
        auto release = [this, p] { releasePump(*p); };
        return eng::pressAndHold(*p, t,
                                 {.enabled = pausePanelOpen == 0,
                                  .dragOff = 60,
                                  .from = eng::PressHold::From::Start,
                                  .onPress =
                                      [this, p] {
                                          bool left = p->name == "PumpLeft";
                                          int& loop = left ? leftPumpLoop : rightPumpLoop;
                                          // Keeps the channel so that releasePump can stop this
                                          // very loop; with sound off it stays -1.
                                          if (SOUND == 1) loop = shell::audio().play(sndBubbles, -1);
                                          (left ? leftPumpHeld : rightPumpHeld) = 1;
                                          p->setSequence("2");
                                      },
                                  .onDragOff = release,
                                  .onRelease = release});
    }

    bool onBubbleTouch(const eng::Touch& t) {
        auto* b = dynamic_cast<Bubble*>(t.target);
        // A bubble that is still growing has stop at 0 and cannot be popped.
        if (b && pausePanelOpen == 0 && t.phase == eng::Phase::Began && b->stop == 1) b->KILL = 0.5;
        return true;
    }

    Bubble& newBubble(float x, float y, float sizeFactor, eng::Group& group) {
        auto& b = group.add<Bubble>("bubble.png", 200, 200);
        b.at(x, y).restingScale(sizeFactor * SCALE);
        // Gives a turn between -0.2 and 0.2 degrees a frame, either way round.
        b.rot = RANDOM(-2, 2) / 10.0f;
        b.KILL = 0;
        b.alpha = 0.8f;
        b.rotation = static_cast<float>(RANDOM(360));
        // Each colour part lies between 0.71 and 1, which keeps the tint pale.
        float r = 0.7f + RANDOM(30) / 100.0f;
        float g = 0.7f + RANDOM(30) / 100.0f;
        float bl = 0.7f + RANDOM(30) / 100.0f;
        b.setTint(r, g, bl);
        b.onTouch([this](const eng::Touch& t) { return onBubbleTouch(t); });
        return b;
    }

    void releaseBubble(Bubble& b) {
        b.stop = 1;
        eng::BodyOptions o;
        // The picture is 200 wide, so half of it times the scale is the radius: a scale of 0.5
        // gives 50. It is taken from the scale at this moment, so call this once the bubble has
        // its size.
        o.radius = 100 * std::fabs(b.xScale);
        // The negative factor makes the bubble rise: 5 * -0.3 is -1.5, upwards.
        o.gravityScale = -0.3f;
        world.addBody(b, o);
    }

    void releasePump(eng::Sprite& p) {
        bool left = p.name == "PumpLeft";
        int& loop = left ? leftPumpLoop : rightPumpLoop;
        if (SOUND == 1 && loop >= 0) shell::audio().stopChannel(loop);
        // Forgets the channel, so a later release cannot stop a sound that has since taken it.
        loop = -1;
        (left ? leftPumpHeld : rightPumpHeld) = 0;
        p.setSequence("1");
    }

    void pumpOut(const eng::Sprite& pump, float dx, float direction) {
        // Ranges from 0.11 to 0.4 and sets both the size and the strength of the push.
        float s = RANDOM(30) / 100.0f + 0.1f;
        Bubble& b = newBubble(pump.x + dx, pump.y - 80, s, *bubbleGroup);
        // Must come before bodyOf below, as it adds the body that the force acts on.
        releaseBubble(b);
        // With s at 0.2 and a draw of 3, the sideways push is 13 * 0.2 = 2.6, away from the pump's
        // side of the screen. The upward push has a random part that does not shrink with s.
        float fx = direction * (RANDOM(5) + 10) * s;
        float fy = -RANDOM(3) - 5 * s;
        if (eng::Body* body = eng::bodyOf(b)) body->applyForce(fx, fy, b.x, b.y);
    }
};

WOBBLE_SCENE("bubbles", Bubbles);

}  // namespace
}  // namespace games
