// The fireworks game: a touch launches a rocket from below the screen that flies to the touched
// point and bursts into sparks with a bang; several fingers launch several; the open panel stops
// launching only.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "tests/support/harness.h"

using eng::DisplayObject;

namespace {

Harness::Options app(int w = 960, int h = 640, uint32_t seed = 1) {
    return Harness::withLanguage(seed, w, h);
}

eng::Group& group(Harness& h, const char* name) { return dynamic_cast<eng::Group&>(*h.find(name)); }

games::GameScene& game(Harness& h) { return dynamic_cast<games::GameScene&>(*h.current()); }

// Steps until the rockets are gone; the frames it took, or -1.
int untilBurst(Harness& h, int maxFrames = 120) {
    for (int f = 1; f <= maxFrames; ++f) {
        h.step();
        if (group(h, "rocketGroup").numChildren() == 0) return f;
    }
    return -1;
}

}  // namespace

TEST(Fireworks, TouchLaunchesARocketThatBurstsIntoSparksWhereTheFingerWas) {
    struct Case {
        int w, h;
        float x, y;  // the touch, in content units
    } cases[] = {
        {960, 640, 480, 200},
        {960, 640, 40, 630},      // near the bottom corner
        {1920, 1080, 1500, 100},  // SCALE 2
    };
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        Harness h(app(c.w, c.h));
        ASSERT_TRUE(h.goTo("fireworks"));
        h.finger(1).down(c.x, c.y);
        ASSERT_EQ(group(h, "rocketGroup").numChildren(), 1);
        DisplayObject& r = group(h, "rocketGroup").child(0);
        // From 150 below the bottom, up to 200 to the side of the finger, nose towards the finger.
        EXPECT_FLOAT_EQ(r.y, BOTTOM + 150 * SCALE);
        EXPECT_LE(std::fabs(r.x - c.x), 200 * SCALE + 1e-3);
        EXPECT_NEAR(std::remainder(r.rotation - angleBetween(r.x, r.y, c.x, c.y), 360), 0, 1e-3);
        EXPECT_EQ(h.timesPlayed("sndRocketStart"), 1);
        auto* body = dynamic_cast<eng::Sprite*>(h.find("Rocket"));
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->parent(), &r);
        EXPECT_EQ(dynamic_cast<eng::Group&>(r).indexOf(*body), 1) << "the rocket lies in front of its flame";
        h.finger(1).up();
        EXPECT_FALSE(h.played("sndSalutBoom"));

        const int frames = untilBurst(h);
        ASSERT_GT(frames, 1);
        EXPECT_EQ(h.timesPlayed("sndSalutBoom"), 1);
        EXPECT_EQ(h.find("Rocket"), nullptr);
        auto sparks = h.findAll("Boom");
        ASSERT_GE(sparks.size(), 20u);
        ASSERT_LE(sparks.size(), 30u);
        for (auto* s : sparks) {
            EXPECT_EQ(s->parent(), h.find("sparkGroup"));
            EXPECT_NEAR(s->x, c.x, 1e-3);
            EXPECT_NEAR(s->y, c.y, 1e-3);
        }
        h.runFor(1200);
        EXPECT_EQ(group(h, "sparkGroup").numChildren(), 0) << "nothing of a burst remains";

        // The side offset is in base units too.
        float widest = 0;
        for (int i = 0; i < 20; ++i) {
            h.tap(c.x, c.y);
            eng::Group& rockets = group(h, "rocketGroup");
            widest = std::max(widest, std::fabs(rockets.child(rockets.numChildren() - 1).x - c.x));
        }
        EXPECT_LE(widest, 200 * SCALE + 1e-3);
        EXPECT_GT(widest, 110 * SCALE);
    }
}

TEST(Fireworks, FiveFingersLaunchFiveRocketsThatAllBurstTogether) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("fireworks"));
    for (int id = 1; id <= 5; ++id) h.touchOnly(eng::Phase::Began, id, 150.0f * id, 100.0f + 40 * id);
    h.step();
    EXPECT_EQ(group(h, "rocketGroup").numChildren(), 5);
    EXPECT_EQ(h.timesPlayed("sndRocketStart"), 5);
    // Moves and releases launch nothing.
    for (int id = 1; id <= 5; ++id) h.touchOnly(eng::Phase::Moved, id, 150.0f * id + 30, 300);
    h.step();
    for (int id = 1; id <= 5; ++id) h.touchOnly(eng::Phase::Ended, id, 150.0f * id + 30, 300);
    h.step();
    EXPECT_EQ(group(h, "rocketGroup").numChildren(), 5);

    // Launched in one frame, they reach their points in one frame and all burst in it.
    int before = 0;
    while (group(h, "rocketGroup").numChildren() == 5 && before < 120) {
        h.step();
        ++before;
    }
    EXPECT_EQ(group(h, "rocketGroup").numChildren(), 0);
    EXPECT_EQ(h.timesPlayed("sndSalutBoom"), 5);
    const int sparks = group(h, "sparkGroup").numChildren();
    EXPECT_GE(sparks, 100);
    EXPECT_LE(sparks, 150);
}

TEST(Fireworks, OpenPanelStopsLaunchingButNotWhatFlies) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("fireworks"));
    h.tap(300, 200);
    h.back();
    ASSERT_EQ(game(h).pausePanelOpen, 1);
    // The sky, the panel's face and a moving finger launch nothing now.
    h.tap(700, 150);
    DisplayObject& panel = *h.find("pausePanel");
    h.tap(panel.x, panel.y + 45 * SCALE);
    EXPECT_EQ(group(h, "rocketGroup").numChildren(), 1);
    EXPECT_EQ(h.timesPlayed("sndRocketStart"), 1);
    // The rocket launched before flies on, bursts, and its sparks fade away.
    ASSERT_GT(untilBurst(h), 0);
    EXPECT_EQ(h.timesPlayed("sndSalutBoom"), 1);
    EXPECT_GT(group(h, "sparkGroup").numChildren(), 0);
    h.runFor(1200);
    EXPECT_EQ(group(h, "sparkGroup").numChildren(), 0);

    h.tapObject(*h.find("btnResume"));
    h.tap(700, 150);
    EXPECT_EQ(group(h, "rocketGroup").numChildren(), 1);
}

// Rockets and sparks everywhere while the game is left: nothing touches freed memory, and once it
// starts to leave no touch launches anything.
TEST(Fireworks, LeavingMidFlightStopsLaunching) {
    Harness h(app(960, 640, 9));
    ASSERT_TRUE(h.goTo("fireworks"));
    for (int f = 0; f < 200; ++f) {
        h.touchOnly(eng::Phase::Began, 1 + f % 5, 20.0f + (f * 37) % 900, 20.0f + (f * 53) % 600);
        h.step();
        h.touchOnly(eng::Phase::Ended, 1 + f % 5, 0, 0);
    }
    h.step();
    h.back();
    h.tapObject(*h.find("btnMenu"));
    ASSERT_EQ(h.scene(), "choose");
    eng::Scene* old = h.stage().scene("fireworks");
    ASSERT_NE(old, nullptr);
    EXPECT_FALSE(old->view().child(0).hasTouchListener());
    EXPECT_FALSE(h.stage().multitouch());
    ASSERT_TRUE(h.waitFor("choose"));
    h.step(30);
    EXPECT_EQ(h.stage().scene("fireworks"), nullptr);
}

// A rocket flies for 1500 ms (45 frames): still up two frames before, burst two frames after.
TEST(GameNumbers, Fireworks) {
    struct Case {
        int frames;  // after the touch's own frame
        bool burst;
    } cases[] = {{43, false}, {47, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        Harness h(Harness::withLanguage());
        ASSERT_TRUE(h.goTo("fireworks"));
        h.finger(1).down(480, 200).up();
        h.step(c.frames - 1);
        EXPECT_EQ(h.group("rocketGroup").numChildren() == 0, c.burst);
        EXPECT_EQ(h.played("sndSalutBoom"), c.burst);
    }
}
