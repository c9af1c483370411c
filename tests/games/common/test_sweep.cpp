// The removal sweeps, the tint picker and the radial burst.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "games/common/sweep.h"
#include "shell/globals.h"
#include "tests/support/harness.h"

namespace {

// A plain scene with one group for the test to fill, and a per-frame hook.
struct SweepProbe : eng::Scene {
    // The hook is static, so a test can set it without holding a scene. It is looked up afresh on
    // each frame and an empty one is passed over, so it may be set before or after the scene
    // opens.
    static inline std::function<void(SweepProbe&)> perFrame;
    eng::Group* group = nullptr;
    void create() override { group = &view().add<eng::Group>(); }
    void didShow() override {
        eng::stage().removeScene(eng::stage().previousName());
        setEnterFrame([this] {
            if (perFrame) perFrame(*this);
        });
    }
};

// The value itself matters little: initialising it registers the factory before the tests run. The
// name must stay the same as the one open() goes to.
const bool registered = eng::SceneRegistry::add("t_sweep", [] { return std::make_unique<SweepProbe>(); });

struct SweepTest : ::testing::Test {
    // A static hook outlives the harness and the scene of its test. Left set, it would run on the
    // group of the next test and could sweep away children that test counts on.
    void TearDown() override { SweepProbe::perFrame = nullptr; }
    SweepProbe& open(Harness& h) {
        EXPECT_TRUE(h.goTo("t_sweep"));
        return *dynamic_cast<SweepProbe*>(h.current());
    }
};

Harness::Options app(int w = 960, int h = 640, uint32_t seed = 1) {
    return Harness::withLanguage(seed, w, h);
}

// The names come in child order, bottom first, so comparing them checks the stacking of the
// survivors as well as who survived.
std::vector<std::string> names(eng::Group& g) {
    std::vector<std::string> out;
    for (auto* c : g.childList()) out.push_back(c->name);
    return out;
}

struct BurstUser {
    const char* name;
    games::BurstSpec burst;
};

// The order matters to the callers: index 1 is the splat, and even and odd indexes alternate the
// two. Scales differ widely between them: before SCALE, sparks end at 0.3 + 7 / 100 = 0.37 and
// splats at 0.02 + 40 / 100 = 0.42.
std::vector<BurstUser> burstUsers(eng::Group* g) {
    return {
        {"sparks",
         {.x = 400,
          .y = 300,
          .group = g,
          .sheet = games::burstSheet("lightSalut_strip7.png"),
          .nLow = 20,
          .nHigh = 30,
          .scaleBase = 0.3f,
          .scaleSpread = 7,
          .distanceBase = 80,
          .distanceSpread = 150,
          .timeBase = 800,
          .timeSpread = 300}},
        {"splat",
         {.x = 400,
          .y = 300,
          .group = g,
          .sheet = games::burstSheet("bugKill_strip7.png"),
          .nLow = 10,
          .nHigh = 20,
          .scaleBase = 0.02f,
          .scaleSpread = 40,
          .distanceBase = 30,
          .distanceSpread = 120,
          .timeBase = 300,
          .timeSpread = 300}},
    };
}

}  // namespace

TEST_F(SweepTest, SweepKilledTakesEveryMarkedChildInOneWalk) {
    struct Case {
        const char* what;
        // An empty optional is a child whose KILL was never set. Only exactly 1 counts as marked,
        // so 0, 0.5 and 2 stay too. In the mixed case c1, c2, c4 and c8 go. Marked neighbours
        // catch a walk that skips the child sliding into a freed place.
        std::vector<std::optional<double>> kills;  // one child each, bottom first
    } cases[] = {
        {"no children", {}},
        {"none marked", {0, std::nullopt, 0.5, 2}},
        {"neighbours marked", {1, 1, 1}},
        {"mixed", {0, 1, 1, std::nullopt, 1, 0.5, 2, 0, 1}},
    };
    Harness h(app());
    SweepProbe& s = open(h);
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Group& g = *s.group;
        // All the cases share one scene, so the survivors of the case before have to go first.
        g.removeAll();
        std::vector<std::string> kept, gone;
        for (size_t i = 0; i < c.kills.size(); ++i) {
            auto& r = g.add<eng::Rect>(10, 10);
            r.name = "c" + std::to_string(i);
            r.KILL = c.kills[i];
            // The listener is there only so that the callback below can see that removal took it
            // away.
            r.onTouch([](const eng::Touch&) { return true; });
            (c.kills[i] == 1.0 ? gone : kept).push_back(r.name);
        }
        std::vector<std::string> followed;
        games::sweepKilled(g, [&](eng::DisplayObject& o) {
            // Run right after the removal, once for each object.
            EXPECT_TRUE(o.removed());
            EXPECT_EQ(g.indexOf(o), -1);
            EXPECT_FALSE(o.hasTouchListener());
            followed.push_back(o.name);
        });
        EXPECT_EQ(names(g), kept);
        // The order in which the sweep removes children is left open, hence the unordered
        // comparison. A multiset still fails if one object is handed over twice.
        std::multiset<std::string> f(followed.begin(), followed.end()), want(gone.begin(), gone.end());
        EXPECT_EQ(f, want);
    }
}

TEST_F(SweepTest, SweepFadedTakesWhatIsBelowATenth) {
    Harness h(app());
    SweepProbe& s = open(h);
    eng::Group& g = *s.group;
    // The limit is exclusive: 0.1 itself stays while 0.0999 goes.
    const float alphas[] = {0.05f, 0.1f, 0.0999f, 1, 0, 0.5f};
    for (float a : alphas) {
        auto& r = g.add<eng::Rect>(10, 10);
        r.alpha = a;
        // std::to_string writes six decimals, so 0.1 becomes "0.100000" and is cut to "0.1000",
        // the form expected below.
        r.name = std::to_string(a).substr(0, 6);
    }
    games::sweepFaded(g);
    EXPECT_EQ(names(g), (std::vector<std::string>{"0.1000", "1.0000", "0.5000"}));
    // A second sweep finds nothing more to take, so the survivors do not depend on how often it
    // runs.
    games::sweepFaded(g);
    EXPECT_EQ(g.numChildren(), 3);
}

TEST_F(SweepTest, RandomColorNeverGivesWhiteAndItsRedIsOrangeTinged) {
    Harness h(app());
    SweepProbe& s = open(h);
    auto& r = s.group->add<eng::Rect>(10, 10);
    std::set<std::vector<float>> seen;
    for (int i = 0; i < 2000; ++i) {
        // The tint is reset to half-transparent grey so that the colour of the draw before cannot
        // pass for a new one, and so that alpha has to be written as well.
        r.tint = {0.5f, 0.5f, 0.5f, 0.5f};
        games::randomColor(&r);
        EXPECT_FALSE(r.tint.r == 1 && r.tint.g == 1 && r.tint.b == 1);
        EXPECT_FLOAT_EQ(r.tint.a, 1);
        seen.insert({r.tint.r, r.tint.g, r.tint.b});
    }
    std::set<std::vector<float>> ladder;
    // Palette entries 2 to 8 are expected, with entry 2 swapped for the orange-tinged red. The
    // sets must be equal, so each of these has to turn up within the 2000 draws and nothing else
    // may.
    for (int i = 2; i <= 8; ++i) {
        eng::Color c = i == 2 ? eng::Color{1, 0.2f, 0, 1} : games::tintPalette(i);
        ladder.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(seen, ladder);
    EXPECT_FALSE(seen.count({1, 0, 0}));
    games::randomColor(nullptr);  // nothing to tint: nothing happens
}

TEST_F(SweepTest, BurstSpreadsEvenlyOverTheCircleAndFliesOut) {
    Harness h(app(1920, 1080));
    // With a SCALE of 1 a forgotten factor would go unnoticed; 2 makes it show in sizes and
    // distances.
    ASSERT_FLOAT_EQ(SCALE, 2);
    SweepProbe& s = open(h);
    for (auto& u : burstUsers(s.group)) {
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(std::string(u.name) + " round " + std::to_string(round));
            const games::BurstSpec& b = u.burst;
            s.group->removeAll();
            eng::Sprite* last = games::burstAt(b);
            const int n = s.group->numChildren();
            ASSERT_GE(n, b.nLow);
            ASSERT_LE(n, b.nHigh);
            EXPECT_EQ(last, &s.group->child(n - 1));
            for (int i = 1; i <= n; ++i) {
                auto& p = dynamic_cast<eng::Sprite&>(s.group->child(i - 1));
                EXPECT_EQ(p.name, "Boom");
                EXPECT_FALSE(p.KILL.has_value());
                // Pieces count from 1, so with n = 20 the first is turned by 18 degrees and the
                // last by a full 360.
                EXPECT_NEAR(p.rotation, 360.0 * i / n, 1e-3);
                EXPECT_EQ(p.xScale, p.yScale);
                // The bound lies just above the bare base, so a piece that got no random share
                // fails. For sparks the range here is 0.61 to 0.74.
                EXPECT_GT(p.xScale, (b.scaleBase + 0.005f) * SCALE);
                EXPECT_LE(p.xScale, (b.scaleBase + b.scaleSpread / 100) * SCALE + 1e-5f);
            }
            // This waits out the longest possible flight, 1100 ms for sparks, plus a margin. No
            // hook is set in this test, so the faded pieces stay in the group to be measured.
            h.runFor(b.timeBase + b.timeSpread + 50);
            ASSERT_EQ(s.group->numChildren(), n);
            for (int i = 1; i <= n; ++i) {
                auto& p = s.group->child(i - 1);
                EXPECT_EQ(p.alpha, 0);
                double dx = p.x - b.x, dy = p.y - b.y;  // y grows downwards
                double d = std::hypot(dx, dy);
                EXPECT_GE(d, (b.distanceBase + 1) * SCALE - 1e-3);
                EXPECT_LE(d, (b.distanceBase + b.distanceSpread) * SCALE + 1e-3);
                double heading = std::fmod(std::atan2(dy, dx) * 180 / PI + 360, 360);
                // A piece flies a quarter turn on from its rotation. With n = 20, piece 5 is
                // turned by 90 and heads for 180, straight left; piece 20 heads for 90, which is
                // down.
                double want = std::fmod(360.0 * i / n + 90, 360);
                // The remainder folds the difference around zero, so 359.999 and 0 count as
                // neighbours.
                EXPECT_NEAR(std::remainder(heading - want, 360), 0, 1e-2) << "piece " << i;
            }
        }
    }
}

TEST_F(SweepTest, BurstShowsOneLookSevenTimesInTenElseEachPieceItsOwn) {
    Harness h(app());
    SweepProbe& s = open(h);
    int oneLook = 0, mixed = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const games::BurstSpec b = burstUsers(s.group)[1].burst;
        // The number of pieces is drawn first, then the look.
        eng::rng().seed(seed);
        // The result is thrown away: the call only moves the generator past the draw for the
        // number of pieces, so that the next one is the look. Another draw placed before the look
        // in burstAt would break this replay.
        RANDOM(b.nLow, b.nHigh);
        const int k = RANDOM(10);
        eng::rng().seed(seed);
        s.group->removeAll();
        games::burstAt(b);
        std::set<std::string> looks;
        for (auto* c : s.group->childList()) looks.insert(dynamic_cast<eng::Sprite*>(c)->sequence());
        if (k < 8) {
            EXPECT_EQ(looks, std::set<std::string>{std::to_string(k)}) << "seed " << seed;
            ++oneLook;
        } else {
            EXPECT_GT(looks.size(), 1u) << "seed " << seed;
            for (auto& l : looks) EXPECT_TRUE(l >= "1" && l <= "7") << l;
            ++mixed;
        }
    }
    // Both branches must have run, or the checks inside one of them would have proved nothing.
    EXPECT_GT(oneLook, 0);
    EXPECT_GT(mixed, 0);
}

// Pieces are taken by the sweep while their transitions still run; nothing of the burst stays.
TEST_F(SweepTest, BurstSweptWhileFlyingLeavesNothing) {
    Harness h(app());
    SweepProbe& s = open(h);
    SweepProbe::perFrame = [](SweepProbe& p) { games::sweepFaded(*p.group); };
    auto users = burstUsers(s.group);
    for (int i = 0; i < 6; ++i) {
        games::burstAt(users[i % 2].burst);
        // The bursts start seven frames apart, so pieces at different stages of their flight share
        // the group.
        h.step(7);
    }
    std::vector<std::pair<eng::Ref<eng::DisplayObject>, float>> pieces;
    for (auto* c : s.group->childList()) pieces.push_back({eng::Ref<eng::DisplayObject>(c), c->alpha});
    bool sweptMidFlight = false;
    for (int f = 0; f < 60 && s.group->numChildren() > 0; ++f) {
        h.step();
        // The binding is a reference, so each frame stores the last alpha seen. Once the Ref is
        // empty, that stored value tells whether the piece went while still partly visible.
        for (auto& [ref, alpha] : pieces) {
            if (ref)
                alpha = ref->alpha;
            else if (alpha > 0)
                sweptMidFlight = true;  // gone before its fade had ended
        }
    }
    EXPECT_TRUE(sweptMidFlight);
    EXPECT_EQ(s.group->numChildren(), 0);
    h.step();
    EXPECT_EQ(s.transitions().count(), 0);
}
