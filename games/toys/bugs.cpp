// "bugs": coloured bugs walk across a picture from beyond the edges of the screen, ever more often,
// and the child squashes them with the fingers; a squashed bug bursts into a splat with a rude noise.
#include <cmath>
#include <memory>
#include <vector>

#include "games/common/game_scene.h"
#include "games/common/sweep.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

struct Bug : eng::Sprite {
    using Sprite::Sprite;
    float targetX = 0, targetY = 0;  // the end of its walk
};

const eng::SpriteKindRef bugKind = eng::loopingKind({"bug_strip12.png", 118, 130, 12, 4}, "Play");

constexpr int kMostBugs = 20;
constexpr double kShortestBound = 500;  // ms: the waits shrink no further
constexpr double kBoundStep = 1.7;      // ms taken off the bound every frame

class Bugs final : public GameScene {
public:
    Bugs() : GameScene({.music = "", .zoomBack = true, .multitouch = true}) {}

private:
    double spawnBound = 4000;  // ms: the longest wait before the next bug
    eng::Group* bugGroup = nullptr;
    eng::Group* splatGroup = nullptr;

    void build() override {
        eng::Group& v = view();
        shell::newBackground(v, "fonBug.jpg");
        bugGroup = &v.add<eng::Group>().named("bugGroup");
        splatGroup = &v.add<eng::Group>().named("splatGroup");
    }

    // The first bug is on its way before the scene it replaced is removed.
    void beforeShow() override {
        timers().after(20, [this] { spawnBug(); });
    }

    void onEnterFrame() override {
        if (spawnBound > kShortestBound) spawnBound -= kBoundStep;
        sweepFaded(*splatGroup);
        sweepKilled(*bugGroup);
    }

    // Where a bug starting at `from` on one axis walks to: one that starts beyond an edge walks out
    // past the opposite one; one that starts level with the screen stops somewhere across it.
    static float walkTarget(float from, float low, float high) {
        if (from > high) return static_cast<float>(-RANDOM(100) - 200);
        if (from < low) return static_cast<float>(high + RANDOM(100) + 200);
        return static_cast<float>(RANDOM(high));
    }

    Bug& newBug(float x, float y, eng::Group& group) {
        Bug& b = group.add<Bug>(bugKind);
        b.at(x, y);
        eng::Color c = tintPalette(RANDOM(8));
        b.setTint(c.r, c.g, c.b);
        b.KILL = 0;
        b.scale((0.4f + RANDOM(35) / 100.0f) * SCALE).named("Bug");
        b.setSequence("Play");
        b.play();
        b.targetX = walkTarget(x, LEFT, realWIDTH);
        b.targetY = walkTarget(y, TOP, realHEIGHT);
        // The head points up at rotation 0.
        b.rotation = static_cast<float>(ATAN2(y - b.targetY, x - b.targetX) * 180 / PI - 90);
        eng::Ref<Bug> walker(b);
        transitions().to(b, {.x = b.targetX, .y = b.targetY}, 6000 + RANDOM(1000), {.onComplete = [walker] {
                             if (walker) walker->KILL = 1;
                         }});
        return b;
    }

    void spawnBug() {
        if (pausePanelOpen == 0 && bugGroup->numChildren() < kMostBugs) {
            float x = 0, y = 0;
            switch (RANDOM(4)) {
                case 1:
                    x = LEFT - RANDOM(200) - 100;
                    y = RANDOM(-300, realHEIGHT) + 300;
                    break;
                case 2:
                    x = RIGHT + RANDOM(200) + 100;
                    y = RANDOM(-300, realHEIGHT) + 300;
                    break;
                case 3:
                    x = RANDOM(-300, realWIDTH) + 300;
                    y = TOP - RANDOM(200) - 100;
                    break;
                default:
                    x = RANDOM(-300, realWIDTH) + 300;
                    y = realHEIGHT + RANDOM(200) + 100;
                    break;
            }
            Bug& b = newBug(x, y, *bugGroup);
            b.onTouch([this](const eng::Touch& t) { return onBugTouch(t); });
        }
        // The timer keeps running while paused and while the screen is full.
        timers().after(RANDOM(FLOOR(spawnBound)), [this] { spawnBug(); });
    }

    bool onBugTouch(const eng::Touch& t) {
        if (pausePanelOpen != 0 || t.phase != eng::Phase::Began || !t.target) return true;
        eng::DisplayObject& bug = *t.target;
        shell::playSound(sndfart);
        burstAt(bugSplat(bug.x, bug.y, *splatGroup));
        // Its walk and its listener go with it.
        bug.removeSelf();
        return true;
    }
};

WOBBLE_SCENE("bugs", Bugs);

}  // namespace
}  // namespace games
