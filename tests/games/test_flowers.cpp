// The flower game and the pull-apart toy under it: growth, tearing and letting go by distance, fallen
// petals removed by the strip, several fingers, clearing while held, the buttons and the pause panel.
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/physics.h"
#include "games/common/game_scene.h"
#include "games/common/pull_apart.h"
#include "shell/globals.h"
#include "tests/support/cases.h"
#include "tests/support/harness.h"

namespace {

using eng::DisplayObject;

Harness::Options app(uint32_t seed = 1) { return Harness::withLanguage(seed); }

std::vector<DisplayObject*> petals(Harness& h) { return h.findAll("LEPESTOK"); }

games::PieceFields& fields(DisplayObject& p) { return dynamic_cast<games::PieceFields&>(p); }

eng::PhysicsWorld& world(Harness& h) { return dynamic_cast<eng::PhysicsWorld&>(*h.current()->system); }

int tears(Harness& h) { return h.timesPlayed("sndOtriv1") + h.timesPlayed("sndOtriv2"); }

// Puts a finger on a petal's centre and returns the petal that it took (the topmost there).
eng::Ref<DisplayObject> grab(Harness& h, int finger, DisplayObject& petal) {
    eng::Point at = petal.contentPosition();
    h.finger(finger).down(at.x, at.y);
    for (auto* p : petals(h))
        if (fields(*p).tempJoint && fields(*p).tempTouchId == finger) return eng::Ref<DisplayObject>(p);
    return {};
}

DisplayObject* leftmost(Harness& h) {
    DisplayObject* best = nullptr;
    for (auto* p : petals(h))
        if (!best || p->x < best->x) best = p;
    return best;
}

DisplayObject* rightmost(Harness& h) {
    DisplayObject* best = nullptr;
    for (auto* p : petals(h))
        if (!best || p->x > best->x) best = p;
    return best;
}

// Moves a finger straight out sideways from where it went down, by `distance`, in one event.
void pullOut(Harness& h, int finger, DisplayObject& from, float startX, float startY, float distance) {
    float dir = from.x < 480 ? -1.0f : 1.0f;
    h.touchOnly(eng::Phase::Moved, finger, startX + dir * distance, startY);
    h.step();
}

}  // namespace

TEST(FlowersTest, GrowthHangsThreeToTwentyPetalsEachOnItsOwnPivot) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Harness h(app(seed));
        ASSERT_TRUE(h.goTo("flowers"));
        auto ps = petals(h);
        ASSERT_GE(ps.size(), 3u);
        ASSERT_LE(ps.size(), 20u);
        std::set<int> slots;
        for (auto* p : ps) {
            slots.insert(fields(*p).myIndex);
            auto* s = dynamic_cast<eng::Sprite*>(p);
            EXPECT_TRUE(s->sequence() == "1" || s->sequence() == "2") << s->sequence();
        }
        EXPECT_EQ(*slots.begin(), 1);
        EXPECT_EQ(*slots.rbegin(), static_cast<int>(ps.size()));
        EXPECT_EQ(slots.size(), ps.size());
        EXPECT_EQ(world(h).jointCount(), static_cast<int>(ps.size()) + 2);  // and the stem's two
    }
}

TEST(FlowersTest, PetalTearsPastTearDistanceGoesPastReleaseDistanceAndFallsOntoTheStrip) {
    struct Case {
        float distance;
        bool tears, heldAfterMove;
    } cases[] = {{60, false, true}, {160, true, true}, {300, true, false}};
    for (const auto& c : cases) {
        Harness h(app());
        ASSERT_TRUE(h.goTo("flowers"));
        const int n = static_cast<int>(petals(h).size());
        auto p = grab(h, 1, *leftmost(h));
        ASSERT_TRUE(p) << c.distance;
        eng::Point start = p->contentPosition();
        pullOut(h, 1, *p, start.x, start.y, c.distance);
        EXPECT_EQ(tears(h), c.tears ? 1 : 0) << c.distance;
        EXPECT_EQ(static_cast<bool>(fields(*p).tempJoint), c.heldAfterMove) << c.distance;
        h.finger(1).up();
        EXPECT_FALSE(fields(*p).tempJoint);
        EXPECT_EQ(world(h).jointCount(), n + 2 - (c.tears ? 1 : 0)) << c.distance;

        h.runFor(20000);
        EXPECT_EQ(static_cast<bool>(p), !c.tears) << c.distance;
        EXPECT_EQ(static_cast<int>(petals(h).size()), n - (c.tears ? 1 : 0)) << c.distance;
        EXPECT_EQ(tears(h), c.tears ? 1 : 0) << c.distance;
        EXPECT_NE(h.find("KILLER"), nullptr);
        if (!c.tears) {
            // Back on its pivot near the centre.
            eng::Point centre = h.find("centre")->contentPosition();
            eng::Point at = p->contentPosition();
            EXPECT_LT(std::hypot(at.x - centre.x, at.y - centre.y), 100);
        }
    }
}

TEST(FlowersTest, EachFingerMovesTearsAndLetsGoOnlyThePetalItHolds) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("flowers"));
    const int n = static_cast<int>(petals(h).size());
    auto a = grab(h, 1, *leftmost(h));
    auto b = grab(h, 2, *rightmost(h));
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    ASSERT_NE(a.get(), b.get());
    EXPECT_EQ(world(h).jointCount(), n + 2 + 2);

    // A third finger on a held petal makes no second joint, and its moves tear nothing.
    eng::Point atA = a->contentPosition();
    h.finger(3).down(atA.x, atA.y);
    EXPECT_EQ(world(h).jointCount(), n + 2 + 2);
    pullOut(h, 3, *a, atA.x, atA.y, 300);
    h.finger(3).up();
    EXPECT_EQ(tears(h), 0);
    EXPECT_EQ(fields(*a).tempTouchId, 1);

    // Finger 2 tears its own petal off and lets it go; then it slides over A and lifts there.
    eng::Point atB = b->contentPosition();
    pullOut(h, 2, *b, atB.x, atB.y, 300);
    EXPECT_EQ(tears(h), 1);
    EXPECT_FALSE(fields(*b).tempJoint);
    atA = a->contentPosition();
    h.finger(2).move(atA.x, atA.y).up();
    ASSERT_TRUE(a);
    EXPECT_TRUE(fields(*a).tempJoint);
    EXPECT_EQ(world(h).jointCount(), n + 2 - 1 + 1);

    h.finger(1).up();
    EXPECT_FALSE(fields(*a).tempJoint);
    EXPECT_EQ(world(h).jointCount(), n + 2 - 1);
}

TEST(FlowersTest, ClearingWhileAFingerHoldsAPetalRemovesEveryJointOnce) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("flowers"));
    auto held = grab(h, 1, *leftmost(h));
    ASSERT_TRUE(held);
    eng::Point at = held->contentPosition();
    auto torn = grab(h, 2, *rightmost(h));
    ASSERT_TRUE(torn);
    eng::Point atTorn = torn->contentPosition();
    pullOut(h, 2, *torn, atTorn.x, atTorn.y, 160);  // torn and still held
    ASSERT_EQ(tears(h), 1);

    h.tapObject(*h.find("centre"), 3);
    EXPECT_FALSE(held);
    EXPECT_FALSE(torn);
    const int n = static_cast<int>(petals(h).size());
    EXPECT_EQ(world(h).jointCount(), n + 2);
    // The fingers that held the old petals reach nothing now.
    h.touchOnly(eng::Phase::Moved, 1, at.x - 300, at.y);
    h.touchOnly(eng::Phase::Moved, 2, atTorn.x + 400, atTorn.y);
    h.step();
    h.finger(1).up(at.x - 300, at.y);
    h.finger(2).up(atTorn.x + 400, atTorn.y);
    EXPECT_EQ(tears(h), 1);
    EXPECT_EQ(static_cast<int>(petals(h).size()), n);
    EXPECT_EQ(world(h).jointCount(), n + 2);
}

TEST(FlowersTest, TouchBegunWithThePanelOpenMakesNoJointButADragUnderWayGoesOn) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("flowers"));
    auto p = grab(h, 1, *leftmost(h));
    ASSERT_TRUE(p);
    h.back();
    eng::Point at = p->contentPosition();
    pullOut(h, 1, *p, at.x, at.y, 300);
    EXPECT_EQ(tears(h), 1);
    h.finger(1).up();

    const int joints = world(h).jointCount();
    DisplayObject* other = rightmost(h);
    eng::Point o = other->contentPosition();
    h.finger(2).down(o.x, o.y);
    EXPECT_EQ(world(h).jointCount(), joints);
    pullOut(h, 2, *other, o.x, o.y, 300);
    h.finger(2).up();
    EXPECT_EQ(tears(h), 1);
    EXPECT_EQ(world(h).jointCount(), joints);
}

TEST(FlowersTest, ButtonsStepTheKindsAndWrapAroundButNotWhileThePanelIsOpen) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("flowers"));
    auto* centre = dynamic_cast<eng::Sprite*>(h.find("centre"));
    auto petalFrames = [&] {
        std::set<std::string> s;
        for (auto* p : petals(h)) s.insert(dynamic_cast<eng::Sprite*>(p)->sequence());
        return s;
    };
    auto within = [](const std::set<std::string>& s, std::set<std::string> allowed) {
        for (auto& f : s)
            if (!allowed.count(f)) return false;
        return true;
    };

    h.tapObject(*h.find("Lepestki"));
    EXPECT_TRUE(within(petalFrames(), {"3", "4"}));
    EXPECT_EQ(centre->sequence(), "1");
    for (int i = 0; i < 10; ++i) h.tapObject(*h.find("Lepestki"));
    EXPECT_TRUE(within(petalFrames(), {"1", "2"}));  // after 21 and 22 come 1 and 2

    h.tapObject(*h.find("Flower"));
    EXPECT_EQ(centre->sequence(), "2");
    EXPECT_TRUE(within(petalFrames(), {"3", "4"}));
    for (int i = 0; i < 10; ++i) h.tapObject(*h.find("Flower"));
    EXPECT_EQ(centre->sequence(), "1");  // after 11 comes 1
    EXPECT_TRUE(within(petalFrames(), {"1", "2"}));

    h.tapObject(*h.find("Centr"));
    EXPECT_EQ(centre->sequence(), "2");
    EXPECT_TRUE(within(petalFrames(), {"1", "2"}));

    h.back();
    auto before = petals(h);
    for (const char* b : {"Flower", "Centr", "Lepestki", "Mix"}) h.tapObject(*h.find(b));
    eng::Point c = centre->contentPosition();
    h.tap(c.x, c.y + 36);  // the panel's menu button covers the middle of the centre
    EXPECT_EQ(centre->sequence(), "2");
    EXPECT_EQ(petals(h), before);
    EXPECT_TRUE(within(petalFrames(), {"1", "2"}));
}

TEST(FlowersTest, NothingMovesWhileTheSceneSlidesInOrZoomsOut) {
    Harness h(app());
    ASSERT_TRUE(h.goTo("bubbles"));
    h.stage().gotoScene("flowers", eng::Effect::SlideUp, 500);
    h.step();
    ASSERT_EQ(h.scene(), "flowers");
    ASSERT_TRUE(h.stage().transitionRunning());
    std::vector<eng::Ref<DisplayObject>> moving;
    for (auto* p : petals(h)) moving.emplace_back(p);
    moving.emplace_back(h.find("stebel"));
    moving.emplace_back(h.find("centre"));
    auto snapshot = [&] {
        std::vector<float> v;
        for (auto& o : moving)
            if (o) v.insert(v.end(), {o->x, o->y, o->rotation});
        return v;
    };
    auto still = snapshot();
    while (h.stage().transitionRunning()) {
        h.step();
        EXPECT_EQ(snapshot(), still);
    }
    h.step(15);
    EXPECT_NE(snapshot(), still);  // it sways once it has appeared

    h.back();
    h.tapObject(*h.find("btnMenu"));
    ASSERT_TRUE(h.stage().transitionRunning());
    still = snapshot();
    int compared = 0;
    while (h.stage().transitionRunning()) {
        h.step();
        if (!h.stage().transitionRunning()) break;  // "choose" has appeared and removed the flower
        EXPECT_EQ(snapshot(), still);
        ++compared;
    }
    EXPECT_GT(compared, 5);
    EXPECT_TRUE(h.waitFor("choose"));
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
        {960, 640, 0, 99.5, false, true},    {960, 640, 0, 100.5, true, true},
        {960, 640, 0, 249.5, true, true},    {960, 640, 0, 250.5, true, false},
        {960, 640, 101, 250.5, true, false}, {1920, 1080, 0, 99.5, false, true},
        {1920, 1080, 0, 100.5, true, true},  {1920, 1080, 0, 249.5, true, true},
        {1920, 1080, 0, 250.5, true, false}, {1920, 1080, 101, 250.5, true, false},
    };
    onEachScreen("flowers", cases, [](Harness& h, const Case& c) {
        auto petals = h.findAll("LEPESTOK");
        ASSERT_FALSE(petals.empty());
        auto* leftmost =
            *std::min_element(petals.begin(), petals.end(), [](auto* a, auto* b) { return a->x < b->x; });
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
        EXPECT_EQ(world.jointCount(), joints - (c.torn ? 1 : 0) - (c.held ? 0 : 1))
            << "the pivot and the finger's joint";
    });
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
        auto within = [](const std::set<int>& seen, Range r) {
            return *seen.begin() >= r.low && *seen.rbegin() <= r.high;
        };
        auto every = [](const std::set<int>& seen, Range r) {
            return static_cast<int>(seen.size()) == r.high - r.low + 1;
        };
        EXPECT_TRUE(within(petals, c.petals));
        if (c.centres.low == asBefore)
            EXPECT_TRUE(kept);
        else
            EXPECT_TRUE(within(centres, c.centres));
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
