// The numbers each game's feel rests on, one table per game, each checked just either side of its
// limit, so that a nudged constant shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "games/common/game_scene.h"
#include "games/common/pull_apart.h"
#include "shell/globals.h"
#include "tests/support/harness.h"

namespace {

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
        EXPECT_EQ(h.group("rocketGroup").numChildren() == 0, c.burst);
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
        auto* b = h.group("bubbleGroup").childList().back();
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
            ASSERT_EQ(h.group("bubbleGroup").numChildren(), 1);
            auto* b = h.group("bubbleGroup").childList().back();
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

// A pig squeals on release unless the finger slid 70 units (at any SCALE) or more from its centre.
TEST(GameNumbers, Pig) {
    struct Case {
        int w, h;
        float units;  // the slide, not scaled
        bool squeals;
    } cases[] = {{960, 640, 69, true}, {960, 640, 71, false}, {1920, 1080, 69, true}, {1920, 1080, 71, false}};
    onEachScreen("pig", cases, [](Harness& h, const Case& c) {
        auto* pig = dynamic_cast<eng::Sprite*>(h.group("pigs").childList().front());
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

// Bugs: the first bug comes within a frame of the scene's appearing (a wait of 20 ms). Each later wait
// is drawn from 1 ms to the whole part of spawnBound, which starts at 4000 ms and falls by 1.7 a frame
// while it is above 500, so it is 501.4 when the 2059th frame draws and 499.7 from the next on. A walk
// lasts 6001 to 7000 ms at an even pace.
TEST(GameNumbers, Bugs) {
    {
        Harness h(Harness::withLanguage());
        ASSERT_TRUE(h.goTo("bugs"));
        EXPECT_EQ(h.group("bugGroup").numChildren(), 0);
        h.step();
        EXPECT_EQ(h.group("bugGroup").numChildren(), 1);
    }

    // A seed whose first draw from any bound the waits pass through is at most one frame's time, so
    // that the spawn timer comes round again in the next frame.
    uint32_t quick = 0;
    eng::Random r;
    for (uint32_t seed = 1; quick == 0 && seed < 1000000; ++seed) {
        bool within = true;
        for (int n = 499; n <= 4000 && within; ++n) {
            r.seed(seed);
            within = r(n) <= 33;
        }
        if (within) quick = seed;
    }
    ASSERT_NE(quick, 0u);
    struct Case {
        int frame;  // of the draw, counted from the scene's appearing
        int wait;   // the longest it may draw, in ms
    } cases[] = {{1, 4000}, {2059, 501}, {2060, 499}, {3000, 499}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        Harness h(Harness::withLanguage());
        ASSERT_TRUE(h.goTo("bugs"));
        // With the panel open no bug comes, so the wait is the only draw of the spawn timer; it is
        // made to come round every frame, and to draw the longest wait in the frame of the case.
        const uint32_t longest = seedDrawing(c.wait, c.wait);
        ASSERT_NE(longest, 0u);
        h.key("back", eng::KeyEvent::Phase::Down);
        for (int f = 1; f <= c.frame; ++f) {
            eng::rng().seed(f == c.frame ? longest : quick);
            h.step();
            if (f == 1) h.key("back", eng::KeyEvent::Phase::Up);
        }
        ASSERT_EQ(dynamic_cast<games::GameScene&>(*h.current()).pausePanelOpen, 1);
        ASSERT_EQ(h.group("bugGroup").numChildren(), 0);
        h.tapObject(*h.find("btnResume"));
        int frames = 2;
        while (h.group("bugGroup").numChildren() == 0 && frames < 200) {
            h.step();
            ++frames;
        }
        // A timer comes round on the first frame at or after its time.
        EXPECT_EQ(frames, static_cast<int>(std::ceil(c.wait / eng::kFrameMs - 1e-6)));
    }

    // Each walk's length in time, told from how far the bug had come one frame before it ended. Five
    // minutes' play with each of two seeds (seed 4 draws 6001 ms, seed 1 7000 ms).
    double shortest = 1e9, longest = 0;
    for (uint32_t seed : {1u, 4u}) {
        Harness h(Harness::withLanguage(seed));
        ASSERT_TRUE(h.goTo("bugs"));
        struct Walk {
            eng::Point from, last;
            int frames = 0;
            bool ended = false;
        };
        std::map<uint64_t, Walk> walks;
        int ended = 0;
        for (int f = 0; f < 300 * 30; ++f) {
            h.step();
            for (auto* b : h.group("bugGroup").childList()) {
                auto [it, fresh] = walks.try_emplace(b->serial(), Walk{{b->x, b->y}, {b->x, b->y}});
                Walk& w = it->second;
                if (fresh || w.ended) continue;
                if (b->KILL != 1) {
                    w.last = {b->x, b->y};
                    ++w.frames;
                    continue;
                }
                w.ended = true;
                ++ended;
                double whole = std::hypot(b->x - w.from.x, b->y - w.from.y);
                double part = std::hypot(w.last.x - w.from.x, w.last.y - w.from.y);
                double ms = w.frames * eng::kFrameMs * whole / part;
                shortest = std::min(shortest, ms), longest = std::max(longest, ms);
            }
        }
        EXPECT_GT(ended, 500);
    }
    EXPECT_GT(shortest, 6000.5);
    EXPECT_LT(longest, 7000.5);
    EXPECT_LT(shortest, 6030) << "the draws spread over the whole range";
    EXPECT_GT(longest, 6970);
}

// Flowers: "Mix" clears the flower and grows a mixed one, its centre drawn from the 11 kinds and each
// petal from all 22 looks, without changing the kind the other buttons step from; a tap on the centre
// regrows the ring (3 to 20 petals, 75 x SCALE around a point 9 x SCALE below the centre) keeping the
// centre's look, the petals drawn as the last button says. Each case taps `first` in order, then
// `then` `times` times, and looks at what those taps showed.
TEST(GameNumbers, Flowers) {
    constexpr int asBefore = 0;  // the centre looks as it did before `then`
    struct Range {
        int low, high;
    };
    struct Case {
        std::vector<std::string> first;  // "centre" is the flower's centre
        const char* then;
        int times;
        Range centres, petals;  // the looks shown: after many taps every one of the range, else within it
        bool regrows;
        int w = 960, h = 640;
    } cases[] = {
        {{}, "Mix", 150, {1, 11}, {1, 22}, true},
        {{"centre"}, "Mix", 150, {1, 11}, {1, 22}, true},
        {{"Centr"}, "centre", 150, {2, 2}, {1, 2}, true},
        {{"Centr"}, "centre", 150, {2, 2}, {1, 2}, true, 1920, 1080},
        {{"Mix"}, "centre", 150, {asBefore, asBefore}, {1, 22}, true},
        {{"Mix"}, "Centr", 1, {2, 2}, {1, 22}, false},
        {{"Mix"}, "Flower", 1, {2, 2}, {3, 4}, false},
        {{"Mix"}, "Lepestki", 1, {asBefore, asBefore}, {3, 4}, false},
        {{"Mix", "Flower"}, "centre", 150, {2, 2}, {3, 4}, true},
        {{"Mix", "Lepestki"}, "centre", 150, {asBefore, asBefore}, {3, 4}, true},
    };
    for (const auto& c : cases) {
        std::string name;
        for (auto& f : c.first) name += f + " ";
        SCOPED_TRACE(name + "then " + c.then + " at " + std::to_string(c.w));
        Harness h(Harness::withLanguage(1, c.w, c.h));
        ASSERT_TRUE(h.goTo("flowers"));
        auto* centre = dynamic_cast<eng::Sprite*>(h.find("centre"));
        ASSERT_NE(centre, nullptr);
        auto tap = [&](const std::string& what) { h.tapObject(what == "centre" ? *centre : *h.find(what)); };
        for (auto& f : c.first) {
            tap(f);
            // A mixed centre other than the kind's, so that keeping it shows.
            for (int i = 0; f == "Mix" && centre->sequence() == "1" && i < 50; ++i) tap(f);
        }
        const std::string before = centre->sequence();
        std::set<int> centres, petals, counts;
        float offRing = 0;  // the farthest a new petal lies off its ring, in units of SCALE
        bool kept = true, oldGone = true, oldStay = true;
        for (int i = 0; i < c.times; ++i) {
            std::vector<eng::Ref<eng::DisplayObject>> old;
            for (auto* p : h.findAll("LEPESTOK")) old.emplace_back(p);
            tap(c.then);
            for (auto& p : old) oldGone = oldGone && !p, oldStay = oldStay && p;
            auto now = h.findAll("LEPESTOK");
            counts.insert(static_cast<int>(now.size()));
            for (auto* p : now) {
                petals.insert(std::stoi(dynamic_cast<eng::Sprite*>(p)->sequence()));
                float r = std::hypot(p->x - centre->x, p->y - centre->y - 9 * SCALE) / SCALE;
                offRing = std::max(offRing, std::abs(r - 75));
            }
            kept = kept && centre->sequence() == before;
            centres.insert(std::stoi(centre->sequence()));
        }
        EXPECT_TRUE(c.regrows ? oldGone : oldStay);
        if (c.regrows) {
            EXPECT_LT(offRing, 0.25f) << "after one physics step";
        }
        auto within = [](const std::set<int>& seen, Range r) { return *seen.begin() >= r.low && *seen.rbegin() <= r.high; };
        auto every = [](const std::set<int>& seen, Range r) { return static_cast<int>(seen.size()) == r.high - r.low + 1; };
        EXPECT_TRUE(within(petals, c.petals));
        if (c.centres.low == asBefore) EXPECT_TRUE(kept);
        else EXPECT_TRUE(within(centres, c.centres));
        if (c.times > 1) {
            EXPECT_TRUE(every(petals, c.petals));
            if (c.centres.low != asBefore) {
                EXPECT_TRUE(every(centres, c.centres));
            }
            EXPECT_EQ(*counts.begin(), 3);
            EXPECT_EQ(*counts.rbegin(), 20);
        }
    }
}
