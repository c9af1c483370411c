// The engine's contracts: display tree, hit tests and focus, taps and scrolling, transitions, timers,
// sprites, the scene manager and the frame order.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include "engine/gesture.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "tests/support/harness.h"

using namespace eng;

namespace {

// Start is turned off so that a test picks its own first scene with goTo. The value is a fresh
// copy for each caller, so a test may change it further, as the alpha tests do with assets.
Harness::Options bare() {
    Harness::Options o;
    o.start = false;
    return o;
}

// A scene whose behaviour a test fills in.
struct Probe : Scene {
    // The registry's factory takes no arguments, so a Probe can't be handed the log or the hook
    // when it is built; both are static and shared by every Probe. The pointer is null outside a
    // test, and note then drops the event instead of writing to a vector that has gone.
    static inline std::vector<std::string>* events = nullptr;
    // Runs for whichever probe is created, not for one scene name: a hook set before goTo("p_one")
    // runs again when p_two is built. A test that counts on one scene alone has to look at the
    // Probe it is given.
    static inline std::function<void(Probe&)> onCreate;
    // Writes "scene:event", for example "p_two:create", so events of two scenes can be compared in
    // one ordered list.
    void note(const std::string& e) {
        if (events) events->push_back(sceneName() + ":" + e);
    }
    // The event is noted before the hook runs, so whatever the hook causes to be logged comes
    // after "create".
    void create() override {
        note("create");
        if (onCreate) onCreate(*this);
    }
    void willShow() override { note("willShow"); }
    void didShow() override { note("didShow"); }
    void willHide() override { note("willHide"); }
    void didHide() override { note("didHide"); }
    void destroy() override { note("destroy"); }
};

// SetUp calls this before each test, so the same three names are added again and again in one
// process; the registry has to accept that. The factory builds a new Probe per call, which is why
// a removed scene comes back empty on its next visit.
void registerProbes() {
    for (const char* n : {"p_one", "p_two", "p_three"})
        SceneRegistry::add(n, [] { return std::make_unique<Probe>(); });
}

// Points the static log of Probe at this fixture's own vector and takes it away again. The harness
// is a local of the test body, so it is destroyed before TearDown runs, and events noted while it
// shuts down still find a live vector. The hook is cleared at both ends because it usually
// captures locals of a test by reference.
struct EngineTest : ::testing::Test {
    void SetUp() override {
        registerProbes();
        Probe::events = &events;
        Probe::onCreate = nullptr;
    }
    void TearDown() override {
        Probe::events = nullptr;
        Probe::onCreate = nullptr;
    }
    std::vector<std::string> events;
};

}  // namespace

TEST_F(EngineTest, NestedTransformsConvertPointsBothWays) {
    Harness h(bare());
    h.goTo("p_one");
    Group& root = h.current()->view();
    auto& outer = root.add<Group>();
    outer.at(100, 50);
    outer.rotation = 90;
    auto& inner = outer.add<Group>();
    inner.at(10, 0);
    inner.xScale = 2;
    Point c = inner.localToContent({5, 0});
    // (5,0) -> scaled (10,0) -> +10 -> (20,0) -> rotated 90 -> (0,20) -> +(100,50)
    EXPECT_NEAR(c.x, 100, 1e-4);
    EXPECT_NEAR(c.y, 70, 1e-4);
    // The way back undoes the steps in reverse: (100,70) less (100,50) is (0,20), turned back by
    // 90 is (20,0), less 10 is (10,0), and halved is (5,0). Undoing them in any other order would
    // land elsewhere, since scale, turn and shift don't commute.
    Point back = inner.contentToLocal(c);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST_F(EngineTest, HitTestFollowsTheTransformedShape) {
    Harness h(bare());
    h.goTo("p_one");
    auto& r = h.current()->view().add<Rect>(200, 20);
    r.at(300, 300);
    r.rotation = 90;  // now 20 wide, 200 tall
    r.yScale = 3;     // the 20 becomes 60 across
    // After the turn the long side reaches 100 up and down from (300,300) and the short one 30 to
    // either side. So 395 down is in and 410 is out, 325 across is in and 335 is out. The last
    // point, 95 to the right, would be inside the rectangle if it were not turned, which catches a
    // hit test that ignores rotation.
    struct Case {
        float x, y;
        bool hit;
    } cases[] = {{300, 300, true}, {300, 395, true},  {300, 410, false},
                 {325, 300, true}, {335, 300, false}, {395, 300, false}};
    for (auto& c : cases) EXPECT_EQ(r.hitTest({c.x, c.y}), c.hit) << c.x << "," << c.y;
}

TEST_F(EngineTest, MirroredAndCornerPlacedRectanglesAreHitWhereTheyAreDrawn) {
    Harness h(bare());
    h.goTo("p_one");
    // Placed by its top left corner, then mirrored: it now reaches to the left of (300, 300).
    auto& r = h.current()->view().add<Rect>(100, 40);
    // With both anchors at 0 the position is the top left corner, so the rectangle covers x 300 to
    // 400 and y 300 to 340. With the centred placing the other tests rely on, (250,320) and
    // (350,290) would be judged differently.
    r.anchorX = 0;
    r.anchorY = 0;
    r.at(300, 300);
    struct Case {
        float x, y;
        bool hit;
    } placed[] = {{350, 320, true}, {250, 320, false}, {350, 290, false}};
    for (auto& c : placed) EXPECT_EQ(r.hitTest({c.x, c.y}), c.hit) << c.x << "," << c.y;
    // The mirror turns about the anchor and not about the middle: x 300 to 400 becomes 200 to 300.
    // Of the points below, 205 is just inside the new far edge and 195 just outside it, while
    // (350,320), a hit a moment ago, now misses.
    r.xScale = -1;
    Case mirrored[] = {{250, 320, true}, {350, 320, false}, {205, 339, true}, {195, 320, false}};
    for (auto& c : mirrored) EXPECT_EQ(r.hitTest({c.x, c.y}), c.hit) << c.x << "," << c.y;
    // A negative scale makes the right corner come out left of the anchor, so the bounds have to
    // be sorted after the transform. Without that xMin would be 300 and xMax 200.
    Bounds b = r.contentBounds();
    EXPECT_FLOAT_EQ(b.xMin, 200);
    EXPECT_FLOAT_EQ(b.xMax, 300);
}

// Pictures 40x20 in `dir` whose left half is drawn and whose right half is clear.
static bool writeHalfClearPictures(const std::string& dir, std::initializer_list<const char*> files) {
    std::filesystem::create_directories(dir);
    // The format is fixed to 32-bit ARGB so the loop can write whole pixels as 0xAARRGGBB. The
    // pitch is in bytes and may include padding, so a row is pitch / 4 pixels apart and not simply
    // 40.
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!half) return false;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            static_cast<uint32_t*>(half->pixels)[y * (half->pitch / 4) + x] =
                x < 20 ? 0xFF3080C0 : 0x00000000;
    bool ok = true;
    // IMG_SavePNG returns 0 on success. Once a save fails, the && keeps the later files from being
    // tried, but the loop still falls through to the free, so the surface is released either way.
    for (const char* f : files) ok = ok && IMG_SavePNG(half, (dir + "/" + f).c_str()) == 0;
    SDL_FreeSurface(half);
    return ok;
}

// A picture set to be hit by its alpha takes a touch or a tap only where it is not clear; the clear
// part passes it on to what lies beneath, wherever the picture is turned or mirrored.
TEST_F(EngineTest, APictureHitByItsAlphaPassesItsClearPartsOnToWhatLiesBeneath) {
    const std::string dir = ::testing::TempDir() + "alpha_pictures";
    ASSERT_TRUE(writeHalfClearPictures(dir, {"half.png"}));

    Harness::Options o = bare();
    o.assets = dir;
    Harness h(o);
    h.goTo("p_one");
    Group& v = h.current()->view();
    std::vector<std::string> touched, tapped;
    // The name is captured by value because the handlers outlive this call, while the two lists
    // are captured by reference and belong to the test. Only the Began phase is recorded, so a
    // whole tap adds one entry to touched. Both handlers return true, so an object that is hit
    // ends the search there.
    auto listen = [&](DisplayObject& d, const char* n) {
        d.onTouch([&touched, n](const Touch& t) {
            if (t.phase == Phase::Began) touched.push_back(n);
            return true;
        });
        d.onTap([&tapped, n](const Tap&) {
            tapped.push_back(n);
            return true;
        });
    };
    // Covers x 280 to 680 and y 120 to 520, wide enough to lie beneath every point tried on the
    // turned and widened picture. It is added first, so it is below the picture in the drawing
    // order.
    auto& under = v.add<Rect>(400, 400);
    under.at(480, 320);
    listen(under, "under");
    auto& pic = v.add<Image>("half.png", 200, 100);
    pic.at(480, 320);
    // The turn and the mirrored, stretched width make a lookup by plain screen offset fail: the
    // picture's column has to be found by taking the point back through the whole transform.
    pic.rotation = 30;
    pic.xScale = -1.5f;
    listen(pic, "picture");

    // The file is 40 columns wide with its edge at column 20. A u of 0.25 is column 10, drawn, and
    // 0.75 is column 30, clear; 0.45 and 0.55 are columns 18 and 22, close to either side of the
    // edge. The last case turns the alpha test off, and the clear part then takes the touch as a
    // plain rectangle would.
    struct Case {
        bool byAlpha;
        float u;  // across the picture's own width, 0 to 1
        const char* gets;
    } cases[] = {{true, 0.25f, "picture"},
                 {true, 0.75f, "under"},
                 {true, 0.45f, "picture"},
                 {true, 0.55f, "under"},
                 {false, 0.75f, "picture"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.byAlpha) + " at " + std::to_string(c.u));
        pic.hitByAlpha = c.byAlpha;
        // Turns u into the picture's own coordinates, which run from -100 to 100 about its middle:
        // 0.25 gives -50 and 0.75 gives 50. localToContent then applies the mirror and the turn,
        // so the finger lands on the intended column wherever that is on the screen.
        Point at = pic.localToContent({-100 + 200 * c.u, 10});
        touched.clear();
        tapped.clear();
        h.tap(at.x, at.y);
        EXPECT_EQ(touched, std::vector<std::string>{c.gets});
        EXPECT_EQ(tapped, std::vector<std::string>{c.gets});
    }
}

// A picture hit by its alpha has its alpha read on a worker once it is drawn: its first touch finds
// the same edge, and a scene left while that read may still run frees it.
TEST_F(EngineTest, APictureHitByItsAlphaAndDrawnBeforeItsFirstTouchFindsTheSameEdge) {
    const std::string dir = ::testing::TempDir() + "alpha_ahead";
    ASSERT_TRUE(writeHalfClearPictures(dir, {"half.png", "other.png"}));

    Harness::Options o = bare();
    o.assets = dir;
    Harness h(o);
    // Adds the picture and draws once before any touch is sent, which is the order this test is
    // about. The pointer it returns is owned by the scene's view and is good only while the
    // picture stays in it.
    auto place = [&](const char* file) {
        Group& v = h.current()->view();
        auto& pic = v.add<Image>(file, 200, 100);
        pic.at(480, 320);
        pic.hitByAlpha = true;
        h.runtime().drawOnly();
        return &pic;
    };
    h.goTo("p_one");
    Image* pic = place("half.png");
    int hits = 0;
    pic->onTap([&hits](const Tap&) {
        ++hits;
        return true;
    });
    // The picture spans x 380 to 580, so 530 is three quarters across, in the clear half, and 430
    // is one quarter across, in the drawn half.
    h.tap(530, 320);  // its clear half
    EXPECT_EQ(hits, 0);
    h.tap(430, 320);
    EXPECT_EQ(hits, 1);
    // A file this test hasn't drawn before, so that its alpha has to be read afresh and the scene
    // change follows right behind the draw.
    place("other.png");
    h.goTo("p_two");
    EXPECT_EQ(h.scene(), "p_two");
}

TEST_F(EngineTest, RotationIsKeptAsSet) {
    Harness h(bare());
    h.goTo("p_one");
    auto& r = h.current()->view().add<Rect>(10, 10);
    // With delta set, 720 is added to the current 0 rather than taken as the target. Two whole
    // turns look the same as none, so an engine that wrapped angles into 0 to 360 would draw the
    // same picture yet fail here.
    h.current()->transitions().to(r, {.rotation = 720}, 100, {.delta = true});
    h.runFor(200);
    EXPECT_FLOAT_EQ(r.rotation, 720);
}

TEST_F(EngineTest, TouchGoesToTopmostListenerAndOnBeneathUntilHandled) {
    Harness h(bare());
    h.goTo("p_one");
    Group& v = h.current()->view();
    std::vector<std::string> got;
    // Stacks a 100 x 100 rectangle on the same spot; a later call lies above an earlier one. The
    // handles flag is the handler's answer: false lets the touch go on to the object beneath, true
    // ends it.
    auto make = [&](const char* n, bool handles) -> Rect& {
        auto& r = v.add<Rect>(100, 100);
        r.at(200, 200);
        r.name = n;
        r.onTouch([&got, n, handles](const Touch& t) {
            if (t.phase == Phase::Began) got.push_back(n);
            return handles;
        });
        return r;
    };
    make("bottom", true);
    make("middle", false);
    // This one and the fully transparent one would both answer true, so if either were offered the
    // touch it would stop there and neither "middle" nor "bottom" would be heard.
    auto& hidden = make("hidden", true);
    hidden.isVisible = false;
    auto& clear = make("clear", true);
    clear.alpha = 0;
    auto& plain = v.add<Rect>(100, 100);  // no listener: passed over
    plain.at(200, 200);
    h.finger(1).down(200, 200).up();
    EXPECT_EQ(got, (std::vector<std::string>{"middle", "bottom"}));
}

TEST_F(EngineTest, FocusKeepsAFingerOnItsObjectAndGoesWithIt) {
    Harness h(bare());
    h.goTo("p_one");
    Group& v = h.current()->view();
    int phases = 0;
    auto& r = v.add<Rect>(50, 50);
    r.at(100, 100);
    r.onTouch([&](const Touch& t) {
        ++phases;
        // From here on the stage sends this finger's touches to the object without a hit test. The
        // rectangle covers only 75 to 125 on both axes, so the move to (600,600) can reach it
        // through the focus alone.
        if (t.phase == Phase::Began) stage().setFocus(t.target, t.id);
        return true;
    });
    auto f = h.finger(1);
    f.down(100, 100);
    f.move(600, 600);  // far away, still ours
    EXPECT_EQ(phases, 2);
    EXPECT_EQ(stage().focus(1), &r);
    // The stage must not keep a plain pointer to the focused object: the finger is still down when
    // the object goes, and the next move would be delivered to it. The count stays at 2, the Began
    // and the one move.
    r.removeSelf();
    f.move(100, 100);  // the object has gone: nothing is called, nothing crashes
    f.up();
    EXPECT_EQ(phases, 2);
    EXPECT_EQ(stage().focus(1), nullptr);
}

TEST_F(EngineTest, SingleFingerModeIgnoresOtherFingers) {
    Harness h(bare());
    h.goTo("p_one");
    std::vector<int> ids;
    auto& r = h.current()->view().add<Rect>(500, 500);
    r.at(300, 300);
    r.onTouch([&](const Touch& t) {
        if (t.phase == Phase::Began) ids.push_back(t.id);
        return true;
    });
    // Finger 1 stays down, since nothing lifts it yet, and that is what shuts finger 2 out
    // although it lands on the same object.
    h.finger(1).down(300, 300);
    h.finger(2).down(310, 310);
    EXPECT_EQ(ids, std::vector<int>{1});
    h.finger(1).up();
    // Finger 2 has not been lifted, so the touches that follow use new numbers. With multitouch
    // on, both 3 and 4 begin while the other is down.
    stage().setMultitouch(true);
    h.finger(3).down(300, 300);
    h.finger(4).down(310, 310);
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 4}));
}

TEST_F(EngineTest, TapsAreReleasesThatDidNotTravel) {
    Harness h(bare());
    h.goTo("p_one");
    int taps = 0;
    auto& r = h.current()->view().add<Rect>(300, 300);
    r.at(300, 300);
    r.onTap([&](const Tap&) { return ++taps, true; });
    h.tap(300, 300);
    EXPECT_EQ(taps, 1);
    // Both ends lie on the object, which spans x 150 to 450, so it is the 100 travelled and not
    // leaving the object that keeps this from being a tap.
    h.finger(1).down(250, 300).move(350, 300).up();
    EXPECT_EQ(taps, 1);
}

TEST_F(EngineTest, ScrollViewScrollsSidewaysWithinItsContentAndReportsNoTapForADrag) {
    Harness h(bare());
    h.goTo("p_one");
    auto& sv = h.current()->view().add<ScrollView>(960, 640);
    // Centred on the 960 x 640 screen, so at rest a point of the content has the same coordinates
    // as on the screen. The offsets in this test can then be read straight from finger positions.
    sv.at(480, 320);
    int taps = 0;
    auto& tile = sv.content().add<Rect>(100, 100);
    tile.at(1500, 300);  // content 1550 wide: scrolls at most 590
    tile.onTap([&](const Tap&) { return ++taps, true; });
    auto& near = sv.content().add<Rect>(100, 100);
    near.at(200, 300);
    near.onTap([&](const Tap&) { return ++taps, true; });
    EXPECT_FLOAT_EQ(sv.scrollX(), 0);
    // The tile moves with the finger: scrolled by -100 it sits at x 100, right where the finger
    // lifts. The release is therefore over the same tile as the press, and only the drag itself
    // rules out a tap.
    h.finger(1).down(200, 300).move(150, 300).move(100, 300).up();
    EXPECT_FLOAT_EQ(sv.scrollX(), -100);
    EXPECT_EQ(taps, 0);
    h.finger(1).down(500, 300).move(500, 100).move(500, 600).up();  // up and down: nothing moves
    EXPECT_FLOAT_EQ(sv.scrollX(), -100);
    // The finger travels 1700 to the left, which from -100 would give -1800; the scroll stops at
    // -590, where the content's right edge of 1550 meets the view's of 960. The drag back to the
    // right, 1900, would pass the start and is held at 0.
    h.finger(1).down(900, 300).move(0, 300).move(-800, 300).up();
    EXPECT_FLOAT_EQ(sv.scrollX(), -590);
    h.finger(1).down(100, 300).move(150, 300).move(2000, 300).up();
    EXPECT_FLOAT_EQ(sv.scrollX(), 0);
    // The content is back at its start, so the tile is under x 200 again, and a press without
    // travel does count as a tap after the earlier drags.
    h.tap(200, 300);
    EXPECT_EQ(taps, 1);
}

// Content scrolled outside the strip is neither drawn nor touched, also while the strip's scene is
// scaled (the zoom of a scene change).
TEST_F(EngineTest, ScrollViewClipsWhatItDrawsAndWhatItHits) {
    Harness h(bare());
    h.goTo("p_one");
    Group& view = h.current()->view();
    auto& sv = view.add<ScrollView>(400, 200);
    sv.at(480, 320);  // the strip spans x 280..680, y 220..420
    auto& wide = sv.content().add<Rect>(1200, 100);
    wide.anchorX = 0;
    wide.at(-100, 100);  // reaches from x 180 to 1380, past both ends
    wide.fill = {1, 0, 0, 1};
    int taps = 0;
    wide.onTap([&](const Tap&) { return ++taps, true; });

    // Every point lies on the wide rectangle, so a miss can come only from the clipping. At half
    // scale, taken about the top left of the screen, the strip becomes x 140 to 340 and y 110 to
    // 210 while the rectangle reaches from 90 to 690: 200 is in the strip, 120 and 360 are on the
    // rectangle but outside the strip.
    struct Case {
        float scale;
        int x, y;
        bool inside;
    } cases[] = {
        {1, 300, 320, true},  {1, 660, 320, true},    {1, 260, 320, false},    {1, 700, 320, false},
        {1, 900, 320, false}, {0.5f, 200, 160, true}, {0.5f, 120, 160, false}, {0.5f, 360, 160, false},
    };
    for (const Case& c : cases) {
        view.xScale = view.yScale = c.scale;
        taps = 0;
        // The colour is ARGB and only red is tested, since the rectangle is pure red on black.
        // Reading the pixel draws the scene at the new scale, so drawing and hitting are checked
        // for the same placement.
        uint32_t px = h.pixel(c.x, c.y);
        EXPECT_EQ((px & 0xFF0000) != 0, c.inside) << "drawn at " << c.x << "," << c.y << " scale " << c.scale;
        h.tap(static_cast<float>(c.x), static_cast<float>(c.y));
        EXPECT_EQ(taps, c.inside ? 1 : 0) << "hit at " << c.x << "," << c.y << " scale " << c.scale;
    }
}

TEST_F(EngineTest, TransitionsEndExactlyWithDelayAndCompletion) {
    Harness h(bare());
    h.goTo("p_one");
    auto& r = h.current()->view().add<Rect>(10, 10);
    int done = 0;
    // A frame is a thirtieth of a second, so delay and duration take three frames each. The value
    // must end on exactly 100 and not on the last step short of it, and the extra frames at the
    // end show that the completion runs once.
    h.current()->transitions().to(r, {.x = 100, .alpha = 0.25f}, 100,
                                  {.delay = 100, .onComplete = [&] { ++done; }});
    h.step(3);  // 100 ms: the delay has just run out
    EXPECT_FLOAT_EQ(r.x, 0);
    h.step(1);
    EXPECT_GT(r.x, 0);
    EXPECT_LT(r.x, 100);
    h.step(2);
    EXPECT_FLOAT_EQ(r.x, 100);
    EXPECT_FLOAT_EQ(r.alpha, 0.25f);
    EXPECT_EQ(done, 1);
    h.step(5);
    EXPECT_EQ(done, 1);
}

TEST_F(EngineTest, CancelledOrRemovedTransitionsRunNoCompletion) {
    Harness h(bare());
    h.goTo("p_one");
    Group& v = h.current()->view();
    auto& a = v.add<Rect>(10, 10);
    auto& b = v.add<Rect>(10, 10);
    auto& c = v.add<Rect>(10, 10);
    int done = 0;
    auto& tr = h.current()->transitions();
    tr.to(a, {.x = 50}, 100, {.onComplete = [&] { ++done; }});
    tr.to(b, {.x = 50}, 100, {.onComplete = [&] { ++done; }});
    tr.to(c, {.x = 50}, 100, {.onComplete = [&] { ++done; }});
    // One frame first, so the cancel and the removal strike transitions already under way and not
    // ones still waiting to begin.
    h.step();
    tr.cancel(a);
    b.removeSelf();
    h.runFor(300);
    // Only the third transition reaches its end. The cancelled object stays where it was, short of
    // 50, and the removed one takes its transition with it, callback included.
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(c.x, 50);
    EXPECT_LT(a.x, 50);
}

TEST_F(EngineTest, ATransitionThatRemovesItsObjectDoesSoOnlyWhenItEnds) {
    Harness h(bare());
    h.goTo("p_one");
    Group& v = h.current()->view();
    auto& tr = h.current()->transitions();
    Ref<Rect> ends(v.add<Rect>(10, 10)), cancelled(v.add<Rect>(10, 10));
    bool goneAtCompletion = false;
    // The completion looks at the handle itself, so it records whether the object had already gone
    // when it ran. The order it pins down is removal first, completion second; a completion that
    // still wants the object would find it missing.
    tr.to(*ends, {.y = 40}, 100, {.removeOnEnd = true, .onComplete = [&] { goneAtCompletion = !ends; }});
    TransitionId stopped = tr.to(*cancelled, {.y = 40}, 100, {.removeOnEnd = true});
    h.step(2);
    ASSERT_TRUE(ends);
    EXPECT_GT(ends->y, 0);
    // A cancel is not an end: the object stays, part of the way to 40, and its removeOnEnd is
    // dropped. That leaves one child in the view once the other transition has finished.
    tr.cancel(stopped);
    h.runFor(300);
    EXPECT_FALSE(ends);
    EXPECT_TRUE(goneAtCompletion);
    ASSERT_TRUE(cancelled);
    EXPECT_LT(cancelled->y, 40);
    EXPECT_EQ(v.numChildren(), 1);
}

// The set-up helpers answer with the object's own kind: a named group takes its pieces at once, and a
// piece at rest has its resting scale as its scale.
TEST_F(EngineTest, SetUpHelpersChainAsTheObjectsOwnKind) {
    Harness h(bare());
    h.goTo("p_one");
    Group& pieces = h.current()->view().add<Group>().named("pieces").at(100, 50);
    // The chain ends in a reference to Rect, so this line compiles only if every helper in it
    // hands back the object's own kind and not a base type. Resting at (20,10) in a group at
    // (100,50) puts the piece at (120,60), and a width of 10 at scale 0.5 shows as 5.
    Rect& piece = pieces.add<Rect>(10, 10).setFill(1, 0, 0).at(20, 10).restingScale(0.5f).named("piece");
    EXPECT_EQ(h.current()->view().find("pieces"), &pieces);
    EXPECT_EQ(pieces.find("piece"), &piece);
    EXPECT_FLOAT_EQ(piece.startScale, 0.5f);
    EXPECT_FLOAT_EQ(piece.xScale, 0.5f);
    EXPECT_FLOAT_EQ(piece.yScale, 0.5f);
    EXPECT_FLOAT_EQ(piece.contentPosition().x, 120);
    EXPECT_FLOAT_EQ(piece.contentPosition().y, 60);
    EXPECT_FLOAT_EQ(piece.contentBounds().width(), 5);
}

TEST_F(EngineTest, WeakHandlesEmptyOnRemovalAndMemoryLastsTheFrame) {
    Harness h(bare());
    h.goTo("p_one");
    Group& v = h.current()->view();
    auto& g = v.add<Group>();
    auto& r = g.add<Rect>(10, 10);
    Ref<Rect> ref(r);
    Ref<Group> gref(g);
    EXPECT_TRUE(ref);
    g.removeSelf();
    EXPECT_FALSE(ref);  // a child of a removed group is removed too
    EXPECT_FALSE(gref);
    // Reads the object through a plain reference after its removal, which is allowed only until
    // the frame is over. After the step below, r must not be touched again, so only the handle is
    // asked.
    EXPECT_TRUE(r.removed());  // still readable during this step
    h.step();
    EXPECT_FALSE(ref);
}

TEST_F(EngineTest, TimersOneShotRepeatedAndCancelled) {
    Harness h(bare());
    h.goTo("p_one");
    auto& t = h.current()->timers();
    int once = 0, rep = 0, cancelled = 0;
    t.after(100, [&] { ++once; });
    t.every(50, 3, [&] { ++rep; });
    TimerId id = t.after(60, [&] { ++cancelled; });
    t.cancel(id);
    // Two frames are about 67 ms, short of the 100 ms timer; the third brings it due. The 60 ms
    // timer would already have run by now if the cancel had not held.
    h.step(2);
    EXPECT_EQ(once, 0);
    h.step(1);
    EXPECT_EQ(once, 1);
    h.runFor(500);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(rep, 3);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(EngineTest, SpritesStepByFrameOrByTimeAndRestAfterTheirLoops) {
    Harness h(bare());
    h.goTo("p_one");
    // A sequence gives its name, first frame, frame count, an optional list of frames, a time and
    // a number of loops. Time 0 means one step per game frame and 0 loops means going round
    // without end; "b" spreads its four frames over 400 ms and plays twice, and "c" takes its
    // frames from the list.
    auto kind = spriteKind({"nosuch_strip8.png", 10, 10, 8, 4},
                           {{"a", 1, 4, {}, 0, 0}, {"b", 5, 4, {}, 400, 2}, {"c", 1, 1, {8, 2, 6}, 0, 1}});
    Group& v = h.current()->view();
    auto& perFrame = v.add<Sprite>(kind, "a");
    auto& timed = v.add<Sprite>(kind, "b");
    auto& listed = v.add<Sprite>(kind, "c");
    perFrame.play();
    timed.play();
    listed.play();
    // frame() counts within the sequence and sheetFrame() within the sheet. After one step the
    // first sprite is on frame 2 of its sequence, and the listed one is on the second entry of {8,
    // 2, 6}, which is sheet frame 2.
    h.step();
    EXPECT_EQ(perFrame.frame(), 2);
    EXPECT_EQ(listed.sheetFrame(), 2);
    h.step(3);
    EXPECT_EQ(perFrame.frame(), 1);  // looped round
    EXPECT_EQ(listed.sheetFrame(), 6);
    EXPECT_FALSE(listed.isPlaying());  // played its one loop, rests on the last frame
    // Two loops of 400 ms end after 800 ms, well within this run. The sprite then rests on the
    // last frame of its sequence, the fourth counted from 5, and doesn't jump back to the first.
    h.runFor(1000);
    EXPECT_FALSE(timed.isPlaying());
    EXPECT_EQ(timed.sheetFrame(), 8);
}

TEST_F(EngineTest, SceneEventsInOrderWithAnEffect) {
    Harness h(bare());
    h.goTo("p_one");
    // Drops what the first visit to p_one logged, so the lists below hold the change of scene
    // alone.
    events.clear();
    stage().gotoScene("p_two", Effect::Fade, 500);
    h.step();
    // All three happen in the first frame of the change. The new scene is built before the old one
    // is told it will hide; didShow waits until the effect has finished.
    EXPECT_EQ(events, (std::vector<std::string>{"p_two:create", "p_one:willHide", "p_two:willShow"}));
    EXPECT_TRUE(stage().transitionRunning());
    h.waitFor("p_two");
    EXPECT_EQ(events.back(), "p_two:didShow");
    EXPECT_EQ(stage().previousName(), "p_one");
    EXPECT_NE(stage().scene("p_one"), nullptr);  // hidden, still built
    stage().removeScene("p_one");
    EXPECT_EQ(events.back(), "p_one:destroy");
    EXPECT_EQ(stage().scene("p_one"), nullptr);
}

TEST_F(EngineTest, NoTouchReachesAnySceneDuringASceneTransition) {
    Harness h(bare());
    int touches = 0;
    Probe::onCreate = [&](Probe& p) {
        // Big enough to stay under the finger at (480,320) even with its scene shifted up or down
        // by the full 640 of the screen. Both scenes get one, so a touch let through to either
        // would be counted.
        auto& r = p.view().add<Rect>(2000, 2000);
        r.at(480, 320);
        r.onTouch([&](const Touch&) { return ++touches, true; });
    };
    h.goTo("p_one");
    stage().gotoScene("p_two", Effect::SlideUp, 500);
    h.step();
    h.finger(1).down(480, 320).up();
    EXPECT_EQ(touches, 0);
    h.waitFor("p_two");
    h.finger(1).down(480, 320).up();
    // The count is for one finger's Began and Ended on p_two alone. p_one also has a rectangle at
    // that place, but being hidden it adds nothing.
    EXPECT_EQ(touches, 2);
}

TEST_F(EngineTest, SceneChangeInsideAHandlerWaitsForTheHandler) {
    Harness h(bare());
    h.goTo("p_one");
    std::string seenInHandler;
    auto& r = h.current()->view().add<Rect>(100, 100);
    r.at(100, 100);
    r.onTouch([&](const Touch& t) {
        if (t.phase == Phase::Began) {
            stage().gotoScene("p_two");
            // Read right after the request to show that the change has only been noted. Carried
            // out at once, it could pull the scene away from under the handler that is still
            // running.
            seenInHandler = stage().currentName();
        }
        return true;
    });
    h.finger(1).down(100, 100);
    EXPECT_EQ(seenInHandler, "p_one");
    EXPECT_EQ(h.scene(), "p_two");
}

TEST_F(EngineTest, UnknownSceneIsRefusedAndTheAppStays) {
    Harness h(bare());
    h.goTo("p_one");
    stage().gotoScene("no_such_scene", Effect::Fade, 500);
    h.step(3);
    EXPECT_EQ(h.scene(), "p_one");
    bool logged = false;
    for (auto& l : h.platform().logs) logged |= l.find("no_such_scene") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(EngineTest, TimersBoundToAnObjectAreDroppedUncalledOnceItIsRemoved) {
    Harness h(bare());
    h.goTo("p_one");
    Group& v = h.current()->view();
    TimerSet& timers = h.current()->timers();
    // Each callback writes into its owner, so a call after the owner is freed is a use after free.
    auto& lone = v.add<Rect>(10, 10);
    auto& box = v.add<Group>();
    auto& inBox = box.add<Rect>(10, 10);
    auto& kept = v.add<Rect>(10, 10);
    int ownerlessRuns = 0, keptRuns = 0;
    // Due in the same frame, just before the timer it removes the owner of.
    timers.after(100, [&lone] { lone.removeSelf(); });
    // Due at 100 ms like the timer above that removes its owner, and added after it. The owner
    // therefore has to be checked right before the call; a check made once at the start of the
    // frame would still find it alive.
    TimerId a = timers.after(lone, 100, [&lone, &ownerlessRuns] { lone.x += 1, ++ownerlessRuns; });
    TimerId b = timers.every(inBox, 50, 0, [&inBox, &ownerlessRuns] { inBox.x += 1, ++ownerlessRuns; });
    timers.every(kept, 50, 3, [&kept, &keptRuns] { kept.x += 1, ++keptRuns; });
    h.step();
    // Only one frame, about 33 ms, has passed, so the 50 ms timer bound to the child has not yet
    // run once. It must be dropped because the child's group goes, without removeSelf being called
    // on the child itself.
    box.removeSelf();  // the owner goes with its group
    h.runFor(400);
    EXPECT_EQ(ownerlessRuns, 0);
    EXPECT_FALSE(timers.pending(a));
    EXPECT_FALSE(timers.pending(b));
    EXPECT_EQ(keptRuns, 3);
}

TEST_F(EngineTest, AnAlertClosesUnansweredWhenTheSceneThatOpenedItIsRemoved) {
    Harness h(bare());
    h.goTo("p_one");
    // The cast holds because every name registered by this fixture builds a Probe. The pointer
    // dangles once p_one is removed, so an answer given later would reach into freed memory.
    auto* opener = static_cast<Probe*>(h.current());
    int answers = 0;
    // The answer reaches into the scene that opened the alert.
    stage().showAlert("Title", "Text", {"OK"},
                      [opener, &answers](int) { opener->note("answered"), ++answers; });
    h.goTo("p_two");
    EXPECT_TRUE(stage().alertShown()) << "its scene is still built";
    stage().removeScene("p_one");
    h.step();
    EXPECT_FALSE(stage().alertShown());
    h.tap(480, 320 + 75);  // where its button was
    EXPECT_EQ(answers, 0);

    // An alert of the scene on the screen still answers.
    int pressed = 0;
    // Buttons are numbered from 1 in the answer, so the first and only one gives 1 and the
    // starting 0 means that nothing was pressed.
    stage().showAlert("Title", "Text", {"OK"}, [&](int b) { pressed = b; });
    h.tap(480, 320 + 75);
    EXPECT_EQ(pressed, 1);
}

TEST_F(EngineTest, RemovedSceneRunsNoTimerTransitionOrFrameListenerAgain) {
    Harness h(bare());
    h.goTo("p_one");
    Scene* one = h.current();
    int calls = 0;
    auto& r = one->view().add<Rect>(10, 10);
    one->timers().after(200, [&] { ++calls; });
    one->transitions().to(r, {.x = 10}, 200, {.onComplete = [&] { ++calls; }});
    one->setEnterFrame([&] { ++calls; });
    h.goTo("p_two");
    // The frame listener may well have run while p_one was still on the screen, so the count is
    // compared with its value here and not with 0. After the removal below, one no longer points
    // to a live scene.
    int before = calls;
    stage().removeScene("p_one");
    h.runFor(500);
    EXPECT_EQ(calls, before);
    // The next visit is fresh.
    h.goTo("p_one");
    EXPECT_NE(h.current(), nullptr);
    EXPECT_EQ(h.current()->view().numChildren(), 0);
}

TEST_F(EngineTest, BackKeyDuringASceneTransitionNeverReachesThePlatform) {
    Harness h(bare());
    h.goTo("p_one");
    stage().gotoScene("p_two", Effect::Fade, 500);
    h.step();
    // A back press sends both a down and an up. Neither half may slip through to the platform
    // while the scenes change, or the app would be asked to exit in the middle of it. Later the
    // same two halves amount to a single exit call.
    h.back();
    EXPECT_EQ(h.platform().exitCalls, 0);
    h.waitFor("p_two");
    h.back();  // no key listener here: the platform's own handling applies
    EXPECT_EQ(h.platform().exitCalls, 1);
}

TEST_F(EngineTest, MissingPictureIsDrawnAsAPlaceholderOfTheAskedSize) {
    Harness h(bare());
    h.goTo("p_one");
    auto& img = h.current()->view().add<Image>("no_such_picture.png", 200, 100);
    img.at(480, 320);
    EXPECT_FLOAT_EQ(img.width(), 200);
    // Inside the asked rectangle something is drawn; outside it the screen stays black.
    EXPECT_NE(h.pixel(480 - 90, 320 - 40) & 0xFFFFFF, 0u);
    EXPECT_EQ(h.pixel(480 - 110, 320) & 0xFFFFFF, 0u);
    int reports = 0;
    // Asks for the same file a second time, so the loop below can show that a missing picture is
    // reported once per file and not once per object.
    h.current()->view().add<Image>("no_such_picture.png");
    for (auto& l : h.platform().logs) reports += l.find("no_such_picture.png") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(EngineTest, GradientAndTintAndAlphaReachThePixels) {
    Harness h(bare());
    h.goTo("p_one");
    auto& g = h.current()->view().add<Group>();
    auto& r = g.add<Rect>(400, 400);
    r.at(480, 320);
    r.setGradient({1, 0, 0, 1}, {0, 0, 1, 1});
    // The rectangle runs from y 120 to 520, so these rows are just inside its top and bottom. In
    // the ARGB value red sits in bits 16 to 23 and blue in the lowest eight.
    uint32_t top = h.pixel(480, 125), bottom = h.pixel(480, 515);
    EXPECT_GT((top >> 16) & 0xFF, 200u);
    EXPECT_GT(bottom & 0xFF, 200u);
    g.alpha = 0.5f;
    // The alpha is set on the group, not on the rectangle, so this shows it is passed down to the
    // children. Nearly full red at half strength over black comes to about 126, well inside the
    // margin of 12 around 128.
    uint32_t half = h.pixel(480, 125);
    EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), 128, 12);
}

// A full-screen gradient is one stretched texture made once, with the colours of the blend row by row.
TEST_F(EngineTest, GradientIsOneTextureWithTheBlendedColourOfEveryRow) {
    Harness h(bare());
    h.goTo("p_one");
    auto& r = h.current()->view().add<Rect>(960, 640);
    r.at(480, 320);
    r.setGradient({0.2f, 0.62f, 1, 1}, {0.45f, 0.47f, 0.7f, 1});
    r.setTint(1, 0.5f, 1);
    for (int y : {0, 160, 320, 639}) {
        uint32_t px = h.pixel(300, y);
        // The blend is taken at the middle of the row, hence the half pixel. For y 320, f is
        // 0.5008: red is 0.2 + 0.25 * 0.5008 = 0.325, or 83 of 255. Green is 0.545, halved by the
        // tint, or 69.
        float f = (y + 0.5f) / 640;
        auto want = [f](float a, float b, float tint) {
            return static_cast<int>(std::lround((a + (b - a) * f) * tint * 255));
        };
        EXPECT_NEAR(static_cast<int>((px >> 16) & 0xFF), want(0.2f, 0.45f, 1), 2) << y;
        EXPECT_NEAR(static_cast<int>((px >> 8) & 0xFF), want(0.62f, 0.47f, 0.5f), 2) << y;
        EXPECT_NEAR(static_cast<int>(px & 0xFF), want(1, 0.7f, 1), 2) << y;
    }
    EXPECT_EQ(stage().lastDrawStats().quads, 1);
    EXPECT_EQ(stage().lastDrawStats().drawCalls, 1);
}

TEST_F(EngineTest, FrameOrderTimersBeforeFrameListenersBeforeTransitions) {
    Harness h(bare());
    h.goTo("p_one");
    Scene* s = h.current();
    std::vector<std::string> order;
    auto& r = s->view().add<Rect>(1, 1);
    // Timer and transition both have length 0, so both come due in the single step below together
    // with the frame listener, and the list shows the order within one frame.
    s->timers().after(0, [&] { order.push_back("timer"); });
    s->setEnterFrame([&] {
        if (order.size() < 3) order.push_back("frame");
    });
    s->transitions().to(r, {.x = 1}, 0, {.onComplete = [&] { order.push_back("transition"); }});
    h.step();
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "frame", "transition"}));
}

TEST_F(EngineTest, ConsecutiveQuadsOfOneTextureGoInOneDrawCall) {
    Harness h(bare());
    h.goTo("p_one");
    auto kind = spriteKind({"nosuch_strip4.png", 20, 20, 4, 4}, {{"a", 1, 4, {}, 0, 0}});
    Group& v = h.current()->view();
    // Position and turn differ from sprite to sprite and a tint is set as well; none of these may
    // split the batch, because they are carried by the quads and only the texture has to be
    // shared.
    for (int i = 0; i < 200; ++i) {
        auto& s = v.add<Sprite>(kind);
        s.at(static_cast<float>(i * 4 % 900), static_cast<float>(i % 600));
        s.rotation = static_cast<float>(i);
        s.setTint(0.5f, 1, 0.2f);
    }
    h.pixel(0, 0);  // draws
    EXPECT_EQ(stage().lastDrawStats().quads, 200);
    EXPECT_EQ(stage().lastDrawStats().drawCalls, 1);
    // The draws are now the 200 sprites, the plain rectangle, and one more sprite. That last one
    // has the same texture as the first batch but can't join it, since it must be drawn above the
    // rectangle, so the count is 3 and not 2.
    v.add<Rect>(10, 10);  // another texture (none) breaks the batch once
    v.add<Sprite>(kind);
    h.pixel(0, 0);
    EXPECT_EQ(stage().lastDrawStats().drawCalls, 3);
}

TEST_F(EngineTest, BackKeyClosesAnAlertOfOneButtonWithItsAnswerAndReachesNothingBeneath) {
    Harness h(bare());
    h.goTo("p_one");
    std::vector<std::string> keys;
    h.current()->setKeyListener([&](const KeyEvent& k) { return keys.push_back(k.name), true; });
    int pressed = 0;
    stage().showAlert("Title", "Text", {"OK"}, [&](int b) { pressed = b; });
    // The two halves of the key are sent apart, with a frame after each, to show which of them
    // closes the alert. If the press closed it, the release that follows would reach the scene
    // beneath.
    h.key("back", KeyEvent::Phase::Down);
    h.step();
    EXPECT_TRUE(stage().alertShown()) << "closed on the release, as a button is";
    h.key("back", KeyEvent::Phase::Up);
    h.step();
    EXPECT_FALSE(stage().alertShown());
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(keys.empty()) << "neither half of the key reached the scene";
    EXPECT_EQ(h.platform().exitCalls, 0);
    h.back();
    EXPECT_EQ(keys.size(), 2u) << "with the alert gone the scene hears the key again";

    // Of several buttons none is the obvious answer: the key is taken and the alert stays.
    pressed = 0;
    stage().showAlert("Title", "Text", {"Yes", "No"}, [&](int b) { pressed = b; });
    // Answering for the player would be a guess here, so no callback runs. The key counts as
    // handled all the same: the scene's list stays at the 2 entries of the earlier press.
    h.back();
    EXPECT_TRUE(stage().alertShown());
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(keys.size(), 2u);
}

TEST_F(EngineTest, AFingerLiftedUnderAnAlertDoesNotBlockTheNextTouch) {
    Harness h(bare());
    h.goTo("p_one");
    int began = 0;
    auto& r = h.current()->view().add<Rect>(2000, 2000);
    r.at(480, 320);
    r.onTouch([&](const Touch& t) { return began += t.phase == Phase::Began, true; });
    int pressed = 0;
    // Multitouch is off, so while this finger counts as down no other is let in. Its lift comes
    // when the alert already covers the object, and the stage must still note it, or fingers 2 and
    // 3 below would be ignored.
    h.finger(1).down(100, 100);
    stage().showAlert("Title", "Text", {"OK"}, [&](int b) { pressed = b; });
    h.finger(1).up();
    h.tap(480, 320 + 75, 2);  // the alert's one button
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(stage().alertShown());
    h.finger(3).down(100, 100).up();
    // Fingers 1 and 3 each began once on the rectangle. Finger 2 pressed the alert's button, which
    // lies over the rectangle, and was not passed on to it.
    EXPECT_EQ(began, 2);
}

TEST_F(EngineTest, PressAndHoldTakesTheFocusLetsGoOnDragOffAndReleasesPerFinger) {
    using From = PressHold::From;
    struct Move {
        Phase phase;
        int finger;
        float x, y;
    };
    // The moves are played in order and each callback adds a word with a space after it, so heard
    // pins down which callbacks run, how often and in what order. An example is the pair that goes
    // from 340 to 380: that is 40 from where the finger went down, within the 50 allowed, but 80
    // from the object's middle, which lets go.
    struct Case {
        const char* what;
        bool enabled;
        float dragOff;
        From from;
        std::vector<Move> moves;
        std::string heard;
    };
    // The object is 100 x 100 at (300, 300).
    const Case cases[] = {
        {"lifted on the object",
         true,
         50,
         From::Object,
         {{Phase::Began, 1, 300, 300}, {Phase::Moved, 1, 320, 300}, {Phase::Ended, 1, 320, 300}},
         "press release "},
        {"dragged past the distance from the object",
         true,
         50,
         From::Object,
         {{Phase::Began, 1, 300, 300},
          {Phase::Moved, 1, 340, 300},
          {Phase::Moved, 1, 360, 300},
          {Phase::Ended, 1, 300, 300}},
         "press dragOff "},
        {"measured from where the finger went down",
         true,
         50,
         From::Start,
         {{Phase::Began, 1, 340, 300}, {Phase::Moved, 1, 380, 300}, {Phase::Ended, 1, 380, 300}},
         "press release "},
        {"the same moves measured from the object",
         true,
         50,
         From::Object,
         {{Phase::Began, 1, 340, 300}, {Phase::Moved, 1, 380, 300}, {Phase::Ended, 1, 380, 300}},
         "press dragOff "},
        {"a cancelled touch releases",
         true,
         50,
         From::Object,
         {{Phase::Began, 1, 300, 300}, {Phase::Cancelled, 1, 300, 300}},
         "press release "},
        {"no distance: held wherever the finger goes",
         true,
         -1,
         From::Object,
         {{Phase::Began, 1, 300, 300}, {Phase::Moved, 1, 900, 600}, {Phase::Ended, 1, 900, 600}},
         "press release "},
        {"each finger holds its own press",
         true,
         50,
         From::Object,
         {{Phase::Began, 1, 290, 300},
          {Phase::Began, 2, 310, 300},
          {Phase::Moved, 1, 200, 300},
          {Phase::Ended, 2, 310, 300},
          {Phase::Ended, 1, 200, 300}},
         "press press dragOff release "},
        {"disabled: a finger takes nothing",
         false,
         50,
         From::Object,
         {{Phase::Began, 1, 300, 300}, {Phase::Ended, 1, 300, 300}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(bare());
        h.goTo("p_one");
        // Needed for the case with two fingers; in single-finger mode the second Began would not
        // arrive. It is set for the other cases too, which use one finger and so aren't changed by
        // it.
        stage().setMultitouch(true);
        std::string heard;
        auto& r = h.current()->view().add<Rect>(100, 100);
        r.at(300, 300);
        r.onTouch([&](const Touch& t) {
            // The description is built anew for every touch event, so nothing about a running
            // press can be kept in it. What must last from Began to Ended has to live outside, and
            // the checks after the loop make sure that nothing of it is left behind.
            return pressAndHold(
                r, t,
                {.enabled = c.enabled,
                 .dragOff = c.dragOff,
                 .from = c.from,
                 .onPress = [&] { heard += "press "; },
                 .onDragOff = [&] { heard += "dragOff "; },
                 .onRelease =
                     [&] {
                         // The finger still holds the object while its release runs.
                         heard += stage().focus(1) == &r || stage().focus(2) == &r ? "release " : "unheld ";
                     }});
        });
        for (const Move& m : c.moves) {
            // touchOnly sends the event without running a frame, so exactly one frame follows each
            // move and no extra touches come between them.
            h.touchOnly(m.phase, m.finger, m.x, m.y);
            h.step();
        }
        EXPECT_EQ(heard, c.heard);
        // Holds for every case, also where the press ended by a drag-off or a cancelled touch: a
        // focus left behind would send that finger's later touches to this object.
        EXPECT_EQ(stage().focus(1), nullptr);
        EXPECT_EQ(stage().focus(2), nullptr);
        EXPECT_FALSE(r.isFocus);
    }
}

// The per-finger forms of the gesture: a finger slid onto the object takes it as a press, moves
// while it holds are heard before the drag-off, and a lift over it can release it unheld.
TEST_F(EngineTest, PressAndHoldTakesASlidingFingerHearsItsMovesAndCanReleaseUnheld) {
    struct Move {
        Phase phase;
        float x, y;
    };
    struct Case {
        const char* what;
        bool enabled, slideIn, releaseUnheld;
        float dragOff;
        std::vector<Move> moves;
        std::string heard;
    };
    // The object is 100 x 100 at (300, 300); the finger goes down at (100, 100) where nothing is.
    const std::vector<Move> slideOn = {{Phase::Began, 100, 100},
                                       {Phase::Moved, 300, 300},
                                       {Phase::Moved, 310, 300},
                                       {Phase::Ended, 310, 300}};
    // The touch that slides in is also heard as a move, hence "slideIn move" from one event. In
    // the last case the finger enters 40 from the middle, within 50, and the next move is 90 away:
    // it is reported as a move first and as the drag-off after that.
    const Case cases[] = {
        {"a finger slid onto it takes it as a press", true, true, false, -1, slideOn,
         "slideIn move move release "},
        {"and does so while presses are not taken", false, true, false, -1, slideOn,
         "slideIn move move release "},
        {"without a slide-in a sliding finger takes nothing", true, false, false, -1, slideOn, ""},
        {"a lift over it releases it unheld", true, false, true, -1, slideOn, "unheld "},
        {"moves while held come before the drag-off",
         true,
         false,
         false,
         50,
         {{Phase::Began, 300, 300},
          {Phase::Moved, 320, 300},
          {Phase::Moved, 380, 300},
          {Phase::Ended, 380, 300}},
         "press move move dragOff "},
        {"a slide-in measures its drag-off at once",
         true,
         true,
         false,
         50,
         {{Phase::Began, 100, 100},
          {Phase::Moved, 340, 300},
          {Phase::Moved, 390, 300},
          {Phase::Ended, 390, 300}},
         "slideIn move move dragOff "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h(bare());
        h.goTo("p_one");
        std::string heard;
        auto& r = h.current()->view().add<Rect>(100, 100).at(300, 300);
        r.onTouch([&](const Touch& t) {
            // onRelease asks the stage who has the focus, which tells the two kinds of lift apart:
            // a held finger still has it while the callback runs, and a finger that was only
            // lifted over the object does not.
            PressHold g{.enabled = c.enabled,
                        .dragOff = c.dragOff,
                        .onPress = [&] { heard += "press "; },
                        .onDragOff = [&] { heard += "dragOff "; },
                        .onRelease = [&] { heard += stage().focus(1) == &r ? "release " : "unheld "; },
                        .onMove = [&](const Touch&) { heard += "move "; },
                        .releaseUnheld = c.releaseUnheld};
            // Set only where the case asks for it, because an empty onSlideIn is what turns the
            // behaviour off; an empty-bodied function would still let the object take the sliding
            // finger.
            if (c.slideIn) g.onSlideIn = [&] { heard += "slideIn "; };
            return pressAndHold(r, t, g);
        });
        for (const Move& m : c.moves) {
            h.touchOnly(m.phase, 1, m.x, m.y);
            h.step();
        }
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(stage().focus(1), nullptr);
        EXPECT_FALSE(r.isFocus);
    }
}

// A frame that would draw what is already on the screen is not drawn again; anything that changes
// the picture (a move, new text, an animated sprite) is drawn on the frame it happens.
TEST_F(EngineTest, AStillPictureIsNotDrawnAgainAndEveryChangeIs) {
    Harness h(bare());
    h.goTo("p_one");
    Runtime& rt = h.runtime();
    // Runs the frames and returns how many of them were really presented. The frames pass either
    // way, so timers, transitions and input go on even when the answer is 0.
    auto presentedOver = [&](int frames) {
        long before = rt.framesPresented();
        for (int i = 0; i < frames; ++i) rt.frame();
        return rt.framesPresented() - before;
    };
    auto& box = h.current()->view().add<Rect>(100, 100);
    box.at(200, 200);
    box.setFill(0, 1, 0);
    int taps = 0;
    box.onTap([&](const Tap&) { return ++taps, true; });
    EXPECT_EQ(presentedOver(1), 1);
    EXPECT_EQ(presentedOver(10), 0) << "nothing changed";

    h.touchOnly(Phase::Began, 1, 200, 200);
    rt.frame();
    h.touchOnly(Phase::Ended, 1, 200, 200);
    rt.frame();
    EXPECT_EQ(taps, 1) << "input is handled while the picture stands still";

    box.x += 1;
    // Three frames and one picture: the move is presented in the first, and the other two find
    // nothing new.
    EXPECT_EQ(presentedOver(3), 1);
    h.current()->transitions().to(box, {.x = 300}, 200);
    EXPECT_EQ(presentedOver(4), 4) << "a transition draws every frame";
    // Carries the 200 ms transition past its end. The count is not checked, because the frames
    // after the end are still and the ones before it are not.
    presentedOver(4);
    EXPECT_FLOAT_EQ(box.x, 300);
    EXPECT_EQ(presentedOver(5), 0) << "and once it has ended the picture is still";

    auto& label = h.current()->view().add<Text>("1", TextStyle{30});
    label.at(600, 300);
    EXPECT_EQ(presentedOver(2), 1);
    // The label keeps its place and its size, so a check that compares only positions and sizes
    // would miss this change; the new text must count by itself.
    label.setText("2");  // same size, a new picture of it
    EXPECT_EQ(presentedOver(2), 1);

    auto kind = spriteKind({"nosuch_strip4.png", 20, 20, 4, 4}, {{"spin", 1, 4, {}, 0, 0}});
    auto& spr = h.current()->view().add<Sprite>(kind);
    spr.at(700, 500);
    spr.setSequence("spin");
    spr.play();
    EXPECT_EQ(presentedOver(6), 6) << "an animated sprite draws every frame";
    spr.pause();
    // Lets a last picture go out after the pause, if one is due, so that the check below starts
    // from a screen that is up to date.
    presentedOver(1);

    // Pictures asked for by tests are drawn whatever the screen shows.
    EXPECT_EQ(presentedOver(3), 0);
    // The box now stands at x 300 and spans 250 to 350. At 150, the left edge of where it first
    // stood, the screen is black again, so the picture is the current one and not a leftover.
    EXPECT_EQ(h.pixel(300, 200) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(h.pixel(150, 200) & 0xFFFFFF, 0u);
}

TEST_F(EngineTest, SpritesOfOneKindShareItAndStartOnTheNamedSequence) {
    Harness h(bare());
    h.goTo("p_one");
    Group& v = h.current()->view();
    auto kind = spriteKind({"kind_strip8.png", 10, 12, 8, 4}, {{"a", 1, 4, {}, 0, 0}, {"b", 5, 2, {}, 0, 0}});
    auto& first = v.add<Sprite>(kind);
    auto& second = v.add<Sprite>(kind, "b");
    // Gives up the test's own share, so everything below works only if the sprites own the kind
    // together. Both return the same one, which means it is shared and not copied per sprite.
    kind.reset();  // the sprites hold the kind between them
    EXPECT_EQ(first.kind(), second.kind());
    // No sequence was named for the first sprite, so it starts on the first in the list. The
    // second starts on "b", whose first frame is 5, and changing it to "a" puts it on sheet frame
    // 1 without touching the first.
    EXPECT_EQ(first.sequence(), "a");
    EXPECT_EQ(second.sheetFrame(), 5);
    EXPECT_EQ(second.height(), 12);
    second.setSequence("a");
    EXPECT_EQ(second.sheetFrame(), 1);
}
