/*
 * Exercises the recording platform double and the desktop platform, then the window options and
 * the runtime start that depend on them. Desktop cases work in a fresh temporary folder;
 * persistence is shown by building a second platform over the folder a first one wrote to.
 * Environment variables belong to the whole process, so changes go through a scoped guard and do
 * not reach later tests. In the runtime cases the platform, the audio and the media session are
 * declared before the runtime, so the runtime is destroyed first.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the length of a test and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied into a string before the change, because setenv may invalidate the
    // pointer getenv returned. A null value means the variable is unset for the scope, which is
    // not the same as setting it to an empty string.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // A variable that did not exist before is removed again, not left behind as an empty one.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

// Gives each test a directory of its own, so tests running side by side in several processes
// cannot meet in the same files.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and
        // afterwards the string holds the real directory name.
        std::string tmpl = (fs::path(::testing::TempDir()) / "platform-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }
    // Reads the file byte for byte, newlines included. A file that cannot be opened reads as an
    // empty string, so a missing file needs its own check.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir;
};

TEST(RecordingPlatform, RecordsRequestsAndAnswersAlertsAndShares) {
    eng::RecordingPlatform p;
    p.openURL("https://example.org/terms");
    p.setImmersive();
    p.requestExit();
    p.setPreference("app", "gdpr_result", false);
    EXPECT_EQ(p.openedURLs, std::vector<std::string>{"https://example.org/terms"});
    EXPECT_TRUE(p.immersive);
    EXPECT_TRUE(p.exitRequested());
    // A stored false is an answer in its own right; nullopt is kept for a key that was never set.
    EXPECT_EQ(p.preference("app", "gdpr_result"), std::optional<bool>(false));
    EXPECT_EQ(p.preference("app", "other"), std::nullopt);

    p.now = {2030, 12, 31, 23, 59, 58};
    EXPECT_EQ(p.localTime().year, 2030);
    EXPECT_EQ(p.localTime().second, 58);

    EXPECT_FALSE(p.canShowShare("share"));
    p.shareAvailable = true;
    EXPECT_TRUE(p.canShowShare("share"));

    std::vector<int> pressed;
    p.showAlert({"Title", "Text", {"OK"}}, [&](int b) { pressed.push_back(b); });
    ASSERT_EQ(p.alerts.size(), 1u);
    EXPECT_EQ(p.alerts[0].title, "Title");
    EXPECT_TRUE(pressed.empty());  // non-blocking: nothing until a button is pressed
    p.pressAlertButton(0, 0);
    p.pressAlertButton(0, 0);  // a closed alert cannot be pressed again
    p.pressAlertButton(5, 0);  // no such alert
    // A single entry shows that neither the second press nor the press on index 5 reached the
    // callback; otherwise there would be two or more.
    EXPECT_EQ(pressed, std::vector<int>{0});

    std::vector<std::string> actions;
    p.showShare({"share", "Wobblenook", {"ss.jpg"}, {"https://store"}},
                [&](const eng::ShareEvent& e) { actions.push_back(e.action); });
    ASSERT_EQ(p.shares.size(), 1u);
    EXPECT_EQ(p.shares[0].images, std::vector<std::string>{"ss.jpg"});
    p.completeShare(0, {"popup", "share", "sent", false});
    EXPECT_EQ(actions, std::vector<std::string>{"sent"});
}

TEST_F(TempDir, DesktopPreferencesPersistAcrossRuns) {
    {
        // This platform is destroyed at the end of the block, so what the second one returns must
        // have come from disk and not from memory.
        auto p = eng::makeDesktopPlatform((dir / "docs").string(), "");
        EXPECT_TRUE(fs::is_directory(dir / "docs"));  // created when missing
        EXPECT_EQ(p->preference("app", "gdpr_result"), std::nullopt);
        p->setPreference("app", "gdpr_result", true);
        p->setPreference("app", "other", true);
        // Overwrites the true just stored: the later value must win after reloading too.
        p->setPreference("app", "other", false);
    }
    auto again = eng::makeDesktopPlatform((dir / "docs").string(), "");
    EXPECT_EQ(again->preference("app", "gdpr_result"), std::optional<bool>(true));
    EXPECT_EQ(again->preference("app", "other"), std::optional<bool>(false));
    // The first name is part of the key, so the same preference under another app stays unset.
    EXPECT_EQ(again->preference("game", "gdpr_result"), std::nullopt);
    EXPECT_FALSE(fs::exists(dir / "docs" / "preferences.txt.tmp"));
}

TEST_F(TempDir, DamagedPreferencesReadAsEmptyAndAreReplacedOnSave) {
    // In turn: no equals sign, a value that is neither true nor false, a good line followed by a
    // bad one, and an empty name. The third shows that one bad line discards the whole file, since
    // the valid true before it is not returned either.
    const char* damaged[] = {"garbage without structure", "app/gdpr_result=maybe\n",
                             "app/gdpr_result=true\nnoequals\n", "=true\n"};
    for (const char* content : damaged) {
        // Clears what the previous round saved, so each content starts from its own file alone.
        fs::remove_all(dir / "docs");
        fs::create_directories(dir / "docs");
        // The unnamed stream closes at the end of the statement, so the content is on disk before
        // the platform reads it.
        std::ofstream(dir / "docs" / "preferences.txt") << content;
        auto p = eng::makeDesktopPlatform((dir / "docs").string(), "");
        EXPECT_EQ(p->preference("app", "gdpr_result"), std::nullopt) << content;
        p->setPreference("app", "gdpr_result", false);
        auto again = eng::makeDesktopPlatform((dir / "docs").string(), "");
        EXPECT_EQ(again->preference("app", "gdpr_result"), std::optional<bool>(false)) << content;
    }
}

TEST_F(TempDir, PreferenceNamesThatWouldBreakTheFileAreRefused) {
    {
        auto p = eng::makeDesktopPlatform(dir.string(), "");
        p->setPreference("app", "gdpr_result", true);
        // Written as it stands, the newline in this name would start a second line that reads as
        // app/gdpr_result=false and overrides the true above.
        p->setPreference("app", "evil\napp/gdpr_result=false", false);
        // A slash separates app from key in the file, so app "a/b" with "key" would look the same
        // as app "a" with "b/key".
        p->setPreference("a/b", "key", false);
    }
    auto again = eng::makeDesktopPlatform(dir.string(), "");
    EXPECT_EQ(again->preference("app", "gdpr_result"), std::optional<bool>(true));
    EXPECT_EQ(read(dir / "preferences.txt"), "app/gdpr_result=true\n");
}

// XDG_DATA_HOME is used when set, otherwise .local/share under HOME. An empty folder argument is
// what asks for this default.
TEST_F(TempDir, DefaultDocumentsFolder) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
        EXPECT_EQ(eng::makeDesktopPlatform("", "")->documentsDir(), (dir / "xdg" / "wobblenook").string());
    }
    ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", (dir / "home").c_str());
    auto p = eng::makeDesktopPlatform("", "");
    EXPECT_EQ(p->documentsDir(), (dir / "home" / ".local/share/wobblenook").string());
    // Not even the home folder existed before, so the missing parents must be created as well.
    EXPECT_TRUE(fs::is_directory(p->documentsDir()));
}

// A stand-in xdg-open on PATH writes down the arguments it was given.
TEST_F(TempDir, OpenURLPassesTheAddressAsOneArgumentAndOnlyWebAddresses) {
    const fs::path bin = dir / "bin";
    const fs::path record = dir / "record.txt";
    // This file can appear only if a shell runs the touch commands embedded in the address below.
    const fs::path pwned = dir / "pwned";
    fs::create_directories(bin);
    {
        std::ofstream s(bin / "xdg-open");
        // The script writes the argument count and then each argument on its own line into a .part
        // file, and renames it when done. The polling loop below therefore never sees half a
        // record.
        s << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } >> '"
          << record.string() << ".part'\nmv '" << record.string() << ".part' '" << record.string() << "'\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // The test folder comes first so that its xdg-open is found before an installed one; the rest
    // of PATH stays because the script needs mv.
    const std::string path =
        bin.string() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
    ScopedEnv env("PATH", path.c_str());

    auto p = eng::makeDesktopPlatform((dir / "docs").string(), "");
    // Refused: nothing is started for these.
    p->openURL("file:///etc/passwd");
    // Passed on as an argument, this would be taken for an option and not an address.
    p->openURL("--help");
    p->openURL("javascript:alert(1)");
    p->openURL("");
    // The space would split the address if a shell saw it, the ampersand and semicolon would end
    // the command, and both forms of substitution would create the marker file.
    const std::string url =
        "https://example.org/a b?x=1&y=$(touch " + pwned.string() + ");`touch " + pwned.string() + "`";
    p->openURL(url);

    // The opener is a separate process that may finish after openURL returns, so the test polls
    // for up to 1000 times 10 ms, about ten seconds, and stops as soon as the record exists.
    for (int i = 0; i < 1000 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(record)) << "the opener never ran";
    // A count of 1 followed by the unchanged address shows that it arrived whole, as one argument.
    EXPECT_EQ(read(record), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(pwned));
}

TEST_F(TempDir, DesktopAlertGoesToThePresenterOrTheLog) {
    auto p = eng::makeDesktopPlatform(dir.string(), "");
    EXPECT_FALSE(p->canShowShare("share"));

    ::testing::internal::CaptureStderr();
    bool called = false;
    p->showAlert({"Cannot send share message.", "Please check", {"OK"}}, [&](int) { called = true; });
    p->log("hello");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("wobblenook: alert: Cannot send share message."), std::string::npos) << err;
    EXPECT_NE(err.find("wobblenook: hello\n"), std::string::npos) << err;
    // Without a presenter nobody can press a button, so the alert is only logged and its callback
    // stays uncalled.
    EXPECT_FALSE(called);

    std::vector<eng::AlertRequest> shown;
    std::function<void(int)> answer;
    // The presenter keeps the callback instead of calling it, which lets the test answer after
    // showAlert has returned, as a real dialog would.
    p->setAlertPresenter([&](const eng::AlertRequest& r, std::function<void(int)> done) {
        shown.push_back(r);
        answer = std::move(done);
    });
    p->showAlert({"T", "X", {"OK"}}, [&](int b) { called = b == 0; });
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].buttons, std::vector<std::string>{"OK"});
    // Stops here if no callback arrived, because calling an empty std::function throws.
    ASSERT_TRUE(answer);
    answer(0);
    EXPECT_TRUE(called);
}

}  // namespace

// ---------------------------------------------------------------- the window

#include "engine/audio.h"
#include "engine/runtime.h"
#include "engine/internal/assets.h"
#include "shell/options.h"

// Both sides must lie within 64 to 16384, ends included: 64x64 passes, while 63 and 16385 on
// either side of the range do not. The whole text must match, so spaces, signs, trailing
// characters and the zero-padded 0000800 are refused even where a number could be read.
TEST(WindowOptionTest, OnlyPlainSizesWithinTheWindowRangeAreAccepted) {
    struct Case {
        const char* text;
        int w, h;  // 0: refused
    } cases[] = {
        {"1280x800", 1280, 800}, {"64x64", 64, 64},      {"16384x16384", 16384, 16384},
        {"63x800", 0, 0},        {"1280x63", 0, 0},      {"16385x800", 0, 0},
        {"99999x99999", 0, 0},   {"1280x800junk", 0, 0}, {" 800x600", 0, 0},
        {"800x 600", 0, 0},      {"+800x600", 0, 0},     {"-800x600", 0, 0},
        {"abc", 0, 0},           {"800", 0, 0},          {"800x", 0, 0},
        {"x600", 0, 0},          {"800x600x2", 0, 0},    {"", 0, 0},
        {"0000800x600", 0, 0},
    };
    for (const Case& c : cases) {
        auto got = shell::parseWindowSize(c.text);
        if (c.w == 0) {
            EXPECT_FALSE(got) << '"' << c.text << '"';
        } else {
            ASSERT_TRUE(got) << '"' << c.text << '"';
            EXPECT_EQ(got->width, c.w) << c.text;
            EXPECT_EQ(got->height, c.h) << c.text;
        }
    }
}

TEST(WindowOptionTest, CommandLineRefusesUnknownOptionsMissingValuesAndBadSizes) {
    using Args = std::vector<std::string>;
    // Covers options that lack their value, a malformed size, an unknown option, and a size given
    // without --window in front.
    for (const Args& bad : {Args{"--window"}, Args{"--window", "1280x800junk"}, Args{"--documents"},
                            Args{"--assets"}, Args{"--fullscreen"}, Args{"1280x800"}})
        EXPECT_FALSE(shell::parseCommandLine(bad)) << bad[0] << (bad.size() > 1 ? " " + bad[1] : "");

    auto ok =
        shell::parseCommandLine({"--window", "1024x768", "--documents", "/tmp/d", "--assets", "/tmp/a"});
    ASSERT_TRUE(ok);
    ASSERT_TRUE(ok->window);
    EXPECT_EQ(ok->window->width, 1024);
    EXPECT_EQ(ok->window->height, 768);
    EXPECT_EQ(ok->documents, "/tmp/d");
    EXPECT_EQ(ok->assets, "/tmp/a");
    auto none = shell::parseCommandLine({});
    // Two levels of optional: the outer one says that the command line was valid, the inner one
    // whether a size was given.
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->window) << "no --window: full screen";
}

// What the first screen shows decodes while the window opens, and is uploaded once it is open.
TEST(RuntimeStartTest, PicturesDecodedBeforeTheWindowArriveAsTextures) {
    eng::RecordingPlatform platform({}, WOBBLE_SOURCE_ASSETS);
    eng::RecordingAudio audio;
    eng::MediaSession media;
    eng::RuntimeOptions o;
    o.headless = true;
    o.width = 320;
    o.height = 200;
    // One picture that exists and one that does not, so both outcomes of early decoding are seen.
    o.decodeFirst = {"logo.jpg", "absent.png"};
    eng::Runtime rt(platform, audio, o);
    eng::Assets& assets = *rt.stage().services().assets;
    const eng::Texture& logo = assets.picture("logo.jpg");
    EXPECT_NE(logo.sdl, nullptr);
    EXPECT_FALSE(logo.placeholder);
    EXPECT_EQ(logo.w, 750);
    EXPECT_TRUE(assets.picture("absent.png").placeholder);
    // The absent picture is requested twice, by decodeFirst and by picture(), yet must be logged
    // once; the exact list also rules out any other message.
    EXPECT_EQ(platform.logs, std::vector<std::string>{"missing picture: absent.png"});
}

// The program exits with an error when the runtime reports that no window could be opened.
TEST(WindowOptionTest, AWindowThatCannotBeOpenedIsReportedNotRunWithout) {
    eng::RecordingPlatform platform;
    eng::RecordingAudio audio;
    {
        // The block ends the first session and runtime before the second case changes the
        // environment and starts its own.
        eng::MediaSession media;
        eng::RuntimeOptions o;
        o.fullscreen = false;
        // Far above the 16384 that the command line accepts, so this size can only be refused by
        // the runtime itself.
        o.width = o.height = 99999;
        o.decodeFirst = {"logo.jpg"};  // started before the window fails: ended with the runtime
        eng::Runtime rt(platform, audio, o);
        EXPECT_FALSE(rt.ok());
        EXPECT_FALSE(rt.error().empty());
    }
    {
        // No display at all: the video layer falls back to a driver that shows nothing.
        ScopedEnv noDriver("SDL_VIDEODRIVER", nullptr), noX("DISPLAY", nullptr),
            noW("WAYLAND_DISPLAY", nullptr);
        eng::MediaSession media;
        eng::RuntimeOptions o;
        o.fullscreen = false;
        // An ordinary size, so the missing display is what makes this start fail.
        o.width = 1280;
        o.height = 800;
        eng::Runtime rt(platform, audio, o);
        EXPECT_FALSE(rt.ok());
        EXPECT_NE(rt.error().find("display"), std::string::npos) << rt.error();
    }
}
