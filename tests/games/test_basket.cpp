// The mushroom basket game: what a round deals, right and wrong drops, the pause before the next
// round, and mushrooms held or gliding when things change under them.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/display.h"
#include "tests/support/harness.h"

namespace {

Harness::Options app(uint32_t seed = 1) { return Harness::withLanguage(seed); }

// What the child sees of a mushroom or a basket: its colour and its number.
struct Look {
    // 0 means no chip was found. Mushrooms are given 1 or 2, so a basket left at 0 matches none of
    // them.
    int color = 0;
    std::string number;
    bool operator==(const Look&) const = default;
};

// The colour is told by the sheet file and the number by the sequence name, which is why the
// number stays a string.
Look mushroomLook(eng::DisplayObject& m) {
    auto& s = dynamic_cast<eng::Sprite&>(m);
    return {s.sheet().file == "gribP_strip5.png" ? 1 : 2, s.sequence()};
}

struct BasketView {
    // This is a plain pointer and dangles once the round is replaced. Tests that look past the end
    // of a round keep a Ref instead.
    eng::DisplayObject* basket;
    Look look;
};

// The baskets left to right, read from their chips and digits.
std::vector<BasketView> baskets(Harness& h) {
    std::vector<BasketView> out;
    eng::Group& g = h.group("baskets");
    for (eng::DisplayObject* b : g.childList()) {
        if (b->name != "basket") continue;
        BasketView v{b, {}};
        // Chips and digits are siblings of the baskets, so they are paired by place. For a basket
        // at (300, 400) the chip is sought at (280, 435) and the digit at (320, 435), each within
        // half a unit.
        for (eng::DisplayObject* c : g.childList()) {
            if (std::abs(c->y - (b->y + 35)) > 0.5f) continue;
            if (c->name == "grib" && std::abs(c->x - (b->x - 20)) < 0.5f)
                v.look.color = std::stoi(dynamic_cast<eng::Sprite*>(c)->sequence());
            if (c->name == "number" && std::abs(c->x - (b->x + 20)) < 0.5f)
                v.look.number = dynamic_cast<eng::Sprite*>(c)->sequence();
        }
        out.push_back(v);
    }
    // Child order says nothing certain about place, and the tests rely on index 0 being the left
    // basket.
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.basket->x < b.basket->x; });
    return out;
}

// Marks come in child order, so the tests can also check which of two was put there first.
std::vector<std::string> marks(Harness& h) {
    std::vector<std::string> out;
    for (eng::DisplayObject* c : h.group("baskets").childList())
        if (auto* i = dynamic_cast<eng::Image*>(c); i && i->name != "basket") out.push_back(i->file());
    return out;
}

// With matching set to false it looks for the right colour with the wrong number, the near miss a
// child could make. It gives null when there is none.
eng::DisplayObject* mushroomFor(Harness& h, const Look& want, bool matching = true) {
    for (eng::DisplayObject* m : h.group("mushrooms").childList())
        if ((mushroomLook(*m) == want) == matching && (matching || mushroomLook(*m).color == want.color))
            return m;
    return nullptr;
}

void drop(Harness& h, eng::DisplayObject& m, float x, float y) { h.finger(1).down(m.x, m.y).move(x, y).up(); }

}  // namespace

TEST(BasketTest, EachRoundHasOneMatchForEachBasketAndNothingShowsBeforeTheSixthFrame) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        Harness h(app(seed));
        ASSERT_TRUE(h.goTo("basket"));
        // Five frames must pass empty and the sixth builds the round, so the other tests step six
        // before they look.
        h.step(5);
        ASSERT_EQ(h.count("baskets"), 0);
        ASSERT_EQ(h.count("mushrooms"), 0);
        h.step(1);
        auto bs = baskets(h);
        ASSERT_EQ(bs.size(), 2u);
        EXPECT_NE(bs[0].look.color, bs[1].look.color) << "seed " << seed;
        ASSERT_EQ(h.count("mushrooms"), 5);
        // Numbers are gathered per colour: the same number may appear once in each colour, but a
        // repeat within one makes the insert fail.
        std::map<int, std::set<std::string>> numbers;
        std::vector<int> colours;
        for (eng::DisplayObject* m : h.group("mushrooms").childList()) {
            Look l = mushroomLook(*m);
            colours.push_back(l.color);
            EXPECT_TRUE(numbers[l.color].insert(l.number).second)
                << "seed " << seed << ": numbers repeat within a colour";
        }
        // The colours alternate, so one has three mushrooms and the other two, and either may
        // begin.
        EXPECT_TRUE(colours == (std::vector<int>{1, 2, 1, 2, 1}) ||
                    colours == (std::vector<int>{2, 1, 2, 1, 2}));
        for (auto& b : bs) {
            int matches = 0;
            for (eng::DisplayObject* m : h.group("mushrooms").childList())
                matches += mushroomLook(*m) == b.look;
            EXPECT_EQ(matches, 1) << "seed " << seed;
        }
    }
}

TEST(BasketTest, RightAndWrongDropsStayInTheirBasketsAndTheNextRoundComesFiftyFramesLater) {
    Harness h(app(3));
    ASSERT_TRUE(h.goTo("basket"));
    h.step(6);
    auto bs = baskets(h);
    eng::DisplayObject* right = mushroomFor(h, bs[0].look);
    eng::DisplayObject* wrong = mushroomFor(h, bs[1].look, false);
    ASSERT_TRUE(right && wrong);
    // Both objects are expected to be destroyed later, so they are watched through Refs, which
    // turn false when that happens.
    eng::Ref<eng::DisplayObject> rightRef(right), oldBasket(bs[0].basket);

    h.audio().clear();
    // The drop is 60 off in both directions and still counts. The x check below then shows that
    // the mushroom is moved to the basket's middle.
    drop(h, *right, bs[0].basket->x + 60, bs[0].basket->y - 60);
    EXPECT_TRUE(h.played("sndCoin"));
    EXPECT_EQ(marks(h), std::vector<std::string>{"yes.png"});
    EXPECT_EQ(right->parent(), &h.group("baskets")) << "the mushroom stays in the basket";
    EXPECT_EQ(h.group("baskets").indexOf(*right), 0) << "behind the basket and its mark";
    EXPECT_FLOAT_EQ(right->x, bs[0].basket->x);
    EXPECT_FLOAT_EQ(right->xScale, 0.65f);
    // Sixty frames is longer than the pause between rounds, so a round that ended after the first
    // drop would have been replaced by now.
    h.step(60);
    EXPECT_TRUE(oldBasket) << "one basket of two filled: the round goes on";

    // A mushroom in a basket cannot be picked up again.
    h.finger(1).down(right->x, right->y).move(100, 100).up();
    EXPECT_FLOAT_EQ(right->x, bs[0].basket->x);

    // Near the closed basket only: back to its place.
    eng::DisplayObject* other = nullptr;
    // The mushroom dropped first has moved to the other group and is no longer listed here, so
    // leaving out the wrong one is enough.
    for (eng::DisplayObject* m : h.group("mushrooms").childList())
        if (m != wrong) other = m;
    ASSERT_NE(other, nullptr);
    float hx = other->x, hy = other->y;
    drop(h, *other, bs[0].basket->x, bs[0].basket->y);
    h.runFor(150);
    EXPECT_FLOAT_EQ(other->x, hx);
    EXPECT_FLOAT_EQ(other->y, hy);

    h.audio().clear();
    // A wrong drop fills its basket just as a right one does, so the round ends whatever the
    // answers were.
    drop(h, *wrong, bs[1].basket->x, bs[1].basket->y);  // the second drop ends the round
    EXPECT_TRUE(h.played("sndGudok"));
    EXPECT_FALSE(h.played("sndCoin"));
    EXPECT_EQ(marks(h), (std::vector<std::string>{"yes.png", "no.png"}));
    // The wait is split into 49 and 1 to pin the exact frame of the change: the old basket is
    // still there after the first part and gone after the second.
    h.step(49);
    EXPECT_TRUE(oldBasket) << "the marks are on show for fifty frames";
    h.step(1);
    EXPECT_FALSE(oldBasket);
    EXPECT_FALSE(rightRef) << "the mushrooms in the baskets go with the round";
    EXPECT_EQ(baskets(h).size(), 2u);
    EXPECT_EQ(h.count("mushrooms"), 5);
    EXPECT_TRUE(marks(h).empty());
}

TEST(BasketTest, AMushroomHeldWhenTheRoundEndsGoesAndTheFingerHoldsNothing) {
    Harness h(app(5));
    ASSERT_TRUE(h.goTo("basket"));
    h.step(6);
    auto bs = baskets(h);
    // The list is taken before any drop, so the indexes keep their meaning although mushrooms then
    // move to the baskets' group.
    auto ms = h.group("mushrooms").childList();
    // Whether these two match does not matter here; one drop in each basket is enough to end the
    // round.
    drop(h, *ms[0], bs[0].basket->x, bs[0].basket->y);
    drop(h, *ms[4], bs[1].basket->x, bs[1].basket->y);  // the round is over
    auto f = h.finger(1);
    f.down(ms[2]->x, ms[2]->y).move(500, 300);  // held through the pause
    eng::Ref<eng::DisplayObject> held(ms[2]);
    h.step(50);
    EXPECT_FALSE(held);
    auto next = h.group("mushrooms").childList();
    ASSERT_EQ(next.size(), 5u);
    auto nb = baskets(h);  // the old baskets have gone with their round
    std::vector<float> xs;
    for (auto* m : next) xs.push_back(m->x);
    // The old finger passes over a new mushroom and lifts on a new basket. A hold that outlived
    // its mushroom would drag something along or leave a mark.
    f.move(next[2]->x, next[2]->y).move(nb[0].basket->x, nb[0].basket->y).up();
    for (size_t i = 0; i < next.size(); ++i)
        EXPECT_FLOAT_EQ(next[i]->x, xs[i]) << "nothing follows the old finger";
    EXPECT_TRUE(marks(h).empty());

    // A fresh touch must still work, which shows that the lost hold does not block later ones.
    drop(h, *next[1], nb[1].basket->x, nb[1].basket->y);
    EXPECT_EQ(marks(h).size(), 1u) << "the next mushroom can be taken";
}

TEST(BasketTest, AMushroomCaughtOnItsGlideHomeAndDroppedInABasketStaysThere) {
    Harness h(app(7));
    ASSERT_TRUE(h.goTo("basket"));
    h.step(6);
    auto bs = baskets(h);
    eng::DisplayObject* m = h.group("mushrooms").childList()[2];
    float homeY = m->y;
    auto f = h.finger(1);
    f.down(m->x, m->y).move(m->x, m->y + 400).up();  // far from both baskets
    // Being still below its place proves that the glide has not ended, so the next touch really
    // catches the mushroom in motion.
    ASSERT_GT(m->y, homeY) << "still on its way home";
    f.down(m->x, m->y).move(bs[1].basket->x, bs[1].basket->y).up();
    // The wait is longer than a glide home needs, so a glide still running would have pulled the
    // mushroom out of the basket by then.
    h.runFor(300);
    EXPECT_EQ(marks(h).size(), 1u);
    EXPECT_FLOAT_EQ(m->x, bs[1].basket->x) << "the glide home no longer carries it off";
    EXPECT_FLOAT_EQ(m->y, bs[1].basket->y);
}
