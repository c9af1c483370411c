// The round helpers: the countdown counted in frames, bags without repeats, one-pass decks and the
// named tints.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/random.h"
#include "games/common/rounds.h"
#include "games/common/sweep.h"

using namespace games;

namespace {

// Runs the per-frame step of a game that arms its countdown when slotsToFill reaches 0, for the
// given frames, and gives the frames (1 = the first) on which a round was built. `drop` runs before
// the step on its frame, as a drop in the input phase does.
std::vector<int> roundFrames(int start, int pause, int frames, int slotsAtStart, std::vector<int> dropFrames,
                             bool armAfterStep = false) {
    RoundCountdown c(start);
    int slots = slotsAtStart;
    std::vector<int> built;
    for (int f = 1; f <= frames; ++f) {
        for (int d : dropFrames)
            if (d == f) --slots;
        if (!armAfterStep) armWhenSolved(slots, c, pause);
        c.step([&] {
            built.push_back(f);
            slots = 1;
        });
        if (armAfterStep) armWhenSolved(slots, c, pause);
    }
    return built;
}

}  // namespace

TEST(RoundCountdownTest, StartValueBuildsOnTheFrameAfterIt) {
    for (int c : {0, 1, 5, 10}) {
        auto built = roundFrames(c, 25, 40, 3, {});
        ASSERT_FALSE(built.empty()) << c;
        EXPECT_EQ(built.front(), c + 1) << c;
        EXPECT_EQ(built.size(), 1u) << "a parked countdown waits to be armed, start " << c;
    }
}

TEST(RoundCountdownTest, SolvedRoundBuildsThePauseLaterAndArmsOnce) {
    // First round on frame 11; its one slot is filled on frame 30, so the next round comes on 55.
    auto built = roundFrames(10, 25, 200, 1, {30});
    ASSERT_GE(built.size(), 2u);
    EXPECT_EQ(built[0], 11);
    EXPECT_EQ(built[1], 55);
    EXPECT_EQ(built.size(), 2u) << "the -5 keeps a solved round from arming again";
    // Armed after the step in the same frame: one frame later.
    auto late = roundFrames(10, 25, 200, 1, {30}, true);
    ASSERT_GE(late.size(), 2u);
    EXPECT_EQ(late[1], 56);
}

TEST(RoundCountdownTest, ParkedCountdownStaysParkedAndSolvedCountIsNotRearmed) {
    RoundCountdown c(countdownIdle);
    int slots = -5;
    int built = 0;
    for (int f = 0; f < 6000; ++f) {
        armWhenSolved(slots, c, 20);
        c.step([&] { ++built; });
        if (f == 100) --slots;  // a late drop only lowers the count
    }
    EXPECT_EQ(built, 0);
    EXPECT_EQ(c.frames, countdownIdle);
    EXPECT_TRUE(c.parked());
}

TEST(BagTest, EveryKeyOncePerPassAndRefilledInItsFirstOrder) {
    eng::rng().seed(7);
    const std::vector<int> keys = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (auto refill : {Bag<int>::Refill::AfterLast, Bag<int>::Refill::WhenEmpty}) {
        Bag<int> bag(keys, refill);
        for (int pass = 0; pass < 5; ++pass) {
            std::set<int> seen;
            for (size_t i = 0; i < keys.size(); ++i) EXPECT_TRUE(seen.insert(drawFromBag(bag)).second);
            EXPECT_EQ(seen.size(), keys.size());
        }
    }
    Bag<int> bag(keys);
    for (int i = 0; i < 10; ++i) bag.draw();
    EXPECT_EQ(bag.left(), keys) << "full again right after the last draw";
}

TEST(BagTest, NextPassMayRepeatTheLastKey) {
    // Over many seeds the first key of a pass sometimes equals the last key of the pass before.
    bool repeated = false;
    for (uint32_t s = 1; s < 200 && !repeated; ++s) {
        eng::rng().seed(s);
        Bag<int> bag({1, 2, 3});
        int last = 0;
        for (int i = 0; i < 3; ++i) last = bag.draw();
        repeated = bag.draw() == last;
    }
    EXPECT_TRUE(repeated);
}

TEST(BagTest, BagOfOneKeyGivesItAndIsFullAgain) {
    Bag<std::string> bag({"only"});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(bag.draw(), "only");
        EXPECT_EQ(bag.left().size(), 1u);
    }
}

TEST(DeckTest, OnePassDeckIsNeverRefilledByDrawing) {
    eng::rng().seed(3);
    Deck<int> deck({1, 2, 3, 4, 5});
    EXPECT_TRUE(deck.take(3));
    EXPECT_FALSE(deck.take(3));
    std::set<int> seen;
    while (auto k = deck.draw()) seen.insert(*k);
    EXPECT_EQ(seen, (std::set<int>{1, 2, 4, 5}));
    EXPECT_TRUE(deck.empty());
    EXPECT_FALSE(deck.draw().has_value()) << "an empty deck gives nothing rather than a stale key";
    deck.fill({9});
    EXPECT_EQ(deck.draw(), 9);
}

TEST(NamedTintsTest, NamesMatchTheirPaletteTintsInOrder) {
    struct Case {
        int index;
        const char* name;
        int palette;
    } cases[] = {{1, "red", 2}, {2, "blue", 7}, {3, "yellow", 4}, {4, "purple", 8}, {5, "lblue", 6}};
    std::vector<std::string> names;
    for (auto& c : cases) {
        eng::Color want = tintPalette(c.palette);
        eng::Color byIndex = namedTint(c.index);
        auto byName = namedTint(std::string(c.name));
        ASSERT_TRUE(byName.has_value()) << c.name;
        EXPECT_EQ(namedTintName(c.index), c.name);
        for (const eng::Color& got : {byIndex, *byName}) {
            EXPECT_FLOAT_EQ(got.r, want.r) << c.name;
            EXPECT_FLOAT_EQ(got.g, want.g) << c.name;
            EXPECT_FLOAT_EQ(got.b, want.b) << c.name;
            EXPECT_FLOAT_EQ(got.a, 1) << c.name;
        }
        names.push_back(c.name);
    }
    EXPECT_EQ(namedTintNames(), names);
    EXPECT_FALSE(namedTint(std::string("orange")).has_value());
}
