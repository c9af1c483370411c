// The orchestra: the curtain opens once the scene has appeared; a tap plays the instrument's
// animation with its passes and loops and its two sounds in turn, and silences the instrument
// tapped before; the instruments' sounds go with the scene, never while a channel plays them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "tests/support/harness.h"

namespace {

struct Orchestra : ::testing::Test {
    void SetUp() override {
        h = std::make_unique<Harness>(Harness::withLanguage(3));
        ASSERT_TRUE(h->goTo("orhestra"));
        h->audio().clear();
    }
    eng::Sprite& instrument(const std::string& name) { return dynamic_cast<eng::Sprite&>(*h->find(name)); }
    // Instruments answer through the curtain, which takes no touch.
    void tap(const std::string& name) { h->tapObject(instrument(name)); }
    games::GameScene& game() { return dynamic_cast<games::GameScene&>(*h->current()); }
    std::unique_ptr<Harness> h;
};

TEST_F(Orchestra, TheCurtainCoversTheStageUntilTheSceneHasAppearedThenOpens) {
    // Built but not shown: closed, and nothing moves it.
    ASSERT_TRUE(h->goTo("choose"));
    h->stage().loadScene("orhestra");
    eng::Scene* s = h->stage().scene("orhestra");
    ASSERT_TRUE(s);
    auto* left = s->view().find("curtainLeft");
    auto* right = s->view().find("curtainRight");
    h->step(10);
    EXPECT_FLOAT_EQ(left->contentBounds().xMin, LEFT);
    EXPECT_FLOAT_EQ(left->contentBounds().xMax, WIDTH / 2);
    EXPECT_FLOAT_EQ(right->contentBounds().xMax, RIGHT);
    EXPECT_FLOAT_EQ(right->contentBounds().yMax, BOTTOM);

    h->stage().gotoScene("orhestra");
    ASSERT_TRUE(h->waitFor("orhestra"));
    h->step(20);
    EXPECT_LT(left->x, WIDTH / 2 - realWIDTH / 4);
    EXPECT_GT(left->x, LEFT - 400 * SCALE);
    h->runFor(1500);
    EXPECT_FLOAT_EQ(left->x, LEFT - 400 * SCALE);
    EXPECT_FLOAT_EQ(right->x, RIGHT + 400 * SCALE);
    EXPECT_FALSE(left->hasTouchListener() || right->hasTouchListener());
}

TEST_F(Orchestra, ATapWhileTheCurtainSlidesPlaysTheAnimationsPassesAndLoopsThenRestsGrown) {
    struct Case {
        const char* name;
        double passMs;
        int loops;
        float base;
    };
    const Case cases[] = {{"skripka", 1000, 2, 0.5f},
                          {"buben", 500, 4, 0.3f},
                          {"arfa", 800, 3, 0.5f},
                          {"truba", 800, 2, 0.5f},
                          {"piano", 500, 4, 0.5f}};
    for (const Case& c : cases) {
        eng::Sprite& s = instrument(c.name);
        EXPECT_FLOAT_EQ(s.xScale, c.base * SCALE) << c.name;
        tap(c.name);
        EXPECT_FLOAT_EQ(s.xScale, (c.base + 0.1f) * SCALE) << c.name;
        EXPECT_FLOAT_EQ(s.yScale, (c.base + 0.1f) * SCALE) << c.name;
        // Count the passes: each runs frames 1 to 12, and the last rests on 12.
        int passes = 0, frames = 1, last = s.frame();
        while (s.isPlaying() && frames < 1000) {
            h->step();
            ++frames;
            if (s.frame() < last) ++passes;
            last = s.frame();
        }
        EXPECT_EQ(passes + 1, c.loops) << c.name;
        EXPECT_NEAR(frames * eng::kFrameMs, c.passMs * c.loops, 2 * eng::kFrameMs) << c.name;
        EXPECT_EQ(s.frame(), 12) << c.name;
        h->step(10);
        EXPECT_EQ(s.frame(), 12) << c.name;
        EXPECT_FLOAT_EQ(s.xScale, (c.base + 0.1f) * SCALE) << c.name;
    }
}

TEST_F(Orchestra, TapsPlayTheTwoSoundsInTurnAndSilenceTheInstrumentTappedBefore) {
    eng::Sprite& sax = instrument("sax");
    eng::Sprite& garmon = instrument("garmon");
    tap("sax");
    EXPECT_EQ(h->audio().played, std::vector<std::string>{"Sax1.ogg"});
    EXPECT_EQ(h->audio().stopAllCount, 0);
    h->step(5);
    ASSERT_GT(sax.frame(), 1);

    // Again: cut, back to frame 1, and its other sound.
    tap("sax");
    EXPECT_EQ(h->audio().stopAllCount, 1);
    EXPECT_LE(sax.frame(), 2);
    EXPECT_TRUE(sax.isPlaying());
    tap("sax");
    EXPECT_EQ(h->audio().played, (std::vector<std::string>{"Sax1.ogg", "Sax2.ogg", "Sax1.ogg"}));

    h->step(5);
    tap("garmon");
    EXPECT_EQ(h->audio().stopAllCount, 3);
    EXPECT_FALSE(sax.isPlaying());
    EXPECT_EQ(sax.frame(), 1);
    EXPECT_FLOAT_EQ(sax.xScale, 0.5f * SCALE);
    EXPECT_TRUE(garmon.isPlaying());
    EXPECT_EQ(h->audio().played.back(), "Garmon1.ogg");

    // With SOUND off they animate silently and keep their turn.
    SOUND = 0;
    tap("baraban");
    tap("baraban");
    SOUND = 1;
    EXPECT_TRUE(instrument("baraban").isPlaying());
    EXPECT_EQ(h->audio().played.back(), "Garmon1.ogg");
    tap("baraban");
    EXPECT_EQ(h->audio().played.back(), "Baraban1.ogg");
}

TEST_F(Orchestra, WithThePanelOpenTapsDoNothingButThePlayingOneFinishes) {
    eng::Sprite& gitar = instrument("gitar");
    tap("gitar");
    h->back();
    ASSERT_EQ(game().pausePanelOpen, 1);
    tap("xylophone");
    EXPECT_FALSE(instrument("xylophone").isPlaying());
    EXPECT_EQ(h->audio().played, std::vector<std::string>{"Gitara1.ogg"});
    h->runFor(2500);
    EXPECT_FALSE(gitar.isPlaying());
    EXPECT_EQ(gitar.frame(), 12);
}

TEST_F(Orchestra, LeavingMidCurtainAndMidSoundReleasesItsSoundsOnlyOnceSilenced) {
    // Straight back in, and out again while the curtain still slides and a sound plays.
    h->tapObject(*h->find("btnMenuGame"));
    h->tapObject(*h->find("btnMenu"));
    ASSERT_TRUE(h->waitFor("choose", 3000));
    ASSERT_TRUE(h->goTo("orhestra"));
    tap("truba");
    h->tapObject(*h->find("btnMenuGame"));
    h->tapObject(*h->find("btnMenu"));
    ASSERT_TRUE(h->waitFor("choose", 3000));
    h->step(60);
    EXPECT_EQ(h->stage().scene("orhestra"), nullptr);
    EXPECT_EQ(h->audio().released.size(), 40u);  // twenty, on each of the two visits
    EXPECT_EQ(h->audio().releasedWhilePlaying, 0);
    EXPECT_EQ(h->audio().streamPlaying, "music.ogg");
}

}  // namespace
