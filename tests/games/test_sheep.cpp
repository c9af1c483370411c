// The sheep game: growths of 24 tufts, recolouring and regrowing, taps on the body through the tufts,
// the glasses and their pivot, a head tap on falling glasses, the idle twitches and the pause panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/display.h"
#include "engine/physics.h"
#include "games/common/pull_apart.h"
#include "games/common/sweep.h"
#include "tests/support/harness.h"

namespace {

using eng::DisplayObject;

std::vector<DisplayObject*> tufts(Harness& h) { return h.findAll("UNIT"); }

eng::PhysicsWorld& world(Harness& h) { return dynamic_cast<eng::PhysicsWorld&>(*h.current()->system); }

bool sameColour(const eng::Color& a, const eng::Color& b) {
    return std::fabs(a.r - b.r) < 1e-4 && std::fabs(a.g - b.g) < 1e-4 && std::fabs(a.b - b.b) < 1e-4;
}

std::set<std::tuple<float, float, float>> colours(Harness& h) {
    std::set<std::tuple<float, float, float>> out;
    for (auto* t : tufts(h)) out.insert({t->tint.r, t->tint.g, t->tint.b});
    return out;
}

// The sheep's body (the static picture that hosts the tufts).
DisplayObject& body(Harness& h) {
    for (auto* o : h.current()->view().childList())
        if (auto* img = dynamic_cast<eng::Image*>(o); img && img->file() == "bodySheep.png") return *o;
    throw std::runtime_error("no body");
}

DisplayObject& button(Harness& h, const std::string& file) {
    for (auto* o : h.current()->view().childList())
        if (auto* img = dynamic_cast<eng::Image*>(o); img && img->file() == file && img->x > 800) return *o;
    throw std::runtime_error("no button " + file);
}

// A point of the body that no tuft, leg or glasses covers.
eng::Point bareBody(Harness& h) {
    DisplayObject& b = body(h);
    eng::Bounds bb = b.contentBounds();
    for (float y = bb.yMax - 2; y > bb.yMin; y -= 3)
        for (float x = bb.xMin + 2; x < bb.xMax; x += 3) {
            bool covered = false;
            for (auto* o : h.current()->view().childList())
                if (o != &b && o->drawnAbove(b) && o->isVisible && o->hitTest({x, y}) &&
                    o->name != "pausePanel")
                    covered = true;
            if (!covered && b.hitTest({x, y})) return {x, y};
        }
    throw std::runtime_error("the body is covered everywhere");
}

std::vector<eng::Ref<DisplayObject>> refs(const std::vector<DisplayObject*>& v) {
    return {v.begin(), v.end()};
}

}  // namespace

TEST(SheepTest, AGrowthHangs24TuftsEachOnItsPivotAboutHalfMirroredAndTurned) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        Harness h(Harness::withLanguage(seed));
        ASSERT_TRUE(h.goTo("sheep"));
        auto ts = tufts(h);
        ASSERT_EQ(ts.size(), 24u);
        std::set<int> slots;
        int mirrored = 0;
        std::set<float> turns;
        for (auto* t : ts) {
            slots.insert(dynamic_cast<games::PieceFields&>(*t).myIndex);
            if (t->xScale < 0) ++mirrored;
            turns.insert(t->rotation);
            EXPECT_TRUE(sameColour(t->tint, games::tintPalette(1)));
        }
        EXPECT_EQ(slots.size(), 24u);
        EXPECT_EQ(*slots.begin(), 0);
        EXPECT_EQ(*slots.rbegin(), 23);
        EXPECT_GE(mirrored, 4);
        EXPECT_LE(mirrored, 20);
        EXPECT_GT(turns.size(), 12u);
        EXPECT_EQ(world(h).jointCount(), 24 + 1);  // and the glasses' pivot
    }
}

TEST(SheepTest, RecolourAndRegrowButtonsAndBodyTapsFollowTheColourRules) {
    Harness h(Harness::withLanguage(4));
    ASSERT_TRUE(h.goTo("sheep"));
    DisplayObject& wool = button(h, "wool.png");
    DisplayObject& regrow = button(h, "btnSheep.png");

    h.tapObject(wool);
    EXPECT_EQ(colours(h), (std::set<std::tuple<float, float, float>>{{1, 0, 0}}));  // white steps to red

    auto before = refs(tufts(h));
    h.tapObject(regrow);
    for (auto& r : before) EXPECT_FALSE(r);  // a new fleece
    ASSERT_EQ(tufts(h).size(), 24u);
    EXPECT_GT(colours(h).size(), 1u);
    // After a mixed growth the recolour steps on from the colour of slot 23.
    eng::Color last;
    for (auto* t : tufts(h))
        if (dynamic_cast<games::PieceFields&>(*t).myIndex == 23) last = t->tint;
    int lastIndex = 0;
    for (int i = 1; i <= 8; ++i)
        if (sameColour(games::tintPalette(i), last)) lastIndex = i;
    ASSERT_GT(lastIndex, 0);

    eng::Point bare = bareBody(h);
    h.tap(bare.x, bare.y);  // still mixed
    EXPECT_GT(colours(h).size(), 1u);

    for (auto* t : tufts(h))
        if (dynamic_cast<games::PieceFields&>(*t).myIndex == 23) last = t->tint;
    for (int i = 1; i <= 8; ++i)
        if (sameColour(games::tintPalette(i), last)) lastIndex = i;
    h.tapObject(wool);
    auto one = games::tintPalette(lastIndex % 8 + 1);
    EXPECT_EQ(colours(h), (std::set<std::tuple<float, float, float>>{{one.r, one.g, one.b}}));

    bare = bareBody(h);
    h.tap(bare.x, bare.y);  // one colour again
    EXPECT_EQ(colours(h), (std::set<std::tuple<float, float, float>>{{one.r, one.g, one.b}}));
    EXPECT_EQ(tufts(h).size(), 24u);
}

TEST(SheepTest, ATornTuftFallsOntoTheStripIsRecolouredWhileFallingAndATapThroughATuftRegrowsNothing) {
    Harness h(Harness::withLanguage(5));
    ASSERT_TRUE(h.goTo("sheep"));
    DisplayObject& b = body(h);

    // A quick tap on a tuft that lies over the body: the tuft takes the touch, the fleece stays.
    auto all = refs(tufts(h));
    DisplayObject* onBody = nullptr;
    for (auto* t : tufts(h))
        if (b.hitTest(t->contentPosition())) onBody = t;
    ASSERT_NE(onBody, nullptr);
    eng::Point at = onBody->contentPosition();
    h.tap(at.x, at.y);
    for (auto& r : all) EXPECT_TRUE(r);

    // Torn far off to the left and let go, it falls and the strip removes it.
    DisplayObject* leftmost = nullptr;
    for (auto* t : tufts(h))
        if (!leftmost || t->x < leftmost->x) leftmost = t;
    eng::Ref<DisplayObject> torn(leftmost);
    at = leftmost->contentPosition();
    h.finger(1).down(at.x, at.y).move(at.x - 300 * 1, at.y).up();
    EXPECT_EQ(h.timesPlayed("sndOtriv1") + h.timesPlayed("sndOtriv2"), 1);
    EXPECT_EQ(world(h).jointCount(), 24 + 1 - 1);
    h.step(5);
    ASSERT_TRUE(torn);
    h.tapObject(button(h, "wool.png"));
    EXPECT_TRUE(sameColour(torn->tint, games::tintPalette(2)));
    h.runFor(15000);
    EXPECT_FALSE(torn);
    EXPECT_EQ(tufts(h).size(), 23u);

    // A tap on the bare body grows a full fleece again.
    eng::Point bare = bareBody(h);
    h.tap(bare.x, bare.y);
    EXPECT_EQ(tufts(h).size(), 24u);
    for (auto& r : all) EXPECT_FALSE(r);
}

TEST(SheepTest, HeadTapsReplaceTheGlassesWithTheirPivotOnceAlsoWhileAFingerHoldsThem) {
    Harness h(Harness::withLanguage(6));
    ASSERT_TRUE(h.goTo("sheep"));
    eng::Ref<DisplayObject> first(h.find("OCHKI"));
    ASSERT_TRUE(first);
    const eng::Point place = first->contentPosition();
    DisplayObject* head = nullptr;
    for (auto* o : h.current()->view().childList())
        if (o->hasTapListener() && o->drawnAbove(body(h)) && dynamic_cast<eng::Sprite*>(o)) head = o;
    ASSERT_NE(head, nullptr);
    // A point of the head that the glasses, eyes and ears do not cover.
    eng::Point onHead = head->contentPosition();
    onHead.y += 80;

    h.tap(onHead.x, onHead.y);
    EXPECT_FALSE(first);
    eng::Ref<DisplayObject> second(h.find("OCHKI"));
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->x, place.x, 0.5);
    EXPECT_NEAR(second->y, place.y, 0.5);
    EXPECT_EQ(world(h).jointCount(), 24 + 1);

    // Torn off and held by a finger while the head is tapped by another: the held pair and its
    // joints go once, the finger's later moves do nothing.
    h.stage().setMultitouch(true);
    h.finger(1).down(place.x, place.y).move(place.x, place.y - 180);
    EXPECT_EQ(world(h).jointCount(), 24 + 1);  // the pivot torn, the touch joint made
    h.tap(onHead.x, onHead.y, 2);
    EXPECT_FALSE(second);
    EXPECT_EQ(world(h).jointCount(), 24 + 1);
    h.finger(1).move(place.x, place.y - 400).up();
    EXPECT_EQ(world(h).jointCount(), 24 + 1);

    // Pulled off and fallen onto the strip, the glasses are gone until the head is tapped.
    eng::Ref<DisplayObject> third(h.find("OCHKI"));
    h.finger(1).down(place.x, place.y).move(place.x, place.y - 400).up();
    h.runFor(15000);
    EXPECT_FALSE(third);
    EXPECT_EQ(h.find("OCHKI"), nullptr);
    EXPECT_EQ(world(h).jointCount(), 24);
    h.tap(onHead.x, onHead.y);
    EXPECT_NE(h.find("OCHKI"), nullptr);
    EXPECT_EQ(world(h).jointCount(), 24 + 1);
}

TEST(SheepTest, WhileThePanelIsOpenTapsAndGrabsChangeNothingAndThePartsTwitchOn) {
    Harness h(Harness::withLanguage(7));
    ASSERT_TRUE(h.goTo("sheep"));
    auto all = refs(tufts(h));
    eng::Ref<DisplayObject> glasses(h.find("OCHKI"));
    h.back();
    eng::Point bare = bareBody(h);
    h.tap(bare.x, bare.y);
    h.tapObject(button(h, "wool.png"));
    h.tapObject(button(h, "btnSheep.png"));
    DisplayObject* t = all[0].get();
    eng::Point at = t->contentPosition();
    h.finger(1).down(at.x, at.y).move(at.x - 300, at.y).up();
    for (auto& r : all) ASSERT_TRUE(r);
    EXPECT_TRUE(glasses);
    EXPECT_EQ(colours(h).size(), 1u);
    EXPECT_EQ(world(h).jointCount(), 24 + 1);

    // Every animated part plays at some point within a few seconds, panel open or not.
    std::set<DisplayObject*> played;
    for (int i = 0; i < 400; ++i) {
        h.step();
        for (auto* o : h.current()->view().childList())
            if (auto* s = dynamic_cast<eng::Sprite*>(o); s && s->isPlaying() && s->frame() > 1)
                played.insert(o);
    }
    EXPECT_GE(played.size(), 6u);  // head, eyes, two ears and at least two of the legs
}

// Each twitching part is stopped and set back to its first frame once it shows a frame above its
// stop frame: it shows that one frame above once, never a later one, and rests on frame 1 after it.
TEST(SheepTest, EachTwitchStopsOnTheFrameAfterItsStopFrameAndRestsOnFrameOne) {
    struct Part {
        const char* sheet;
        int stopAbove;
    } parts[] = {{"pnoga_strip13.png", 12},
                 {"headSheep_strip11.png", 9},
                 {"eyesSheep_strip10.png", 9},
                 {"uho_strip11.png", 10}};
    Harness h(Harness::withLanguage(7));
    ASSERT_TRUE(h.goTo("sheep"));
    for (const Part& part : parts) {
        SCOPED_TRACE(part.sheet);
        std::vector<eng::Sprite*> sprites;
        for (auto* o : h.current()->view().childList())
            if (auto* s = dynamic_cast<eng::Sprite*>(o); s && s->sheet().file == part.sheet)
                sprites.push_back(s);
        ASSERT_FALSE(sprites.empty());
        int highest = 0, stops = 0;
        std::vector<int> last(sprites.size(), 1);
        for (int f = 0; f < 1200; ++f) {
            h.step();
            for (size_t i = 0; i < sprites.size(); ++i) {
                const int shown = sprites[i]->frame();
                highest = std::max(highest, shown);
                if (last[i] == part.stopAbove + 1) {
                    ++stops;
                    EXPECT_EQ(shown, 1) << "set back";
                    EXPECT_FALSE(sprites[i]->isPlaying()) << "and stopped";
                }
                last[i] = shown;
            }
        }
        EXPECT_EQ(highest, part.stopAbove + 1);
        EXPECT_GE(stops, 2);
    }
}

// Glasses torn up to the top edge and let go fall back slowly past the head. A tap on the head where
// they fall is a head tap: the falling pair goes and new glasses hang in their place, rather than the
// tap taking the falling pair into the finger and letting it fall on.
TEST(SheepTest, ATapOnTheHeadWhereTornGlassesFallPutsNewGlassesOn) {
    Harness h(Harness::withLanguage(6, 1920, 1080));
    ASSERT_TRUE(h.goTo("sheep"));
    eng::Ref<DisplayObject> old(h.find("OCHKI"));
    ASSERT_TRUE(old);
    const eng::Point place = old->contentPosition();
    DisplayObject* head = nullptr;
    for (auto* o : h.current()->view().childList())
        if (o->hasTapListener() && o->drawnAbove(body(h)) && dynamic_cast<eng::Sprite*>(o)) head = o;
    ASSERT_NE(head, nullptr);

    h.finger(1).down(place.x, place.y).move(place.x, 2);
    ASSERT_EQ(world(h).jointCount(), 24 + 1) << "torn, held by the finger's joint";
    h.step(20);
    h.finger(1).up(place.x, 2);
    // Falling back: the first frame on which the pair's centre lies on the head, below the nose.
    eng::Point at{};
    for (int i = 0; i < 900 && old; ++i) {
        h.step();
        at = old->contentPosition();
        if (at.y > place.y + 40 && head->hitTest(at)) break;
    }
    ASSERT_TRUE(old);
    ASSERT_TRUE(head->hitTest(at));
    h.tap(at.x, at.y);
    EXPECT_FALSE(old) << "the falling pair goes";
    DisplayObject* fresh = h.find("OCHKI");
    ASSERT_NE(fresh, nullptr);
    h.step(30);
    EXPECT_NEAR(fresh->x, place.x, 0.5);
    EXPECT_NEAR(fresh->y, place.y, 0.5) << "new glasses hang on the nose";
    EXPECT_EQ(world(h).jointCount(), 24 + 1) << "their pivot, and no finger's joint";
}
