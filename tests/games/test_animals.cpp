// The animals game: a touch plays an animal's animation once and its call, grows it while the
// finger is down and lets it rest on its last frame at its resting size; the open panel stops
// the answers; the calls are the scene's own and go with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "tests/support/harness.h"

namespace {

Harness::Options app(int w = 960, int h = 640) { return Harness::withLanguage(1, w, h); }

// The cast is to a reference, so an object of another type throws std::bad_cast instead of giving
// null.
eng::Sprite& animal(Harness& h, const char* name) { return dynamic_cast<eng::Sprite&>(*h.find(name)); }

games::GameScene& game(Harness& h) { return dynamic_cast<games::GameScene&>(*h.current()); }

}  // namespace

TEST(Animals, StandAtRestOnTheirFirstFrameInTheirPlaces) {
    struct Case {
        const char* name;
        // Offsets run from the middle of the screen and, like the sizes, are given before SCALE.
        // At a SCALE of 2, volf stands 760 left of the middle at size 0.6.
        float dx, dy, size;
    } cases[] = {{"volf", -380, 0, 0.3f},
                 {"bear", -200, 40, 0.5f},
                 {"slon", 220, 130, 0.6f},
                 {"frog", -350, 130, 0.3f}};
    Harness h(app(1920, 1080));
    ASSERT_TRUE(h.goTo("animals"));
    EXPECT_EQ(h.audio().streamPlaying, "fon_ogg.ogg");
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Sprite& a = animal(h, c.name);
        EXPECT_FLOAT_EQ(a.x, WIDTH / 2 + c.dx * SCALE);
        EXPECT_FLOAT_EQ(a.y, HEIGHT / 2 + c.dy * SCALE);
        EXPECT_FLOAT_EQ(a.xScale, c.size * SCALE);
        // The resting size is kept in startScale, which the other tests compare against after a
        // touch.
        EXPECT_FLOAT_EQ(a.startScale, c.size * SCALE);
        EXPECT_EQ(a.sequence(), "play");
        EXPECT_FALSE(a.isPlaying());
        EXPECT_EQ(a.frame(), 1);
    }
    // The frog lies on top of the other nine.
    eng::Group& v = h.current()->view();
    EXPECT_GT(v.indexOf(animal(h, "frog")), v.indexOf(animal(h, "slon")));
}

TEST(Animals, ATouchPlaysTheAnimationOnceWithTheCallAndTheAnimalReturnsToRest) {
    struct Case {
        const char* name;
        const char* call;
        double playMs;
        bool cancel;  // the system takes the touch away instead of the finger lifting
    } cases[] = {{"volf", "Volk.ogg", 800, false},
                 {"tiger", "Tigr.ogg", 600, false},
                 {"frog", "Zhaba.ogg", 600, true}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own harness, so the count of calls played starts from nothing.
        Harness h(app());
        ASSERT_TRUE(h.goTo("animals"));
        eng::Sprite& a = animal(h, c.name);
        const float rest = a.startScale;
        auto f = h.finger(1);
        f.down(a.x, a.y);
        EXPECT_EQ(h.timesPlayed(c.call), 1);
        EXPECT_TRUE(a.isPlaying());
        // The growth is a fixed 0.1 added to the resting scale, not a factor, so small and large
        // animals gain the same amount.
        EXPECT_FLOAT_EQ(a.xScale, rest + 0.1f);
        EXPECT_FLOAT_EQ(a.yScale, rest + 0.1f);
        // Every frame in order, once, then it rests on the last.
        std::vector<int> shown{a.frame()};
        // One run of the animation, rounded down to whole frames, plus three to spare so that the
        // end is surely reached.
        const int frames = static_cast<int>(c.playMs / eng::kFrameMs) + 3;
        for (int i = 0; i < frames; ++i) {
            h.step();
            // Only changes are noted, so a picture that stays for several steps counts once. A
            // second run would add another 1 after the 12 and fail the comparison.
            if (a.frame() != shown.back()) shown.push_back(a.frame());
        }
        std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        EXPECT_EQ(shown, all);
        EXPECT_FALSE(a.isPlaying());
        EXPECT_FLOAT_EQ(a.xScale, rest + 0.1f) << "grown while the finger is down";
        if (c.cancel)
            f.cancel();
        else
            f.up();
        EXPECT_FLOAT_EQ(a.xScale, rest);
        EXPECT_FLOAT_EQ(a.yScale, rest);
        // Lifting the finger must neither rewind the animal to frame 1 nor set off another run or
        // call.
        h.step(30);
        EXPECT_EQ(a.frame(), 12);
        EXPECT_EQ(h.timesPlayed(c.call), 1);
    }
}

TEST(Animals, ATouchDuringTheAnimationStartsItAgainAndCallsOverTheFirst) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("animals"));
    eng::Sprite& bear = animal(h, "bear");
    eng::Sprite& tiger = animal(h, "tiger");
    h.tap(bear.x, bear.y);
    // Six steps bring the bear past frame 2; otherwise a restart could not be told from an
    // animation that simply went on.
    h.step(6);
    ASSERT_GT(bear.frame(), 2);
    const size_t stopsBefore = h.audio().stoppedChannels.size();
    h.finger(1).down(bear.x, bear.y);
    // Frame 2 is accepted as well, which leaves room for one advance within the touch itself.
    EXPECT_LE(bear.frame(), 1 + 1) << "started again from frame 1";
    EXPECT_TRUE(bear.isPlaying());
    EXPECT_EQ(h.timesPlayed("Medved.ogg"), 2);
    h.finger(1).up(bear.x, bear.y);
    // A second animal calls while the first one's call still sounds: nothing is stopped.
    h.tap(tiger.x, tiger.y);
    EXPECT_EQ(h.timesPlayed("Tigr.ogg"), 1);
    EXPECT_EQ(h.audio().stoppedChannels.size(), stopsBefore);
    EXPECT_EQ(h.audio().stopAllCount, 0);
}

TEST(Animals, SlidingOffKeepsTheFocusUntilTheFingerLifts) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("animals"));
    eng::Sprite& volf = animal(h, "volf");
    eng::Sprite& sova = animal(h, "sova");
    auto f = h.finger(1);
    // The touch begins on volf and ends on sova. Volf holds the focus all the way, so it alone
    // shrinks on the lift, and sova neither grows nor calls.
    f.down(volf.x, volf.y).move(sova.x, sova.y);
    EXPECT_FLOAT_EQ(volf.xScale, volf.startScale + 0.1f);
    f.up(sova.x, sova.y);
    EXPECT_FLOAT_EQ(volf.xScale, volf.startScale);
    EXPECT_EQ(h.timesPlayed("Sova.ogg"), 0);
    EXPECT_FLOAT_EQ(sova.xScale, sova.startScale);
    EXPECT_FALSE(sova.isPlaying());
}

TEST(Animals, WhileThePanelIsOpenATouchDoesNothingButWhatRunsFinishes) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("animals"));
    eng::Sprite& osel = animal(h, "osel");
    eng::Sprite& koza = animal(h, "koza");
    // Koza is tapped before the panel opens, so its animation is already under way when answers
    // stop.
    h.tap(koza.x, koza.y);
    h.back();
    ASSERT_EQ(game(h).pausePanelOpen, 1);
    h.finger(1).down(osel.x, osel.y);
    EXPECT_EQ(h.timesPlayed("Osel.ogg"), 0);
    EXPECT_FALSE(osel.isPlaying());
    EXPECT_FLOAT_EQ(osel.xScale, osel.startScale);
    h.finger(1).up(osel.x, osel.y);
    h.step(30);
    // Frame 12 is the last one, so the panel blocks new touches without freezing a running
    // animation.
    EXPECT_EQ(koza.frame(), 12) << "the animation started before the panel opened runs to its end";
}

TEST(Animals, TheCallsAreLoadedWithTheSceneAndReleasedWithIt) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("animals"));
    EXPECT_TRUE(h.audio().released.empty());
    h.stage().gotoScene("choose");
    ASSERT_TRUE(h.waitFor("choose"));
    // A sorted copy is compared because the order of release is not part of the rule. Equality
    // also shows that each call is released just once and that the music, fon_ogg.ogg, is not
    // among them.
    std::vector<std::string> released = h.audio().released;
    std::sort(released.begin(), released.end());
    std::vector<std::string> calls{"Kaban.ogg", "Koza.ogg", "Medved.ogg", "Obezyana.ogg", "Osel.ogg",
                                   "Slon.ogg",  "Sova.ogg", "Tigr.ogg",   "Volk.ogg",     "Zhaba.ogg"};
    EXPECT_EQ(released, calls);
}

TEST(Animals, GoesBackToTheChooserWithoutAnEffect) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("animals"));
    // Going back first brings up the panel, and its menu button then leads to the chooser. A
    // single step is enough since no transition has to play out.
    h.back();
    h.tapObject(*h.find("btnMenu"));
    h.step();
    EXPECT_EQ(h.scene(), "choose");
    EXPECT_FALSE(h.stage().transitionRunning());
}
