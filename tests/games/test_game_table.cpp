// What each game adds to the game-scene frame, one row per game: its music, its way back to the
// chooser and whether several fingers are on while it is shown.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/display.h"
#include "engine/stage.h"
#include "shell/globals.h"
#include "tests/support/harness.h"

namespace {

// One row is the whole expectation for one game; the test below reads the fields in the order a
// visit meets them, music and fingers on entry, then the way back.
struct GameRow {
    const char* scene;
    const char* music;  // "" for none
    bool zoomBack;      // false: straight back with no effect
    bool fingers;       // several fingers while shown
};

// Each row becomes a test of its own, named by its scene, so a scene may stand here only once.
const GameRow kGames[] = {
    // toys
    {"bugs", "", true, true},
    {"bubbles", "", false, false},
    {"fireworks", "", true, true},
    {"insects", "fon_ogg.ogg", true, false},
    {"vertolet", "", true, false},
    {"animals", "fon_ogg.ogg", false, false},
    {"spinner", "", true, false},
    {"doodle", "musBikeRides.ogg", true, false},
    {"orhestra", "", true, false},
    {"piano", "", true, false},
    // learning
    {"icecream", "", true, false},
    {"pig", "", true, false},
    {"fishing", "fon_ogg.ogg", true, false},
    {"basket", "", false, false},
    {"plants", "", true, true},
    {"cards", "", true, false},
    {"puzzle", "", true, false},
    {"shapemath", "", true, false},
    {"cars", "", true, true},
    {"pencils", "", false, false},
    {"clock", "", true, false},
    {"house", "", true, false},
    {"leafs", "", true, true},
    {"mozaika", "", true, true},
    // creative
    {"flowers", "fon_ogg.ogg", true, true},
    {"sheep", "fon_ogg.ogg", true, true},
    {"christmas", "", true, false},
    {"halloween", "", true, true},
    {"paint", "", false, false},
    {"snowman", "", true, false},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in GameRow's namespace;
// without it a failing row is printed as raw bytes.
void PrintTo(const GameRow& g, std::ostream* os) { *os << g.scene; }

class GameTable : public ::testing::TestWithParam<GameRow> {};

TEST_P(GameTable, MusicWayBackAndFingers) {
    const GameRow& g = GetParam();
    // A row whose scene is not registered stops here, before any navigation.
    ASSERT_TRUE(eng::SceneRegistry::all().count(g.scene)) << g.scene;
    Harness h(Harness::withLanguage());
    ASSERT_TRUE(h.waitFor("menu"));
    // Going in from the chooser gives the way back somewhere to lead, and makes a row with ""
    // check that the chooser's music is not left playing.
    ASSERT_TRUE(h.goTo("choose"));
    ASSERT_TRUE(h.goTo(g.scene)) << g.scene;
    EXPECT_EQ(h.audio().streamPlaying, g.music) << g.scene;
    EXPECT_EQ(h.stage().multitouch(), g.fingers) << g.scene;

    h.back();  // the pause panel
    eng::DisplayObject* menu = h.find("btnMenu");
    ASSERT_NE(menu, nullptr) << g.scene;
    // Taken before the tap, since the zoom is measured on the game's own view while the stage is
    // already leaving it.
    eng::Scene* game = h.current();
    h.tapObject(*menu);
    if (g.zoomBack) {
        EXPECT_TRUE(h.stage().transitionRunning()) << g.scene;
        h.runFor(250);
        ASSERT_TRUE(h.stage().transitionRunning()) << g.scene << ": the zoom lasts 500 ms";
        EXPECT_LT(game->view().xScale, 1.0f) << g.scene;
        // 250 + 300 = 550 ms, just past the zoom's end.
        h.runFor(300);
        EXPECT_FALSE(h.stage().transitionRunning()) << g.scene << ": over after 500 ms";
    } else {
        // Checked right after the tap, with no time run in between, so even a short effect would
        // show.
        EXPECT_FALSE(h.stage().transitionRunning()) << g.scene;
    }
    ASSERT_TRUE(h.waitFor("choose", 1000)) << g.scene;
    EXPECT_FALSE(h.stage().multitouch()) << g.scene << ": several fingers end with the game";
    EXPECT_EQ(h.audio().streamPlaying, "music.ogg") << g.scene << ": the chooser's music starts again";
}

INSTANTIATE_TEST_SUITE_P(EachGame, GameTable, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameRow>& i) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must be unique; "bugs" gives
                             // EachGame/GameTable.MusicWayBackAndFingers/bugs.
                             return std::string(i.param.scene);
                         });

}  // namespace
