// The doodle crowd: sixty creatures run in to sixty different slots and are drawn lower over higher;
// a pull stretches and turns one, a release always puts it back, a pull past 200 flings it along its
// curve until it is gone; after the last the win picture shows and restarts the game.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "games/common/game_scene.h"
#include "games/toys/doodle_creature.h"
#include "shell/globals.h"
#include "tests/support/harness.h"

using games::Doodle;

namespace {

eng::Group& crowd(Harness& h) { return dynamic_cast<eng::Group&>(*h.find("crowdGroup")); }

std::vector<Doodle*> doodles(Harness& h) {
    std::vector<Doodle*> out;
    for (auto* c : crowd(h).childList()) out.push_back(static_cast<Doodle*>(c));
    return out;
}

float depthKey(const Doodle& d) { return d.y + d.unscaledHeight() / 2 * std::fabs(d.xScale); }

// Sorted when last sorted: since then the run-in has moved them a frame on and the breath has
// swelled them a little, which the slack allows for.
bool inDepthOrder(Harness& h) {
    auto all = doodles(h);
    for (size_t i = 1; i < all.size(); ++i)
        if (depthKey(*all[i - 1]) > depthKey(*all[i]) + 12 * SCALE) return false;
    return true;
}

games::GameScene& game(Harness& h) { return dynamic_cast<games::GameScene&>(*h.current()); }

// The front-most creature that is ready, and a point on its body that no other creature covers.
Doodle* frontReady(Harness& h) {
    auto all = doodles(h);
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->status == "ready") return *it;
    return nullptr;
}
eng::Point onBody(const Doodle& d) { return d.heroBody->contentPosition(); }

struct Crowd : ::testing::Test {
    void SetUp() override {
        h = std::make_unique<Harness>(Harness::withLanguage(4));
        ASSERT_TRUE(h->goTo("doodle"));
    }
    void arrive() { h->runFor(3500); }
    std::unique_ptr<Harness> h;
};

TEST_F(Crowd, SixtyRunInFromBothSidesToSixtySlotsAndStandInDepthOrder) {
    auto all = doodles(*h);
    ASSERT_EQ(all.size(), 60u);
    std::set<std::pair<int, int>> slots;
    int fromRight = 0;
    for (Doodle* d : all) {
        EXPECT_EQ(d->status, "run");
        slots.insert({static_cast<int>(std::lround((d->xReady - WIDTH / 2) / SCALE)),
                      static_cast<int>(std::lround((d->yReady - HEIGHT / 2) / SCALE))});
        const bool right = d->x > RIGHT;
        fromRight += right;
        EXPECT_EQ(d->xScale < 0, right);
        EXPECT_TRUE(right || d->x < LEFT);
    }
    EXPECT_EQ(slots.size(), 60u);
    EXPECT_TRUE(slots.count({5, 100}) && slots.count({0, -100}) && slots.count({-270, 50}) &&
                slots.count({270, 50}));
    EXPECT_GT(fromRight, 10);
    EXPECT_LT(fromRight, 50);
    EXPECT_FALSE(h->find("HAND")->isVisible);

    // While they run they are re-sorted every frame.
    h->runFor(1500);
    EXPECT_TRUE(inDepthOrder(*h));

    arrive();
    for (Doodle* d : doodles(*h)) {
        EXPECT_EQ(d->status, "ready");
        EXPECT_NEAR(d->x, d->xReady, 1e-3);
        EXPECT_NEAR(d->y, d->yReady, 1e-3);
        EXPECT_EQ(d->rotation, d->startROTATION);
        EXPECT_EQ(d->xScale < 0, d->xBase < 0);  // those from the right stay mirrored
    }
    EXPECT_TRUE(inDepthOrder(*h));
    EXPECT_TRUE(h->find("HAND")->isVisible);
    EXPECT_EQ(h->audio().streamPlaying, "musBikeRides.ogg");
}

TEST_F(Crowd, APullLeansAndStretchesAndEveryReleaseRestoresTheRestShape) {
    arrive();
    for (bool pausedAtRelease : {false, true}) {
        Doodle* d = frontReady(*h);
        ASSERT_TRUE(d);
        const eng::Point p = onBody(*d);
        auto f = h->finger(1);
        f.down(p.x, p.y);
        EXPECT_EQ(crowd(*h).indexOf(*d), crowd(*h).numChildren() - 1);
        // Pulled up and to the side, 150 away: it leans to the finger and stretches towards it.
        const float fx = d->x + 90 * SCALE, fy = d->y - 120 * SCALE;
        f.move(fx, fy);
        EXPECT_NEAR(d->rotation, angleBetween(d->x, d->y, fx, fy), 1e-3);
        const float k = 150 * SCALE / (0.9f * d->unscaledHeight());
        ASSERT_GT(k, d->startSCALE);
        EXPECT_NEAR(d->yScale - d->breath, k, 1e-4);
        // Nearer again than its rest height: the stretch stays as it was.
        f.move(d->x + 1, d->y - 1);
        EXPECT_NEAR(d->yScale - d->breath, k, 1e-4);

        if (pausedAtRelease) h->back();
        ASSERT_EQ(game(*h).pausePanelOpen, pausedAtRelease ? 1 : 0);
        f.up();
        EXPECT_EQ(d->rotation, d->startROTATION);
        EXPECT_EQ(d->status, "ready");
        if (pausedAtRelease) {
            EXPECT_NEAR(d->yScale - d->breath, d->startSCALE, 1e-6);
            game(*h).closePausePanel();
        }
        // Once its breath has come round, it is exactly at rest.
        for (int i = 0; i < 10 && d->AnimationStep != 0; ++i) h->step();
        EXPECT_NEAR(d->yScale, d->startSCALE, 1e-5);
        EXPECT_NEAR(std::fabs(d->xScale), d->startSCALE, 1e-5);
        EXPECT_TRUE(inDepthOrder(*h));
    }
}

TEST_F(Crowd, AFlingFollowsItsCurveToTheEndAndTheCreatureIsGoneOnTheFrameAfter) {
    arrive();
    Doodle* d = frontReady(*h);
    ASSERT_TRUE(d);
    eng::Ref<Doodle> flung(d);
    const eng::Point p = onBody(*d);
    auto f = h->finger(1);
    f.down(p.x, p.y);
    // Exactly 200 away is not yet a fling.
    f.move(d->x, d->y - 200 * SCALE);
    EXPECT_EQ(d->status, "ready");
    EXPECT_FALSE(h->played("sndJump"));

    const float fx = d->x - 150 * SCALE, fy = d->y - 160 * SCALE;
    const float px = fx - d->xReady, py = fy - d->yReady;
    const float xScaleThen = d->xScale, turnThen = static_cast<float>(angleBetween(d->x, d->y, fx, fy));
    f.move(fx, fy);  // the first placement, at the finger, is on this frame
    EXPECT_EQ(d->status, "fly");
    EXPECT_EQ(h->timesPlayed("sndJump"), 1);
    EXPECT_NEAR(d->x, fx, 1e-3);
    EXPECT_NEAR(d->y, fy, 1e-3);
    EXPECT_NEAR(d->yScale, d->startSCALE + d->breath, 1e-5);
    EXPECT_EQ(d->xScale, xScaleThen);
    EXPECT_NEAR(d->rotation, turnThen, 1e-3);
    f.up();  // the first of its twenty further frames

    h->step(9);  // t = 0.5: halfway along the curve
    const float t = 0.5f;
    EXPECT_NEAR(d->x, (1 - t) * (1 - t) * fx + 2 * (1 - t) * t * (fx + px / 1.2f) + t * t * (fx + 2 * px),
                1e-2);
    EXPECT_NEAR(d->y,
                (1 - t) * (1 - t) * fy + 2 * (1 - t) * t * (fy + py / 1.2f) + t * t * (BOTTOM + 150 * SCALE),
                1e-2);
    h->step(10);  // the twenty-first placement: exactly on the end point, below the screen
    ASSERT_TRUE(flung);
    EXPECT_FLOAT_EQ(d->x, fx + 2 * px);
    EXPECT_FLOAT_EQ(d->y, BOTTOM + 150 * SCALE);
    h->step();
    EXPECT_FALSE(flung);
    EXPECT_EQ(crowd(*h).numChildren(), 59);
    EXPECT_FALSE(h->find("HAND")->isVisible);
}

TEST_F(Crowd, TheLastFlingBringsTheWinPictureOnceAndItRestartsTheGame) {
    arrive();
    for (int n = 0; n < 60; ++n) {
        Doodle* d = frontReady(*h);
        ASSERT_TRUE(d) << n;
        const eng::Point p = onBody(*d);
        auto f = h->finger(1);
        f.down(p.x, p.y);
        f.move(d->x, d->y - 260 * SCALE);
        ASSERT_EQ(d->status, "fly") << n;
        f.up();
        if (n < 59) h->step(22);
    }
    auto* win = h->find("WIN");
    EXPECT_TRUE(win->isVisible);
    EXPECT_EQ(h->timesPlayed("sndCoin"), 1);
    EXPECT_GT(crowd(*h).numChildren(), 0);  // the last ones are still in flight
    h->runFor(1000);
    EXPECT_EQ(crowd(*h).numChildren(), 0);
    EXPECT_EQ(h->timesPlayed("sndCoin"), 1);

    // The back key still opens the panel; the win picture answers all the same.
    h->back();
    EXPECT_EQ(game(*h).pausePanelOpen, 1);
    auto f = h->finger(2);
    f.down(win->x, win->contentBounds().yMin + 10);  // clear of the panel's buttons
    EXPECT_FLOAT_EQ(win->xScale, 2.1f);              // pressed, it grows from the scale it is shown at
    f.up();
    EXPECT_EQ(ROOM_LOAD, "doodle");
    ASSERT_TRUE(h->waitFor("loading", 2000));
    ASSERT_TRUE(h->waitFor("doodle", 3000));
    EXPECT_EQ(game(*h).pausePanelOpen, 0);
    EXPECT_EQ(crowd(*h).numChildren(), 60);
    EXPECT_FALSE(h->find("WIN")->isVisible);
    for (Doodle* d : doodles(*h)) EXPECT_EQ(d->status, "run");
}

TEST_F(Crowd, WhilePausedTheyStillArriveButNeitherBreatheNorAnswer) {
    h->back();
    arrive();
    Doodle* d = frontReady(*h);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->rotation, d->startROTATION);
    h->step(3);
    EXPECT_EQ(d->AnimationStep, 0);
    const eng::Point p = onBody(*d);
    auto f = h->finger(1);
    f.down(p.x, p.y);
    f.move(d->x, d->y - 300 * SCALE);
    EXPECT_EQ(d->status, "ready");
    f.up();
    EXPECT_EQ(crowd(*h).numChildren(), 60);
}

}  // namespace
