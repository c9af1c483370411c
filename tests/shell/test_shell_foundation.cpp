// Start-up values, press feedback, the hand-over through "loading", photo sharing and music.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "shell/globals.h"
#include "shell/helpers.h"
#include "tests/support/harness.h"

namespace fs = std::filesystem;

namespace {

// A scene that follows the shell's contract: it removes the scene it replaced once it has appeared.
struct Plain : eng::Scene {
    // Both counters are static because the registry builds a new object for every visit, so a test
    // could not read them from an instance that is already freed. They outlive a test, and
    // ShellTest::SetUp clears them.
    static inline int built = 0;
    // Names stand in the order the scenes were built and leave on destroy, so comparing the whole
    // list shows which scenes exist at a moment and in what order they came.
    static inline std::vector<std::string> alive;
    int visits = 0;  // module state: fresh on every build
    void create() override {
        ++built;
        alive.push_back(sceneName());
    }
    // Being shown is what frees the scene before it. After a hand-over that previous scene is
    // "loading", which is why the tests find it gone once "t_b" has appeared.
    void didShow() override { eng::stage().removeScene(eng::stage().previousName()); }
    // Relies on create having entered the name: erasing at end() would be undefined. Only the
    // first match goes, so two living scenes of one name would leave one entry.
    void destroy() override { alive.erase(std::find(alive.begin(), alive.end(), sceneName())); }
};

// The bool exists only so that the lambda runs during static initialisation, before any test body
// can ask for "t_a" or "t_b".
const bool registered = [] {
    for (const char* n : {"t_a", "t_b"}) eng::SceneRegistry::add(n, [] { return std::make_unique<Plain>(); });
    return true;
}();

// With start off the test picks its own first scene through goTo. Nothing from start-up can be
// relied on then, so a test that needs a sound loads it itself.
Harness::Options bare() {
    Harness::Options o;
    o.start = false;
    return o;
}

// The shell's values are globals shared by all tests in the process. This puts back the ones these
// tests read or change, so their result does not depend on which test ran before.
struct ShellTest : ::testing::Test {
    void SetUp() override {
        Plain::built = 0;
        Plain::alive.clear();
        // 960 x 640 gives SCALE 1, so sizes and distances in these tests need no conversion.
        shell::setGeometry(0, 0, 960, 640);
        SOUND = 1;
        MUSIC = 1;
    }
};

}  // namespace

// The margins count on both sides: with left -40 and width 960, RIGHT is 960 + 40 = 1000 and
// realWIDTH 1040. SCALE is the larger of realWIDTH / 960 and realHEIGHT / 640: for 1280 x 800 with
// top -20 these are 1.333 and 840 / 640 = 1.3125, so the width decides.
TEST(Geometry, FromTheContentArea) {
    struct Case {
        float left, top, w, h, right, bottom, realW, realH, scale;
    } cases[] = {
        {0, 0, 960, 640, 960, 640, 960, 640, 1},
        {0, 0, 960, 540, 960, 540, 960, 540, 1},  // ScaleY 540/640: the larger ratio wins
        {-40, 0, 960, 640, 1000, 640, 1040, 640, 1040.0f / 960},
        {0, 0, 1920, 1080, 1920, 1080, 1920, 1080, 2},
        {0, -20, 1280, 800, 1280, 820, 1280, 840, 1280.0f / 960},
    };
    for (auto& c : cases) {
        shell::setGeometry(c.left, c.top, c.w, c.h);
        EXPECT_FLOAT_EQ(RIGHT, c.right);
        EXPECT_FLOAT_EQ(BOTTOM, c.bottom);
        EXPECT_FLOAT_EQ(realWIDTH, c.realW);
        EXPECT_FLOAT_EQ(realHEIGHT, c.realH);
        EXPECT_FLOAT_EQ(SCALE, c.scale) << c.w << "x" << c.h;
    }
    // ScaleY keeps its own ratio, 0.84375 here, even where SCALE takes the other one and stays 1.
    shell::setGeometry(0, 0, 960, 540);
    EXPECT_FLOAT_EQ(ScaleY, 540.0f / 640);
}

// Screen y grows downwards, so (0, -1) is up and gives 0, and (1, 0) to the right gives 90. Two
// equal points have no direction; the expected answer is still a plain number, 90.
TEST(Geometry, AngleBetweenPointsUpAndTurnsClockwise) {
    struct Case {
        double x2, y2, deg;
    } cases[] = {{0, -1, 0}, {1, 0, 90}, {0, 1, 180}, {-1, 0, 270}, {1, -1, 45}, {-1, -1, 315}, {0, 0, 90}};
    for (auto& c : cases) EXPECT_NEAR(angleBetween(0, 0, c.x2, c.y2), c.deg, 1e-9) << c.x2 << "," << c.y2;
    // The target lies to the left and a hair above, just past 270 degrees. There the raw arc
    // tangent jumps from +180 to -180, so a missing wrap would show as a negative angle.
    double a = angleBetween(5, 5, 4, 4.999);
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 360);
}

// An upper bound of 5.7 must allow 5 but never 6, and 2.9 must allow 2 but never 3. The fixed seed
// makes the 500 draws the same on every run.
TEST(Geometry, RandomCutsFractionalBoundsTowardZero) {
    eng::rng().seed(7);
    for (int i = 0; i < 500; ++i) {
        int v = RANDOM(5.7);
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 5);
        int w = RANDOM(-300, 2.9);
        EXPECT_GE(w, -300);
        EXPECT_LE(w, 2);
    }
}

TEST(StartUp, FreshStoreIsCreatedAndReadsNoLanguage) {
    // No language is given, so start-up has to create the settings store by itself; the rest of
    // the test reads that file through its own connection.
    Harness h;
    EXPECT_EQ(LANGUAGE, "");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((h.documents() + "/zebmowlish.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT id, name, value FROM settings", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), "LANGUAGE");
    // The value must be an empty string and not NULL: EXPECT_STREQ treats a null pointer and "" as
    // different.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), "");
    // The statement has to be finalized first, because sqlite3_close refuses with SQLITE_BUSY
    // while one is still open.
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST(StartUp, SharedValuesAreSetAndTheEffectsLoadedInOrder) {
    Harness h(Harness::Options{.width = 1920, .height = 1080});
    EXPECT_FLOAT_EQ(SCALE, 2);
    EXPECT_EQ(SOUND, 1);
    EXPECT_EQ(MUSIC, 1);
    EXPECT_EQ(h.audio().soundName(sndButton), "sndButton.ogg");
    EXPECT_EQ(h.audio().soundName(sndfart), "fart.ogg");
    EXPECT_EQ(h.audio().soundName(sndJump), "sndJump.ogg");
    ASSERT_TRUE(ButtonsSetSheet);
    EXPECT_EQ(ButtonsSequenceData.size(), 11u);
    EXPECT_EQ(ButtonsSequenceData[8].name, "btnBack");
    // The entry at index 8 starts at frame 9, so an index into this list must not be used as a
    // frame number.
    EXPECT_EQ(ButtonsSequenceData[8].start, 9);
}

TEST(StartUp, TheThirtyTwoEffectsAreLoadedFromTheirFilesInTheirOrder) {
    Harness h;
    struct Effect {
        // A pointer to the global, so the loop reads the handle that start-up stored and can print
        // the file name beside it.
        const eng::SoundId* handle;
        const char* file;
    } effects[] = {
        {&sndButton, "sndButton.ogg"},
        {&sndBubble, "bubble.ogg"},
        {&sndBubbles, "sndBubbles.ogg"},
        {&sndOtriv1, "otriv1_ogg.ogg"},
        {&sndOtriv2, "otriv2_ogg.ogg"},
        {&sndfart, "fart.ogg"},
        {&sndCoin, "sndCoin.ogg"},
        {&sndComplete, "sndComplete.ogg"},
        {&sndVertolet, "sndVertolet.ogg"},
        {&sndExplode, "sndExplode.ogg"},
        {&sndGudok, "sndGudok.ogg"},
        {&sndRocketStart, "sndRocketStart.ogg"},
        {&sndSalutBoom, "sndSalutBoom.ogg"},
        {&sndPig, "sndPig.ogg"},
        {&sndBee1, "sndBee1.ogg"},
        {&sndBee2, "sndBee2.ogg"},
        {&sndDo, "sndDo.ogg"},
        {&sndRe, "sndRe.ogg"},
        {&sndMi, "sndMi.ogg"},
        {&sndFa, "sndFa.ogg"},
        {&sndSol, "sndSol.ogg"},
        {&sndLa, "sndLa.ogg"},
        {&sndSi, "sndSi.ogg"},
        {&sndTic, "sndTic.ogg"},
        {&sndDuck, "sndDuck.ogg"},
        {&sndFishing, "sndFishing.ogg"},
        {&sndKlev, "sndKlev.ogg"},
        {&sndBell, "sndBell.ogg"},
        {&sndBell2, "sndBell2.ogg"},
        {&sndBell3, "sndBell3.ogg"},
        {&sndDeer, "sndDeer.ogg"},
        {&sndJump, "sndJump.ogg"},
    };
    // Starting from 0 makes the first comparison demand a handle above 0. Since each must then
    // exceed the last, no two effects can share a handle either.
    eng::SoundId previous = 0;
    for (const Effect& e : effects) {
        EXPECT_EQ(h.audio().soundName(*e.handle), e.file);
        // The recording audio numbers sounds as they are loaded: each one after the one before it.
        EXPECT_GT(*e.handle, previous) << e.file << " loaded out of order";
        previous = *e.handle;
    }
}

// The hand-over's timeline: a 500 ms fade to "loading", which frees the old scene once it has
// appeared, waits 100 ms, builds the new one and slides it up in 500 ms. Each step is checked
// just before and just after its time.
TEST_F(ShellTest, HandOverTimeline) {
    // The margins are about 50 ms on either side of each change: the fade ends at 500, the build
    // comes at 600 and the slide ends at 1100, so a moderate frame length does not upset the
    // checks.
    Harness h(bare());
    h.goTo("t_a");
    shell::handOver("t_b", eng::Effect::Fade, 500);
    struct Point {
        // Time since the hand-over began, not since the row before.
        double ms;
        const char* shown;
        bool changing;
        std::vector<std::string> alive;
    } timeline[] = {
        {450, "loading", true, {"t_a"}},  // the fade to "loading" runs
        {550, "loading", false, {}},      // it has appeared and freed "t_a"; the wait runs
        {580, "loading", false, {}},      // still within the 100 ms
        {680, "t_b", true, {"t_b"}},      // built after the wait, sliding up
        {1050, "t_b", true, {"t_b"}},    {1150, "t_b", false, {"t_b"}},  // the 500 ms slide is over
    };
    double now = 0;
    for (const Point& p : timeline) {
        // Only the difference is run: 450, then 100, 30, 100, 370 and 100 ms.
        h.runFor(p.ms - now);
        now = p.ms;
        EXPECT_EQ(h.scene(), p.shown) << p.ms << " ms";
        EXPECT_EQ(h.stage().transitionRunning(), p.changing) << p.ms << " ms";
        EXPECT_EQ(Plain::alive, p.alive) << p.ms << " ms";
    }
    EXPECT_EQ(eng::stage().scene("loading"), nullptr);
}

TEST(StartUp, ReusedStoreGivesBackTheLanguageAsText) {
    Harness::Options o;
    o.language = "ja";
    Harness h(o);
    EXPECT_EQ(LANGUAGE, "ja");
}

TEST_F(ShellTest, PressReleasedOnTheButtonGrowsThenActsOnce) {
    Harness h(bare());
    h.goTo("t_a");
    auto& b = h.current()->view().add<eng::Rect>(110, 110);
    b.at(300, 300);
    // pressEffect grows the button from startScale and returns it there, so startScale and the
    // actual scale must agree before the first press.
    b.startScale = 0.6f;
    b.scale(0.6f);
    int acts = 0;
    // The first option is the growth added to the scale, the second tells whether the drag limit
    // shrinks with the button.
    b.onTouch([&](const eng::Touch& t) { return shell::pressEffect(b, t, {0.1f, true}, [&] { ++acts; }); });
    // The bare harness has loaded no effects, so the handle must be filled before the finger goes
    // down or the press has no sound to be found by.
    sndButton = h.audio().loadSound("sndButton.ogg");
    auto f = h.finger(1);
    f.down(300, 300);
    EXPECT_FLOAT_EQ(b.xScale, 0.7f);
    EXPECT_TRUE(b.isFocus);
    EXPECT_TRUE(h.played("sndButton"));
    f.move(320, 300);  // 20 is within 110 / 2 x 0.6 = 33
    EXPECT_TRUE(b.isFocus);
    f.up();
    EXPECT_FLOAT_EQ(b.xScale, 0.6f);
    EXPECT_FALSE(b.isFocus);
    EXPECT_EQ(acts, 1);
}

TEST_F(ShellTest, PressDraggedOffIsAbandonedEvenWhenReleasedBackOnTheButton) {
    Harness h(bare());
    h.goTo("t_a");
    // Half of 110 is 55, and at startScale 0.6 it is 33, so 32 keeps the press and 34 loses it.
    // The limit uses the resting scale: with the grown 0.7 it would be 38.5 and 34 would still
    // count as on the button.
    struct Case {
        bool scaled;
        float growth, off, within;
        bool mirrored;
    } cases[] = {
        {true, 0.1f, 34, 32, false},   // 110 wide at 0.6: 33
        {false, 0.2f, 56, 54, false},  // unscaled: 55
        {true, 0.1f, 34, 32, true},    // a mirrored button stays mirrored
    };
    for (auto& c : cases) {
        auto& b = h.current()->view().add<eng::Rect>(110, 110);
        b.at(300, 300);
        b.startScale = 0.6f;
        // Only x is negative. The growth has to go outwards, from -0.6 to -0.7; adding 0.1 to the
        // signed value would shrink the button instead.
        b.scale(c.mirrored ? -0.6f : 0.6f, 0.6f);
        int acts = 0;
        b.onTouch([&](const eng::Touch& t) {
            return shell::pressEffect(b, t, {c.growth, c.scaled}, [&] { ++acts; });
        });
        auto f = h.finger(1);
        f.down(300, 300);
        EXPECT_FLOAT_EQ(b.yScale, 0.6f + c.growth);
        EXPECT_FLOAT_EQ(b.xScale, (c.mirrored ? -1 : 1) * (0.6f + c.growth));
        f.move(300 + c.within, 300);
        EXPECT_TRUE(b.isFocus);
        f.move(300 + c.off, 300);
        EXPECT_FALSE(b.isFocus);
        EXPECT_FLOAT_EQ(b.yScale, 0.6f);
        EXPECT_FLOAT_EQ(b.xScale, c.mirrored ? -0.6f : 0.6f);
        // Coming back over the button does not revive the press: once focus is lost, this finger's
        // release does nothing.
        f.move(300, 300);
        f.up();
        EXPECT_EQ(acts, 0);
        // The listener refers to this pass's `acts`, which ends here, and the next case puts its
        // button on the same spot, so the button must go first.
        b.removeSelf();
    }
}

TEST_F(ShellTest, CancelledPressActsAsARelease) {
    Harness h(bare());
    h.goTo("t_a");
    auto& b = h.current()->view().add<eng::Rect>(110, 110);
    b.at(300, 300);
    int acts = 0;
    b.onTouch([&](const eng::Touch& t) { return shell::pressEffect(b, t, {}, [&] { ++acts; }); });
    // No up follows: the cancel alone has to run the action, so code behind a button must expect
    // to run when the system takes the touch away.
    h.finger(1).down(300, 300).cancel();
    EXPECT_EQ(acts, 1);
}

// The action is dropped, yet focus and scale must still be put back, or the button would reappear
// enlarged when it is next shown.
TEST_F(ShellTest, ButtonHiddenWhileHeldDoesNotActOnRelease) {
    Harness h(bare());
    h.goTo("t_a");
    auto& b = h.current()->view().add<eng::Rect>(110, 110);
    b.at(300, 300);
    int acts = 0;
    b.onTouch([&](const eng::Touch& t) { return shell::pressEffect(b, t, {}, [&] { ++acts; }); });
    h.finger(1).down(300, 300);
    b.isVisible = false;  // as when another finger closes the pause panel
    h.finger(1).up();
    EXPECT_EQ(acts, 0);
    EXPECT_FALSE(b.isFocus);
    EXPECT_FLOAT_EQ(b.xScale, b.startScale);
}

TEST_F(ShellTest, HandOverFreesTheOldSceneBeforeBuildingTheNew) {
    Harness h(bare());
    h.goTo("t_a");
    shell::handOver("t_b", eng::Effect::Fade, 500);
    // One step is enough for "loading" to become the current scene, although the fade has only
    // begun. ROOM_LOAD carries the name of the scene to build next.
    h.step();
    EXPECT_EQ(ROOM_LOAD, "t_b");
    EXPECT_EQ(h.scene(), "loading");
    // The fade to "loading" takes 500 ms; until then "t_a" is still built.
    h.runFor(400);
    EXPECT_EQ(Plain::alive, std::vector<std::string>{"t_a"});
    // Now a little over 550 ms: after the fade's end at 500 and before the build at 600, the only
    // stretch in which neither scene exists.
    h.runFor(150);
    EXPECT_TRUE(Plain::alive.empty());  // removed once "loading" appeared, before "t_b" is built
    h.back();                           // consumed: the hand-over goes on
    EXPECT_EQ(h.platform().exitCalls, 0);
    ASSERT_TRUE(h.waitFor("t_b", 1000));
    EXPECT_EQ(Plain::alive, std::vector<std::string>{"t_b"});
    EXPECT_EQ(eng::stage().scene("loading"), nullptr);
}

TEST_F(ShellTest, SceneHandsOverToItselfAndStartsFresh) {
    Harness h(bare());
    h.goTo("t_a");
    // Marks the old object. A new one starts with 0 visits, so reading 0 later proves that the
    // scene was rebuilt and not shown again.
    static_cast<Plain*>(h.current())->visits = 5;
    shell::handOver("t_a", eng::Effect::Fade, 500);
    // The scene has the same name before and after, so waiting for "t_a" straight away could be
    // met by the old one; "loading" has to be seen in between.
    ASSERT_TRUE(h.waitFor("loading"));
    ASSERT_TRUE(h.waitFor("t_a", 2000));
    EXPECT_EQ(static_cast<Plain*>(h.current())->visits, 0);
    EXPECT_EQ(Plain::built, 2);
    EXPECT_EQ(Plain::alive, std::vector<std::string>{"t_a"});
}

TEST_F(ShellTest, PhotoIsSavedUnderTheClockAndOfferedOrAlerted) {
    Harness h(bare());
    h.goTo("t_a");
    h.current()->view().add<eng::Rect>(100, 100).at(100, 100);
    // The file name is built from these fields padded with zeros: 2027, 03, 04, 05, 06, 07 become
    // ss_20270304050607.jpg.
    h.platform().now = {2027, 3, 4, 5, 6, 7};
    std::string path = shell::sharePhoto(h.current()->view());
    EXPECT_EQ(fs::path(path).filename(), "ss_20270304050607.jpg");
    EXPECT_TRUE(fs::exists(path));
    EXPECT_GT(fs::file_size(path), 100u);
    // Sharing is not available yet. The photo is saved all the same, and the user gets one alert
    // in place of the share window.
    ASSERT_EQ(h.platform().alerts.size(), 1u);
    EXPECT_EQ(h.platform().alerts[0].title, "Cannot send share message.");
    EXPECT_EQ(h.platform().alerts[0].text,
              "Please setup your share account or check your network connection ");
    EXPECT_EQ(h.platform().alerts[0].buttons, std::vector<std::string>{"OK"});

    // The same second again: a name of its own, the first photo stays as it was.
    const auto firstSize = fs::file_size(path);
    // Changes the picture, so that overwriting the first file would be likely to change its size
    // and be noticed.
    h.current()->view().add<eng::Rect>(300, 300).at(400, 300);
    h.platform().shareAvailable = true;
    std::string second = shell::sharePhoto(h.current()->view());
    EXPECT_EQ(fs::path(second).filename(), "ss_20270304050607_2.jpg");
    EXPECT_EQ(fs::file_size(path), firstSize);
    EXPECT_GT(fs::file_size(second), 100u);
    // This third call shares as well, which is why two shares are counted below and the first of
    // them holds the second photo.
    EXPECT_EQ(fs::path(shell::sharePhoto(h.current()->view())).filename(), "ss_20270304050607_3.jpg");
    ASSERT_EQ(h.platform().shares.size(), 2u);
    auto& s = h.platform().shares[0];
    EXPECT_EQ(s.service, "share");
    EXPECT_EQ(s.message, "Wobblenook");
    EXPECT_EQ(s.images, std::vector<std::string>{second});
    EXPECT_EQ(s.urls, std::vector<std::string>{shell::buildSettings().storeAddress});
    // The platform's answer to the first share comes back later as a callback; its four fields end
    // up in a single log line.
    h.platform().completeShare(0, {"popup", "social", "sent", false});
    EXPECT_EQ(h.platform().logs.back(), "name(popup) type(social) action(sent) limitReached(false)");
}

TEST_F(ShellTest, PhotoThatCannotBeSavedIsNotShared) {
    // A plain file where the documents folder should be: nothing can be written below it.
    fs::path blocker = fs::temp_directory_path() / ("wobble-blocker-" + std::to_string(::getpid()));
    std::ofstream(blocker) << "x";
    Harness::Options o = bare();
    o.documents = (blocker / "docs").string();
    Harness h(o);
    h.goTo("t_a");
    // Sharing is made available, so the alert counted below can only come from the failed save,
    // and an empty share list shows that the failure stopped the share.
    h.platform().shareAvailable = true;
    EXPECT_EQ(shell::sharePhoto(h.current()->view()), "");
    EXPECT_TRUE(h.platform().shares.empty());
    EXPECT_EQ(h.platform().alerts.size(), 1u);
    fs::remove(blocker);
}

TEST_F(ShellTest, MusicIsStreamedLoopedAndReleasedWithAllSound) {
    Harness h(bare());
    shell::startMusic("music.ogg");
    EXPECT_EQ(h.audio().streamPlaying, "music.ogg");
    EXPECT_NE(backgroundMusic, 0);
    shell::stopMusic();
    EXPECT_EQ(h.audio().streamPlaying, "");
    EXPECT_EQ(backgroundMusic, 0);
    // Silence is not enough: the stream has to be closed too, or every change of scene would leave
    // one more open.
    EXPECT_EQ(h.audio().openStreams(), 0);
    EXPECT_GE(h.audio().stopAllCount, 1);
    MUSIC = 0;
    shell::startMusic("music.ogg");
    EXPECT_EQ(h.audio().streamPlaying, "");
    MUSIC = 1;
}

TEST_F(ShellTest, GamesThatSeedFromTheClockRepeatOnlyWithTheSameClock) {
    Harness h(bare());
    auto draw = [&](int second) {
        h.platform().now.second = second;
        // Both draws start from the same state, so if the clock were ignored they would be equal
        // and the EXPECT_NE below would fail.
        eng::rng().seed(99);  // whatever came before is replaced
        shell::seedRandomFromClock();
        std::vector<int> v;
        for (int i = 0; i < 8; ++i) v.push_back(RANDOM(1000));
        return v;
    };
    EXPECT_EQ(draw(10), draw(10));
    EXPECT_NE(draw(10), draw(11));
}
