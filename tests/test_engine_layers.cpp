// Engine support of the creative scenes: taps apart from touches, the paint canvas, the colour read
// from the screen, inverted looks and the layer above every scene.
#include <gtest/gtest.h>

#include "engine/display.h"
#include "engine/stage.h"
#include "tests/support/harness.h"

namespace {

using namespace eng;

Harness::Options bare() {
    Harness::Options o;
    o.start = false;
    return o;
}

struct Blank : Scene {
    // Static, so a function set here outlives the test that set it and runs for both registered
    // scenes; clear it afterwards.
    static inline std::function<void(Blank&)> onCreate;
    void create() override {
        if (onCreate) onCreate(*this);
    }
};

// Runs during static initialisation, before any test can ask for a scene by name; the second is
// added only if the first add yields true.
const bool registered = SceneRegistry::add("layers_probe", [] { return std::make_unique<Blank>(); }) &&
                        SceneRegistry::add("layers_other", [] { return std::make_unique<Blank>(); });

}  // namespace

TEST(EngineLayers, ATouchTakenAboveKeepsTheTapFromWhatLiesBeneath) {
    struct Case {
        const char* what;
        bool aboveConsumes, aboveTakesFocusAndMoves, tapListenerOnTop;
        int bottomTaps, topTaps;
    } cases[] = {
        {"a piece that takes the touch", true, false, false, 0, 0},
        {"an object that lets the touch through", false, false, false, 1, 0},
        {"a focused piece that has moved away by the release", true, true, false, 0, 0},
        {"a tap listener over the object that took the touch", true, false, true, 0, 1},
    };
    for (const auto& c : cases) {
        Harness h(bare());
        ASSERT_TRUE(h.goTo("layers_probe"));
        Group& v = h.current()->view();
        int bottomTaps = 0, topTaps = 0;
        auto& bottom = v.add<Rect>(400, 400);
        bottom.at(300, 300);
        // The comma counts the tap first, then returns true.
        bottom.onTap([&](const Tap&) { return ++bottomTaps, true; });
        auto& piece = v.add<Rect>(100, 100);
        piece.at(300, 300);
        piece.onTouch([&, c](const Touch& t) {
            if (c.aboveTakesFocusAndMoves && t.phase == Phase::Began) {
                // Focus is taken before the move: at x = 700 the piece spans 650 to 750, so the
                // release at 300 is no longer over it.
                stage().setFocus(t.target, t.id);
                t.target->x = 700;
            }
            return c.aboveConsumes;
        });
        // Added last, so it lies over the piece, but it listens for taps only and the piece still
        // gets the touch.
        if (c.tapListenerOnTop) {
            auto& top = v.add<Rect>(50, 50);
            top.at(300, 300);
            top.onTap([&](const Tap&) { return ++topTaps, true; });
        }
        h.tap(300, 300);
        EXPECT_EQ(bottomTaps, c.bottomTaps) << c.what;
        EXPECT_EQ(topTaps, c.topTaps) << c.what;
        // Beside the piece the tap reaches the object beneath as before.
        h.tap(150, 150);
        // The counter carries on from the first tap, hence the + 1. At 150 the tap is inside the
        // large square (100 to 500) but outside the piece (250 to 350).
        EXPECT_EQ(bottomTaps, c.bottomTaps + 1) << c.what;
    }
}
