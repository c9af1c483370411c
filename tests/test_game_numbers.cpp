// The numbers each game's feel rests on, one table per game, each checked just either side of its
// limit, so that a nudged constant shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "games/common/pull_apart.h"
#include "shell/globals.h"
#include "tests/support/harness.h"

namespace {

eng::Group& group(Harness& h, const char* name) { return dynamic_cast<eng::Group&>(*h.find(name)); }

// Runs `check` once per case on a fresh app showing `scene` at the case's screen size (fields w, h);
// a failure names the size and the case's distance (field `units`).
template <class Case, size_t N, class Check>
void onEachScreen(const char* scene, const Case (&cases)[N], Check check) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.units));
        Harness h(Harness::withLanguage(1, c.w, c.h));
        ASSERT_TRUE(h.goTo(scene));
        check(h, c);
    }
}

// A seed after which the shared generator's next draw from 1..n is `want` (0 when none is found).
uint32_t seedDrawing(int n, int want) {
    eng::Random r;
    for (uint32_t seed = 1; seed < 1000000; ++seed) {
        r.seed(seed);
        if (r(n) == want) return seed;
    }
    return 0;
}

}  // namespace

// A rocket flies for 1500 ms (45 frames): still up two frames before, burst two frames after.
TEST(GameNumbers, Fireworks) {
    struct Case {
        int frames;  // after the touch's own frame
        bool burst;
    } cases[] = {{43, false}, {47, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        Harness h(Harness::withLanguage());
        ASSERT_TRUE(h.goTo("fireworks"));
        h.finger(1).down(480, 200).up();
        h.step(c.frames - 1);
        EXPECT_EQ(group(h, "rocketGroup").numChildren() == 0, c.burst);
        EXPECT_EQ(h.played("sndSalutBoom"), c.burst);
    }
}

// A let-go bubble rises at 1.5 m/s² (gravity 5 times -0.3); a pump's bubble gets a push of
// (10 + 1..5) x s sideways and (1..3) + 5 x s upwards, s its size factor.
TEST(GameNumbers, Bubbles) {
    constexpr float dt = 1.0f / 30, pxPerMetre = 30;
    {
        Harness h(Harness::withLanguage());
        ASSERT_TRUE(h.goTo("bubbles"));
        h.finger(1).down(480, 400).up();
        auto* b = group(h, "bubbleGroup").childList().back();
        h.step(30);
        eng::Body* body = eng::bodyOf(*b);
        ASSERT_NE(body, nullptr);
        float rise = -body->linearVelocity().y / pxPerMetre;  // m/s after about a second
        EXPECT_NEAR(rise, 1.5f * 31 * dt, 0.02f) << "31 steps since it was let go";
    }
    struct Case {
        const char* pump;
        float side;  // +1 pushed right, -1 left
    } cases[] = {{"PumpLeft", 1}, {"PumpRight", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pump);
        float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            // One bubble a run, so that none has bumped into another yet.
            Harness h(Harness::withLanguage(seed));
            ASSERT_TRUE(h.goTo("bubbles"));
            auto* pump = h.find(c.pump);
            h.finger(1).down(pump->x, pump->y);
            ASSERT_EQ(group(h, "bubbleGroup").numChildren(), 1);
            auto* b = group(h, "bubbleGroup").childList().back();
            eng::Body* body = eng::bodyOf(*b);
            ASSERT_NE(body, nullptr);
            float s = b->startScale;
            // One step of the push (F / m x dt) on top of the rise.
            eng::Point v = body->linearVelocity();
            float fx = c.side * v.x / pxPerMetre * body->mass() / dt;
            float fy = -(v.y / pxPerMetre + 1.5f * dt) * body->mass() / dt;
            float kx = fx / s, ky = fy - 5 * s;
            minX = std::min(minX, kx), maxX = std::max(maxX, kx);
            minY = std::min(minY, ky), maxY = std::max(maxY, ky);
        }
        EXPECT_NEAR(minX, 11, 0.01f);
        EXPECT_NEAR(maxX, 15, 0.01f);
        EXPECT_NEAR(minY, 1, 0.01f);
        EXPECT_NEAR(maxY, 3, 0.01f);
    }
}

// A piece held over its own shadow is placed when its centre is less than 60 x SCALE away.
TEST(GameNumbers, IceCream) {
    struct Case {
        int w, h;
        float units;  // from the shadow, in units of SCALE
        bool placed;
    } cases[] = {{960, 640, 59, true}, {960, 640, 61, false}, {1920, 1080, 59, true}, {1920, 1080, 61, false}};
    onEachScreen("icecream", cases, [](Harness& h, const Case& c) {
        h.step(11);
        h.runFor(1100);  // everything has flown in
        eng::DisplayObject *piece = nullptr, *slot = nullptr;
        for (auto* p : group(h, "pieces").childList())
            if (p->name == "3") piece = p;
        for (auto* s : group(h, "slots").childList())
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

// A pig squeals on release unless the finger slid 70 units (at any SCALE) or more from its centre.
TEST(GameNumbers, Pig) {
    struct Case {
        int w, h;
        float units;  // the slide, not scaled
        bool squeals;
    } cases[] = {{960, 640, 69, true}, {960, 640, 71, false}, {1920, 1080, 69, true}, {1920, 1080, 71, false}};
    onEachScreen("pig", cases, [](Harness& h, const Case& c) {
        auto* pig = dynamic_cast<eng::Sprite*>(group(h, "pigs").childList().front());
        ASSERT_NE(pig, nullptr);
        h.audio().clear();
        h.finger(1).down(pig->x, pig->y).move(pig->x + c.units, pig->y).up();
        EXPECT_EQ(h.played("sndPig"), c.squeals);
        EXPECT_EQ(pig->sequence() == "press", c.squeals);
    });
}

// The pull-apart toy of "flowers" and "sheep": a held piece's pivot tears once its finger is more
// than 100 x SCALE from the piece's centre, and the finger lets it go past 250 x SCALE. One move past
// both does both with one tear sound, and a torn piece is not torn again.
TEST(GameNumbers, PullApart) {
    struct Case {
        int w, h;
        float before;  // an earlier move's distance from the piece's centre (0: none), in units of SCALE
        float units;   // the last move's
        bool torn, held;
    } cases[] = {
        {960, 640, 0, 99.5, false, true},   {960, 640, 0, 100.5, true, true},   {960, 640, 0, 249.5, true, true},
        {960, 640, 0, 250.5, true, false},  {960, 640, 101, 250.5, true, false}, {1920, 1080, 0, 99.5, false, true},
        {1920, 1080, 0, 100.5, true, true}, {1920, 1080, 0, 249.5, true, true}, {1920, 1080, 0, 250.5, true, false},
        {1920, 1080, 101, 250.5, true, false},
    };
    onEachScreen("flowers", cases, [](Harness& h, const Case& c) {
        auto petals = h.findAll("LEPESTOK");
        ASSERT_FALSE(petals.empty());
        auto* leftmost = *std::min_element(petals.begin(), petals.end(),
                                           [](auto* a, auto* b) { return a->x < b->x; });
        eng::Point at = leftmost->contentPosition();
        h.finger(1).down(at.x, at.y);
        games::PieceFields* held = nullptr;  // the petal on top there
        eng::DisplayObject* petal = nullptr;
        for (auto* p : h.findAll("LEPESTOK"))
            if (auto& f = dynamic_cast<games::PieceFields&>(*p); f.tempJoint) held = &f, petal = p;
        ASSERT_NE(held, nullptr);
        auto& world = dynamic_cast<eng::PhysicsWorld&>(*h.current()->system);
        const int joints = world.jointCount();
        for (float units : {c.before, c.units}) {
            if (units == 0) continue;
            // Measured from where the piece stands when the move arrives.
            eng::Point from = petal->contentPosition();
            h.touchOnly(eng::Phase::Moved, 1, from.x - units * SCALE, from.y);
            h.step();
        }
        EXPECT_EQ(h.timesPlayed("sndOtriv1") + h.timesPlayed("sndOtriv2"), c.torn ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(held->tempJoint), c.held);
        EXPECT_EQ(world.jointCount(), joints - (c.torn ? 1 : 0) - (c.held ? 0 : 1)) << "the pivot and the finger's joint";
    });
}

namespace {

eng::Sprite& fishingFloat(Harness& h) { return *dynamic_cast<eng::Sprite*>(h.find("paplavok")); }

// Fishing, from the start: waits for the bite and pulls the fish out; true once it hangs on the hook.
bool pullOutAFish(Harness& h) {
    for (int i = 0; i < 210 && fishingFloat(h).sequence() != "kluet"; ++i) h.step();
    h.tapObject(fishingFloat(h));
    return h.find("fish") != nullptr;
}

// The bucket of the hanging fish's colour.
eng::DisplayObject* bucketOfTheFish(Harness& h) {
    const eng::Color fish = h.find("fish")->tint;
    for (auto* b : group(h, "buckets").childList())
        if (b->tint.r == fish.r && b->tint.g == fish.g && b->tint.b == fish.b) return b;
    return nullptr;
}

// Drags a fresh worm from the can to (x, y) and lets go.
void dropAWorm(Harness& h, float x, float y) {
    auto* can = h.find("worms");
    h.finger(1).down(can->x, can->y).move(x, y).up();
}

}  // namespace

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
        {960, 640, false, 49.5, true},    {960, 640, false, 50.5, false},    {1920, 1080, false, 49.5, true},
        {1920, 1080, false, 50.5, false}, {960, 640, true, 99.5, true},      {960, 640, true, 100.5, false},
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

        eng::Sprite& fl = fishingFloat(h);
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
