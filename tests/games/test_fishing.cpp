// The fishing game: the buckets' colours, a fish caught at the bite and sorted into the bucket of its
// colour, the worm on the hook and the cast, the duck and the pause panel.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/display.h"
#include "engine/random.h"
#include "games/common/game_scene.h"
#include "games/common/rounds.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "tests/support/cases.h"
#include "tests/support/harness.h"

namespace {

Harness::Options app(uint32_t seed = 1) { return Harness::withLanguage(seed); }

bool sameTint(const eng::Color& a, const eng::Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

eng::Sprite& floatOf(Harness& h) { return *dynamic_cast<eng::Sprite*>(h.find("paplavok")); }

// Steps until the float bites; false when it never does within the longest wait.
bool waitForBite(Harness& h, int maxFrames = 310) {
    for (int i = 0; i < maxFrames; ++i) {
        if (floatOf(h).sequence() == "kluet") return true;
        h.step();
    }
    return floatOf(h).sequence() == "kluet";
}

std::vector<eng::DisplayObject*> buckets(Harness& h) { return h.group("buckets").childList(); }

void drag(Harness& h, float fromX, float fromY, float toX, float toY) {
    h.finger(1).down(fromX, fromY).move(toX, toY).up();
}

// Fishing, from the start: waits for the bite and pulls the fish out; true once it hangs on the hook.
bool pullOutAFish(Harness& h) {
    for (int i = 0; i < 210 && floatOf(h).sequence() != "kluet"; ++i) h.step();
    h.tapObject(floatOf(h));
    return h.find("fish") != nullptr;
}

// The bucket of the hanging fish's colour.
eng::DisplayObject* bucketOfTheFish(Harness& h) {
    const eng::Color fish = h.find("fish")->tint;
    for (auto* b : h.group("buckets").childList())
        if (b->tint.r == fish.r && b->tint.g == fish.g && b->tint.b == fish.b) return b;
    return nullptr;
}

// Drags a fresh worm from the can to (x, y) and lets go.
void dropAWorm(Harness& h, float x, float y) {
    auto* can = h.find("worms");
    h.finger(1).down(can->x, can->y).move(x, y).up();
}

}  // namespace

TEST(FishingTest, FiveBucketsShowTheFiveColours) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        Harness h(app(seed));
        ASSERT_TRUE(h.goTo("fishing"));
        auto bs = buckets(h);
        ASSERT_EQ(bs.size(), 5u);
        std::set<int> found;
        for (auto* b : bs)
            for (int i = 1; i <= 5; ++i)
                if (sameTint(b->tint, games::namedTint(i))) found.insert(i);
        EXPECT_EQ(found.size(), 5u) << "seed " << seed;
    }
}

TEST(FishingTest, FishCaughtAtTheBiteGoesIntoTheBucketOfItsColourThenTheHookIsBaitedAndCast) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("fishing"));
    eng::Sprite& fl = floatOf(h);
    float restX = fl.x, restY = fl.y;

    // Touching the resting float does nothing.
    h.audio().clear();
    h.tapObject(fl);
    EXPECT_FALSE(h.played("sndFishing"));
    EXPECT_EQ(h.find("fish"), nullptr);

    ASSERT_TRUE(waitForBite(h));
    EXPECT_TRUE(h.played("sndKlev"));
    h.step(40);
    EXPECT_EQ(fl.sequence(), "kluet") << "the float bites until it is touched";

    h.tapObject(fl);
    EXPECT_TRUE(h.played("sndFishing"));
    EXPECT_EQ(fl.sequence(), "visit");
    auto* fish = h.find("fish");
    ASSERT_NE(fish, nullptr);
    EXPECT_TRUE(h.find("wolf1")->isVisible);
    EXPECT_FALSE(h.find("wolf0")->isVisible);
    EXPECT_TRUE(h.find("kruchok")->isVisible);
    float hookX = fish->x, hookY = fish->y;
    eng::Ref<eng::DisplayObject> fishRef(fish);

    eng::DisplayObject* own = nullptr;
    eng::DisplayObject* other = nullptr;
    for (auto* b : buckets(h)) (sameTint(b->tint, fish->tint) ? own : other) = b;
    ASSERT_NE(own, nullptr);
    ASSERT_NE(other, nullptr);

    // Worms taken before the hook is empty just vanish.
    auto* can = h.find("worms");
    drag(h, can->x, can->y, hookX, hookY - 56);
    EXPECT_EQ(h.find("worm"), nullptr);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(h.find("kruchok"))->sequence(), "pusto");

    h.audio().clear();
    drag(h, hookX, hookY, other->x, other->y);
    EXPECT_FALSE(h.played("sndCoin"));
    drag(h, hookX, hookY, own->x + 50, own->y);  // 50 from its own bucket is still out of reach
    EXPECT_FALSE(h.played("sndCoin"));
    h.runFor(150);
    ASSERT_TRUE(fishRef);
    EXPECT_FLOAT_EQ(fish->x, hookX);
    EXPECT_FLOAT_EQ(fish->y, hookY);

    drag(h, hookX, hookY, own->x + 30, own->y);
    EXPECT_TRUE(h.played("sndCoin"));
    EXPECT_FALSE(fishRef);

    // The float does nothing while the hook is empty; a worm dropped far from the hook vanishes.
    h.audio().clear();
    h.tapObject(fl);
    EXPECT_FALSE(h.played("sndFishing"));
    drag(h, can->x, can->y, 100, 600);
    EXPECT_EQ(h.find("worm"), nullptr);
    EXPECT_FALSE(h.played("sndCoin"));

    auto* hook = dynamic_cast<eng::Sprite*>(h.find("kruchok"));
    auto f = h.finger(1);
    f.down(can->x, can->y);
    auto* worm = h.find("worm");
    ASSERT_NE(worm, nullptr);
    EXPECT_FLOAT_EQ(worm->x, can->x) << "the worm is made under the finger";
    f.move(hook->x + 60, hook->y + 60).up();
    EXPECT_TRUE(h.played("sndCoin"));
    EXPECT_EQ(hook->sequence(), "worm");
    EXPECT_EQ(h.find("worm"), nullptr);

    h.audio().clear();
    h.tapObject(fl);
    EXPECT_TRUE(h.played("sndFishing"));
    EXPECT_EQ(fl.sequence(), "inwater");
    EXPECT_FLOAT_EQ(fl.x, restX);
    EXPECT_FLOAT_EQ(fl.y, restY);
    EXPECT_FALSE(hook->isVisible);
    EXPECT_TRUE(h.find("wolf0")->isVisible);
    EXPECT_FALSE(h.find("wolf1")->isVisible);
    EXPECT_TRUE(waitForBite(h)) << "the cast starts a new wait";
}

TEST(FishingTest, FloatBitesBehindThePanelButCannotBeTouchedUntilItCloses) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("fishing"));
    h.back();
    h.audio().clear();
    ASSERT_TRUE(waitForBite(h));
    EXPECT_TRUE(h.played("sndKlev"));
    // A corner of the float that the panel's buttons leave free.
    eng::Sprite& fl = floatOf(h);
    h.tap(fl.x - fl.width() * fl.xScale / 2 + 8, fl.y + fl.height() * fl.yScale / 2 - 4);
    ASSERT_EQ(dynamic_cast<games::GameScene*>(h.current())->pausePanelOpen, 1);
    EXPECT_EQ(fl.sequence(), "kluet");
    EXPECT_EQ(h.find("fish"), nullptr);
    auto* duck = h.find("duck");
    h.finger(1).down(duck->x, duck->y);
    EXPECT_FALSE(h.played("sndDuck"));
    EXPECT_FLOAT_EQ(duck->rotation, 0);
}

TEST(FishingTest, DuckQuacksAndTiltsWhileHeld) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("fishing"));
    auto* duck = h.find("duck");
    auto f = h.finger(1);
    f.down(duck->x, duck->y);
    EXPECT_TRUE(h.played("sndDuck"));
    EXPECT_FLOAT_EQ(duck->rotation, -8);
    f.up();
    EXPECT_FLOAT_EQ(duck->rotation, 0);
}

// The first wait is drawn after the generator is seeded from the clock, so it follows the clock and
// not whatever was drawn before the game was opened.
TEST(FishingTest, FirstBiteWaitIsDrawnFromTheClockSeededGenerator) {
    for (int second : {0, 17, 42}) {
        Harness h(app());
        h.platform().now.second = second;
        RANDOM(1000);  // a draw before the game, as the shell's screens may make
        ASSERT_TRUE(h.goTo("fishing"));
        int frames = 0;
        while (floatOf(h).sequence() != "kluet" && frames < 400) {
            h.step();
            ++frames;
        }
        shell::seedRandomFromClock();
        int wait = RANDOM(100) + 100;
        EXPECT_EQ(frames, wait) << "clock second " << second;
    }
}

// Fishing: the fish is taken by the bucket of its colour within 50 x SCALE of its centre, the worm by
// the empty hook within 100 x SCALE; after each cast the float bites 101 to 300 frames later (the
// cast's frame counted as the first), RANDOM(200) + 100.
TEST(GameNumbers, Fishing) {
    struct Drop {
        int w, h;
        bool worm;    // else the fish
        float units;  // from the target's centre, in units of SCALE
        bool taken;
    } drops[] = {
        {960, 640, false, 49.5, true},    {960, 640, false, 50.5, false},   {1920, 1080, false, 49.5, true},
        {1920, 1080, false, 50.5, false}, {960, 640, true, 99.5, true},     {960, 640, true, 100.5, false},
        {1920, 1080, true, 99.5, true},   {1920, 1080, true, 100.5, false},
    };
    onEachScreen("fishing", drops, [](Harness& h, const Drop& c) {
        ASSERT_TRUE(pullOutAFish(h));
        eng::DisplayObject* bucket = bucketOfTheFish(h);
        ASSERT_NE(bucket, nullptr);
        eng::Ref<eng::DisplayObject> fish(h.find("fish"));
        auto& hook = *dynamic_cast<eng::Sprite*>(h.find("kruchok"));
        h.audio().clear();
        if (!c.worm) {
            h.finger(1).down(fish->x, fish->y).move(bucket->x + c.units * SCALE, bucket->y).up();
            h.step();  // the sweep
            EXPECT_EQ(h.played("sndCoin"), c.taken);
            EXPECT_EQ(!fish, c.taken);
            return;
        }
        h.finger(1).down(fish->x, fish->y).move(bucket->x, bucket->y).up();
        ASSERT_TRUE(h.played("sndCoin"));
        h.audio().clear();
        dropAWorm(h, hook.x, hook.y + c.units * SCALE);
        EXPECT_EQ(h.played("sndCoin"), c.taken);
        EXPECT_EQ(hook.sequence(), c.taken ? "worm" : "pusto");
    });

    struct Cast {
        int draw;    // RANDOM(200) at the cast
        int frames;  // the frame of the bite
    } casts[] = {{1, 101}, {200, 300}};
    for (const auto& c : casts) {
        SCOPED_TRACE(c.draw);
        Harness h(Harness::withLanguage());
        ASSERT_TRUE(h.goTo("fishing"));
        ASSERT_TRUE(pullOutAFish(h));
        eng::DisplayObject* bucket = bucketOfTheFish(h);
        ASSERT_NE(bucket, nullptr);
        eng::DisplayObject* fish = h.find("fish");
        h.finger(1).down(fish->x, fish->y).move(bucket->x, bucket->y).up();
        auto& hook = *dynamic_cast<eng::Sprite*>(h.find("kruchok"));
        dropAWorm(h, hook.x, hook.y);
        ASSERT_EQ(hook.sequence(), "worm");

        eng::Sprite& fl = floatOf(h);
        auto finger = h.finger(1);
        finger.down(fl.x, fl.y);
        const uint32_t seed = seedDrawing(200, c.draw);
        ASSERT_NE(seed, 0u);
        eng::rng().seed(seed);  // the cast's draw is the first of its frame
        finger.up();
        ASSERT_EQ(fl.sequence(), "inwater");
        h.audio().clear();
        h.step(c.frames - 2);
        EXPECT_NE(fl.sequence(), "kluet") << "frame " << c.frames - 1;
        EXPECT_FALSE(h.played("sndKlev"));
        h.step();
        EXPECT_EQ(fl.sequence(), "kluet") << "frame " << c.frames;
        EXPECT_TRUE(h.played("sndKlev"));
    }
}
