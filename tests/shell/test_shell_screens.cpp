// The shell's screens through the headless app: language screen, logo, menu with its help window,
// chooser and consent screen, and the back key on all of them.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/scroll_view.h"
#include "engine/widgets.h"
#include "engine/internal/assets.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/languages.h"
#include "shell/settings_store.h"
#include "shell/startup.h"
#include "shell/texts.h"
#include "tests/support/harness.h"

namespace fs = std::filesystem;

namespace {

// A game as the chooser sees one: it removes the scene it replaced and stops all sound on leaving.
struct FakeGame : eng::Scene {
    // Leaving this out would keep the chooser built behind the game, and the tests that look for
    // it to be gone would fail.
    void didShow() override { eng::stage().removeScene(eng::stage().previousName()); }
    // Runs when the game is left. The chooser then finds no music playing and has to start its
    // own.
    void willHide() override { shell::stopMusic(); }
};

// Puts scenes into the registry (a fake game) or takes them out for one test, and restores it after.
class RegistryPatch {
public:
    // Replaces a real game of that name too, so the tests behave alike whether or not that game is
    // registered. Returns itself so that calls can be chained.
    RegistryPatch& fake(const std::string& name) {
        // Must come before the assignment: saved afterwards, the fake itself would be put back at
        // the end.
        save(name);
        eng::SceneRegistry::all()[name] = [] { return std::make_unique<FakeGame>(); };
        return *this;
    }
    RegistryPatch& drop(const std::string& name) {
        save(name);
        eng::SceneRegistry::all().erase(name);
        return *this;
    }
    ~RegistryPatch() {
        auto& reg = eng::SceneRegistry::all();
        // Undone from last to first, so that a name patched twice ends as it began. After
        // fake("x").drop("x") the list holds the original and then the fake; going forwards would
        // leave the fake registered.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                reg[it->first] = *it->second;
            else
                reg.erase(it->first);
        }
    }

private:
    void save(const std::string& name) {
        auto& reg = eng::SceneRegistry::all();
        auto it = reg.find(name);
        // An empty optional records that the name was not registered, so that the destructor
        // erases it instead of storing an empty factory.
        saved_.push_back({name, it == reg.end() ? std::nullopt : std::optional(it->second)});
    }
    // Holds copies of the factories, since the registry's own entries are overwritten or erased in
    // the meantime.
    std::vector<std::pair<std::string, std::optional<eng::SceneRegistry::Factory>>> saved_;
};

// 1280 x 800 gives SCALE 1280 / 960 = 1.333, so a size the code forgets to scale shows up in the
// checks. An empty language means a first launch, which opens the language screen.
Harness::Options at1280(const std::string& language = "") {
    Harness::Options o;
    o.width = 1280;
    o.height = 800;
    o.language = language;
    return o;
}

eng::Point where(Harness& h, const std::string& name) {
    eng::DisplayObject* o = h.find(name);
    EXPECT_NE(o, nullptr) << name;
    // A missing object is recorded as a failure without ending the test, and the point returned
    // lies off the screen, so a tap there should hit nothing.
    return o ? o->contentPosition() : eng::Point{-1, -1};
}

void press(Harness& h, const std::string& name) {
    // Looked up anew for each press, in screen coordinates, so it is right for tiles that have
    // scrolled and buttons inside a group.
    eng::Point p = where(h, name);
    h.tap(p.x, p.y);
}

std::string storedLanguage(const std::string& documents) {
    // Reads the file itself and not the LANGUAGE global, so it shows what the next launch will
    // find. Reading also creates the store if there is none.
    return shell::readLanguage(documents + "/zebmowlish.db", nullptr);
}

// Several texts share the one name, so they are told apart by order: the terms first, then the
// privacy policy. The cast needs every object of that name to be a Text.
std::vector<std::string> labels(Harness& h) {
    std::vector<std::string> out;
    for (auto* o : h.findAll("TextPriziv")) out.push_back(static_cast<eng::Text*>(o)->text());
    return out;
}

// Counts the keys that no scene consumed, on top of the platform's own handling.
struct UnhandledKeys {
    explicit UnhandledKeys(Harness& h) {
        // The handler already installed is kept and called after the name is noted, so exits are
        // still counted by the platform. The new one holds `this`, so the object has to stay in
        // place for as long as keys are sent.
        auto inner = h.stage().onUnhandledKey;
        h.stage().onUnhandledKey = [this, inner](const eng::KeyEvent& k) {
            names.push_back(k.name);
            if (inner) inner(k);
        };
    }
    std::vector<std::string> names;
};

struct TempDocs {
    TempDocs() {
        // Process number and test name together keep runs side by side out of each other's folder.
        // What an aborted run left there is deleted before use.
        path = (fs::temp_directory_path() / ("wobble-shell-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                   .string();
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDocs() { fs::remove_all(path); }
    std::string path;
};

}  // namespace

// ---------------------------------------------------------------- start-up and the language screen

TEST(ShellScreens, FirstLaunchGoesLanguageLogoMenuAndLaterLaunchesSkipTheChoice) {
    // Declared before every Harness in the test, so it is destroyed last and the folder stays
    // until the app has let go of it.
    TempDocs docs;
    {
        Harness::Options o = at1280();
        o.documents = docs.path;
        // Lives only in this block: the first app is shut down completely before the second starts
        // on the same folder, as in a real relaunch.
        Harness h(o);
        EXPECT_EQ(h.scene(), "language");
        // The flags ignore presses for the first 1200 ms.
        h.runFor(1300);
        press(h, "btnTurkey");
        EXPECT_EQ(h.scene(), "logo");  // at once, with no effect
        EXPECT_FALSE(h.stage().transitionRunning());
        EXPECT_EQ(LANGUAGE, "tu");
        EXPECT_EQ(eng::textLanguage(), "tu");
        EXPECT_EQ(storedLanguage(docs.path), "tu");
        ASSERT_TRUE(h.waitFor("menu", 1000));
        EXPECT_EQ(labels(h), (std::vector<std::string>{"Kullanım \nŞartları", "Gizlilik \nPolitikası"}));
        EXPECT_EQ(h.stage().scene("logo"), nullptr);      // the menu removed it
        EXPECT_NE(h.stage().scene("language"), nullptr);  // nothing removes the language screen
    }
    Harness::Options o = at1280();
    o.documents = docs.path;
    Harness h(o);
    EXPECT_EQ(h.scene(), "logo");
    ASSERT_TRUE(h.waitFor("menu", 1000));
    // With a stored language the language screen is not even built, only passed over.
    EXPECT_EQ(h.stage().scene("language"), nullptr);
    EXPECT_EQ(LANGUAGE, "tu");
}

TEST(ShellScreens, TheFirstScreensPicturesDecodedDuringStartUpAreShownOnItsFirstFrame) {
    struct Case {
        std::string language, screen;
        std::vector<std::string> pictures;
    };
    // The two possible first screens: with no language the flags have to be ready, with "en" only
    // the logo.
    for (const Case& c : {Case{"", "language", shell::flagPictures()}, Case{"en", "logo", {"logo.jpg"}}}) {
        SCOPED_TRACE(c.screen);
        Harness h(at1280(c.language));
        ASSERT_EQ(h.scene(), c.screen);
        h.pixel(0, 0);  // its first frame is drawn
        eng::Assets& assets = *h.stage().services().assets;
        for (const std::string& f : c.pictures) {
            const eng::Texture& t = assets.picture(f);
            // A picture that came too late would have no texture yet or a placeholder in its
            // place, and one that was not found would leave a line in the log.
            EXPECT_NE(t.sdl, nullptr) << f;
            EXPECT_FALSE(t.placeholder) << f;
        }
        for (const std::string& line : h.platform().logs)
            EXPECT_EQ(line.find("missing picture"), std::string::npos) << line;
    }
}

TEST(ShellScreens, OnlyAFolderWithoutASettingsStoreStartsTheFlagsBeforeTheWindowOpens) {
    TempDocs docs;
    std::vector<std::string> first = shell::flagPictures();
    // The logo comes last in the expected list: on a first launch it is needed only after a flag
    // has been chosen.
    first.push_back("logo.jpg");
    EXPECT_EQ(shell::picturesBeforeStart(docs.path), first);
    // Called only for its side effect of creating the store. The language is still empty, yet the
    // flags are now left out: the file's existence decides, not its content.
    shell::readLanguage(shell::settingsPathIn(docs.path), nullptr);  // made, with no language yet
    EXPECT_EQ(shell::picturesBeforeStart(docs.path), std::vector<std::string>{"logo.jpg"});
}

TEST(ShellScreens, StoredValueThatIsNoLanguageLeadsToTheLanguageScreen) {
    TempDocs docs;
    shell::readLanguage(docs.path + "/zebmowlish.db", nullptr);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((docs.path + "/zebmowlish.db").c_str(), &db), SQLITE_OK);
    // Row 1 holds the language. The store is made by the shell first, so that only the value is
    // wrong and not the table around it.
    sqlite3_exec(db, "UPDATE settings SET value = 'xx' WHERE id = 1", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    Harness::Options o;
    o.documents = docs.path;
    Harness h(o);
    EXPECT_EQ(h.scene(), "language");
    EXPECT_EQ(LANGUAGE, "");
    // Long enough for any waiting timer to fire; none may lead on to the menu while no language is
    // set.
    h.runFor(3000);
    EXPECT_EQ(h.stage().scene("menu"), nullptr);
}

TEST(ShellScreens, LogoWithoutALanguageLeadsToTheChoiceInsteadOfTheMenu) {
    Harness h;  // fresh store: LANGUAGE is ""
    h.stage().gotoScene("logo");
    ASSERT_TRUE(h.waitFor("logo"));
    h.runFor(1000);
    EXPECT_EQ(h.scene(), "language");
    EXPECT_EQ(h.stage().scene("menu"), nullptr);
}

TEST(ShellScreens, LanguageScreenLaysOutItsFlagsOnTheGradient) {
    Harness h(at1280());
    // The flags stand on a grid of sixteenths of the width and sixths of the height: btnTailand at
    // 160, 266.7 and btnTurkey at 1120, 266.7. Their scale is 0.4 x 1.333 = 0.533, so a picture
    // 250 wide is drawn about 133 wide.
    const float S = SCALE;  // 1280 / 960
    // Child 0 is drawn first, beneath everything else, so the gradient has to stay the first
    // object added.
    auto* bg = dynamic_cast<eng::Rect*>(&h.current()->view().child(0));
    ASSERT_NE(bg, nullptr);
    EXPECT_FLOAT_EQ(bg->width(), 1280);
    ASSERT_TRUE(bg->fillBottom);
    EXPECT_FLOAT_EQ(bg->fill.g, 0.62f);
    EXPECT_FLOAT_EQ(bg->fillBottom->r, 0.45f);
    struct Case {
        const char* name;
        float x, y;
    } cases[] = {
        {"btnTailand", 1280.0f / 16 * 2, 800.0f / 6 * 2},
        {"btnTurkey", 1280.0f / 16 * 14, 800.0f / 6 * 2},
        {"btnKorean", 1280.0f / 16 * 2, 800.0f / 6 * 4},
        {"btnVietnam", 1280.0f / 16 * 14, 800.0f / 6 * 4},
    };
    for (auto& c : cases) {
        auto* f = dynamic_cast<eng::Image*>(h.find(c.name));
        ASSERT_NE(f, nullptr) << c.name;
        EXPECT_FLOAT_EQ(f->x, c.x) << c.name;
        EXPECT_FLOAT_EQ(f->y, c.y) << c.name;
        EXPECT_FLOAT_EQ(f->xScale, 0.4f * S);
        EXPECT_FLOAT_EQ(f->width(), 250);
    }
    EXPECT_EQ(dynamic_cast<eng::Image*>(h.find("btnHindi"))->file(), "flagHindi.png");
    // Every language in the table must be accepted as a stored value, or choosing it would lead
    // back to this screen at the next launch.
    for (const auto& l : shell::kLanguages) EXPECT_TRUE(shell::isLanguageCode(l.code)) << l.code;
}

TEST(ShellScreens, FlagsAnswerOnlyAfterTheOpeningDelay) {
    Harness h(at1280());
    eng::DisplayObject* flag = h.find("btnEnglish");
    eng::Point p = flag->contentPosition();
    // 900 ms is within the delay and the 400 below carry on to 1300, past its end, with the finger
    // still down. The moment of the press decides, so the release chooses nothing.
    h.runFor(900);
    auto f = h.finger(1);
    f.down(p.x, p.y);
    EXPECT_FLOAT_EQ(flag->xScale, flag->startScale);  // no growth
    EXPECT_FALSE(h.played("sndButton"));
    h.runFor(400);  // past 1200 ms since the screen was built, still held
    f.up();
    EXPECT_EQ(h.scene(), "language");
    EXPECT_EQ(LANGUAGE, "");
    EXPECT_EQ(storedLanguage(h.documents()), "");

    // Ready now: a press dragged beyond 50 x SCALE is abandoned, a plain one chooses.
    f.down(p.x, p.y);
    EXPECT_TRUE(h.played("sndButton"));
    // The growth of 0.2 is added as it is, not multiplied by SCALE.
    EXPECT_FLOAT_EQ(flag->xScale, flag->startScale + 0.2f);
    // The limit is 50 x 1.333 = 66.7, half the drawn width of a flag. 48 x SCALE = 64 is inside
    // it, 52 x SCALE = 69.3 outside.
    f.move(p.x + 48 * SCALE, p.y);
    EXPECT_TRUE(flag->isFocus);
    f.move(p.x + 52 * SCALE, p.y);
    EXPECT_FLOAT_EQ(flag->xScale, flag->startScale);
    f.move(p.x, p.y).up();
    EXPECT_EQ(h.scene(), "language");
    h.tap(p.x, p.y);
    EXPECT_EQ(h.scene(), "logo");
    EXPECT_EQ(LANGUAGE, "en");
}

TEST(ShellScreens, LanguageScreenLeftBeforeItsDelayStillAnswersOnItsNextVisit) {
    Harness h;
    // Leaves with the delay unfinished. If the screen did not start it again on its next visit,
    // the flags would never answer.
    h.runFor(500);
    h.stage().gotoScene("logo");  // shown by name: leaving cancels the screen's timers
    ASSERT_TRUE(h.waitFor("logo"));
    ASSERT_TRUE(h.waitFor("language", 1000));  // no language yet, so the logo leads back here
    h.runFor(1200);
    press(h, "btnItalian");
    EXPECT_EQ(h.scene(), "logo");
    EXPECT_EQ(LANGUAGE, "it");
}

// ---------------------------------------------------------------- logo

TEST(ShellScreens, LogoFlashesThenSlidesToTheMenuAndLeavesTheBackKeyToTheSystem) {
    Harness h(at1280("en"));
    ASSERT_EQ(h.scene(), "logo");
    auto* logo = dynamic_cast<eng::Image*>(&h.current()->view().child(0));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->file(), "logo.jpg");
    EXPECT_FLOAT_EQ(logo->xScale, 0.8f);
    h.step();
    EXPECT_FLOAT_EQ(logo->alpha, 1);  // up in 1 ms
    h.back();
    EXPECT_EQ(h.scene(), "logo");
    EXPECT_EQ(h.platform().exitCalls, 1);  // not consumed: the system's own handling
    // The menu is built early and then slides in, so it exists here while the wait below still has
    // to see it appear.
    h.runFor(100);
    EXPECT_NE(h.stage().scene("menu"), nullptr);
    ASSERT_TRUE(h.waitFor("menu", 400));
}

// ---------------------------------------------------------------- back key

TEST(ShellScreens, BackKeyNeverLeavesTheAppFromTheShellScreensNorDuringTheirTransitions) {
    // Declared before the Harness, so the registry is restored only after the app is gone.
    RegistryPatch reg;
    reg.fake("orhestra");
    Harness h(at1280("en"));
    UnhandledKeys keys(h);
    ASSERT_TRUE(h.waitFor("menu"));
    // Presses the back key and checks that neither the scene nor the exit count changes; at rest
    // it also checks that the screen does not swallow other keys.
    auto backStays = [&](const char* where) {
        std::string before = h.scene();
        h.back();
        EXPECT_EQ(h.scene(), before) << where;
        EXPECT_EQ(h.platform().exitCalls, 0) << where;
        // While scenes change only the back key is tested; what happens to other keys then is left
        // open.
        if (h.stage().transitionRunning()) return;
        // Every other key is passed on.
        keys.names.clear();
        h.key("a", eng::KeyEvent::Phase::Down);
        h.step();
        // The exact list shows that "a" came through once and that nothing else was let through
        // with it.
        EXPECT_EQ(keys.names, std::vector<std::string>{"a"}) << where;
        keys.names.clear();
    };
    backStays("menu");
    press(h, "btnHelp");
    backStays("menu with its help window");
    press(h, "btnCloseWindow");
    press(h, "btnPlay");
    h.runFor(200);
    backStays("fade to loading");
    ASSERT_TRUE(h.waitFor("loading"));
    backStays("loading");
    // 300 ms after "loading" appeared its wait of 100 is over and the slide of 500 is still
    // running.
    h.runFor(300);
    ASSERT_TRUE(h.stage().transitionRunning());
    backStays("slide up to the chooser");
    ASSERT_TRUE(h.waitFor("choose", 1000));
    backStays("chooser");

    h.stage().gotoScene("gdpr");
    ASSERT_TRUE(h.waitFor("gdpr"));
    backStays("consent screen");
    h.stage().gotoScene("language");
    ASSERT_TRUE(h.waitFor("language"));
    backStays("language screen");
}

// ---------------------------------------------------------------- menu

TEST(ShellScreens, MenuLaysOutItsButtonsAtTheirScales) {
    Harness h(at1280("en"));
    ASSERT_TRUE(h.waitFor("menu"));
    // u is 800 / 7 = 114.3, so btnPlay stands at 4 x 114.3 + 40 = 497.1. The corner buttons keep
    // their distance from the real edges: btnExit at 1280 - 60 = 1220, 60.
    const float S = SCALE, u = realHEIGHT / 7;
    struct Case {
        const char* name;
        float x, y, scale;
    } cases[] = {
        {"btnExit", RIGHT - 45 * S, TOP + 45 * S, 0.6f * S},
        {"btnHelp", RIGHT - 150 * S, TOP + 45 * S, 0.6f * S},
        {"btnRate", LEFT + 45 * S, TOP + 45 * S, 0.6f * S},
        {"btnShare", LEFT + 150 * S, TOP + 45 * S, 0.6f * S},
        {"btnPlay", WIDTH / 2, 4 * u + 30 * S, 0.8f * S},
        {"tittle", WIDTH / 2, 2 * u, 0.6f * S},
    };
    for (auto& c : cases) {
        eng::DisplayObject* b = h.find(c.name);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_FLOAT_EQ(b->x, c.x) << c.name;
        EXPECT_FLOAT_EQ(b->y, c.y) << c.name;
        // startScale must equal the scale in use, because a press grows the button from startScale
        // and returns it there.
        EXPECT_FLOAT_EQ(b->startScale, c.scale) << c.name;
        EXPECT_FLOAT_EQ(b->xScale, c.scale) << c.name;
    }
    EXPECT_EQ(static_cast<eng::Sprite*>(h.find("btnPlay"))->sequence(), "btnPlay");
    // The close button borrows the picture of the exit button, so the two can be told apart by
    // name but not by sequence.
    EXPECT_EQ(static_cast<eng::Sprite*>(h.find("btnCloseWindow"))->sequence(), "btnExit");
    auto* caption = static_cast<eng::Text*>(h.find("caption"));
    EXPECT_EQ(caption->text(), shell::buildSettings().caption);
    // Checked by its left edge and not by x, since x depends on where the text is anchored. The
    // edge lies 22 x 1.333 = 29.3 from the left.
    EXPECT_FLOAT_EQ(caption->contentBounds().xMin, LEFT + 22 * S);
    // The help window's parts exist from the start and are only hidden, so finding one by name
    // does not mean that the window is open.
    for (const char* n :
         {"helpPanel", "btnCloseWindow", "btnTermOfUse", "btnPrivacyPolicy", "btnLanguage", "TextPriziv"})
        EXPECT_FALSE(h.find(n)->isVisible) << n;
    EXPECT_EQ(h.audio().streamPlaying, "music.ogg");
    // 1 while the menu is showing; the chooser sets it back to 0.
    EXPECT_EQ(MenuLoad, 1);
}

// Line breaks and the spaces before them are part of the expected labels, so a change to the
// wrapping in the texts fails here too.
TEST(ShellScreens, MenuLabelsAndFlagFollowTheLanguage) {
    struct Case {
        const char* code;
        const char* terms;
        const char* privacy;
        const char* flag;
    } cases[] = {
        {"en", "Term of use", "Privacy Policy", "flagEnglish.png"},
        {"ru", "Условия пользования", "Политика \nконфиденциальности", "flagRussian.png"},
        {"hi", "उपयोग की शर्त", "गोपनीयता नीति", "flagHindi.png"},
        {"ch", "使用期限", "隱私政策", "flagChina.png"},
        {"vi", "Điều khoản \nsử dụng", "Chính sách \nbảo mật", "flagVietnam.png"},
    };
    for (auto& c : cases) {
        // A new app for each language, because the menu takes its labels and flag when it is
        // built.
        Harness h(Harness::Options{.language = c.code});
        ASSERT_TRUE(h.waitFor("menu")) << c.code;
        EXPECT_EQ(labels(h), (std::vector<std::string>{c.terms, c.privacy})) << c.code;
        EXPECT_EQ(static_cast<eng::Image*>(h.find("btnLanguage"))->file(), c.flag);
    }
}

TEST(ShellScreens, PlayLeadsToTheChooserThroughLoadingWithTheMenuMusicRunningOn) {
    Harness h(at1280("en"));
    ASSERT_TRUE(h.waitFor("menu"));
    eng::DisplayObject* play = h.find("btnPlay");
    eng::Point p = play->contentPosition();
    auto f = h.finger(1);
    f.down(p.x, p.y);
    // 0.8 x 1.333 + 0.1 = 1.167: the growth is not scaled.
    EXPECT_FLOAT_EQ(play->xScale, 0.8f * SCALE + 0.1f);
    EXPECT_TRUE(h.played("sndButton"));
    f.up();
    EXPECT_EQ(ROOM_LOAD, "choose");
    EXPECT_EQ(h.scene(), "loading");
    EXPECT_TRUE(h.stage().transitionRunning());  // the fade
    ASSERT_TRUE(h.waitFor("choose", 2000));
    EXPECT_EQ(h.stage().scene("menu"), nullptr);
    // The chooser must notice that the menu's music is still playing. One entry in this list means
    // that it neither stopped nor started it again.
    EXPECT_EQ(h.audio().streamsStarted, std::vector<std::string>{"music.ogg"});  // never restarted
    EXPECT_EQ(h.audio().streamPlaying, "music.ogg");
    EXPECT_EQ(MenuLoad, 0);
}

TEST(ShellScreens, HelpWindowGrowsOpenAndItsButtonsActWhileTheMenuIgnoresTouches) {
    Harness h(at1280("en"));
    ASSERT_TRUE(h.waitFor("menu"));
    auto* window = static_cast<eng::Group*>(h.find("helpWindow"));
    // The second round shows that closing leaves the window ready to open again from 0.1, with its
    // buttons working as before.
    for (int opening = 0; opening < 2; ++opening) {
        press(h, "btnHelp");
        for (const char* n :
             {"helpPanel", "btnCloseWindow", "btnTermOfUse", "btnPrivacyPolicy", "btnLanguage"})
            EXPECT_TRUE(h.find(n)->isVisible) << n;
        for (auto* label : h.findAll("TextPriziv")) EXPECT_TRUE(label->isVisible);
        EXPECT_FLOAT_EQ(window->xScale, 0.1f);
        // The last child is drawn over the others, so the window has to be brought to the front to
        // cover the menu's buttons.
        EXPECT_EQ(h.current()->view().indexOf(*window), h.current()->view().numChildren() - 1);
        // Caught in the middle of its growth; 200 ms more, 350 in all, and it has reached full
        // size. Tests that press something in the window wait the 350 first.
        h.runFor(150);
        EXPECT_GT(window->xScale, 0.1f);
        EXPECT_LT(window->xScale, 1);
        h.runFor(200);
        EXPECT_FLOAT_EQ(window->xScale, 1);

        // The menu's own buttons give no sound, no growth and no move while the window is open.
        h.audio().clear();
        eng::DisplayObject* play = h.find("btnPlay");
        eng::Point p = play->contentPosition();
        h.finger(1).down(p.x, p.y);
        EXPECT_FLOAT_EQ(play->xScale, play->startScale);
        h.finger(1).up(p.x, p.y);
        EXPECT_FALSE(h.played("sndButton"));
        ASSERT_EQ(h.scene(), "menu");

        press(h, "btnCloseWindow");
        for (const char* n :
             {"helpPanel", "btnCloseWindow", "btnTermOfUse", "btnPrivacyPolicy", "btnLanguage"})
            EXPECT_FALSE(h.find(n)->isVisible) << n;
        EXPECT_FLOAT_EQ(window->xScale, 1);
    }

    press(h, "btnHelp");
    h.runFor(350);
    // A framed button may be wandered over up to 250 (unscaled) from its centre.
    eng::DisplayObject* terms = h.find("btnTermOfUse");
    eng::Point t = terms->contentPosition();
    auto f = h.finger(1);
    f.down(t.x, t.y);
    EXPECT_FLOAT_EQ(terms->xScale, terms->startScale + 0.2f);
    // 240 from the centre is inside the limit of 250, so the release opens the terms. The limit is
    // the same at every SCALE.
    f.move(t.x + 240, t.y).up();
    press(h, "btnPrivacyPolicy");
    const auto& s = shell::buildSettings();
    EXPECT_EQ(h.platform().openedURLs, (std::vector<std::string>{s.termsAddress, s.privacyAddress}));
    EXPECT_TRUE(h.find("helpPanel")->isVisible);  // they leave the window open
    // 260 is beyond the limit. The press is lost there, and releasing back on the centre does not
    // open the page a third time.
    f.down(t.x, t.y).move(t.x + 260, t.y).up(t.x, t.y);
    EXPECT_EQ(h.platform().openedURLs.size(), 2u);
}

TEST(ShellScreens, RateShareAndExitGoToThePlatform) {
    Harness h(at1280("en"));
    ASSERT_TRUE(h.waitFor("menu"));
    press(h, "btnRate");
    // Addresses are compared with the build settings and not written out here, so changing them
    // there needs no change to the test.
    EXPECT_EQ(h.platform().openedURLs, std::vector<std::string>{shell::buildSettings().rateAddress});
    press(h, "btnShare");
    // While sharing is not available the button only shows an alert. The second press, with
    // sharing on, counts as the first share.
    ASSERT_EQ(h.platform().alerts.size(), 1u);
    EXPECT_EQ(h.platform().alerts[0].title, "Cannot send share message.");
    h.platform().shareAvailable = true;
    press(h, "btnShare");
    ASSERT_EQ(h.platform().shares.size(), 1u);
    // The menu shares the app's icon from its assets and not a picture of the screen.
    EXPECT_EQ(h.platform().shares[0].images, std::vector<std::string>{h.platform().assets + "/HD ICON.png"});
    // Makes sure that the exit counted below comes from btnExit and from nothing pressed before
    // it.
    EXPECT_EQ(h.platform().exitCalls, 0);
    press(h, "btnExit");
    EXPECT_EQ(h.platform().exitCalls, 1);
}

TEST(ShellScreens, HelpWindowFlagLeadsBackToTheLanguageScreenAndTheNewLanguageRebuildsTheMenu) {
    Harness h(at1280("en"));
    ASSERT_TRUE(h.waitFor("menu"));
    press(h, "btnHelp");
    h.runFor(350);
    press(h, "btnLanguage");
    // Checked before any further time has run: the music is stopped by the press itself, not by
    // the menu being removed later.
    EXPECT_EQ(h.audio().streamPlaying, "");  // the music stops at once
    EXPECT_EQ(backgroundMusic, 0);
    EXPECT_EQ(ROOM_LOAD, "language");
    EXPECT_EQ(h.scene(), "loading");
    EXPECT_FALSE(h.stage().transitionRunning());  // no effect on the way to "loading"
    ASSERT_TRUE(h.waitFor("language", 1000));
    EXPECT_EQ(h.stage().scene("menu"), nullptr);
    // The app started with a stored language, so this is the language screen's first visit and its
    // delay applies in full.
    h.runFor(1200);
    press(h, "btnJapan");
    EXPECT_EQ(h.scene(), "logo");
    ASSERT_TRUE(h.waitFor("menu", 1000));
    EXPECT_EQ(labels(h), (std::vector<std::string>{"利用規約", "個人情報保護方針"}));
    EXPECT_EQ(static_cast<eng::Image*>(h.find("btnLanguage"))->file(), "flagJapan.png");
    // The choice has to replace "en" in the store too, not only in the running app.
    EXPECT_EQ(storedLanguage(h.documents()), "ja");
    EXPECT_EQ(h.audio().streamPlaying, "music.ogg");

    // The language screen was kept: on its next visit the flags answer at once, at rest.
    press(h, "btnHelp");
    h.runFor(350);
    press(h, "btnLanguage");
    ASSERT_TRUE(h.waitFor("language", 1000));
    EXPECT_FLOAT_EQ(h.find("btnJapan")->xScale, h.find("btnJapan")->startScale);
    press(h, "btnKorean");
    EXPECT_EQ(h.scene(), "logo");
    EXPECT_EQ(LANGUAGE, "ko");
}

// ---------------------------------------------------------------- chooser

struct ChooserTest : ::testing::Test {
    void SetUp() override {
        // The fakes are registered before the app starts, so the tiles these tests open lead
        // somewhere even in a build without the real games.
        reg.fake("piano").fake("doodle").fake("house");
        h = std::make_unique<Harness>(at1280("en"));
        ASSERT_TRUE(h->waitFor("menu"));
        press(*h, "btnPlay");
        ASSERT_TRUE(h->waitFor("choose", 2000));
    }
    void TearDown() override { h.reset(); }
    // Works only while the chooser is the current scene: the result of find is used without a null
    // check.
    eng::ScrollView& strip() { return *static_cast<eng::ScrollView*>(h->find("tileStrip")); }
    // Stands before `h`, so even without TearDown the app would be destroyed first and the
    // registry restored after it.
    RegistryPatch reg;
    std::unique_ptr<Harness> h;
};

// Tiles fill the columns from top to bottom, so tile number = (column - 1) x 3 + row + 1.
// btnDoodle in column 10, row 1 is 9 x 3 + 2 = 29, hence room29.png.
TEST_F(ChooserTest, TilesStandInTenColumnsOfThreeAndTheStripStartsAtItsLeftEnd) {
    const float S = SCALE;
    struct Case {
        const char* name;
        int column, row;
    } cases[] = {
        {"btnGameFlowers", 1, 0}, {"btnHouse", 1, 1},   {"btnOrhestra", 1, 2},
        {"btnHalloween", 2, 0},   {"btnDoodle", 10, 1}, {"btnPencils", 10, 2},
    };
    for (auto& c : cases) {
        auto* t = dynamic_cast<eng::Image*>(h->find(c.name));
        ASSERT_NE(t, nullptr) << c.name;
        // x is the place within the strip, which scrolling does not change. Columns are 200 apart
        // here, so column 10 stands at 2000, well outside a screen 1280 wide.
        EXPECT_FLOAT_EQ(t->x, LEFT + 150 * S * c.column) << c.name;
        // The rows lie at 2, 4 and 6 ninths of the height: 177.8, 355.6 and 533.3.
        EXPECT_FLOAT_EQ(t->y, realHEIGHT / 9 * (2 + 2 * c.row)) << c.name;
        EXPECT_FLOAT_EQ(t->xScale, 0.7f * S);
    }
    EXPECT_EQ(static_cast<eng::Image*>(h->find("btnDoodle"))->file(), "room29.png");
    // Counts the strip's whole content, so anything else added to it, such as the back button,
    // would be noticed.
    EXPECT_EQ(strip().content().numChildren(), 30);
    EXPECT_FLOAT_EQ(strip().scrollX(), 0);
    eng::DisplayObject* back = h->find("btnBack");
    EXPECT_FLOAT_EQ(back->x, LEFT + 45 * S);
    EXPECT_FLOAT_EQ(back->y, BOTTOM - 45 * S);
    EXPECT_EQ(back->parent(), &h->current()->view());  // does not scroll
}

TEST_F(ChooserTest, SidewaysDragScrollsAndOpensNothingWhileAnUpOrDownDragDoesNotMove) {
    // Opening the chooser pressed btnPlay, whose click would otherwise be found by the check
    // below.
    h->audio().clear();
    eng::Point p = where(*h, "btnHouse");
    auto f = h->finger(1);
    f.down(p.x, p.y).move(p.x - 100, p.y).move(p.x - 300, p.y).up();
    EXPECT_FLOAT_EQ(strip().scrollX(), -300);
    h->runFor(700);
    EXPECT_EQ(h->scene(), "choose");
    // Still the name left by the way into the chooser. A tile that had opened would have replaced
    // it.
    EXPECT_EQ(ROOM_LOAD, "choose");
    EXPECT_FALSE(h->played("sndButton"));

    p = where(*h, "btnHouse");
    f.down(p.x, p.y).move(p.x, p.y + 150).move(p.x, p.y - 150).up();
    EXPECT_FLOAT_EQ(strip().scrollX(), -300);
    h->runFor(700);
    EXPECT_EQ(h->scene(), "choose");

    // The strip stops at its ends.
    f.down(100, 300).move(500, 300).move(1200, 300).up();
    EXPECT_FLOAT_EQ(strip().scrollX(), 0);
    // Two long drags to the left ask for far more than there is, so the strip ends where the last
    // column's right edge meets the edge of the screen.
    f.down(1200, 300).move(600, 300).move(10, 300).up();
    f.down(1200, 300).move(600, 300).move(10, 300).up();
    eng::DisplayObject* last = h->find("btnPencils");
    EXPECT_NEAR(last->contentBounds().xMax, realWIDTH, 0.5);
}

TEST_F(ChooserTest, APressDraggedOffTheBackButtonNeitherLeavesNorMovesTheStrip) {
    eng::Point p = where(*h, "btnHouse");
    // Moves the strip away from its end first. At 0 it could not go further right, and a drag
    // wrongly taken from the button would not show.
    h->finger(1).down(p.x, p.y).move(p.x - 100, p.y).move(p.x - 300, p.y).up();
    ASSERT_FLOAT_EQ(strip().scrollX(), -300);
    eng::Point b = h->find("btnBack")->contentPosition();
    h->finger(1)
        .down(b.x, b.y)
        .move(b.x + 200, b.y - 200)
        .move(b.x + 400, b.y - 250)
        .move(b.x + 500, b.y - 250)
        .up();
    EXPECT_FLOAT_EQ(strip().scrollX(), -300) << "a drag that began on the button is not the strip's";
    h->runFor(700);
    EXPECT_EQ(h->scene(), "choose");
    // The strip still answers its own drags afterwards.
    h->finger(1).down(p.x, p.y).move(p.x + 100, p.y).move(p.x + 200, p.y).up();
    EXPECT_FLOAT_EQ(strip().scrollX(), -100);
}

// Every tile, by its picture, opens its own game; a game not built in yet is refused by name and
// the chooser stays open (the whole table holds once every game is registered).
TEST(ChooserTiles, EachOfTheThirtyTilesOpensItsGame) {
    struct Tile {
        const char* name;
        const char* scene;
    } tiles[30] = {
        {"btnGameFlowers", "flowers"},
        {"btnHouse", "house"},
        {"btnOrhestra", "orhestra"},
        {"btnHalloween", "halloween"},
        {"btnGameFireworks", "fireworks"},
        {"btnCars", "cars"},
        {"btnGameInsects", "insects"},
        {"btnChristmas", "christmas"},
        {"btnClock", "clock"},
        {"btnGameSheep", "sheep"},
        {"btnVertolet", "vertolet"},
        {"btnPig", "pig"},
        {"btnPuzzle", "puzzle"},
        {"btnFishing", "fishing"},
        {"btnLeafs", "leafs"},
        {"btnPaint", "paint"},
        {"btnGameBugs", "bugs"},
        {"btnPlants", "plants"},
        {"btnCards", "cards"},
        {"btnSnowman", "snowman"},
        {"btnAnimals", "animals"},
        {"btnGameBubbles", "bubbles"},
        {"btnIcecream", "icecream"},
        {"btnMozaika", "mozaika"},
        {"btnBasket", "basket"},
        {"btnShapemath", "shapemath"},
        {"btnGamePiano", "piano"},
        {"btnSpinner", "spinner"},
        {"btnDoodle", "doodle"},
        {"btnPencils", "pencils"},
    };
    Harness h(at1280("en"));
    ASSERT_TRUE(h.waitFor("menu"));
    for (int n = 1; n <= 30; ++n) {
        const Tile& t = tiles[n - 1];
        // Every pass begins in the chooser again, since the pass before may have ended in a game.
        ASSERT_TRUE(h.goTo("choose")) << t.name;
        auto* tile = dynamic_cast<eng::Image*>(h.find(t.name));
        ASSERT_NE(tile, nullptr) << t.name;
        EXPECT_EQ(tile->file(), "room" + std::to_string(n) + ".png") << t.name;
        auto& strip = *static_cast<eng::ScrollView*>(h.find("tileStrip"));
        // Scrolling shifts what is seen by scrollX: a tile at 1000 needs 640 - 1000 = -360 to
        // stand at 640.
        strip.scrollTo(realWIDTH / 2 - tile->x);  // brought to the middle of the screen
        // Lets the test tell a message written by this tap from those of earlier tiles.
        const size_t logs = h.platform().logs.size();
        h.tapObject(*tile);
        if (!eng::SceneRegistry::all().count(t.scene)) {
            h.runFor(700);
            EXPECT_EQ(h.scene(), "choose") << t.name;
            ASSERT_GT(h.platform().logs.size(), logs) << t.name;
            // The name is looked for with its quotation marks, so a longer name that merely
            // contains it does not pass.
            EXPECT_NE(h.platform().logs.back().find(std::string("\"") + t.scene + "\""), std::string::npos)
                << h.platform().logs.back();
            continue;
        }
        EXPECT_EQ(ROOM_LOAD, t.scene) << t.name;
        EXPECT_TRUE(h.waitFor(t.scene, 3000)) << t.name << " opened " << h.scene();
    }
}

TEST_F(ChooserTest, TappedTileOpensItsGameAndASecondQuickTapIsIgnored) {
    eng::Point doodle = where(*h, "btnDoodle");
    EXPECT_GT(doodle.x, realWIDTH);  // off screen until scrolled to
    // Scrolls 1000 to the left: btnDoodle moves from 2000 to 1000 and btnGamePiano from 1800 to
    // 800, so both can be tapped.
    h->finger(1).down(1100, 300).move(600, 300).move(100, 300).up();
    eng::Point piano = where(*h, "btnGamePiano");
    doodle = where(*h, "btnDoodle");
    ASSERT_LT(doodle.x, realWIDTH);
    ASSERT_LT(piano.x, realWIDTH);
    h->audio().clear();
    h->tap(doodle.x, doodle.y);
    // Comes straight after the first tap. The first choice has to stand: ROOM_LOAD keeps "doodle"
    // and only one click is heard.
    h->tap(piano.x, piano.y);
    EXPECT_EQ(ROOM_LOAD, "doodle");
    EXPECT_EQ(h->timesPlayed("sndButton"), 1);
    EXPECT_EQ(h->scene(), "loading");
    EXPECT_TRUE(h->stage().transitionRunning());
    EXPECT_EQ(h->audio().streamPlaying, "");  // the chooser stops its music as it leaves
    // ... but not the click of the tap that chose the game.
    ASSERT_FALSE(h->audio().plays.empty());
    EXPECT_EQ(h->audio().plays.back().file, "sndButton.ogg");
    // Stopping the music also stops other sound, so the click has to be played or spared in such a
    // way that its channel is still sounding afterwards.
    EXPECT_TRUE(h->audio().channelsSounding.count(h->audio().plays.back().channel));
    ASSERT_TRUE(h->waitFor("doodle", 2000));
    EXPECT_EQ(h->stage().scene("choose"), nullptr);
}

TEST_F(ChooserTest, TileOfAGameNotInTheBuildLeadsNowhereAndSaysSo) {
    // Taken out after the chooser was built: the registry must be asked at the tap, not when the
    // tiles are made.
    reg.drop("pencils");
    h->finger(1).down(1200, 300).move(600, 300).move(10, 300).up();
    press(*h, "btnPencils");
    EXPECT_TRUE(h->played("sndButton"));
    h->runFor(700);
    EXPECT_EQ(h->scene(), "choose");
    ASSERT_FALSE(h->platform().logs.empty());
    EXPECT_NE(h->platform().logs.back().find("pencils"), std::string::npos);
    // The choice is still open.
    press(*h, "btnDoodle");
    EXPECT_EQ(ROOM_LOAD, "doodle");
}

TEST_F(ChooserTest, BackFromAGameRestartsTheMusicAndTheBackButtonLeadsToAFreshMenu) {
    press(*h, "btnHouse");
    ASSERT_TRUE(h->waitFor("house", 2000));
    EXPECT_EQ(h->audio().streamPlaying, "");
    // Returns from the game without passing through "loading"; the chooser is built anew, since it
    // was removed when the game appeared.
    h->stage().loadScene("choose");
    h->stage().gotoScene("choose", eng::Effect::ZoomOutInFade, 500);
    ASSERT_TRUE(h->waitFor("choose", 1000));
    EXPECT_EQ(h->stage().scene("house"), nullptr);
    // The first start was the menu's, the second is the chooser's own, because the game had
    // stopped all sound.
    EXPECT_EQ(h->audio().streamsStarted, (std::vector<std::string>{"music.ogg", "music.ogg"}));
    EXPECT_EQ(h->audio().streamPlaying, "music.ogg");
    EXPECT_EQ(MenuLoad, 0);

    eng::DisplayObject* back = h->find("btnBack");
    eng::Point p = back->contentPosition();
    h->finger(1).down(p.x, p.y);
    EXPECT_FLOAT_EQ(back->xScale, back->startScale + 0.1f);
    h->finger(1).up(p.x, p.y);
    EXPECT_EQ(ROOM_LOAD, "menu");
    ASSERT_TRUE(h->waitFor("menu", 2000));
    EXPECT_EQ(MenuLoad, 1);
    EXPECT_EQ(h->audio().streamsStarted.size(), 3u);  // the menu starts it from its beginning
    // Three starts but one open stream: each earlier one was closed before or as the next began.
    EXPECT_EQ(h->audio().openStreams(), 1);
}

// ---------------------------------------------------------------- consent screen

struct ConsentTest : ::testing::Test {
    // Needs a real language code: with an empty one the app stops at the language screen and the
    // menu is never reached. A failed ASSERT ends only this helper, not the test that called it.
    void open(const std::string& language) {
        h = std::make_unique<Harness>(at1280(language));
        ASSERT_TRUE(h->waitFor("menu"));
        h->stage().gotoScene("gdpr");
        ASSERT_TRUE(h->waitFor("gdpr"));
    }
    void TearDown() override { h.reset(); }
    eng::LabelButton& button(const char* name) { return *static_cast<eng::LabelButton*>(h->find(name)); }
    std::unique_ptr<Harness> h;
};

TEST_F(ConsentTest, TextsFollowTheLanguageAndTheLayoutStepsDown) {
    // "ge" is this app's code for German, not the usual "de".
    open("ge");
    const float S = SCALE;
    auto text = [&](const char* n) { return static_cast<eng::Text*>(h->find(n)); };
    EXPECT_EQ(text("consentTitle")->text(), "Personalisieren Sie Ihre Anzeigen");
    EXPECT_EQ(
        text("consentConfirm")->text(),
        "Mit Ihrer Zustimmung bestätigen Sie, dass Sie über 16 Jahre alt sind und personalisierte Werbung "
        "erhalten möchten.");
    EXPECT_NE(text("consentBody")->text().find("Appodeal"), std::string::npos);
    EXPECT_EQ(button("btnPrivacyLink").label().text(), "Erfahren Sie mehr (Datenschutzerklärung)");
    EXPECT_EQ(button("btnConsentYes").label().text(), "Ja ich bin einverstanden");
    EXPECT_EQ(button("btnConsentNo").label().text(), "Nein, ich stimme nicht zu");
    // The distances from the top are 40, 140, 240, 280, 330 and 390, each times SCALE, so the last
    // button stands at 520 on a screen 800 high.
    EXPECT_FLOAT_EQ(text("consentTitle")->y, TOP + 40 * S);
    EXPECT_FLOAT_EQ(text("consentBody")->y, TOP + 140 * S);
    EXPECT_FLOAT_EQ(button("btnPrivacyLink").y, TOP + 240 * S);
    EXPECT_FLOAT_EQ(text("consentConfirm")->y, TOP + 280 * S);
    EXPECT_FLOAT_EQ(button("btnConsentYes").y, TOP + 330 * S);
    EXPECT_FLOAT_EQ(button("btnConsentNo").y, TOP + 390 * S);
    EXPECT_FLOAT_EQ(button("btnConsentYes").width(), WIDTH - 50 * S);
    EXPECT_FLOAT_EQ(button("btnConsentNo").height(), 50 * S);
    EXPECT_EQ(button("btnConsentYes").tip, "yes");
    EXPECT_EQ(button("btnConsentNo").tip, "no");
    EXPECT_EQ(h->stage().scene("menu"), nullptr);  // the scene it replaced is removed
}

TEST_F(ConsentTest, EachAnswerStoresItsValueAndLeadsThroughLoadingToTheLogoAndMenu) {
    struct Case {
        const char* button;
        // The third case answers yes after a no, so a stored false must be replaced and not kept.
        bool value;
    } cases[] = {{"btnConsentYes", true}, {"btnConsentNo", false}, {"btnConsentYes", true}};
    open("en");
    for (auto& c : cases) {
        // The first pass is already on the consent screen. Each later one starts from the menu,
        // where the last answer led.
        if (h->scene() != "gdpr") {
            h->stage().gotoScene("gdpr");
            ASSERT_TRUE(h->waitFor("gdpr"));
        }
        eng::LabelButton& b = button(c.button);
        eng::Point p = b.contentPosition();
        h->audio().clear();
        h->finger(1).down(p.x, p.y);
        EXPECT_TRUE(b.pressed());
        EXPECT_FLOAT_EQ(b.xScale, 1);          // no growth
        EXPECT_FLOAT_EQ(b.shape().fill.g, 1);  // keeps its colour
        EXPECT_FALSE(h->played("sndButton"));  // no press sound
        EXPECT_EQ(h->scene(), "gdpr");
        h->finger(1).up(p.x, p.y);
        // The preference is optional, and an unset one equals neither value, so "no" has to be
        // stored as false and not just left out.
        EXPECT_EQ(h->platform().preference("app", "gdpr_result"), c.value) << c.button;
        EXPECT_EQ(ROOM_LOAD, "logo");
        EXPECT_EQ(h->scene(), "loading");
        EXPECT_FALSE(h->stage().transitionRunning());
        ASSERT_TRUE(h->waitFor("logo", 1000));
        ASSERT_TRUE(h->waitFor("menu", 1000));
    }
}

TEST_F(ConsentTest, PrivacyLinkActsOnReleaseOnlyAndAReleaseOffAButtonIsTakenBack) {
    open("en");
    eng::LabelButton& link = button("btnPrivacyLink");
    eng::Point p = link.contentPosition();
    auto f = h->finger(1);
    f.down(p.x, p.y);
    // Touching down must open nothing yet, so that the user can still slide off and change his
    // mind.
    EXPECT_TRUE(h->platform().openedURLs.empty());
    EXPECT_EQ(h->scene(), "gdpr");
    f.up();
    EXPECT_EQ(h->platform().openedURLs, std::vector<std::string>{shell::buildSettings().privacyAddress});
    EXPECT_EQ(h->scene(), "gdpr");

    // Dragged off before the release: no link, no answer.
    f.down(p.x, p.y).move(p.x, p.y + 200).up();
    eng::Point yes = button("btnConsentYes").contentPosition();
    f.down(yes.x, yes.y).move(yes.x, yes.y - 300).up();
    EXPECT_EQ(h->platform().openedURLs.size(), 1u);
    // Checks that nothing was stored, not even false: leaving the button is not the same as
    // answering no.
    EXPECT_FALSE(h->platform().preference("app", "gdpr_result").has_value());
    EXPECT_EQ(h->scene(), "gdpr");
}
