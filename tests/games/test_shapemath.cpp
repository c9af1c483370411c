// The shape sums game: the exercises and the order of their draws, filling slots from the palette
// and its refill, the cycle of eighteen, and a shape held when the next exercise begins.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/display.h"
#include "engine/random.h"
#include "tests/support/harness.h"

namespace {

using Names = std::vector<std::string>;

// What the child sees in a row, left to right: the equation's symbols, or the shapes the slots ask for.
Names row(Harness& h, const std::string& name) {
    auto kids = h.group(name).childList();
    std::sort(kids.begin(), kids.end(), [](auto* a, auto* b) { return a->x < b->x; });
    Names out;
    for (auto* k : kids)
        if (!k->KILL || *k->KILL != 1) out.push_back(k->name);
    return out;
}

eng::DisplayObject* paletteShape(Harness& h, const std::string& shape) {
    for (auto* p : h.group("palette").childList())
        if (p->name == shape && !p->removed()) return p;
    return nullptr;
}

void drag(Harness& h, eng::DisplayObject& piece, float x, float y) {
    h.finger(1).down(piece.x, piece.y).move(x, y).up();
}

// Fills every slot from the palette, left to right.
void solve(Harness& h) {
    auto slots = h.group("slotRow").childList();
    std::sort(slots.begin(), slots.end(), [](auto* a, auto* b) { return a->x < b->x; });
    for (auto* s : slots) {
        h.runFor(600);  // the palette has slid into place
        eng::DisplayObject* p = paletteShape(h, s->name);
        ASSERT_NE(p, nullptr);
        drag(h, *p, s->x, s->y);
    }
}

// The shapes of an exercise as its draws give them: P, Q, R, then the shapes taken away.
struct Draws {
    eng::Random r;
    explicit Draws(uint32_t seed) { r.seed(seed); }
    std::string shape() { return Names{"circle", "rect", "triangle"}[r(3) - 1]; }
    std::string take(Names& list) {
        int i = r(static_cast<double>(list.size())) - 1;
        std::string s = list[i];
        list.erase(list.begin() + i);
        return s;
    }
};

struct Expected {
    Names equation, slots;
};

// The exercises come in six kinds, each named after its first number: 1, 3, 5 are of kind 1, 2, 4, 6
// of kind 2, 7, 9, 11 of kind 7, and so on.
int kindOf(int number) {
    const int firstOfRow = (number - 1) / 6 * 6 + 1;
    return firstOfRow + (number - firstOfRow) % 2;
}

Expected expectedFor(int number, uint32_t seed) {
    Draws d(seed);
    switch (kindOf(number)) {
        case 1: {
            auto p = d.shape(), q = d.shape();
            return {{p, "plus", q, "ravno"}, {p, q}};
        }
        case 2: {
            auto p = d.shape(), q = d.shape();
            Names g = {p, q};
            auto x = d.take(g);
            return {{p, q, "minus", x, "ravno"}, g};
        }
        case 7: {
            auto p = d.shape(), q = d.shape(), r = d.shape();
            return {{p, q, "plus", r, "ravno"}, {p, q, r}};
        }
        case 8: {
            auto p = d.shape(), q = d.shape(), r = d.shape();
            return {{p, "plus", q, r, "ravno"}, {p, q, r}};
        }
        case 13: {
            Names all = {"circle", "rect", "triangle"};
            auto p = d.take(all), q = d.take(all), r = all[0];
            Names g = {p, q, r};
            auto x = d.take(g);
            return {{p, q, r, "minus", x, "ravno"}, g};
        }
        default: {
            auto p = d.shape(), q = d.shape(), r = d.shape();
            Names g = {p, q, r};
            auto x = d.take(g), y = d.take(g);
            return {{p, q, r, "minus", x, y, "ravno"}, g};
        }
    }
}

}  // namespace

TEST(ShapeMathTest, EveryKindOfExerciseIsBuiltFromItsDrawsInOrderAndTheCycleWrapsAfterEighteen) {
    Harness h(Harness::withLanguage());
    ASSERT_TRUE(h.goTo("shapemath"));
    h.step(10);
    EXPECT_EQ(h.group("slotRow").numChildren(), 0);
    for (int n = 1; n <= 19; ++n) {
        SCOPED_TRACE("exercise " + std::to_string(n));
        const int number = (n - 1) % 18 + 1;
        const uint32_t seed = 1000 + n;
        eng::rng().seed(seed);
        h.step(1);  // the exercise is built in this frame
        Names equation = row(h, "equationRow"), slots = row(h, "slotRow");
        {
            Expected e = expectedFor(number, seed);  // every exercise against its own draws
            EXPECT_EQ(equation, e.equation);
            EXPECT_EQ(slots, e.slots);
        }
        if (number >= 13 && number % 2 == 1) {
            EXPECT_EQ(std::set<std::string>(equation.begin(), equation.begin() + 3).size(), 3u)
                << "three different shapes";
        }
        if (n == 19) {
            EXPECT_EQ(equation.size(), 4u) << "exercise 1 again";
        }
        for (auto* s : h.group("slotRow").childList())
            EXPECT_EQ(dynamic_cast<eng::Sprite*>(s)->sequence(), "target");
        solve(h);
        if (HasFatalFailure()) return;
        h.step(19);
    }
}

TEST(ShapeMathTest, AShapeFillsOneOpenSlotThatAsksForItAndThePaletteGetsANewOne) {
    // A seed whose first exercise asks for the same shape twice (P = Q).
    uint32_t seed = 1;
    while (true) {
        Draws d(seed);
        if (d.shape() == d.shape()) break;
        ++seed;
    }
    Harness h(Harness::withLanguage());
    ASSERT_TRUE(h.goTo("shapemath"));
    h.step(10);
    eng::rng().seed(seed);
    h.step(1);
    h.runFor(600);
    auto slots = h.group("slotRow").childList();
    ASSERT_EQ(slots.size(), 2u);
    auto* left = dynamic_cast<eng::Sprite*>(slots[0]);
    auto* right = dynamic_cast<eng::Sprite*>(slots[1]);
    ASSERT_EQ(left->name, right->name);
    const std::string shape = left->name;
    const std::string other = shape == "circle" ? "rect" : "circle";

    // Another shape, and an equation symbol: only a slot that asks for the shape takes it.
    eng::DisplayObject* wrong = paletteShape(h, other);
    float hx = wrong->x, hy = wrong->y;
    drag(h, *wrong, left->x, left->y);
    h.runFor(150);
    EXPECT_FLOAT_EQ(wrong->x, hx);
    EXPECT_FLOAT_EQ(wrong->y, hy);
    eng::DisplayObject* sign = h.group("equationRow").childList()[1];
    eng::DisplayObject* p = paletteShape(h, shape);
    drag(h, *p, sign->x, sign->y);
    h.runFor(150);
    EXPECT_EQ(left->sequence(), "target");

    // Within reach of both slots: only the left one is filled.
    eng::Ref<eng::DisplayObject> used(p);
    float px = p->x, py = p->y;
    h.audio().clear();
    drag(h, *p, (left->x + right->x) / 2, left->y);
    EXPECT_TRUE(h.played("sndCoin"));
    EXPECT_FALSE(used);
    EXPECT_EQ(left->sequence(), shape);
    EXPECT_EQ(right->sequence(), "target");
    h.step(1);
    eng::DisplayObject* fresh = paletteShape(h, shape);
    ASSERT_NE(fresh, nullptr) << "a new shape of the kind, in the next frame";
    EXPECT_GT(fresh->y, py) << "sliding up from below";
    h.runFor(600);
    EXPECT_FLOAT_EQ(fresh->x, px);
    EXPECT_FLOAT_EQ(fresh->y, py);

    // The filled slot takes nothing more; the right one takes the next.
    drag(h, *fresh, left->x, left->y);
    EXPECT_EQ(right->sequence(), "target");
    h.runFor(150);
    drag(h, *paletteShape(h, shape), right->x, right->y);
    EXPECT_EQ(right->sequence(), shape);
}

TEST(ShapeMathTest, AShapeHeldWhenTheNextExerciseBeginsGoesAndTheFingerHoldsNothing) {
    Harness h(Harness::withLanguage());
    ASSERT_TRUE(h.goTo("shapemath"));
    h.step(11);
    solve(h);
    h.runFor(600);
    eng::DisplayObject* held = paletteShape(h, "triangle");
    eng::Ref<eng::DisplayObject> ref(held);
    auto f = h.finger(1);
    f.down(held->x, held->y).move(300, 300);
    h.step(20);
    EXPECT_FALSE(ref);
    h.runFor(600);
    eng::DisplayObject* next = paletteShape(h, "circle");
    float x = next->x, y = next->y;
    f.move(x, y).move(100, 100).up();
    EXPECT_FLOAT_EQ(next->x, x) << "the old finger moves nothing";
    EXPECT_FLOAT_EQ(next->y, y);
    auto slots = h.group("slotRow").childList();
    drag(h, *paletteShape(h, slots[0]->name), slots[0]->x, slots[0]->y);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(slots[0])->sequence(), slots[0]->name)
        << "the next shape can be taken";
}

// One slot short the exercise stays: a shape dropped on a filled slot goes home with no coin and the
// board waits; the last slot filled ends the exercise.
TEST(ShapeMathTest, ADropOnAFilledSlotGoesHomeSilentlyAndOnlyTheLastSlotEndsTheExercise) {
    Harness h(Harness::withLanguage());
    ASSERT_TRUE(h.goTo("shapemath"));
    h.step(11);
    h.runFor(600);
    auto slots = h.group("slotRow").childList();
    std::sort(slots.begin(), slots.end(), [](auto* a, auto* b) { return a->x < b->x; });
    ASSERT_EQ(slots.size(), 2u);
    auto shows = [](eng::DisplayObject* slot) { return dynamic_cast<eng::Sprite*>(slot)->sequence(); };
    eng::Ref<eng::DisplayObject> symbol(h.group("equationRow").childList()[0]);
    drag(h, *paletteShape(h, slots[0]->name), slots[0]->x, slots[0]->y);
    ASSERT_EQ(shows(slots[0]), slots[0]->name);
    h.runFor(600);  // the fresh shape has slid in

    eng::DisplayObject* again = paletteShape(h, slots[0]->name);
    ASSERT_NE(again, nullptr);
    const float hx = again->x, hy = again->y;
    h.audio().clear();
    drag(h, *again, slots[0]->x, slots[0]->y);
    h.runFor(150);
    EXPECT_FLOAT_EQ(again->x, hx) << "home";
    EXPECT_FLOAT_EQ(again->y, hy);
    EXPECT_FALSE(h.played("sndCoin"));
    EXPECT_EQ(shows(slots[0]), slots[0]->name);
    EXPECT_EQ(shows(slots[1]), "target");
    h.step(40);
    EXPECT_TRUE(symbol) << "one slot short, the exercise stays";

    drag(h, *paletteShape(h, slots[1]->name), slots[1]->x, slots[1]->y);
    EXPECT_TRUE(h.played("sndCoin"));
    h.step(25);
    EXPECT_FALSE(symbol) << "the last slot ends it";
}
