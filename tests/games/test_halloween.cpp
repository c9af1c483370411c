// The Halloween pumpkin game: the thirteen stages in order with their tools, misses, the watering
// bands, the bugs and leaves that count when their spin ends, the night, the rain in the layer above
// the scene, and leaving in the middle of a fade.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/display.h"
#include "shell/globals.h"
#include "tests/support/harness.h"

namespace {

using eng::DisplayObject;

DisplayObject& picture(Harness& h, const std::string& file) {
    for (auto* o : h.current()->view().childList())
        if (auto* img = dynamic_cast<eng::Image*>(o); img && img->file() == file) return *o;
    throw std::runtime_error("no picture " + file);
}

DisplayObject& tool(Harness& h, const char* name) { return *h.find(name); }

eng::Point holePlace() { return {WIDTH / 2, BOTTOM - 100 * SCALE}; }

// Picks the tool up, holds it at (x, y) for the given frames, then lets go there.
void holdAt(Harness& h, DisplayObject& t, float x, float y, int frames, int finger = 1) {
    h.finger(finger).down(t.x, t.y).move(x, y);
    h.step(frames);
    h.finger(finger).up();
}

// Holds the sun (its ray shown) for the given frames.
void holdSun(Harness& h, int frames) {
    holdAt(h, tool(h, "sun"), tool(h, "sun").x, tool(h, "sun").y, frames);
}

float distanceTo(const DisplayObject& o, eng::Point p) { return std::hypot(o.x - p.x, o.y - p.y); }

int drops(Harness& h) {
    std::vector<DisplayObject*> out;
    h.stage().overlay().findAll("kap", out);
    return static_cast<int>(out.size());
}

// Plays the first seven stages (dig, sow, cover, water, sun, water, sun) to the net and its four bugs.
void toTheBugs(Harness& h) {
    const eng::Point hole = holePlace();
    holdAt(h, tool(h, "lopata"), hole.x, hole.y, 2);
    h.runFor(1000);
    holdAt(h, tool(h, "semechka"), hole.x, hole.y, 2);
    h.runFor(1000);
    holdAt(h, tool(h, "lopata"), hole.x, hole.y, 2);
    h.runFor(1000);
    for (int i = 0; i < 2; ++i) {
        holdAt(h, tool(h, "cloud"), WIDTH / 2, 200, 45);
        h.runFor(1000);
        holdSun(h, 45);
        h.runFor(1000);
    }
}

}  // namespace

TEST(HalloweenTest, ThePumpkinGrowsThroughTheThirteenStagesInOrderIntoTheNight) {
    Harness h(Harness::withLanguage(2, 1920, 1080));
    ASSERT_TRUE(h.goTo("halloween"));
    const float S = SCALE;
    ASSERT_GT(S, 1.1f);
    const eng::Point hole = holePlace();
    DisplayObject &spade = tool(h, "lopata"), &seed = tool(h, "semechka"), &net = tool(h, "sachek"),
                  &scissors = tool(h, "nognici"), &cloud = tool(h, "cloud");
    DisplayObject &waterBubble = picture(h, "hlwNeedWater.png"), &sunBubble = picture(h, "hlwNeedSun.png");
    EXPECT_TRUE(spade.isVisible);
    for (auto* t : {&seed, &net, &scissors}) EXPECT_FALSE(t->isVisible);

    // 1: a spade let go 100 units from the spot changes nothing and is home 100 ms later.
    holdAt(h, spade, hole.x + 100, hole.y, 2);
    h.runFor(100);
    EXPECT_FLOAT_EQ(spade.x, WIDTH / 2);
    EXPECT_TRUE(spade.isVisible);
    EXPECT_FLOAT_EQ(picture(h, "hlwYama.png").alpha, 0);
    // The seed and the spade in turn, each just inside the range.
    const int coins = h.timesPlayed("sndCoin");
    holdAt(h, spade, hole.x + 99, hole.y, 2);
    EXPECT_FALSE(spade.isVisible);
    EXPECT_EQ(h.timesPlayed("sndCoin"), coins + 1);
    EXPECT_FALSE(seed.isVisible);
    h.runFor(1000);
    EXPECT_FLOAT_EQ(picture(h, "hlwYama.png").alpha, 1);
    EXPECT_FLOAT_EQ(picture(h, "hlwMesto.png").alpha, 0);
    ASSERT_TRUE(seed.isVisible);
    holdAt(h, seed, hole.x, hole.y - 99, 2);
    h.runFor(1000);
    ASSERT_TRUE(spade.isVisible);
    holdAt(h, spade, hole.x, hole.y, 2);
    h.runFor(1000);
    ASSERT_TRUE(waterBubble.isVisible);

    // 4: the sun changes nothing; the cloud outside the band of 100 units neither, inside it shrinks
    // the bubble, standing still, until the stage is done.
    holdSun(h, 30);
    EXPECT_FLOAT_EQ(waterBubble.xScale, 0.6f * S);
    holdAt(h, cloud, WIDTH / 2 + 101, 200, 30);
    EXPECT_FLOAT_EQ(waterBubble.xScale, 0.6f * S);
    holdAt(h, cloud, WIDTH / 2 + 99, 200, 45);
    EXPECT_FALSE(waterBubble.isVisible);
    EXPECT_FLOAT_EQ(waterBubble.xScale, 0.6f * S);
    h.runFor(1000);
    EXPECT_FLOAT_EQ(picture(h, "hlwPlant1.png").alpha, 1);
    ASSERT_TRUE(sunBubble.isVisible);

    // 5: sun.  6: the band is 100 x SCALE wide here.
    holdSun(h, 45);
    h.runFor(1000);
    ASSERT_TRUE(waterBubble.isVisible);
    holdAt(h, cloud, WIDTH / 2 + 101, 200, 45);
    EXPECT_FALSE(waterBubble.isVisible);
    h.runFor(1000);
    EXPECT_FLOAT_EQ(picture(h, "hlwPlant3.png").alpha, 1);
    // 7: sun, then the net and four bugs.
    holdSun(h, 45);
    EXPECT_TRUE(h.findAll("bug").empty());
    h.runFor(1000);
    ASSERT_TRUE(net.isVisible);
    auto bugs = h.findAll("bug");
    ASSERT_EQ(bugs.size(), 4u);

    // 8: each bug caught under the net spins away; the stage moves on when the last spin ends.
    h.finger(1).down(net.x, net.y);
    for (auto* b : bugs) {
        h.finger(1).move(b->x, b->y);
        h.step(2);
    }
    EXPECT_EQ(h.timesPlayed("sndCoin") - coins, 3 + 4 + 4);
    EXPECT_TRUE(net.isVisible);
    h.runFor(400);
    EXPECT_FALSE(sunBubble.isVisible);
    h.runFor(200);
    EXPECT_TRUE(h.findAll("bug").empty());
    EXPECT_FALSE(net.isVisible);
    EXPECT_TRUE(sunBubble.isVisible);
    h.finger(1).up();

    // 9: sun; the leaves come with plant 5 and the scissors at the fade's end.
    holdSun(h, 45);
    h.runFor(500);
    EXPECT_FALSE(scissors.isVisible);
    h.runFor(600);
    ASSERT_TRUE(scissors.isVisible);
    // 10: both leaves cut.
    DisplayObject &leaf1 = picture(h, "hlwList1.png"), &leaf2 = picture(h, "hlwList2.png");
    eng::Ref<DisplayObject> l1(leaf1), l2(leaf2);
    h.finger(1).down(scissors.x, scissors.y).move(leaf1.x, leaf1.y);
    h.step(2);
    h.finger(1).move(leaf2.x, leaf2.y);
    h.step(2);
    h.runFor(600);
    EXPECT_FALSE(l1);
    EXPECT_FALSE(l2);
    EXPECT_FALSE(scissors.isVisible);
    h.finger(1).up();
    ASSERT_TRUE(waterBubble.isVisible);

    // 11: water once more; the scissors cannot cut before plant 6 has faded in.
    holdAt(h, cloud, WIDTH / 2, 200, 45);
    h.runFor(500);
    EXPECT_FALSE(scissors.isVisible);
    h.runFor(600);
    ASSERT_TRUE(scissors.isVisible);

    // 12: the ripe pumpkin cut; night falls.
    DisplayObject& plant6 = picture(h, "hlwPlant6.png");
    h.finger(1).down(scissors.x, scissors.y).move(plant6.x, plant6.y + 49);
    h.step(2);
    EXPECT_FALSE(scissors.isVisible);
    EXPECT_FLOAT_EQ(picture(h, "tree.png").tint.r, 0);
    h.finger(1).up();
    h.runFor(1000);
    EXPECT_FLOAT_EQ(picture(h, "hlwPlant7.png").alpha, 1);
    EXPECT_FLOAT_EQ(cloud.alpha, 0);
    EXPECT_FLOAT_EQ(tool(h, "sun").alpha, 0);
    EXPECT_FLOAT_EQ(picture(h, "moon.png").alpha, 0.3f);
    EXPECT_FLOAT_EQ(h.find("HappyHlw")->alpha, 1);
    EXPECT_FLOAT_EQ(h.find("Fonar1")->alpha, 1);
    for (auto* t : {&spade, &seed, &net, &scissors}) EXPECT_FALSE(t->isVisible);

    // 13: nothing takes a touch but the frame.
    const int sounds = h.timesPlayed("sndButton");
    h.tap(cloud.x, cloud.y);
    h.tap(tool(h, "sun").x, tool(h, "sun").y);
    EXPECT_EQ(h.timesPlayed("sndButton"), sounds);
}

TEST(HalloweenTest, LeavingInTheMiddleOfAFadeNeverCompletesItIntoTheLeavingScene) {
    Harness h(Harness::withLanguage(1));
    ASSERT_TRUE(h.goTo("halloween"));
    eng::Ref<DisplayObject> seed(h.find("semechka"));
    eng::Ref<DisplayObject> hole(&picture(h, "hlwYama.png"));
    holdAt(h, *h.find("lopata"), holePlace().x, holePlace().y, 2);
    h.runFor(700);
    h.tapObject(*h.find("btnMenuGame"));
    h.tapObject(*h.find("btnMenu"));
    const float frozen = hole->alpha;
    EXPECT_LT(frozen, 1);
    h.runFor(450);  // past the fade's end, while the scene zooms away
    ASSERT_TRUE(seed);
    EXPECT_FALSE(seed->isVisible);
    EXPECT_FLOAT_EQ(hole->alpha, frozen);
    ASSERT_TRUE(h.waitFor("choose"));
}

TEST(HalloweenTest, RainFallsFromTheHeldCloudAboveTheSceneAndEachDropGoesAtTheEndOfItsFallEvenAfterTheScene) {
    Harness h(Harness::withLanguage(1));
    ASSERT_TRUE(h.goTo("halloween"));
    DisplayObject& cloud = *h.find("cloud");
    h.finger(1).down(cloud.x, cloud.y).move(300, 300);
    h.step(9);
    EXPECT_EQ(drops(h), 11);            // one a frame from the grab on, wherever the cloud is
    EXPECT_EQ(h.find("kap"), nullptr);  // not in the scene's view
    h.finger(1).up();
    h.step(5);
    EXPECT_EQ(drops(h), 11);

    // The scene goes; the drops fall on and go, whatever the next scene cancels of its own.
    h.finger(1).down(cloud.x, cloud.y);
    ASSERT_TRUE(h.goTo("choose"));
    h.finger(1).up();
    EXPECT_GT(drops(h), 0);
    h.current()->transitions().cancelAll();
    h.runFor(1300);
    EXPECT_EQ(drops(h), 0);
}

// The net catches a bug whose centre is closer than 50 content units to its own, on every screen
// (the distance is not times SCALE).
TEST(HalloweenTest, TheNetCatchesABugCloserThanFiftyUnitsOnEveryScreen) {
    struct Case {
        int w, h;
        float units;  // from the bug's centre, not scaled
        bool caught;
    } cases[] = {
        {960, 640, 49, true}, {960, 640, 51, false}, {1920, 1280, 49, true}, {1920, 1280, 51, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " at " + std::to_string(c.units));
        Harness h(Harness::withLanguage(2, c.w, c.h));
        ASSERT_TRUE(h.goTo("halloween"));
        toTheBugs(h);
        DisplayObject& net = tool(h, "sachek");
        ASSERT_TRUE(net.isVisible);
        auto bugs = h.findAll("bug");
        ASSERT_EQ(bugs.size(), 4u);
        // A point at the distance from the first bug, well away from the others.
        eng::Point at{};
        bool found = false;
        for (int deg = 0; deg < 360 && !found; deg += 15) {
            at = {bugs[0]->x + c.units * std::cos(deg * 0.0174533f),
                  bugs[0]->y + c.units * std::sin(deg * 0.0174533f)};
            found = true;
            for (size_t i = 1; i < bugs.size(); ++i) found = found && distanceTo(*bugs[i], at) > 60;
        }
        ASSERT_TRUE(found);
        const int coins = h.timesPlayed("sndCoin");
        h.finger(1).down(net.x, net.y).move(at.x, at.y);
        h.step(2);
        ASSERT_NEAR(net.x, at.x, 0.5f);
        ASSERT_NEAR(net.y, at.y, 0.5f);
        EXPECT_EQ(h.timesPlayed("sndCoin") - coins, c.caught ? 1 : 0);
    }
}

// A rain drop falls for 1200 ms (36 frames) and goes when its fall ends, low below the screen.
TEST(HalloweenTest, ARainDropFallsForThirtySixFramesAndGoesBelowTheScreen) {
    Harness h(Harness::withLanguage(1));
    ASSERT_TRUE(h.goTo("halloween"));
    DisplayObject& cloud = *h.find("cloud");
    h.touchOnly(eng::Phase::Began, 1, cloud.x, cloud.y);
    h.step();
    std::vector<DisplayObject*> made;
    h.stage().overlay().findAll("kap", made);
    ASSERT_EQ(made.size(), 1u) << "one drop in the frame of the grab";
    eng::Ref<DisplayObject> drop(made[0]);
    h.finger(1).up(cloud.x, cloud.y);
    h.step(34);
    ASSERT_TRUE(drop) << "35 frames after it was made";
    EXPECT_GT(drop->y, BOTTOM);
    h.step(2);
    EXPECT_FALSE(drop) << "gone 37 frames after";
}
