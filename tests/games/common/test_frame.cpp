// The game-scene frame: its objects, the order of its show and hide steps, the pause panel and the
// back key, the press feedback of its buttons, the photo and the way back to the chooser.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "games/common/game_scene.h"
#include "shell/shell_scene.h"
#include "shell/globals.h"
#include "tests/support/harness.h"
#include "tests/support/pictures.h"

namespace fs = std::filesystem;
using eng::DisplayObject;

namespace {

// A game with a dark ground under the whole screen that records every touch it gets, and a note of
// what held at each of its own steps.
struct FrameProbe : games::GameScene {
    // Read by the constructor, so a test changes it before open(). TearDown() puts these same
    // values back.
    static inline games::GameOptions options{.music = "fon_ogg.ogg", .zoomBack = true, .multitouch = true};
    // Points to a vector owned by the test; null means that no notes are taken.
    static inline std::vector<std::string>* notes = nullptr;
    // When set before the scene is built, build() adds a fifth button, "btnExtra", that calls it.
    static inline std::function<void()> extraAction;

    FrameProbe() : GameScene(options) {}

    // The panel state is copied at the moment of the touch, since the same gesture may change it
    // before the test looks.
    struct Seen {
        eng::Phase phase;
        int panelOpen;
    };
    std::vector<Seen> groundTouches;
    int frames = 0;
    int visited = 0;  // scene state: 0 on every build

    void note(const std::string& what) {
        if (notes) notes->push_back(what);
    }
    // Puts several states into one string, so that a single comparison shows which steps had
    // already happened. "frames 0" means that the per-frame handler has not run yet.
    std::string facts() {
        eng::Stage& st = eng::stage();
        auto& a = *dynamic_cast<eng::RecordingAudio*>(st.services().audio);
        return std::string(st.scene("logo") ? "logo built" : "logo gone") + ", music " +
               (a.streamPlaying.empty() ? "off" : a.streamPlaying) + ", multitouch " +
               (st.multitouch() ? "on" : "off") + ", frames " + std::to_string(frames);
    }

    void build() override {
        auto& ground = view().add<eng::Rect>(WIDTH, HEIGHT);
        ground.at(WIDTH / 2, HEIGHT / 2);
        ground.setFill(0.1f, 0.1f, 0.1f);
        ground.name = "ground";
        // The ground lies lowest and covers the screen, so what it records is exactly what nothing
        // above it consumed.
        ground.onTouch([this](const eng::Touch& t) {
            groundTouches.push_back({t.phase, pausePanelOpen});
            return true;
        });
        if (extraAction) {
            auto& extra = view().add<eng::Rect>(110, 110);
            extra.at(WIDTH / 4, HEIGHT / 4);
            // Press feedback returns a button to startScale, so the scale drawn at rest must be
            // set to the same value.
            extra.startScale = 0.5f * SCALE;
            extra.scale(extra.startScale);
            extra.name = "btnExtra";
            // The lambda captures nothing and reads the static when the button acts, so
            // extraAction must still be set at that time.
            addFrameButton(extra, [] { extraAction(); });
        }
    }
    void buildAboveFrame() override { view().add<eng::Rect>(10, 10).named("aboveFrame"); }
    void beforeShow() override { note("beforeShow: " + facts()); }
    void start() override { note("start: " + facts()); }
    void stop() override { note("stop: " + facts()); }
    void onEnterFrame() override { ++frames; }
};

const bool registered = eng::SceneRegistry::add("t_frame", [] { return std::make_unique<FrameProbe>(); });

// A shell screen with nothing of its own to undo when it leaves.
struct ShellProbe : shell::ShellScene {};
const bool shellRegistered =
    eng::SceneRegistry::add("t_shell", [] { return std::make_unique<ShellProbe>(); });

// These four show and hide together. btnMenuGame is not among them, because it stays visible while
// the panel is closed.
const char* const kPanelParts[] = {"pausePanel", "btnMenu", "btnResume", "btnFoto"};

struct FrameTest : ::testing::Test {
    void TearDown() override {
        FrameProbe::options = {.music = "fon_ogg.ogg", .zoomBack = true, .multitouch = true};
        FrameProbe::notes = nullptr;
        FrameProbe::extraAction = nullptr;
    }
    FrameProbe& open(Harness& h) {
        EXPECT_TRUE(h.goTo("t_frame"));
        auto* p = dynamic_cast<FrameProbe*>(h.current());
        EXPECT_NE(p, nullptr);
        return *p;
    }
};

Harness::Options app(int w = 960, int h = 640) { return Harness::withLanguage(1, w, h); }

// A missing name fails the test but still yields an object, one empty Rect shared between calls,
// so the checks that follow can run without a null pointer.
DisplayObject& get(Harness& h, const std::string& name) {
    DisplayObject* o = h.find(name);
    EXPECT_NE(o, nullptr) << name;
    static eng::Rect none(0, 0);
    return o ? *o : none;
}

// Children are listed from back to front: the last name is the one drawn on top.
std::vector<std::string> childNames(eng::Group& g) {
    std::vector<std::string> out;
    for (auto* c : g.childList()) out.push_back(c->name);
    return out;
}

// Not the opposite of panelHidden(): with only some parts visible both return false, so a
// half-open panel passes neither check.
bool panelShown(Harness& h) {
    for (const char* p : kPanelParts)
        if (!get(h, p).isVisible) return false;
    return true;
}

bool panelHidden(Harness& h) {
    for (const char* p : kPanelParts)
        if (get(h, p).isVisible) return false;
    return true;
}

}  // namespace

TEST_F(FrameTest, FrameIsMadeAboveTheGameClosedAndScaled) {
    Harness h(app(1920, 1080));
    // With a scale of 1 a forgotten factor would go unnoticed; at 2 it shows in the positions and
    // sizes below.
    ASSERT_FLOAT_EQ(SCALE, 2);
    FrameProbe& g = open(h);
    // This is the order as built, with btnFoto right after the panel. Bringing the panel to the
    // front puts btnFoto last instead.
    EXPECT_EQ(childNames(g.view()),
              (std::vector<std::string>{"ground", "btnMenuGame", "pausePanel", "btnFoto", "btnMenu",
                                        "btnResume", "aboveFrame"}));
    EXPECT_EQ(g.pausePanelOpen, 0);
    struct Want {
        const char* name;
        float x, y, xScale, yScale;
        bool shown;
    } wants[] = {
        {"btnMenuGame", 1920 - 60, 60, 0.8f, 0.8f, true},  {"pausePanel", 960, 540, 1, 1, false},
        {"btnFoto", 960 - 160, 540, 1.2f, 1.2f, false},    {"btnMenu", 960, 540, 1.2f, 1.2f, false},
        {"btnResume", 960 + 160, 540, -1.2f, 1.2f, false},  // mirrored
    };
    for (auto& w : wants) {
        DisplayObject& o = get(h, w.name);
        EXPECT_FLOAT_EQ(o.x, w.x) << w.name;
        EXPECT_FLOAT_EQ(o.y, w.y) << w.name;
        EXPECT_FLOAT_EQ(o.xScale, w.xScale) << w.name;
        EXPECT_FLOAT_EQ(o.yScale, w.yScale) << w.name;
        EXPECT_EQ(o.isVisible, w.shown) << w.name;
    }
    auto& panel = dynamic_cast<eng::Rect&>(get(h, "pausePanel"));
    EXPECT_FLOAT_EQ(panel.width(), 500);
    EXPECT_FLOAT_EQ(panel.height(), 200);
    EXPECT_FLOAT_EQ(panel.strokeWidth, 6);
    EXPECT_FLOAT_EQ(panel.fill.b, 1);
    EXPECT_FLOAT_EQ(panel.fill.g, 0.65f);
    // Object names and picture sequences differ: both menu buttons show "btnMenu", and btnResume
    // shows a mirrored "btnBack".
    EXPECT_EQ(dynamic_cast<eng::Sprite&>(get(h, "btnMenuGame")).sequence(), "btnMenu");
    EXPECT_EQ(dynamic_cast<eng::Sprite&>(get(h, "btnMenu")).sequence(), "btnMenu");
    EXPECT_EQ(dynamic_cast<eng::Sprite&>(get(h, "btnResume")).sequence(), "btnBack");
}

TEST_F(FrameTest, ShowAndHideStepsRunInTheirOrder) {
    // Declared before the Harness and so destroyed after it: a note written while the scene is
    // torn down still finds the vector.
    std::vector<std::string> notes;
    FrameProbe::notes = &notes;
    Harness h(app());
    // The previous scene must exist at the start, or "logo gone" in the second note would prove
    // nothing.
    ASSERT_TRUE(h.stage().scene("logo"));
    FrameProbe& g = open(h);
    // Once shown: the previous scene has gone, then music, several fingers, the game's own set-up,
    // and only then the per-frame handler.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0], "beforeShow: logo built, music off, multitouch off, frames 0");
    EXPECT_EQ(notes[1], "start: logo gone, music fon_ogg.ogg, multitouch on, frames 0");
    h.step(3);
    EXPECT_GT(g.frames, 0);
    for (const char* b : {"btnMenuGame", "btnMenu", "btnResume", "btnFoto"})
        EXPECT_TRUE(get(h, b).hasTouchListener()) << b;

    h.tapObject(get(h, "btnMenuGame"));
    eng::Ref<DisplayObject> menu(get(h, "btnMenu"));
    // Earlier steps may have stopped the audio as well, so only a rise from this count belongs to
    // leaving.
    const int stopsBefore = h.audio().stopAllCount;
    h.tapObject(*menu);
    // Leaving: the game's own steps come first, while its music and fingers are still on.
    ASSERT_EQ(notes.size(), 3u);
    // rfind with position 0 tests for a prefix. The rest of the note is the number of frames,
    // which depends on how many the taps took.
    EXPECT_EQ(notes[2].rfind("stop: logo gone, music fon_ogg.ogg, multitouch on", 0), 0u) << notes[2];
    EXPECT_GT(h.audio().stopAllCount, stopsBefore);
    EXPECT_EQ(h.audio().streamPlaying, "");
    EXPECT_EQ(h.audio().openStreams(), 0);
    EXPECT_FALSE(h.stage().multitouch());
    EXPECT_EQ(backgroundMusic, 0);
    // The leaving scene is still alive, which is what allows g and its view to be used below.
    ASSERT_TRUE(h.stage().scene("t_frame"));
    const int framesAtLeave = g.frames;
    for (const char* b : {"btnMenuGame", "btnMenu", "btnResume", "btnFoto"})
        EXPECT_FALSE(g.view().find(b)->hasTouchListener()) << b;
    // The scene still exists during these frames, so a counter that stands still means the
    // per-frame handler is detached.
    h.step(5);
    EXPECT_EQ(g.frames, framesAtLeave);
}

TEST_F(FrameTest, LeavingCancelsTheScenesTimersAndClearsEveryListenerWithoutTheGamesHelp) {
    Harness h(app());
    FrameProbe& g = open(h);  // its stop() only takes notes
    int timerRuns = 0;
    // At an interval of 50 a timer still alive would run about six times in the 300 waited below.
    g.timers().every(50, 0, [&] { ++timerRuns; });
    eng::Ref<DisplayObject> ground(get(h, "ground")), above(get(h, "aboveFrame"));
    // This object is not one of the frame's buttons, so its lost listener shows that the clearing
    // covers the game's own objects too.
    above->onTap([](const eng::Tap&) { return true; });
    h.tapObject(get(h, "btnMenuGame"));
    h.tapObject(get(h, "btnMenu"));
    // The checks below mean something only while the scene exists; once it is destroyed its timers
    // and listeners would be gone anyway.
    ASSERT_TRUE(h.stage().scene("t_frame")) << "still zooming out";
    ASSERT_TRUE(ground && above);
    EXPECT_FALSE(ground->hasTouchListener());
    EXPECT_FALSE(above->hasTapListener());
    const int runsAtLeave = timerRuns;
    h.runFor(300);
    EXPECT_EQ(timerRuns, runsAtLeave);
}

// A move still running when a game or a shell screen starts to leave stops where it is, completes
// into nothing and removes nothing, though the scene is drawn on through the way out.
TEST_F(FrameTest, LeavingCancelsTheScenesTransitionsWithoutTheScenesHelp) {
    for (const char* name : {"t_frame", "t_shell"}) {
        SCOPED_TRACE(name);
        Harness h(app());
        ASSERT_TRUE(h.goTo(name));
        eng::Scene& s = *h.current();
        // One object shows whether the movement stops, the other whether removeOnEnd still fires.
        // The Refs make a removal visible without touching a dead object.
        eng::Ref<eng::Rect> moving(s.view().add<eng::Rect>(10, 10)), leaving(s.view().add<eng::Rect>(10, 10));
        int completions = 0;
        // Both transitions last 1000 and the way out 2000. If not cancelled, they would end while
        // the scene is still there to show it.
        s.transitions().to(*moving, {.x = 400}, 1000, {.onComplete = [&] { ++completions; }});
        s.transitions().to(*leaving, {.alpha = 0}, 1000,
                           {.removeOnEnd = true, .onComplete = [&] { ++completions; }});
        // Lets the moves get under way; a transition cancelled before its first step would leave x
        // at 0 and prove little.
        h.step(3);
        h.stage().gotoScene("choose", eng::Effect::ZoomOutInFade, 2000);
        h.step();
        ASSERT_TRUE(h.stage().scene(name)) << "still on its way out";
        ASSERT_TRUE(moving && leaving);
        const float stoppedAt = moving->x;
        EXPECT_GT(stoppedAt, 0);
        // Together with the frames before, this passes the 1000 at which the moves would have
        // completed but stays short of the 2000 at which the scene goes.
        h.runFor(1500);
        ASSERT_TRUE(h.stage().scene(name)) << "still on its way out";
        ASSERT_TRUE(moving && leaving);
        EXPECT_FLOAT_EQ(moving->x, stoppedAt);
        // A cancel that jumped to the end values would have set alpha to 0.
        EXPECT_GT(leaving->alpha, 0);
        EXPECT_EQ(completions, 0);
    }
}

TEST_F(FrameTest, BackKeyOpensThePanelAndBringsItToTheFrontAgain) {
    Harness h(app());
    FrameProbe& g = open(h);
    h.back();
    EXPECT_EQ(g.pausePanelOpen, 1);
    EXPECT_TRUE(panelShown(h));
    EXPECT_EQ(h.scene(), "t_frame");
    EXPECT_EQ(h.platform().exitCalls, 0);  // the key was consumed: the system does not leave the app

    // Something put straight into the view later lies above the menu button and the open panel...
    g.view().add<eng::Rect>(10, 10).named("late");
    std::vector<std::string> names = childNames(g.view());
    EXPECT_EQ(names.back(), "late");
    // ...until the back key, pressed again, brings the panel's parts above it, in their order.
    h.key("back", eng::KeyEvent::Phase::Down);
    // The key is still down here, so the new order comes from the press; the later release only
    // has to leave the panel open.
    h.step();
    names = childNames(g.view());
    std::vector<std::string> top(names.end() - 4, names.end());
    EXPECT_EQ(top, (std::vector<std::string>{"pausePanel", "btnMenu", "btnResume", "btnFoto"}));
    // The back key raises the panel's four parts only, so the menu button stays beneath the late
    // object.
    EXPECT_LT(g.view().indexOf(get(h, "btnMenuGame")), g.view().indexOf(get(h, "late")));
    h.key("back", eng::KeyEvent::Phase::Up);
    h.step();
    EXPECT_EQ(g.pausePanelOpen, 1);

    // The menu button pressed while the panel is open leaves it open, and on top.
    g.view().add<eng::Rect>(10, 10).named("later");
    // With the panel open this tap does not toggle it: it stays open and its parts rise above
    // "later", with btnFoto last.
    h.tapObject(get(h, "btnMenuGame"));
    EXPECT_EQ(g.pausePanelOpen, 1);
    names = childNames(g.view());
    EXPECT_EQ(names.back(), "btnFoto");

    // Any other key is left to the system.
    h.key("a", eng::KeyEvent::Phase::Up);
    h.step();
    EXPECT_EQ(g.pausePanelOpen, 1);
    // Back never closes the panel in this test, however often it is pressed, and it still does not
    // leave the app.
    h.back();
    EXPECT_EQ(h.platform().exitCalls, 0);
    EXPECT_EQ(h.scene(), "t_frame");
}

TEST_F(FrameTest, EachFrameButtonActsOnReleaseAndSlidingOffCancelsIt) {
    int extraActs = 0;
    FrameProbe::extraAction = [&] { ++extraActs; };
    // acted tells whether the button's effect took place, so the same check serves both runs: true
    // when the finger stayed near, false when it slid off.
    struct Case {
        const char* name;
        bool panelOpen;  // the state it is pressed in
        std::function<bool(Harness&, FrameProbe&)> acted;
    } cases[] = {
        {"btnMenuGame", false,
         [](Harness& h, FrameProbe& g) { return g.pausePanelOpen == 1 && panelShown(h); }},
        {"btnResume", true,
         [](Harness& h, FrameProbe& g) { return g.pausePanelOpen == 0 && panelHidden(h); }},
        {"btnFoto", true, [](Harness& h, FrameProbe& g) { return !photos(h.documents()).empty(); }},
        {"btnMenu", true, [](Harness& h, FrameProbe&) { return h.scene() == "choose"; }},
        {"btnExtra", false, [&](Harness&, FrameProbe&) { return extraActs > 0; }},
    };
    for (auto& c : cases) {
        for (float reach : {0.9f, 1.1f}) {  // of the drag-off distance
            SCOPED_TRACE(std::string(c.name) + (reach < 1 ? " kept" : " dragged off"));
            extraActs = 0;
            // Each run needs its own app, since a button that acted may have closed the panel,
            // saved a photo or left the scene.
            Harness h(app(1280, 800));
            FrameProbe& g = open(h);
            if (c.panelOpen) h.back();
            DisplayObject& b = get(h, c.name);
            const float rest = b.startScale;
            // btnResume is mirrored, with a negative xScale. Growing it means moving away from
            // zero, for example from -1.2 to -1.3.
            const float sign = b.xScale < 0 ? -1.0f : 1.0f;
            // Half the width at the resting scale. For btnExtra that is 110 / 2 * 0.5 = 27.5 times
            // SCALE, so the two runs slide 24.75 and 30.25 times SCALE from the centre.
            const float limit = b.width() / 2 * rest;
            eng::Point p = b.contentPosition();
            h.audio().clear();

            auto f = h.finger(3);
            f.down(p.x, p.y);
            EXPECT_FLOAT_EQ(b.xScale, sign * (rest + 0.1f));
            EXPECT_FLOAT_EQ(b.yScale, rest + 0.1f);
            EXPECT_TRUE(h.played("sndButton"));
            EXPECT_TRUE(g.groundTouches.empty());  // the frame's buttons let nothing through
            f.move(p.x + limit * reach, p.y);
            if (reach > 1) {
                EXPECT_FLOAT_EQ(b.xScale, sign * rest);
                EXPECT_FLOAT_EQ(b.yScale, rest);
            }
            // The finger returns to the centre before it lifts. A press cancelled by sliding off
            // must stay cancelled and not act after all.
            f.move(p.x, p.y).up();
            EXPECT_EQ(c.acted(h, g), reach < 1);
            if (reach > 1) {
                EXPECT_EQ(g.pausePanelOpen, c.panelOpen ? 1 : 0);
            }
            // After btnMenu has acted the game scene may be gone and b with it, so b is read only
            // while the scene is current.
            if (h.scene() == "t_frame") {
                EXPECT_FLOAT_EQ(b.xScale, sign * rest);
                EXPECT_FALSE(b.isFocus);
            }
        }
    }
}

TEST_F(FrameTest, HiddenPanelButtonsTakeNoTouches) {
    Harness h(app());
    FrameProbe& g = open(h);
    for (const char* name : {"btnMenu", "btnResume", "btnFoto"}) {
        g.groundTouches.clear();
        h.tapObject(get(h, name));
        // Two records, the press and the release: a hidden button must let through the whole
        // gesture, not just its start.
        ASSERT_EQ(g.groundTouches.size(), 2u) << name << ": the touch goes to the game beneath";
        EXPECT_EQ(g.groundTouches[0].phase, eng::Phase::Began);
    }
    EXPECT_EQ(g.pausePanelOpen, 0);
    EXPECT_EQ(h.scene(), "t_frame");
    EXPECT_TRUE(photos(h.documents()).empty());
    // The press sound belongs to a button's feedback, so silence shows that the hidden buttons did
    // not react at all.
    EXPECT_FALSE(h.played("sndButton"));
}

TEST_F(FrameTest, TouchOnThePanelFaceReachesTheGameBeneath) {
    Harness h(app());
    FrameProbe& g = open(h);
    h.back();
    DisplayObject& panel = get(h, "pausePanel");
    h.tap(panel.x, panel.y + 45 * SCALE);  // on the face, below the buttons
    ASSERT_FALSE(g.groundTouches.empty());
    EXPECT_EQ(g.groundTouches[0].phase, eng::Phase::Began);
    EXPECT_EQ(g.groundTouches[0].panelOpen, 1);
    EXPECT_EQ(g.pausePanelOpen, 1);
}

TEST_F(FrameTest, PhotoShowsTheGameAndTheMenuButtonNeverThePanel) {
    Harness h(app());
    FrameProbe& g = open(h);
    // The photo's name comes from this clock, each field after the year padded to two digits:
    // 2027, 3, 4, 5, 6, 7 gives 20270304050607.
    h.platform().now = {2027, 3, 4, 5, 6, 7};
    h.back();
    // Alerts shown earlier stay in the list, so the new one is counted from here.
    const size_t alerts = h.platform().alerts.size();
    h.tapObject(get(h, "btnFoto"));
    EXPECT_EQ(g.pausePanelOpen, 0);
    EXPECT_TRUE(panelHidden(h));
    ASSERT_EQ(photos(h.documents()), std::vector<std::string>{"ss_20270304050607.jpg"});
    // No share sheet on this desktop: the alert follows, and the game stays as it was.
    ASSERT_EQ(h.platform().alerts.size(), alerts + 1);
    EXPECT_EQ(h.platform().alerts.back().title, "Cannot send share message.");
    EXPECT_EQ(h.scene(), "t_frame");

    const std::string file = h.documents() + "/ss_20270304050607.jpg";
    // 0.1 * 255 is 25.5, rounded to 26, which is 0x1A in each channel.
    const uint32_t ground = 0x1A1A1A;  // (0.1, 0.1, 0.1)
    DisplayObject& panel = get(h, "pausePanel");
    DisplayObject& menu = get(h, "btnMenuGame");
    // The points are the panel's centre, one below it and one to its right, where an open panel
    // would cover the ground. JPEG is lossy, so the colours are compared with a tolerance.
    for (eng::Point at :
         {eng::Point{panel.x, panel.y}, eng::Point{panel.x, panel.y + 45}, eng::Point{panel.x + 80, panel.y}})
        EXPECT_LT(channelDistance(filePixel(file, int(at.x), int(at.y)), ground), 24) << at.x << "," << at.y;
    // The bound of 40 lies well above the 24 allowed for plain ground, so compression noise cannot
    // pass for the button.
    EXPECT_GT(channelDistance(filePixel(file, int(menu.x), int(menu.y)), ground), 40)
        << "the menu button is in it";
}

TEST_F(FrameTest, LeavingByMenuAndComingBackGivesAFreshScene) {
    for (bool zoom : {true, false}) {
        SCOPED_TRACE(zoom ? "zoom and fade" : "no effect");
        FrameProbe::options.zoomBack = zoom;
        Harness h(app());
        FrameProbe* g = &open(h);
        // Marks this instance. A scene that was kept and shown again would still carry the 1; a
        // rebuilt one starts at 0.
        g->visited = 1;
        eng::Ref<eng::Group> oldView(g->view());
        h.tapObject(get(h, "btnMenuGame"));
        h.tapObject(get(h, "btnMenu"));
        if (zoom) {
            ASSERT_TRUE(h.stage().transitionRunning());
            // Long enough for the effect to show in scale and alpha, but short of its end, so the
            // old view still exists.
            h.runFor(150);
            ASSERT_TRUE(oldView);
            EXPECT_LT(oldView->xScale, 0.9f);  // zooming out as it fades
            EXPECT_LT(oldView->alpha, 0.9f);
        } else {
            // Without an effect the change is finished by the time the tap returns, with no
            // transition left to wait for.
            EXPECT_FALSE(h.stage().transitionRunning());
            EXPECT_EQ(h.scene(), "choose");
        }
        ASSERT_TRUE(h.waitFor("choose"));
        h.step();
        EXPECT_EQ(h.stage().scene("t_frame"), nullptr) << "the chooser removes the game once it has appeared";

        // The first scene is destroyed by now, so g has to be pointed at the new one before it is
        // used again.
        g = &open(h);
        EXPECT_EQ(g->visited, 0);
        EXPECT_EQ(g->pausePanelOpen, 0);
        EXPECT_TRUE(panelHidden(h));
        EXPECT_TRUE(get(h, "btnMenuGame").isVisible);
    }
}
