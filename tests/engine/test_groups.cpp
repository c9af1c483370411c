// Groups as one figure: the bounds of their parts in their own units, a reference point that their
// position, scale and turn refer to, and the children re-ordered by a key.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/display.h"

using namespace eng;

namespace {

void expectBounds(const Bounds& b, float xMin, float yMin, float xMax, float yMax) {
    ASSERT_FALSE(b.empty);
    EXPECT_NEAR(b.xMin, xMin, 1e-3);
    EXPECT_NEAR(b.yMin, yMin, 1e-3);
    EXPECT_NEAR(b.xMax, xMax, 1e-3);
    EXPECT_NEAR(b.yMax, yMax, 1e-3);
}

TEST(Groups, LocalBoundsAreInTheGroupsOwnUnitsAndFollowTurnedAndNestedChildren) {
    Group root;
    auto& g = root.add<Group>();
    g.at(300, 200).scale(2, 2);
    g.rotation = 30;
    g.add<Rect>(40, 20);                           // -20..20, -10..10
    g.add<Rect>(40, 20).at(100, 0).rotation = 90;  // stands upright: 90..110, -20..20
    auto& inner = g.add<Group>();
    inner.at(0, 50).scale(0.5f);
    inner.add<Rect>(20, 20).at(-60, 0);         // -35..-25, 45..55 in g's units
    g.add<Rect>(1000, 1000).isVisible = false;  // a hidden part does not count
    expectBounds(g.localBounds(), -35, -20, 110, 55);

    // Its content bounds do carry its own scale and turn.
    g.rotation = 0;
    expectBounds(g.contentBounds(), 300 - 70, 200 - 40, 300 + 220, 200 + 110);
    EXPECT_TRUE(Group().localBounds().empty);
}

TEST(Groups, AReferencePointMovesNothingAndStaysPutWhileTheGroupTurnsAndScales) {
    struct Case {
        float x, y, scale, rotation;
    } cases[] = {{0, 0, 1, 0}, {50, 60, 2, 0}, {-30, 400, 0.5f, 90}, {120, 80, -1.5f, 200}};
    for (const Case& c : cases) {
        Group root;
        auto& g = root.add<Group>();
        g.at(c.x, c.y).scale(c.scale, std::fabs(c.scale));
        g.rotation = c.rotation;
        auto& body = g.add<Rect>(60, 100);
        auto& foot = g.add<Rect>(10, 10);
        foot.at(10, 45);
        const Bounds before = body.contentBounds();
        const Point footBefore = foot.contentPosition();

        g.setReferencePoint({10, 45});
        expectBounds(body.contentBounds(), before.xMin, before.yMin, before.xMax, before.yMax);
        EXPECT_NEAR(g.x, footBefore.x, 1e-3);
        EXPECT_NEAR(g.y, footBefore.y, 1e-3);

        // Turned and scaled about its reference point, the foot stays where it is.
        g.rotation += 45;
        g.scale(3);
        EXPECT_NEAR(foot.contentPosition().x, footBefore.x, 1e-3) << c.rotation;
        EXPECT_NEAR(foot.contentPosition().y, footBefore.y, 1e-3) << c.rotation;
    }
}

TEST(Groups, SortingByAKeyOrdersTheChildrenForDrawingAndKeepsTiesInTheirOrder) {
    Group g;
    const float keys[] = {30, 10, 20, 10, 5};
    for (int i = 0; i < 5; ++i) {
        auto& r = g.add<Rect>(1, 1);
        r.name = std::to_string(i);
        r.y = keys[i];
    }
    g.sortChildren([](const DisplayObject& o) { return o.y; });
    std::string order;
    for (auto* c : g.childList()) order += c->name;
    EXPECT_EQ(order, "41320");
    ASSERT_EQ(g.numChildren(), 5);
    EXPECT_EQ(g.child(0).parent(), &g);
}

}  // namespace
