// The spinner game: a tap leaves a top where the finger lifted, which pops up, spins, fades over
// an exact number of frames and goes; dragging keeps it spinning; the open panel holds every top
// still but taps still make them; a held top that goes leaves nothing behind.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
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

games::GameScene& game(Harness& h) { return dynamic_cast<games::GameScene&>(*h.current()); }

eng::Group& tops(Harness& h) { return dynamic_cast<eng::Group&>(*h.find("spinnerGroup")); }

eng::Sprite& lastTop(Harness& h) {
    return dynamic_cast<eng::Sprite&>(tops(h).child(tops(h).numChildren() - 1));
}

// The signed turn from one rotation to the next, in degrees.
float turn(float from, float to) { return std::remainder(to - from, 360.0f); }

}  // namespace

TEST(Spinner, ATapLeavesATopWhereTheFingerLiftedThatPopsUp) {
    Harness h(app(1920, 1080));
    ASSERT_TRUE(h.goTo("spinner"));
    auto f = h.finger(1);
    f.down(300, 300);
    EXPECT_EQ(h.timesPlayed("sndButton"), 1);
    f.move(700, 500).move(900, 600);
    EXPECT_EQ(tops(h).numChildren(), 0);
    f.up(900, 600);
    ASSERT_EQ(tops(h).numChildren(), 1);
    eng::Sprite& t = lastTop(h);
    EXPECT_EQ(t.name, "spinner");
    EXPECT_FLOAT_EQ(t.x, 900);
    EXPECT_FLOAT_EQ(t.y, 600);
    EXPECT_EQ(t.KILL, 0.0);
    EXPECT_GE(t.frame(), 1);
    EXPECT_LE(t.frame(), 16);
    EXPECT_FALSE(t.isPlaying());
    EXPECT_TRUE(t.alpha == 0.8f || t.alpha == 0.9f || t.alpha == 1.0f) << t.alpha;
    EXPECT_LT(t.xScale, 0.1f * SCALE) << "it starts small";
    EXPECT_EQ(h.timesPlayed("sndButton"), 1) << "the new top makes no sound";
    h.runFor(400);
    EXPECT_GT(t.xScale, 0.5f * SCALE);
    EXPECT_LE(t.xScale, 0.8f * SCALE + 1e-4f);
    EXPECT_FLOAT_EQ(t.yScale, t.xScale);
}

TEST(Spinner, ATopSpinsOneWayThenFadesOverItsExactFramesAndGoes) {
    // Enough tops to meet every starting alpha and both directions.
    Harness h(app(960, 640, 5));
    ASSERT_TRUE(h.goTo("spinner"));
    std::map<float, int> fadesByAlpha;
    std::map<bool, int> byDirection;
    for (int n = 0; n < 12; ++n) {
        h.tap(480, 320);
        eng::Ref<eng::Sprite> top(&lastTop(h));
        const float startAlpha = top->alpha;
        float rotation = top->rotation, alpha = top->alpha;
        int sign = 0, spinFrames = 0, fadeFrames = 0, stillAfterFade = 0;
        while (top) {
            h.step();
            if (!top) break;
            const float d = turn(rotation, top->rotation);
            EXPECT_GE(std::fabs(d), 16 - 1e-3);
            EXPECT_LE(std::fabs(d), 25 + 1e-3);
            const int s = d > 0 ? 1 : -1;
            if (sign != 0) {
                EXPECT_EQ(s, sign) << "always the same way";
            }
            sign = s;
            rotation = top->rotation;
            if (top->alpha == alpha) {
                if (fadeFrames == 0)
                    ++spinFrames;
                else
                    ++stillAfterFade;
            } else {
                EXPECT_NEAR(alpha - top->alpha, 0.05f, 1e-5);
                ++fadeFrames;
                alpha = top->alpha;
            }
        }
        // 101 to 200 frames of spinning, the first of them in the frame of the tap itself.
        EXPECT_GE(spinFrames, 100);
        EXPECT_LE(spinFrames, 199);
        EXPECT_EQ(stillAfterFade, 0) << "removed in the frame after it reaches 0.1";
        EXPECT_NEAR(alpha, 0.1f, 1e-5);
        const int expected = startAlpha == 1.0f ? 18 : startAlpha == 0.9f ? 16 : 14;
        EXPECT_EQ(fadeFrames, expected) << "from alpha " << startAlpha;
        fadesByAlpha[startAlpha] = fadeFrames;
        byDirection[sign > 0]++;
    }
    EXPECT_EQ(fadesByAlpha.size(), 3u);
    EXPECT_EQ(byDirection.size(), 2u);
}

TEST(Spinner, DraggingATopKeepsItSpinningAndLettingGoMakesNoNewOne) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("spinner"));
    h.tap(200, 200);
    eng::Ref<eng::Sprite> top(&lastTop(h));
    const float alpha = top->alpha;
    const int soundsBefore = h.timesPlayed("sndButton");
    auto f = h.finger(1);
    f.down(200, 200);
    EXPECT_EQ(h.timesPlayed("sndButton"), soundsBefore + 1);
    // Longer than any top lives on its own.
    for (int i = 0; i < 300; ++i) f.move(200 + i % 200, 200 + (i % 50));
    ASSERT_TRUE(top);
    EXPECT_FLOAT_EQ(top->x, 200 + 299 % 200);
    EXPECT_FLOAT_EQ(top->y, 200 + 299 % 50);
    EXPECT_FLOAT_EQ(top->alpha, alpha);
    f.up();
    EXPECT_EQ(tops(h).numChildren(), 1);
    // 100 frames of spinning from the last move (that frame, the lift's and 98 more), then the fade.
    h.step(98);
    ASSERT_TRUE(top);
    EXPECT_FLOAT_EQ(top->alpha, alpha);
    h.step();
    EXPECT_LT(top->alpha, alpha);
}

TEST(Spinner, WithThePanelOpenTopsStandStillButATapOnItsFaceStillMakesOne) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("spinner"));
    h.tap(150, 150);
    eng::Sprite& old = lastTop(h);
    h.back();
    ASSERT_EQ(game(h).pausePanelOpen, 1);
    const float rotation = old.rotation, alpha = old.alpha;
    // On the panel's face, away from its buttons.
    DisplayObject& panel = *h.find("pausePanel");
    const float x = panel.x, y = panel.y + 40 * SCALE;
    h.tap(x, y);
    ASSERT_EQ(tops(h).numChildren(), 2);
    eng::Sprite& made = lastTop(h);
    const float madeRotation = made.rotation;
    h.step(250);
    EXPECT_FLOAT_EQ(old.rotation, rotation);
    EXPECT_FLOAT_EQ(old.alpha, alpha);
    EXPECT_FLOAT_EQ(made.rotation, madeRotation);
    EXPECT_GT(made.xScale, 0.5f * SCALE) << "it pops up all the same";
    game(h).closePausePanel();
    h.step();
    EXPECT_NE(old.rotation, rotation);
    EXPECT_NE(made.rotation, madeRotation);
}

TEST(Spinner, AHeldTopThatGoesLeavesTheTouchWithNothingToReach) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("spinner"));
    h.tap(400, 300);
    eng::Ref<eng::Sprite> top(&lastTop(h));
    auto f = h.finger(1);
    f.down(400, 300);
    // Held still, it ages, fades and goes while the finger is down.
    for (int i = 0; i < 260 && top; ++i) h.step();
    ASSERT_FALSE(top);
    f.move(500, 400).move(520, 420);
    f.up();
    EXPECT_EQ(tops(h).numChildren(), 0) << "the lift belongs to the gone top, not to the picture";
    h.tap(600, 300);
    EXPECT_EQ(tops(h).numChildren(), 1) << "the next tap is a fresh touch";
}
