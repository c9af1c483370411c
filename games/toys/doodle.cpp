// "doodle": sixty doodle creatures run in from both sides into a fan-shaped crowd; a finger pulls one
// until it stretches, leans and jumps off along a curve out of the screen. When all sixty are gone
// the win picture shows, and a tap on it starts a new crowd.
#include <cmath>
#include <memory>
#include <vector>

#include "engine/gesture.h"
#include "games/common/game_scene.h"
#include "games/toys/doodle_creature.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

struct Slot {
    float dx, dy, lean;
};

// The sixty places of the crowd, row by row from the back; each ± of the layout is two slots.
std::vector<Slot> crowdSlots() {
    struct Row {
        float dy;
        std::vector<std::pair<float, float>> pairs;  // dx: lean, mirrored unless dx is not a ± entry
        std::vector<float> single;                   // dx of a slot on its own, lean 0
    };
    const Row rows[] = {
        {-90, {{180, 15}, {120, 10}}, {}},
        {-95, {{60, 5}}, {}},
        {-100, {}, {0}},
        {-50, {{210, 15}, {150, 10}, {90, 5}, {30, 0}}, {}},
        {0, {{240, 20}, {180, 15}, {120, 10}, {60, 5}}, {0}},
        {50, {{270, 20}, {210, 15}, {150, 10}, {90, 5}, {30, 0}}, {}},
        {100, {{240, 20}, {180, 15}, {120, 10}, {60, 5}}, {5}},
        {150, {{210, 15}, {150, 10}, {90, 5}, {30, 0}}, {}},
        {200, {{150, 10}, {90, 5}, {30, 0}}, {}},
        {250, {{60, 5}}, {0}},
    };
    std::vector<Slot> out;
    for (const Row& r : rows) {
        for (auto [dx, lean] : r.pairs) {
            out.push_back({-dx, r.dy, -lean});
            out.push_back({dx, r.dy, lean});
        }
        for (float dx : r.single) out.push_back({dx, r.dy, 0});
    }
    return out;
}

constexpr int kCrowd = 60;
constexpr int kFlightSteps = 20;  // placements at t = 0, 1/20, ..., 1

class DoodleGame final : public GameScene {
public:
    DoodleGame() : GameScene({.music = "musBikeRides.ogg", .zoomBack = true, .multitouch = false}) {}

private:
    eng::Group* crowdGroup = nullptr;
    int doodlesLeft = kCrowd;
    int firstArrival = 0;
    eng::Ref<eng::Image> hand;
    float handStartX = 0, handStartY = 0;
    eng::Ref<eng::Image> win;

    void build() override {
        eng::Group& v = view();
        shell::newBackground(v, "fonDoodle.jpg");
        crowdGroup = &v.add<eng::Group>().named("crowdGroup");

        std::vector<Slot> free = crowdSlots();
        for (int i = 0; i < kCrowd; ++i) {
            const int pick = RANDOM(static_cast<double>(free.size())) - 1;
            const Slot slot = free[pick];
            free.erase(free.begin() + pick);
            std::shared_ptr<Doodle> d = newDoodle(slot.dx, slot.dy, slot.lean);
            crowdGroup->insert(d);
            if (RANDOM(2) == 2) {
                d->x = RIGHT + (RANDOM(100) + 200) * SCALE;
                d->setBase(-d->startSCALE, d->startSCALE);
            } else {
                d->x = -(RANDOM(100) + 200) * SCALE;
            }
            d->y = (380 + RANDOM(250)) * SCALE;
            d->setReferenceAt(0.5f, 0.9f);
            d->onTouch([this](const eng::Touch& t) { return onDoodleTouch(t); });
            eng::Ref<Doodle> runner(d.get());
            transitions().to(*d, {.x = d->xReady, .y = d->yReady}, RANDOM(3000, 3400),
                             {.onComplete = [this, runner] {
                                 if (runner) onDoodleArrived(*runner);
                             }});
        }

        auto& h = v.add<eng::Image>("hand.png").named("HAND");
        h.anchorX = h.anchorY = 0.1f;
        h.at(WIDTH * 0.5f + 240 * SCALE, HEIGHT * 0.5f).restingScale(0.6f * SCALE);
        h.isVisible = false;
        handStartX = h.x;
        handStartY = h.y;
        hand = &h;

        // Shown at scale 2 whatever the screen, and that is its resting scale for the press feedback.
        auto& w = v.add<eng::Image>("yes.png").named("WIN").at(WIDTH * 0.5f, HEIGHT * 0.5f).restingScale(2);
        w.isVisible = false;
        win = &w;
        addFrameButton(w, [this] { onWinReleased(); });
    }

    void onEnterFrame() override {
        if (pausePanelOpen != 0) return;
        for (eng::DisplayObject* o : crowdGroup->childList()) {
            auto& d = static_cast<Doodle&>(*o);
            if (d.status == "fly")
                flyStep(d);
            else if (d.status == "ready")
                breathStep(d);
            else if (d.status == "run")
                runStep(d);
        }
        if (firstArrival == 0) sortByDepth();
        if (doodlesLeft == kCrowd && hand && hand->isVisible) {
            if (handStartY - hand->y < 80 * SCALE)
                hand->at(hand->x + 3 * SCALE, hand->y - 3.1f * SCALE);
            else
                hand->at(handStartX, handStartY);
        }
        if (doodlesLeft < kCrowd) {
            if (hand) hand->isVisible = false;
            if (doodlesLeft <= 0 && win && !win->isVisible) {
                shell::playSound(sndCoin);
                win->isVisible = true;
            }
        }
    }

    void onDoodleArrived(Doodle& d) {
        d.status = "ready";
        d.AnimationStep = 0;
        d.rotation = d.startROTATION;
        sortByDepth();
        firstArrival = 1;
        if (hand) hand->isVisible = true;
    }

    // Creatures lower on the screen are drawn over those above them.
    void sortByDepth() {
        crowdGroup->sortChildren([](const eng::DisplayObject& o) {
            const auto& d = static_cast<const Doodle&>(o);
            return d.y + d.unscaledHeight() / 2 * std::fabs(d.xScale);
        });
    }

    bool onDoodleTouch(const eng::Touch& t) {
        if (!t.target) return true;
        auto& d = static_cast<Doodle&>(*t.target);
        // While paused a press and a pull are ignored, but a release always puts the creature back.
        const bool paused = pausePanelOpen != 0;
        return eng::pressAndHold(d, t,
                                 {.enabled = !paused,
                                  .onPress = [&d] { d.toFront(); },
                                  .onRelease =
                                      [this, &d] {
                                          d.setBase(d.xBase, d.startSCALE);
                                          if (d.status == "ready") {
                                              sortByDepth();
                                              d.rotation = d.startROTATION;
                                          }
                                      },
                                  .onMove =
                                      [this, &d, paused](const eng::Touch& m) {
                                          if (!paused && d.status == "ready") pull(d, m.x, m.y);
                                      },
                                  .releaseUnheld = true});
    }

    // The held creature leans to the finger and stretches; pulled far enough, it is flung.
    void pull(Doodle& d, float x, float y) {
        const float dist = std::hypot(x - d.x, y - d.y);
        d.rotation = static_cast<float>(angleBetween(d.x, d.y, x, y));
        const float k = dist / (0.9f * d.unscaledHeight());
        if (k > d.startSCALE) d.setBase(d.xBase, k);
        if (dist > 200 * SCALE) fling(d, x, y);
    }

    void fling(Doodle& d, float fx, float fy) {
        --doodlesLeft;
        shell::playSound(sndJump);
        d.status = "fly";
        d.setBase(d.xBase, d.startSCALE);
        d.at(fx, fy);
        const float px = fx - d.xReady, py = fy - d.yReady;
        d.x1 = fx;
        d.y1 = fy;
        d.x2 = fx + px / 1.2f;
        d.y2 = fy + py / 1.2f;
        d.x3 = d.x1 + 2 * px;
        d.y3 = BOTTOM + 150 * SCALE;
        d.flightStep = 0;
        d.time = 0;
    }

    // Placed at whole twentieths, the first at the start point and the last on the end point; gone
    // on the frame after.
    void flyStep(Doodle& d) {
        if (d.flightStep > kFlightSteps) {
            d.removeSelf();
            return;
        }
        const double t = static_cast<double>(d.flightStep) / kFlightSteps, u = 1 - t;
        d.x = static_cast<float>(u * u * d.x1 + 2 * u * t * d.x2 + t * t * d.x3);
        d.y = static_cast<float>(u * u * d.y1 + 2 * u * t * d.y2 + t * t * d.y3);
        ++d.flightStep;
        d.time = static_cast<double>(d.flightStep) / kFlightSteps;
    }

    // A new crowd, built afresh through "loading".
    void onWinReleased() {
        shell::handOver("doodle", eng::Effect::Fade, 500);
        if (win) win->scale(win->startScale + 0.1f);
    }
};

WOBBLE_SCENE("doodle", DoodleGame);

}  // namespace
}  // namespace games
