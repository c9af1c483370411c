// The pick-up sticks game: the top pencil of a crossing heap, wrong taps, the drag-off distance at a
// large scale, the pause panel, and an emptied heap followed by the next.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/display.h"
#include "tests/support/harness.h"

namespace {

Harness::Options app(int width = 960, int height = 640) { return Harness::withLanguage(1, width, height); }

// The pencils in drop order: the last is the top one.
std::vector<eng::DisplayObject*> heap(Harness& h) { return h.group("pencilGroup").childList(); }

// The uppermost pencil under a point, by drop order.
int uppermostAt(const std::vector<eng::DisplayObject*>& pencils, eng::Point p) {
    for (int i = static_cast<int>(pencils.size()) - 1; i >= 0; --i)
        if (pencils[i]->hitTest(p)) return i;
    return -1;
}

// A point on pencil i's axis (its own units, before scaling) where it is the uppermost pencil.
std::optional<eng::Point> uppermostPointOf(const std::vector<eng::DisplayObject*>& pencils, int i) {
    for (float along = -440; along <= 440; along += 10) {
        eng::Point p = pencils[i]->localToContent({along, 0});
        if (uppermostAt(pencils, p) == i) return p;
    }
    return std::nullopt;
}

}  // namespace

TEST(PencilsTest, OnlyTheTopPencilIsTakenAndAWrongTapChangesNothing) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("pencils"));
    auto pencils = heap(h);
    ASSERT_EQ(pencils.size(), 25u);

    // A pencil below the top one, tapped where it lies uppermost: the wrong-answer sound only.
    auto below = uppermostPointOf(pencils, 23);
    ASSERT_TRUE(below);
    h.audio().clear();
    h.tap(below->x, below->y);
    EXPECT_TRUE(h.played("sndGudok"));
    EXPECT_FALSE(h.played("sndCoin"));
    EXPECT_EQ(heap(h).size(), 25u);

    // The top pencil where it crosses another: taken, and the one below is the top one next.
    eng::Ref<eng::DisplayObject> top(pencils[24]);
    std::optional<eng::Point> crossing;
    for (float along = -440; along <= 440 && !crossing; along += 10) {
        eng::Point p = pencils[24]->localToContent({along, 0});
        for (int i = 0; i < 24; ++i)
            if (pencils[i]->hitTest(p)) crossing = p;
    }
    ASSERT_TRUE(crossing);
    h.audio().clear();
    h.tap(crossing->x, crossing->y);
    EXPECT_TRUE(h.played("sndCoin"));
    h.step();
    EXPECT_FALSE(top);
    EXPECT_EQ(heap(h).size(), 24u);
    h.audio().clear();
    h.tap(below->x, below->y);
    EXPECT_TRUE(h.played("sndCoin"));
}

TEST(PencilsTest, TouchesGoByTheTurnedShapeNotItsUprightBox) {
    // A heap whose top pencil lies aslant over a point of a pencil below: inside the top pencil's
    // upright box, off the pencil itself.
    bool tried = false;
    for (uint32_t seed = 1; seed <= 20 && !tried; ++seed) {
        Harness h(Harness::withLanguage(seed));
        ASSERT_TRUE(h.goTo("pencils"));
        auto pencils = heap(h);
        eng::DisplayObject& top = *pencils[24];
        eng::Bounds box = top.contentBounds();
        std::optional<eng::Point> beside;
        for (int i = 23; i >= 0 && !beside; --i)
            for (float along = -440; along <= 440 && !beside; along += 10) {
                eng::Point p = pencils[i]->localToContent({along, 0});
                if (box.contains(p) && !top.hitTest(p) && uppermostAt(pencils, p) == i) beside = p;
            }
        if (!beside) continue;
        tried = true;
        h.audio().clear();
        h.tap(beside->x, beside->y);
        EXPECT_TRUE(h.played("sndGudok"));
        EXPECT_FALSE(h.played("sndCoin"));
    }
    EXPECT_TRUE(tried);
}

TEST(PencilsTest, DragOffDistanceIsHalfTheDrawnLength) {
    Harness h(app(1920, 1280));  // SCALE 2
    ASSERT_TRUE(h.goTo("pencils"));
    eng::DisplayObject& top = *heap(h).back();
    const float drawnHalf = 919 / 2.0f * top.xScale;
    // Pressed near the tip, moved a little along the pencil: still a tap.
    eng::Point nearTip = top.localToContent({400, 0});
    eng::Point nearTip2 = top.localToContent({401, 0});
    ASSERT_GT(std::hypot(nearTip.x - top.x, nearTip.y - top.y), 919 / 2.0f);
    h.audio().clear();
    h.finger(1).down(nearTip.x, nearTip.y).move(nearTip2.x, nearTip2.y).up();
    EXPECT_TRUE(h.played("sndCoin"));
    h.step();

    // Slid past the drawn half-length: nothing at all.
    eng::DisplayObject& next = *heap(h).back();
    eng::Point far = next.localToContent({0, 0});
    far.x += drawnHalf + 5;
    h.audio().clear();
    h.finger(1).down(next.x, next.y).move(far.x, far.y).up(next.x, next.y);
    EXPECT_FALSE(h.played("sndCoin"));
    EXPECT_FALSE(h.played("sndGudok"));
}

TEST(PencilsTest, WithThePanelOpenTheTopPencilRingsButStaysUntilItCloses) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("pencils"));
    h.back();
    eng::Ref<eng::DisplayObject> top(heap(h).back());
    auto spot = uppermostPointOf(heap(h), 24);
    ASSERT_TRUE(spot);
    h.audio().clear();
    h.tap(spot->x, spot->y);
    h.tap(spot->x, spot->y);
    EXPECT_EQ(h.timesPlayed("sndCoin"), 2);
    h.step(5);
    EXPECT_TRUE(top);
    auto* resume = h.find("btnResume");
    h.tapObject(*resume);
    h.step();
    EXPECT_FALSE(top);
    EXPECT_EQ(heap(h).size(), 24u);
}

TEST(PencilsTest, EmptiedHeapShowsTheMarkWhoseTapDropsTheNextHeap) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("pencils"));
    auto* yes = h.find("icoYes");
    ASSERT_NE(yes, nullptr);
    // Before the heap is cleared the invisible mark takes no tap: the pencils beneath it do.
    h.audio().clear();
    h.tap(yes->x, yes->y);
    EXPECT_FLOAT_EQ(yes->alpha, 0);

    h.step();
    const int left = static_cast<int>(heap(h).size());
    h.audio().clear();
    while (!heap(h).empty()) {
        auto pencils = heap(h);
        if (pencils.size() == 1) {
            h.step(15);
            EXPECT_FALSE(h.played("sndComplete")) << "one pencil left";
            EXPECT_FLOAT_EQ(yes->alpha, 0);
        }
        auto spot = uppermostPointOf(pencils, static_cast<int>(pencils.size()) - 1);
        ASSERT_TRUE(spot);
        h.tap(spot->x, spot->y);
        h.step();
    }
    EXPECT_EQ(h.timesPlayed("sndCoin"), left);
    EXPECT_TRUE(h.played("sndComplete"));
    h.step(10);
    EXPECT_GT(yes->alpha, 0);
    EXPECT_LT(yes->alpha, 1);

    // Tapped during its fade-in: a new heap, and the mark stays hidden over it.
    h.tapObject(*yes);
    EXPECT_EQ(heap(h).size(), 25u);
    h.runFor(1200);
    EXPECT_FLOAT_EQ(yes->alpha, 0);
    h.tap(yes->x, yes->y);
    EXPECT_EQ(heap(h).size(), 25u);
}
