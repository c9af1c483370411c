// The turned-tiles game: the scramble's length, a picture tapped upright, taps that must not count,
// and the tiles staying below the open pause panel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/display.h"
#include "tests/support/harness.h"

namespace {

Harness::Options app(uint32_t seed = 1) { return Harness::withLanguage(seed); }

std::vector<eng::Ref<eng::DisplayObject>> tiles(Harness& h) {
    std::vector<eng::Ref<eng::DisplayObject>> out;
    for (int k = 1; k <= 6; ++k)
        if (auto* t = h.find("tile" + std::to_string(k))) out.emplace_back(t);
    return out;
}

// Steps until the first picture is laid out; returns the frame that laid it out.
uint64_t untilPicture(Harness& h) {
    while (tiles(h).empty()) h.step();
    return h.stage().frameCount();
}

int quarterTurns(Harness& h) {
    int sum = 0;
    for (auto& t : tiles(h)) sum += static_cast<int>(t->rotation) / 90;
    return sum;
}

// Until the scramble is surely over (its longest run is 25 steps of 16 frames).
void untilPlay(Harness& h, uint64_t laidOut) {
    while (h.stage().frameCount() < laidOut + 16 * 25 + 1) h.step();
}

void waitTurn(Harness& h) { h.step(7); }

// A rotation as a quarter of the dial, 0 to 3 (a tile back at 360 reads 0).
int quarter(float rotation) { return static_cast<int>(std::fmod(rotation, 360.0f) / 90); }

void solve(Harness& h) {
    for (auto& t : tiles(h))
        while (t && t->rotation != 0 && t->rotation != 360) {
            h.tapObject(*t);
            waitTurn(h);
        }
}

}  // namespace

TEST(CarsTest, ScrambleTurnsEveryTileAndTakesItsTurnsPlusSevenSteps) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        // Run once to learn the scramble, then again with the same seed to watch its last steps.
        int turns = 0;
        {
            Harness h(app(seed));
            ASSERT_TRUE(h.goTo("cars"));
            untilPlay(h, untilPicture(h));
            for (auto& t : tiles(h)) {
                float r = t->rotation;
                EXPECT_TRUE(r == 90 || r == 180 || r == 270) << r;
            }
            turns = quarterTurns(h);
        }
        Harness h(app(seed));
        ASSERT_TRUE(h.goTo("cars"));
        uint64_t laidOut = untilPicture(h);
        const uint64_t play = laidOut + 16 * (turns + 7);
        while (h.stage().frameCount() + 1 < play) h.step();
        auto t = tiles(h)[0];
        h.audio().clear();
        h.finger(1).down(t->x, t->y);  // on the frame that starts play: too early
        h.finger(1).up();
        EXPECT_FALSE(h.played("sndButton"));
        h.finger(1).down(t->x, t->y);
        EXPECT_TRUE(h.played("sndButton"));
        float before = t->rotation;
        h.finger(1).up();
        waitTurn(h);
        EXPECT_EQ(quarter(t->rotation), quarter(before + 90));
    }
}

TEST(CarsTest, SolvedPictureRingsOnceAndTheNextFollowsThirtyOneFramesLater) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("cars"));
    untilPlay(h, untilPicture(h));
    auto old = tiles(h);
    h.audio().clear();
    solve(h);
    EXPECT_EQ(h.timesPlayed("sndCoin"), 1);
    for (auto& t : old) EXPECT_FLOAT_EQ(t->rotation, 0);

    // Solved: a tap does nothing.
    h.audio().clear();
    h.tapObject(*old[0]);
    EXPECT_FALSE(h.played("sndButton"));
    waitTurn(h);
    EXPECT_FLOAT_EQ(old[0]->rotation, 0);
    h.step(31);
    for (auto& t : old) EXPECT_FALSE(t) << "the old tiles went with the next picture";
    EXPECT_EQ(tiles(h).size(), 6u);
}

// One quarter turn short the picture waits: no coin and no next picture; the last turn solves it.
TEST(CarsTest, APictureOneQuarterTurnShortWaitsAndTheLastTurnSolvesIt) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("cars"));
    untilPlay(h, untilPicture(h));
    auto old = tiles(h);
    ASSERT_EQ(old.size(), 6u);
    h.audio().clear();
    for (size_t i = 0; i < old.size(); ++i) {
        auto& t = old[i];
        const float stop = i + 1 < old.size() ? 0 : 270;  // the last tile a quarter short of upright
        while (t && std::fmod(t->rotation, 360.0f) != stop) {
            h.tapObject(*t);
            waitTurn(h);
        }
    }
    h.step(40);
    EXPECT_FALSE(h.played("sndCoin")) << "one quarter turn short";
    for (auto& t : old) EXPECT_TRUE(t);
    h.tapObject(*old.back());
    waitTurn(h);
    EXPECT_EQ(h.timesPlayed("sndCoin"), 1);
}

TEST(CarsTest, TappedTileNeedsFourTurnsToComeBackAndTurningTilesIgnoreTaps) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("cars"));
    untilPlay(h, untilPicture(h));
    auto t = tiles(h)[1];
    float start = t->rotation;
    h.tapObject(*t);
    h.tapObject(*t);  // two frames into its 200 ms turn
    waitTurn(h);
    EXPECT_EQ(quarter(t->rotation), quarter(start + 90));

    // Two fingers lifted from one tile in the same frame turn it once.
    h.finger(1).down(t->x, t->y);
    h.finger(2).down(t->x + 10, t->y + 10);
    h.touchOnly(eng::Phase::Ended, 1, t->x, t->y);
    h.touchOnly(eng::Phase::Ended, 2, t->x + 10, t->y + 10);
    h.step();
    waitTurn(h);
    EXPECT_EQ(quarter(t->rotation), quarter(start + 180));
}

TEST(CarsTest, TwoFingersTurnTwoTilesAtOnce) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("cars"));
    untilPlay(h, untilPicture(h));
    auto a = tiles(h)[0], b = tiles(h)[5];
    float ra = a->rotation, rb = b->rotation;
    h.finger(1).down(a->x, a->y);
    h.finger(2).down(b->x, b->y);
    h.finger(1).up();
    h.finger(2).up();
    waitTurn(h);
    EXPECT_EQ(quarter(a->rotation), quarter(ra + 90));
    EXPECT_EQ(quarter(b->rotation), quarter(rb + 90));
}

TEST(CarsTest, PanelBlocksTapsAndStaysAboveTilesLaidOutWhileItIsOpen) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("cars"));
    h.back();  // open before the first picture
    uint64_t laidOut = untilPicture(h);
    untilPlay(h, laidOut);

    // A tap while the panel is open does nothing, and a press made before it opened turns nothing.
    auto t = tiles(h)[0];
    float r = t->rotation;
    h.audio().clear();
    h.tapObject(*t);
    EXPECT_FALSE(h.played("sndButton"));
    waitTurn(h);
    EXPECT_FLOAT_EQ(t->rotation, r);

    // The resume button lies over the bottom right tile and still answers.
    auto* resume = h.find("btnResume");
    auto* panel = h.find("pausePanel");
    ASSERT_TRUE(resume && panel && panel->isVisible);
    h.tap(resume->x, resume->y + 10);
    EXPECT_FALSE(panel->isVisible);

    h.finger(1).down(t->x, t->y);
    h.back();
    h.finger(1).up();
    waitTurn(h);
    EXPECT_FLOAT_EQ(t->rotation, r);
}
