// Random input, as a child's fingers give it, for every scene of the app, with the rules that must
// hold checked after every frame. Each scene gets its own fixed seed, made from the run's seed and
// the scene's name; a failure prints the run's seed and the actions that led there, and the same run
// seed replays them exactly.
//
//   WOBBLE_SOAK_SEED=N    the run's seed (default 0); each scene mixes its name into it
//   WOBBLE_SOAK_FRAMES=N  frames per scene (default 3000)
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <sanitizer/common_interface_defs.h>
#endif

#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/settings_store.h"
#include "tests/support/asset_tables.h"
#include "tests/support/harness.h"

namespace {

const std::set<std::string> kShellScenes = {"language", "logo", "loading", "menu", "choose", "gdpr"};
const char* const kPanelParts[] = {"pausePanel", "btnMenu", "btnResume", "btnFoto"};
constexpr int kDefaultFrames = 3000;
constexpr int kDrawEvery = 4;  // frames; drawing every frame would double the run for little gain

std::vector<std::string> registeredScenes() {
    std::vector<std::string> out;
    for (auto& [name, factory] : eng::SceneRegistry::all()) out.push_back(name);
    return out;
}

long envNumber(const char* name, long fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    long n = std::strtol(v, &end, 10);
    return (end && *end == '\0' && n >= 0) ? n : fallback;
}

// The run's seed: 0 unless one is forced.
uint32_t runSeed() { return static_cast<uint32_t>(envNumber("WOBBLE_SOAK_SEED", 0)); }

// A scene's own stream: the run's seed with the scene's name mixed in, so scenes of one run differ
// and the same run seed gives each scene the same stream again.
uint32_t seedFor(const std::string& scene, uint32_t run) {
    uint32_t h = 2166136261u ^ (run * 2654435761u);
    for (unsigned char c : scene) h = (h ^ c) * 16777619u;
    return h % 1000000u;
}

TEST(SoakSeed, EachSceneOfARunHasItsOwnStream) {
    for (uint32_t run : {0u, 1u, 7u, 424242u}) {
        std::set<uint32_t> seen;
        for (const char* scene : {"menu", "choose", "sheep", "leafs", "piano"}) {
            EXPECT_TRUE(seen.insert(seedFor(scene, run)).second)
                << scene << " repeats a stream in run " << run;
        }
        if (run) {
            EXPECT_NE(seedFor("sheep", run), seedFor("sheep", 0)) << "run seed " << run << " changes nothing";
        }
    }
}

bool isGame(eng::Scene* s) { return dynamic_cast<games::GameScene*>(s) != nullptr; }

// The actions taken so far, kept for the failure report. A crash prints them too.
struct ActionLog {
    std::string header;
    std::vector<std::string> lines;
    std::string text() const {
        std::string out = header + "\n";
        for (auto& l : lines) out += "  " + l + "\n";
        return out;
    }
};
ActionLog* gLive = nullptr;

void dumpOnDeath() {
    if (!gLive) return;
    std::string t = "\n" + gLive->text();
    ssize_t ignored = write(2, t.data(), t.size());
    (void)ignored;
}

#if !defined(__SANITIZE_ADDRESS__)
void onFatalSignal(int sig) {
    dumpOnDeath();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
#endif

// Makes a crash in the middle of a run print the actions that led to it.
struct CrashReport {
    explicit CrashReport(ActionLog& log) {
        gLive = &log;
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(dumpOnDeath);
        // UBSan is a library of its own with its own callback.
        if (void* ub = dlopen("libubsan.so.1", RTLD_NOW | RTLD_NOLOAD))
            if (auto set =
                    reinterpret_cast<void (*)(void (*)())>(dlsym(ub, "__sanitizer_set_death_callback")))
                set(dumpOnDeath);
#else
        for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(s, onFatalSignal);
#endif
    }
    ~CrashReport() {
        gLive = nullptr;
#if !defined(__SANITIZE_ADDRESS__)
        for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(s, SIG_DFL);
#endif
    }
};

// The stored language as the settings file holds it now; "<unreadable>" when it cannot be read.
std::string storedLanguage(const std::string& db) {
    sqlite3* h = nullptr;
    sqlite3_stmt* st = nullptr;
    std::string out = "<unreadable>";
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(h, "SELECT value FROM settings WHERE name = ?", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, "LANGUAGE", -1, SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_TEXT)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_finalize(st);
    sqlite3_close(h);
    return out;
}

class Monkey {
public:
    Monkey(Harness& h, std::string target, uint32_t seed, ActionLog& log)
        : h_(h), target_(std::move(target)), rnd_(seed), log_(log) {}

    // Runs for `frames` frames; false once a rule was broken (the failure is already reported).
    bool run(int frames) {
        enterTarget();
        while (ok_ && h_.stage().frameCount() < startFrame_ + frames) act();
        if (ok_) checkLanguage();
        std::string where;
        for (auto& [name, n] : framesIn_) where += " " + name + ":" + std::to_string(n);
        std::printf("frames by scene:%s\n", where.c_str());
        return ok_;
    }

private:
    enum class Kind { Touch, Back, Other };

    float rx() { return std::uniform_real_distribution<float>(-20, WIDTH + 20)(rnd_); }
    float ry() { return std::uniform_real_distribution<float>(-20, HEIGHT + 20)(rnd_); }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rnd_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rnd_); }

    void note(const std::string& what) {
        char head[64];
        std::snprintf(head, sizeof head, "frame %llu [%s] ",
                      static_cast<unsigned long long>(h_.stage().frameCount()), h_.scene().c_str());
        log_.lines.push_back(head + what);
    }
    static std::string at(float x, float y) {
        char b[48];
        std::snprintf(b, sizeof b, "(%.1f, %.1f)", x, y);
        return b;
    }

    void touch(eng::Phase ph, int id, float x, float y) {
        h_.touchOnly(ph, id, x, y);
        kind_ = Kind::Touch;
    }

    // One frame, then the rules.
    void frame() {
        const std::string before = h_.scene();
        const int exitsBefore = h_.platform().exitCalls;
        h_.step();
        ++framesIn_[h_.scene()];
        if (h_.stage().frameCount() % kDrawEvery == 0) h_.runtime().drawOnly();
        check(before, exitsBefore);
        kind_ = Kind::Other;
    }
    void frames(int n) {
        for (int i = 0; i < n && ok_; ++i) frame();
    }

    void fail(const std::string& why) {
        if (!ok_) return;
        ok_ = false;
        ADD_FAILURE() << why << "\n" << log_.text();
    }

    void check(const std::string& before, int exitsBefore) {
        eng::Stage& st = h_.stage();
        const std::string now = h_.scene();
        if (!eng::SceneRegistry::all().count(now))
            return fail("the app is in no scene of the registry: \"" + now + "\"");

        int games = 0;
        for (auto& n : st.builtScenes()) games += isGame(st.scene(n));
        if (games > 1) return fail("two games are built at once");

        if (auto* g = dynamic_cast<games::GameScene*>(h_.current())) {
            const int open = g->pausePanelOpen;
            if (open != 0 && open != 1) return fail("pausePanelOpen is " + std::to_string(open));
            eng::Group& v = g->view();
            for (const char* part : kPanelParts) {
                eng::DisplayObject* o = nullptr;
                for (int i = 0; i < v.numChildren() && !o; ++i)
                    if (v.child(i).name == part) o = &v.child(i);
                if (!o) return fail(std::string("the frame's ") + part + " is gone");
                if (o->isVisible != (open == 1))
                    return fail(std::string(part) + (o->isVisible ? " is shown" : " is hidden") +
                                " while pausePanelOpen is " + std::to_string(open));
            }
        }

        if (h_.platform().exitCalls > exitsBefore) {
            // Only the menu's exit button asks to leave, and the system's own back key during the logo.
            bool allowed = (kind_ == Kind::Touch && before == "menu") ||
                           (kind_ == Kind::Back && (before == "logo" || now == "logo"));
            if (!allowed) return fail("the app asked to exit in \"" + before + "\"");
        }

        if (now != before) checkLanguage();
    }

    void checkLanguage() {
        const std::string stored = storedLanguage(h_.documents() + "/zebmowlish.db");
        if (!shell::isLanguageCode(stored) || stored != LANGUAGE)
            fail("the stored language is \"" + stored + "\" while the app shows \"" + LANGUAGE + "\"");
    }

    // Into the target through "loading", as the chooser's tiles go; straight there when it cannot.
    void enterTarget() {
        fingers_.clear();
        const auto& reg = eng::SceneRegistry::all();
        if (target_ == "loading") {
            ROOM_LOAD = reg.count("choose") ? "choose" : "loading";
            note("to \"loading\", then " + ROOM_LOAD);
            h_.stage().gotoScene("loading", eng::Effect::Fade, 500);
        } else if (reg.count("loading")) {
            bool fade = chance(0.5);
            note(std::string("hand-over to \"") + target_ + "\"" + (fade ? " with a fade" : ""));
            shell::handOver(target_, fade ? eng::Effect::Fade : eng::Effect::None, fade ? 500 : 0);
        } else {
            note("straight to \"" + target_ + "\"");
            h_.stage().gotoScene(target_);
        }
        frame();
        for (int i = 0; i < 120 && ok_ && (h_.scene() != target_ || h_.stage().transitionRunning()); ++i)
            frame();
        if (startFrame_ == 0) startFrame_ = h_.stage().frameCount();
        leftAt_ = 0;
    }

    eng::DisplayObject* shownFrameButton(const char* name) {
        eng::DisplayObject* o = h_.find(name);
        return (o && o->shownInTree()) ? o : nullptr;
    }

    void tapAt(float x, float y, int id) {
        touch(eng::Phase::Began, id, x, y);
        frames(1 + pick(3));
        touch(eng::Phase::Ended, id, x, y);
        frame();
    }

    void act() {
        // Off the target for a while (the chooser, another game, the menu): come back.
        if (h_.scene() == target_) {
            leftAt_ = 0;
        } else if (!leftAt_) {
            leftAt_ = h_.stage().frameCount();
            stayAway_ = 30 + pick(60);
        } else if (!h_.stage().transitionRunning() && h_.stage().frameCount() - leftAt_ > stayAway_) {
            return enterTarget();
        }

        const bool game = isGame(h_.current());
        const int r = pick(100);
        // With one finger at a time, a held finger blocks every other: lift it more often than not.
        const bool blocked = !h_.stage().multitouch() && !fingers_.empty();
        if (r < (blocked ? 4 : 24) && fingers_.size() < 5) {
            int id = 1;
            while (fingers_.count(id)) ++id;
            float x = rx(), y = ry();
            fingers_[id] = {x, y};
            note("finger " + std::to_string(id) + " down " + at(x, y));
            touch(eng::Phase::Began, id, x, y);
            frame();
        } else if (r < 48 && !fingers_.empty()) {
            auto it = std::next(fingers_.begin(), pick(static_cast<int>(fingers_.size())));
            const int moves = 1 + pick(8);
            const bool jump = chance(0.2);
            note("finger " + std::to_string(it->first) + " drags " + std::to_string(moves) +
                 (jump ? " jumps" : " steps"));
            for (int i = 0; i < moves && ok_; ++i) {
                float span = jump ? WIDTH : 60 * SCALE;
                it->second.x =
                    std::clamp(it->second.x + std::uniform_real_distribution<float>(-span, span)(rnd_),
                               -40.0f, WIDTH + 40);
                it->second.y =
                    std::clamp(it->second.y + std::uniform_real_distribution<float>(-span, span)(rnd_),
                               -40.0f, HEIGHT + 40);
                log_.lines.back() += " " + at(it->second.x, it->second.y);
                touch(eng::Phase::Moved, it->first, it->second.x, it->second.y);
                frame();
            }
        } else if (r < 64 && !fingers_.empty()) {
            auto it = std::next(fingers_.begin(), pick(static_cast<int>(fingers_.size())));
            const bool cancel = chance(0.1);
            note("finger " + std::to_string(it->first) + (cancel ? " cancelled" : " up"));
            touch(cancel ? eng::Phase::Cancelled : eng::Phase::Ended, it->first, it->second.x, it->second.y);
            fingers_.erase(it);
            frame();
        } else if (r < 78) {
            int id = 6 + pick(4);  // never one of the held fingers
            float x = rx(), y = ry();
            note("tap " + at(x, y));
            tapAt(x, y, id);
        } else if (r < 82) {
            note("back key");
            h_.key("back", eng::KeyEvent::Phase::Down);
            kind_ = Kind::Back;
            frame();
            h_.key("back", eng::KeyEvent::Phase::Up);
            kind_ = Kind::Back;
            frame();
        } else if (r < 90 && game) {
            // The frame's buttons are small: random taps seldom find them.
            const char* names[] = {"btnMenuGame", "btnResume",   "btnFoto",
                                   "btnMenu",     "btnMenuGame", "btnResume"};
            const char* name = names[pick(6)];
            if (eng::DisplayObject* b = shownFrameButton(name)) {
                eng::Point p = b->contentPosition();
                note(std::string("press ") + name);
                tapAt(p.x, p.y, 10);
            } else {
                frame();
            }
        } else if (r < 92 && game) {
            note("to the chooser and back");
            for (const char* name : {"btnMenuGame", "btnMenu"})
                if (eng::DisplayObject* b = shownFrameButton(name)) {
                    eng::Point p = b->contentPosition();
                    tapAt(p.x, p.y, 10);
                }
            frames(10 + pick(40));
            if (ok_ && h_.scene() != target_) enterTarget();
        } else {
            int n = 1 + pick(20);
            note("wait " + std::to_string(n));
            frames(n);
        }
    }

    Harness& h_;
    std::string target_;
    std::mt19937 rnd_;
    ActionLog& log_;
    std::map<int, eng::Point> fingers_;  // held, with where they are
    std::map<std::string, int> framesIn_;
    Kind kind_ = Kind::Other;
    uint64_t startFrame_ = 0;
    uint64_t leftAt_ = 0;  // the frame the monkey found itself off the target, 0 while on it
    uint64_t stayAway_ = 0;
    bool ok_ = true;
};

class Soak : public ::testing::TestWithParam<std::string> {};

TEST_P(Soak, RandomInputKeepsTheRules) {
    const std::string scene = GetParam();
    const uint32_t run = runSeed();
    const uint32_t seed = seedFor(scene, run);
    const int frames = static_cast<int>(envNumber("WOBBLE_SOAK_FRAMES", kDefaultFrames));

    Harness h(Harness::Options{.seed = seed, .language = "en"});
    {
        // Built only to ask what it is; a scene that is neither a screen of the shell nor a game
        // (a test's own) follows no rule of the app.
        auto probe = eng::SceneRegistry::all().at(scene)();
        if (!kShellScenes.count(scene) && !isGame(probe.get()))
            GTEST_SKIP() << scene << " is no scene of the app";
    }

    ActionLog log;
    log.header = "soak of \"" + scene + "\" with seed " + std::to_string(seed) + " (run seed " +
                 std::to_string(run) + "), " + std::to_string(frames) +
                 " frames; replay: WOBBLE_SOAK_SEED=" + std::to_string(run) +
                 " WOBBLE_SOAK_FRAMES=" + std::to_string(frames) +
                 " wobblenook_tests --gtest_filter='Soak/Soak.RandomInputKeepsTheRules/" + scene + "'";
    std::printf("%s\n", log.header.c_str());
    CrashReport report(log);
    Monkey(h, scene, seed, log).run(frames);
    // Every picture and sound the run asked for is made by the build from a table, as its row says.
    for (const std::string& line : assetBreaches(h)) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Soak, Soak, ::testing::ValuesIn(registeredScenes()), [](const auto& info) {
    std::string n = info.param;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

}  // namespace
