// The bubbles game: blowing a bubble under the finger, letting it go to float up, popping it with a
// tap, the two pumps, bubbles leaving the screen and the pause panel.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/display.h"
#include "engine/physics.h"
#include "shell/globals.h"
#include "tests/support/harness.h"

namespace {

Harness::Options app() { return Harness::withLanguage(); }

std::vector<eng::DisplayObject*> bubbles(Harness& h) { return h.group("bubbleGroup").childList(); }

// Blows a small bubble at (x, y) and lets it go at once; returns it, floating.
eng::Ref<eng::DisplayObject> floatingBubble(Harness& h, float x, float y) {
    h.finger(1).down(x, y).up();
    auto all = bubbles(h);
    return all.empty() ? eng::Ref<eng::DisplayObject>() : eng::Ref<eng::DisplayObject>(all.back());
}

}  // namespace

TEST(BubblesTest, BubbleGrowsUnderTheFingerUntilFullThenRisesOnceLetGo) {
    struct Case {
        const char* how;
        bool slide;  // slide more than 100 away instead of lifting
    } cases[] = {{"lifted", false}, {"slid away", true}};
    for (const auto& c : cases) {
        Harness h(app());
        ASSERT_TRUE(h.goTo("bubbles"));
        auto f = h.finger(1);
        f.down(480, 400);
        h.step(9);
        ASSERT_EQ(bubbles(h).size(), 1u) << c.how;
        eng::DisplayObject& b = *bubbles(h)[0];
        EXPECT_NEAR(b.xScale, 0.2 + 0.04 * 10, 1e-3) << c.how;
        EXPECT_EQ(eng::bodyOf(b), nullptr) << c.how;

        h.step(60);  // full grown: it stops growing and only wobbles, still where the touch began
        float full = b.xScale;
        EXPECT_GT(full, 2);
        EXPECT_LT(full, 2.2);
        h.step(30);
        EXPECT_NEAR(b.xScale, full, 0.1) << c.how;
        EXPECT_FLOAT_EQ(b.y, 400) << c.how;
        EXPECT_EQ(eng::bodyOf(b), nullptr) << c.how;

        if (c.slide)
            f.move(480, 280);
        else
            f.up();
        ASSERT_NE(eng::bodyOf(b), nullptr) << c.how;
        h.step(30);
        EXPECT_LT(b.y, 390) << c.how;
        if (c.slide) f.up();
        EXPECT_EQ(bubbles(h).size(), 1u) << c.how;  // nothing blown on the way
    }
}

TEST(BubblesTest, TapSwellsAFloatingBubbleForOneFrameAndPopsItTheNext) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("bubbles"));
    auto b = floatingBubble(h, 300, 450);
    ASSERT_TRUE(b);
    float before = b->xScale;
    eng::Point at = b->contentPosition();
    h.touchOnly(eng::Phase::Began, 1, at.x, at.y);
    h.step();
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->xScale, before * 1.002 + 0.15, 0.01);  // one wobble step, then the swell
    EXPECT_FALSE(h.played("sndBubble"));
    h.touchOnly(eng::Phase::Ended, 1, at.x, at.y);
    h.step();
    EXPECT_FALSE(b);
    EXPECT_EQ(h.timesPlayed("sndBubble"), 1);
    EXPECT_TRUE(bubbles(h).empty());  // the touch on the bubble blew no new one
}

TEST(BubblesTest, OpenPanelStopsBlowingPumpingAndPoppingButBubblesFloatOn) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("bubbles"));
    auto b = floatingBubble(h, 200, 500);
    ASSERT_TRUE(b);
    h.back();
    float y = b->y;
    h.tapObject(*b);
    h.tap(700, 200);
    eng::DisplayObject* pump = h.find("PumpLeft");
    h.finger(1).down(pump->x, pump->y);
    h.step(5);
    h.finger(1).up();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->KILL.value_or(-1), 0);
    EXPECT_EQ(bubbles(h).size(), 1u);
    EXPECT_LT(b->y, y);
    EXPECT_FALSE(h.played("sndBubbles"));
}

TEST(BubblesTest, HeldPumpSendsABubbleEveryFrameUntilLetGo) {
    struct Case {
        const char* pump;
        bool slide;
    } cases[] = {{"PumpLeft", false}, {"PumpRight", false}, {"PumpLeft", true}, {"PumpRight", true}};
    for (const auto& c : cases) {
        Harness h(app());
        ASSERT_TRUE(h.goTo("bubbles"));
        auto* pump = dynamic_cast<eng::Sprite*>(h.find(c.pump));
        ASSERT_NE(pump, nullptr);
        h.audio().clear();
        auto f = h.finger(1);
        f.down(pump->x, pump->y);
        EXPECT_EQ(pump->sequence(), "2") << c.pump;
        ASSERT_EQ(h.audio().plays.size(), 1u);
        const auto loop = h.audio().plays.back();
        EXPECT_EQ(loop.loops, -1);
        h.step(9);
        EXPECT_EQ(bubbles(h).size(), 10u) << c.pump;
        for (auto* b : bubbles(h)) EXPECT_NE(eng::bodyOf(*b), nullptr);
        if (c.slide)
            f.move(pump->x, pump->y - 70);
        else
            f.up();
        EXPECT_EQ(pump->sequence(), "1") << c.pump;
        ASSERT_FALSE(h.audio().stoppedChannels.empty()) << c.pump;
        EXPECT_EQ(h.audio().stoppedChannels.back(), loop.channel) << c.pump;
        size_t n = bubbles(h).size();
        h.step(10);
        EXPECT_EQ(bubbles(h).size(), n) << c.pump;
        if (c.slide) f.up();
    }
}

TEST(BubblesTest, BubblesThatLeaveTheScreenAreRemoved) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("bubbles"));
    eng::DisplayObject* pump = h.find("PumpRight");
    h.finger(1).down(pump->x, pump->y);
    h.step(20);
    h.finger(1).up();
    ASSERT_FALSE(bubbles(h).empty());
    int seenOut = 0;
    for (int i = 0; i < 30 * 30 && !bubbles(h).empty(); ++i) {
        // The world moves them after the frame's walk: one out at the end of a frame goes in the next.
        std::vector<eng::Ref<eng::DisplayObject>> out;
        for (auto* b : bubbles(h))
            if (b->x < LEFT || b->x > RIGHT || b->y < TOP || b->y > BOTTOM) out.emplace_back(b);
        seenOut += static_cast<int>(out.size());
        h.step();
        for (auto& b : out) ASSERT_FALSE(b);
    }
    EXPECT_GT(seenOut, 0);
    EXPECT_TRUE(bubbles(h).empty());
    EXPECT_FALSE(h.played("sndBubble"));  // they vanish, they do not pop
}

// A let-go bubble rises at 1.5 m/s² (gravity 5 times -0.3); a pump's bubble gets a push of
// (10 + 1..5) x s sideways and (1..3) + 5 x s upwards, s its size factor.
TEST(GameNumbers, Bubbles) {
    constexpr float dt = 1.0f / 30, pxPerMetre = 30;
    {
        Harness h(Harness::withLanguage());
        ASSERT_TRUE(h.goTo("bubbles"));
        h.finger(1).down(480, 400).up();
        auto* b = h.group("bubbleGroup").childList().back();
        h.step(30);
        eng::Body* body = eng::bodyOf(*b);
        ASSERT_NE(body, nullptr);
        float rise = -body->linearVelocity().y / pxPerMetre;  // m/s after about a second
        EXPECT_NEAR(rise, 1.5f * 31 * dt, 0.02f) << "31 steps since it was let go";
    }
    struct Case {
        const char* pump;
        float side;  // +1 pushed right, -1 left
    } cases[] = {{"PumpLeft", 1}, {"PumpRight", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pump);
        float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // One bubble a run, so that none has bumped into another yet.
            Harness h(Harness::withLanguage(seed));
            ASSERT_TRUE(h.goTo("bubbles"));
            auto* pump = h.find(c.pump);
            h.finger(1).down(pump->x, pump->y);
            ASSERT_EQ(h.group("bubbleGroup").numChildren(), 1);
            auto* b = h.group("bubbleGroup").childList().back();
            eng::Body* body = eng::bodyOf(*b);
            ASSERT_NE(body, nullptr);
            float s = b->startScale;
            // One step of the push (F / m x dt) on top of the rise.
            eng::Point v = body->linearVelocity();
            float fx = c.side * v.x / pxPerMetre * body->mass() / dt;
            float fy = -(v.y / pxPerMetre + 1.5f * dt) * body->mass() / dt;
            float kx = fx / s, ky = fy - 5 * s;
            minX = std::min(minX, kx), maxX = std::max(maxX, kx);
            minY = std::min(minY, ky), maxY = std::max(maxY, ky);
        }
        EXPECT_NEAR(minX, 11, 0.01f);
        EXPECT_NEAR(maxX, 15, 0.01f);
        EXPECT_NEAR(minY, 1, 0.01f);
        EXPECT_NEAR(maxY, 3, 0.01f);
    }
}
