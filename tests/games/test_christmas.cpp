// The Christmas tree game: the ten decorations offered once each and hung by the drag, misses that
// glide home, the finale with its lights and music, the bells, the tree top and the reindeer.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/display.h"
#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "tests/support/harness.h"

namespace {

using eng::DisplayObject;

// A loose piece and its silhouette share one of these names, so the helpers below tell them apart
// by KILL, which is set on the loose one.
const char* const kNames[] = {"verh",  "konfeta", "kolokol", "zvezda",   "gribok",
                              "domik", "sinshar", "gelshar", "krasshar", "nosok"};

// The loose decoration on offer (the only one outside the silhouette group), or null.
DisplayObject* onOffer(Harness& h) {
    for (const char* n : kNames)
        for (auto* o : h.findAll(n))
            if (o->KILL) return o;
    return nullptr;
}

DisplayObject* silhouette(Harness& h, const std::string& name) {
    for (auto* o : h.findAll(name))
        if (!o->KILL) return o;
    return nullptr;
}

// Drags the piece so that its centre ends at (x, y), then lets go.
void dragTo(Harness& h, DisplayObject& piece, float x, float y) {
    // The press lands on the piece's centre, so no grab offset has to be allowed for when the
    // finger stops at (x, y).
    h.finger(1).down(piece.x, piece.y).move(x, y);
    h.step();
    // No frame runs after the release; callers step or run on before they look at the result.
    h.finger(1).up();
}

int lightsShown(Harness& h) {
    int n = 0;
    for (auto* l : h.findAll("light")) n += l->isVisible ? 1 : 0;
    return n;
}

}  // namespace

TEST(ChristmasTest, TenDecorationsComeOnceEachAreHungOnTheirSilhouettesAndTheFinaleFollowsOnce) {
    for (int music : {1, 0}) {
        Harness h(Harness::withLanguage(5));
        ASSERT_TRUE(h.goTo("christmas"));
        MUSIC = music;
        std::set<std::string> seen;
        EXPECT_EQ(lightsShown(h), 0);
        for (int i = 0; i < 10; ++i) {
            DisplayObject* d = onOffer(h);
            ASSERT_NE(d, nullptr) << i;
            const float homeX = d->x, homeY = d->y;
            // The insert reports false for a name already in the set, so a decoration offered
            // twice fails here.
            EXPECT_TRUE(seen.insert(d->name).second) << d->name;
            DisplayObject& own = *silhouette(h, d->name);
            // The raw pointer cannot tell that the piece has been removed; this reference turns
            // false when it has.
            eng::Ref<DisplayObject> piece(d);

            // A miss just outside the radius, and one onto another decoration's silhouette.
            dragTo(h, *d, own.x + 30, own.y);
            // The wrong target must differ from the piece's own silhouette, so konfeta itself is
            // sent to krasshar.
            const char* other = d->name == "konfeta" ? "krasshar" : "konfeta";
            // Time for the glide home to end, since the position is then compared with the exact
            // start.
            h.runFor(100);
            EXPECT_FLOAT_EQ(d->x, homeX);
            EXPECT_FLOAT_EQ(d->y, homeY);
            dragTo(h, *d, silhouette(h, other)->x, silhouette(h, other)->y);
            h.runFor(100);
            EXPECT_FLOAT_EQ(d->x, homeX);
            EXPECT_FLOAT_EQ(own.alpha, 0.4f);
            EXPECT_FLOAT_EQ(d->xScale, 0.8f);

            // Plays add up over all ten rounds, so each hit is measured against the count just
            // before it.
            const int coins = h.timesPlayed("sndCoin");
            // 29.5 must hit where 30 missed above, which pins the catching radius between the two.
            h.finger(1).down(d->x, d->y).move(own.x + 29.5f, own.y);
            h.step();
            h.touchOnly(eng::Phase::Ended, 1, own.x + 29.5f, own.y);
            h.step();
            EXPECT_EQ(h.timesPlayed("sndCoin"), coins + 1);
            EXPECT_FLOAT_EQ(own.alpha, 1);
            EXPECT_FLOAT_EQ(own.tint.g, 1);
            h.step();
            // The sound and the silhouette's full look are due one step after the release; the
            // piece itself need only be gone a step later.
            EXPECT_FALSE(piece);
            // The tenth piece has no successor, and from then on the lights are expected to be
            // lit.
            if (i < 9) {
                ASSERT_NE(onOffer(h), nullptr);
                EXPECT_FLOAT_EQ(onOffer(h)->x, homeX);
                EXPECT_EQ(lightsShown(h), 0);
            }
        }
        EXPECT_EQ(seen.size(), 10u);
        EXPECT_EQ(onOffer(h), nullptr);
        EXPECT_EQ(lightsShown(h), 14);
        EXPECT_EQ(h.audio().streamPlaying, music ? "christmas.ogg" : "");
        // Sixty more frames would show a second finale, as a new piece or another stream start.
        h.step(60);
        EXPECT_EQ(onOffer(h), nullptr);
        // The setting doubles as the expected count: one start with music on, none with it off.
        EXPECT_EQ(static_cast<int>(h.audio().streamsStarted.size()), music);

        // Leaving after the finale stops the music.
        h.tapObject(*h.find("btnMenuGame"));
        h.tapObject(*h.find("btnMenu"));
        EXPECT_EQ(h.audio().streamPlaying, "");
        // The second pass leaves the global at 0, so it is put back for whatever runs next.
        MUSIC = 1;
    }
}

TEST(ChristmasTest, ThePanelStopsAHeldDecorationWhereItIsAndItsReleaseStillPlacesIt) {
    Harness h(Harness::withLanguage(2));
    ASSERT_TRUE(h.goTo("christmas"));
    DisplayObject* d = onOffer(h);
    DisplayObject& own = *silhouette(h, d->name);
    eng::Ref<DisplayObject> piece(d);
    h.finger(1).down(d->x, d->y).move(own.x + 5, own.y);
    h.step();
    h.back();
    // With the panel open the finger moves far off, but the piece has to stay 5 from its
    // silhouette.
    h.finger(1).move(100, 100);
    h.step(3);
    EXPECT_FLOAT_EQ(d->x, own.x + 5);
    // The finger is let go at (100, 100), so the piece can only be placed by its own position, not
    // the finger's.
    h.finger(1).up();
    h.step();
    EXPECT_FALSE(piece);
    EXPECT_FLOAT_EQ(own.alpha, 1);
}

// A held decoration grows by 0.3 on every screen (not times SCALE) and is back at its own scale once
// let go away from its place.
TEST(ChristmasTest, AHeldDecorationGrowsByAThirdOfAUnitOnEveryScreenAndShrinksBackWhenLetGo) {
    // The second screen is exactly twice the first, so growth tied to screen size would differ
    // between the passes.
    for (auto [w, hgt] : {std::pair{960, 640}, std::pair{1920, 1280}}) {
        SCOPED_TRACE(w);
        Harness h(Harness::withLanguage(2, w, hgt));
        ASSERT_TRUE(h.goTo("christmas"));
        DisplayObject* d = onOffer(h);
        ASSERT_NE(d, nullptr);
        const float rest = d->startScale;
        EXPECT_FLOAT_EQ(d->xScale, rest);
        h.finger(1).down(d->x, d->y);
        // Checked without a step in between: the press itself changes the scale, and so does the
        // release below.
        EXPECT_FLOAT_EQ(d->xScale, rest + 0.3f);
        EXPECT_FLOAT_EQ(d->yScale, rest + 0.3f);
        h.finger(1).move(d->x + 10, d->y + 10).up();
        EXPECT_FLOAT_EQ(d->xScale, rest) << "a miss";
        EXPECT_FLOAT_EQ(d->yScale, rest);
    }
}

TEST(ChristmasTest, TheTreeTopRingsAndStepsItsLookOnlyOncePlacedAndBellsSwingWhileHeld) {
    Harness h(Harness::withLanguage(1));
    ASSERT_TRUE(h.goTo("christmas"));
    // The three bell sounds are summed, so the checks hold whichever of them a ring plays.
    auto rings = [&] {
        return h.timesPlayed("sndBell") + h.timesPlayed("sndBell2") + h.timesPlayed("sndBell3");
    };
    auto& top = dynamic_cast<eng::Sprite&>(*silhouette(h, "verh"));
    h.tapObject(top);
    EXPECT_EQ(rings(), 0);
    EXPECT_EQ(top.sequence(), "3");

    // The order of the pieces is not assumed: others are hung until the tree top comes up. The
    // piece is looked up anew each round because a hung one is removed.
    while (onOffer(h) && onOffer(h)->name != "verh") {
        DisplayObject& d = *onOffer(h);
        dragTo(h, d, silhouette(h, d.name)->x, silhouette(h, d.name)->y);
        h.step();
    }
    ASSERT_NE(onOffer(h), nullptr);
    dragTo(h, *onOffer(h), top.x, top.y);
    h.step();
    // The look starts at "3", so the first tap wraps to "1" and the fourth shows the wrap again.
    for (const char* look : {"1", "2", "3", "1"}) {
        const int before = rings();
        h.tapObject(top);
        EXPECT_EQ(rings(), before + 1);
        EXPECT_EQ(top.sequence(), look);
    }

    // A bell swings down by 8 degrees while it is held and rings once.
    DisplayObject* bell = nullptr;
    // Searched by image file rather than by name; with several matches the last in the child list
    // is kept.
    for (auto* o : h.current()->view().childList())
        if (auto* img = dynamic_cast<eng::Image*>(o); img && img->file() == "kolokol.png") bell = o;
    ASSERT_NE(bell, nullptr);
    const int before = rings();
    h.finger(2).down(bell->x, bell->y);
    EXPECT_FLOAT_EQ(bell->rotation, -8);
    // The finger leaves the bell by 200 before it lifts, and the bell must still swing back.
    h.finger(2).move(bell->x + 200, bell->y).up();
    EXPECT_FLOAT_EQ(bell->rotation, 0);
    EXPECT_EQ(rings(), before + 1);
}

TEST(ChristmasTest, TheReindeerDrinksWithHaltsOnSixAndElevenSpeaksOnceWhenTouchedAndNeverHaltsTwiceInARow) {
    Harness h(Harness::withLanguage(3));
    ASSERT_TRUE(h.goTo("christmas"));
    auto& deer = dynamic_cast<eng::Sprite&>(*h.find("deer"));
    EXPECT_FALSE(deer.isPlaying());
    h.step();
    EXPECT_TRUE(deer.isPlaying());

    std::vector<int> halts;
    bool wasPlaying = true;
    std::set<int> shown;
    for (int i = 0; i < 3000; ++i) {
        h.step();
        shown.insert(deer.frame());
        // Only the change from playing to stopped is recorded, so a halt lasting many frames
        // counts once.
        if (wasPlaying && !deer.isPlaying()) halts.push_back(deer.frame());
        wasPlaying = deer.isPlaying();
    }
    // Enough halts are required for the checks in the loop below to mean something.
    ASSERT_GE(halts.size(), 10u);
    for (size_t i = 0; i < halts.size(); ++i) {
        EXPECT_TRUE(halts[i] == 6 || halts[i] == 11) << halts[i];
        if (i > 0) {
            // As only 6 and 11 are allowed, this makes the halts strictly alternate, such as 6,
            // 11, 6.
            EXPECT_NE(halts[i], halts[i - 1]) << "halted on " << halts[i] << " again before leaving it";
        }
    }
    EXPECT_EQ(shown.size(), 11u);  // every drinking frame shows, so the loop never sticks

    // Touched, it speaks for 30 frames; a touch while it speaks changes nothing.
    h.tapObject(deer);
    EXPECT_EQ(deer.sequence(), "speak");
    EXPECT_EQ(h.timesPlayed("sndDeer"), 1);
    h.step(10);
    h.tapObject(deer);
    EXPECT_EQ(h.timesPlayed("sndDeer"), 1);
    // This goes past the 30 frames of the first touch. Had the second touch, 10 frames in, started
    // them afresh, it would still be speaking here.
    h.step(25);
    EXPECT_EQ(deer.sequence(), "drink");
    EXPECT_FALSE(deer.isPlaying());
    EXPECT_EQ(deer.frame(), 1);
    bool drinksOn = false;
    // After speaking it rests on frame 1 and must start drinking again within 101 steps; the loop
    // ends as soon as it does.
    for (int i = 0; i < 101 && !drinksOn; ++i) {
        h.step();
        drinksOn = deer.isPlaying();
    }
    EXPECT_TRUE(drinksOn);
}
