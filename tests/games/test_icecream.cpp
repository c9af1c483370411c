// The ice-cream game: the first round's timing, a round played through to the next, and the shuffles.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/display.h"
#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "tests/support/cases.h"
#include "tests/support/harness.h"

namespace {

Harness::Options app(uint32_t seed = 1) { return Harness::withLanguage(seed); }

eng::DisplayObject* childNamed(eng::Group& g, const std::string& name) {
    for (eng::DisplayObject* c : g.childList())
        if (c->name == name) return c;
    return nullptr;
}

void drag(Harness& h, const eng::DisplayObject& piece, float x, float y) {
    h.finger(1).down(piece.x, piece.y).move(x, y).up();
}

}  // namespace

TEST(IceCreamTest, FirstRowComesOnTheEleventhFrame) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("icecream"));
    h.step(10);
    EXPECT_EQ(h.count("slots"), 0);
    EXPECT_EQ(h.count("pieces"), 0);
    h.step(1);
    EXPECT_EQ(h.count("slots"), 5);
    EXPECT_EQ(h.count("pieces"), 3);
}

TEST(IceCreamTest, PiecesGoOntoTheirOwnShadowsAndTheSolvedRowStaysTwentyFiveFrames) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("icecream"));
    h.step(11);
    h.runFor(1100);  // everything has flown in
    eng::Group& slots = h.group("slots");
    eng::Group& pieces = h.group("pieces");
    for (int k = 2; k <= 4; ++k) {
        auto* slot = childNamed(slots, std::to_string(k));
        ASSERT_NE(slot, nullptr);
        EXPECT_FLOAT_EQ(slot->alpha, 0.5f);
        EXPECT_FLOAT_EQ(slot->tint.r, 0.1f);
    }
    std::vector<eng::Ref<eng::DisplayObject>> oldSlots;
    for (auto* s : slots.childList()) oldSlots.emplace_back(s);

    // Onto a shadow of another frame: back home, nothing placed.
    auto* piece = childNamed(pieces, "3");
    ASSERT_NE(piece, nullptr);
    float homeX = piece->x, homeY = piece->y;
    auto* other = childNamed(slots, "2");
    h.audio().clear();
    drag(h, *piece, other->x, other->y);
    EXPECT_FALSE(h.played("sndCoin"));
    h.runFor(150);
    EXPECT_FLOAT_EQ(piece->x, homeX);
    EXPECT_FLOAT_EQ(piece->y, homeY);
    EXPECT_FLOAT_EQ(other->alpha, 0.5f);

    for (int k : {3, 2}) {
        auto* p = childNamed(pieces, std::to_string(k));
        auto* s = childNamed(slots, std::to_string(k));
        eng::Ref<eng::DisplayObject> ref(p);
        h.audio().clear();
        drag(h, *p, s->x + 20, s->y - 20);
        EXPECT_TRUE(h.played("sndCoin"));
        EXPECT_FALSE(ref) << "a placed piece goes";
        EXPECT_FLOAT_EQ(s->alpha, 1);
        EXPECT_FLOAT_EQ(s->tint.r, 1);
    }
    auto* last = childNamed(pieces, "4");
    auto* s4 = childNamed(slots, "4");
    drag(h, *last, s4->x, s4->y);  // the round is solved in this frame
    h.back();                      // a panel opened right after does not hold the next round back
    h.step(22);
    EXPECT_TRUE(oldSlots[0]) << "the finished row is still on show";
    EXPECT_EQ(h.count("pieces"), 0);
    h.step(1);
    EXPECT_FALSE(oldSlots[0]);
    EXPECT_EQ(h.count("slots"), 5);
    EXPECT_EQ(h.count("pieces"), 3);
}

// A row with one piece still to place stays as long as it takes; the last piece ends it.
TEST(IceCreamTest, ARowOnePieceShortStaysAndTheLastPieceEndsIt) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("icecream"));
    h.step(11);
    h.runFor(1100);
    eng::Group& slots = h.group("slots");
    eng::Group& pieces = h.group("pieces");
    eng::Ref<eng::DisplayObject> row(slots.childList()[0]);
    for (int k : {2, 4}) {
        auto* p = childNamed(pieces, std::to_string(k));
        auto* s = childNamed(slots, std::to_string(k));
        ASSERT_TRUE(p && s);
        drag(h, *p, s->x, s->y);
    }
    h.step(60);
    EXPECT_TRUE(row) << "one piece short";
    EXPECT_EQ(h.count("pieces"), 1);
    auto* s3 = childNamed(slots, "3");
    drag(h, *childNamed(pieces, "3"), s3->x, s3->y);
    h.step(25);
    EXPECT_FALSE(row) << "the last piece ends the row";
    EXPECT_EQ(h.count("pieces"), 3);
}

TEST(IceCreamTest, LowerRowIsAShuffleThatIsNeverInOrder) {
    std::set<std::vector<std::string>> orders;
    for (uint32_t seed = 1; seed <= 25; ++seed) {
        Harness h(app(seed));
        h.platform().now.second = static_cast<int>(seed);  // the game seeds itself from the clock
        ASSERT_TRUE(h.goTo("icecream"));
        h.step(11);
        std::vector<std::string> order;
        for (auto* p : h.group("pieces").childList()) order.push_back(p->name);
        std::vector<std::string> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<std::string>{"2", "3", "4"}));
        EXPECT_NE(order, sorted) << "seed " << seed;
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 5u);
}

// A piece held over its own shadow is placed when its centre is less than 60 x SCALE away.
TEST(GameNumbers, IceCream) {
    struct Case {
        int w, h;
        float units;  // from the shadow, in units of SCALE
        bool placed;
    } cases[] = {
        {960, 640, 59, true}, {960, 640, 61, false}, {1920, 1080, 59, true}, {1920, 1080, 61, false}};
    onEachScreen("icecream", cases, [](Harness& h, const Case& c) {
        h.step(11);
        h.runFor(1100);  // everything has flown in
        eng::DisplayObject *piece = nullptr, *slot = nullptr;
        for (auto* p : h.group("pieces").childList())
            if (p->name == "3") piece = p;
        for (auto* s : h.group("slots").childList())
            if (s->name == "3") slot = s;
        ASSERT_NE(piece, nullptr);
        ASSERT_NE(slot, nullptr);
        eng::Ref<eng::DisplayObject> ref(piece);
        h.audio().clear();
        h.finger(1).down(piece->x, piece->y).move(slot->x, slot->y + c.units * SCALE).up();
        EXPECT_EQ(h.played("sndCoin"), c.placed);
        EXPECT_EQ(!ref, c.placed);
        EXPECT_FLOAT_EQ(slot->alpha, c.placed ? 1 : 0.5f);
    });
}
