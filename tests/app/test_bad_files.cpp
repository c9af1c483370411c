// Bad files and faults around the app. Each case starts from a fresh documents folder, runs the first
// scenes a child reaches (language, logo, menu, chooser, a game and its photo, back to the chooser),
// then starts the app a second time: nothing crashes, and a stored language that could be read is
// never lost.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <SDL.h>
#include <SDL_image.h>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/settings_store.h"
#include "shell/startup.h"
#include "tests/support/db_files.h"

namespace fs = std::filesystem;

namespace {

// The app as it starts on a device, with either the recording audio or the real mixer (which decodes
// every file it is given).
struct App {
    App(const std::string& documents, const std::string& assets, bool mixer) : platform(documents, assets) {
        if (mixer) {
            setenv("SDL_AUDIODRIVER", "dummy", 0);
            audio = eng::makeMixerAudio(assets, [this](const std::string& l) { platform.log(l); });
        } else {
            audio = std::make_unique<eng::RecordingAudio>();
        }
        eng::rng().seed(1);
        eng::RuntimeOptions o;
        o.headless = true;
        o.width = 960;
        o.height = 640;
        runtime = std::make_unique<eng::Runtime>(platform, *audio, o);
        shell::startApp();
        step();
    }
    ~App() {
        runtime.reset();
        audio.reset();
    }

    eng::Stage& stage() { return runtime->stage(); }
    std::string scene() { return stage().currentName(); }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            stage().step();
            runtime->drawOnly();  // every picture the scenes show is drawn
        }
    }
    bool waitFor(const std::string& name, int frames = 300) {
        for (int i = 0; i < frames; ++i) {
            if (scene() == name && !stage().transitionRunning()) return true;
            step();
        }
        return false;
    }
    // Presses and releases a named object of the current scene; false when it is not shown.
    bool press(const std::string& name) {
        eng::Scene* s = stage().currentScene();
        eng::DisplayObject* o = s ? s->view().find(name) : nullptr;
        if (!o || !o->shownInTree()) return false;
        eng::Point p = o->contentPosition();
        stage().queueTouch(eng::Phase::Began, 1, p.x, p.y);
        step();
        stage().queueTouch(eng::Phase::Ended, 1, p.x, p.y);
        step();
        return true;
    }

    eng::RecordingPlatform platform;
    std::unique_ptr<eng::Audio> audio;
    std::unique_ptr<eng::Runtime> runtime;
};

bool registered(const std::string& scene) { return eng::SceneRegistry::all().count(scene) > 0; }

// The first game that a chooser tile could open, "" while none is built in.
std::string firstGame() {
    // Every scene but the shell's and the tests' own is a game; none is built to find out, since
    // building a scene has the effects of loading its module (the menu's MenuLoad, for one).
    static const std::set<std::string> shell = {"language", "logo", "loading", "menu", "choose", "gdpr"};
    for (auto& [name, factory] : eng::SceneRegistry::all())
        if (!shell.count(name) && name.rfind("t_", 0) != 0) return name;
    return "";
}

std::vector<std::string> photos(const std::string& documents) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(documents, ec))
        if (e.path().filename().string().rfind("ss_", 0) == 0) out.push_back(e.path().string());
    return out;
}

// The road of a child's first minute. Fails the test where the app stops short.
void firstScenes(App& app, const std::string& firstScene) {
    ASSERT_EQ(app.scene(), firstScene);
    if (firstScene == "language") {
        // The flags answer after a short delay.
        for (int i = 0; i < 20 && app.scene() == "language"; ++i) {
            app.step(10);
            app.press("btnEnglish");
        }
        ASSERT_NE(app.scene(), "language") << "no flag answered";
    }
    if (!registered("menu")) return;
    ASSERT_TRUE(app.waitFor("menu")) << "in " << app.scene();
    {
        // Whatever is damaged, the menu is on the screen (one bad picture once blanked every one).
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(app.runtime->readPixels(px, w, h));
        const auto lit = std::count_if(px.begin(), px.end(), [](uint32_t c) { return (c & 0xFFFFFF) != 0; });
        EXPECT_GT(lit, static_cast<long>(px.size()) / 2) << "the menu is drawn black";
    }
    if (!registered("choose")) return;
    ASSERT_TRUE(app.press("btnPlay"));
    ASSERT_TRUE(app.waitFor("choose")) << "in " << app.scene();

    const std::string game = firstGame();
    if (game.empty()) return;
    shell::handOver(game, eng::Effect::Fade, 500);  // what its tile does
    ASSERT_TRUE(app.waitFor(game)) << "in " << app.scene();
    app.step(60);
    const size_t alerts = app.platform.alerts.size();
    ASSERT_TRUE(app.press("btnMenuGame"));
    ASSERT_TRUE(app.press("btnFoto"));
    // This desktop has no share sheet: a photo, saved or not, ends in the alert.
    ASSERT_EQ(app.platform.alerts.size(), alerts + 1);
    EXPECT_EQ(app.platform.alerts.back().title, "Cannot send share message.");
    app.step(30);
    ASSERT_TRUE(app.press("btnMenuGame"));
    ASSERT_TRUE(app.press("btnMenu"));
    ASSERT_TRUE(app.waitFor("choose")) << "in " << app.scene();
}

// ------------------------------------------------------------------ damaged files

void writeFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::string readFile(const fs::path& p) { return testfiles::readBytes(p.string()); }

using testfiles::query;
using testfiles::sql;

// A real picture cut to a third of its bytes: the header is whole, the pixels stop early.
void writeTruncatedPicture(const fs::path& p) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 220, 160, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = 0xFF000000u | (x * 1153u ^ y * 7919u);
    const std::string path = p.string();
    const bool jpg = p.extension() == ".jpg" || p.extension() == ".jpeg";
    ASSERT_EQ(jpg ? IMG_SaveJPG(s, path.c_str(), 90) : IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    std::string bytes = readFile(p);
    writeFile(p, bytes.substr(0, bytes.size() / 3));
}

// The first page of an Ogg Vorbis file, whole and with its checksum, and then the file ends: the
// decoder finds a stream and runs out of it.
std::string truncatedOgg() {
    auto le = [](std::string& s, uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    std::string id("\x01vorbis", 7);
    le(id, 0, 4);      // version
    id += '\x02';      // channels
    le(id, 44100, 4);  // rate
    le(id, 0, 4);
    le(id, 128000, 4);  // nominal bitrate
    le(id, 0, 4);
    id += '\xB8';  // block sizes 256 and 2048
    id += '\x01';  // framing
    std::string page("OggS\0\x02", 6);
    le(page, 0, 8);       // granule
    le(page, 0x5eed, 4);  // serial
    le(page, 0, 4);       // sequence
    le(page, 0, 4);       // checksum, filled in below
    page += '\x01';
    page += static_cast<char>(id.size());
    page += id;
    uint32_t crc = 0;
    for (unsigned char c : page) {
        crc ^= static_cast<uint32_t>(c) << 24;
        for (int k = 0; k < 8; ++k) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    return page + std::string("OggS\0", 5);
}

// What the first scenes load, found by running them once with no asset files at all.
struct Loaded {
    std::set<std::string> pictures, sounds;
};

const Loaded& firstScenesLoad() {
    static const Loaded loaded = [] {
        Loaded l;
        // One folder per process: ctest runs the cases side by side.
        fs::path tmp = fs::path(::testing::TempDir()) / ("bad-files-discovery-" + std::to_string(::getpid()));
        fs::remove_all(tmp);
        fs::create_directories(tmp / "documents");
        fs::create_directories(tmp / "assets");
        {
            shell::readLanguage((tmp / "documents" / "zebmowlish.db").string(), nullptr);
            shell::saveLanguage((tmp / "documents" / "zebmowlish.db").string(), "en", nullptr);
            App app((tmp / "documents").string(), (tmp / "assets").string(), false);
            firstScenes(app, "logo");
            const std::string prefix = "missing picture: ";
            for (auto& line : app.platform.logs)
                if (line.rfind(prefix, 0) == 0) l.pictures.insert(line.substr(prefix.size()));
            auto& rec = static_cast<eng::RecordingAudio&>(*app.audio);
            for (eng::SoundId id = 1; !rec.soundName(id).empty(); ++id) l.sounds.insert(rec.soundName(id));
            for (auto& s : rec.streamsStarted) l.sounds.insert(s);
        }
        fs::remove_all(tmp);
        return l;
    }();
    return loaded;
}

// ------------------------------------------------------------------ the table

struct Paths {
    fs::path root, documents, assets;
    std::shared_ptr<void> held;  // what a case keeps going while the app runs (another program's lock)
    void ownAssets() {
        assets = root / "assets";
        fs::create_directories(assets);
    }
    std::string db() const { return (documents / "zebmowlish.db").string(); }
};

struct BadCase {
    const char* what;
    std::function<void(Paths&)> make;  // damages the fresh folders (may move them)
    std::string stored;                // a language stored before the first start, or ""
    std::string firstScene;
    bool mixer;                 // decode the sounds for real
    std::string languageAfter;  // what the second start reads
    std::function<void(const Paths&, const std::string& before)>
        after;                           // further checks; `before`: the db's bytes
    std::vector<std::string> says = {};  // words that one line of the first start's console holds
    bool photoFits = true;               // a writable folder has room for the photo
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

class BadFiles : public ::testing::TestWithParam<BadCase> {
protected:
    void SetUp() override {
        std::string tmpl = (fs::path(::testing::TempDir()) / "bad-files-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        paths.root = tmpl;
        paths.documents = paths.root / "documents";
        paths.assets = WOBBLE_SOURCE_ASSETS;
        fs::create_directories(paths.documents);
    }
    void TearDown() override {
        paths.held.reset();
        fs::remove_all(paths.root);
    }

    Paths paths;
};

TEST_P(BadFiles, AppStartsRunsItsFirstScenesAndKeepsTheLanguage) {
    const BadCase& c = GetParam();
    if (!registered(c.firstScene)) GTEST_SKIP() << "no scene \"" << c.firstScene << "\" in this build";
    if (!c.stored.empty()) {
        shell::readLanguage(paths.db(), nullptr);
        ASSERT_TRUE(shell::saveLanguage(paths.db(), c.stored, nullptr));
    }
    c.make(paths);
    if (IsSkipped() || HasFatalFailure()) return;
    const std::string before = readFile(paths.db());

    {
        App app(paths.documents.string(), paths.assets.string(), c.mixer);
        firstScenes(app, c.firstScene);
        if (HasFatalFailure()) return;
        if (!c.says.empty()) {
            int lines = 0;
            for (auto& l : app.platform.logs) {
                bool all = true;
                for (auto& w : c.says) all = all && l.find(w) != std::string::npos;
                lines += all;
            }
            EXPECT_EQ(lines, 1) << "one console line says what went wrong";
        }
        if (!firstGame().empty() && fs::is_directory(paths.documents)) {
            // Saved where it could be, and only there.
            bool writable = fs::exists(paths.documents / "zebmowlish.db") && c.photoFits;
            EXPECT_EQ(photos(paths.documents.string()).size(), writable ? 1u : 0u);
        }
    }
    if (c.after) c.after(paths, before);

    App again(paths.documents.string(), paths.assets.string(), c.mixer);
    EXPECT_EQ(LANGUAGE, c.languageAfter);
    EXPECT_EQ(again.scene(), c.languageAfter.empty() ? "language" : "logo");
    again.step(30);
}

void corruptFile(Paths& p) {
    std::string junk;
    for (int i = 0; i < 3000; ++i) junk += static_cast<char>((i * 37 + 11) % 256);
    writeFile(p.db(), junk);
}

// The documents on a disk of their own with 16 KB left: the store fits, a photo does not.
void nearlyFullDisk(Paths& p) {
    const fs::path disk = p.root / "small-disk";
    fs::create_directories(disk);
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "cannot mount a small disk here: " << std::strerror(errno);
    p.held = std::shared_ptr<void>(nullptr, [disk](void*) { ::umount2(disk.c_str(), MNT_DETACH); });
    fs::copy(p.documents, disk / "documents", fs::copy_options::recursive);
    p.documents = disk / "documents";
    struct statvfs st {};
    ASSERT_EQ(::statvfs(disk.c_str(), &st), 0);
    const size_t left = static_cast<size_t>(st.f_bavail) * st.f_frsize;
    ASSERT_GT(left, 16384u);
    writeFile(disk / "filler", std::string(left - 16384, 'x'));
}

// The built assets (linked, not copied) with one file made by `write` in place of the built one.
void builtAssetsWith(Paths& p, const std::string& file, const std::function<void(const fs::path&)>& write) {
    const fs::path built = p.assets;
    p.ownAssets();
    for (auto& e : fs::directory_iterator(built))
        if (e.path().filename() != file) fs::create_symlink(e.path(), p.assets / e.path().filename());
    write(p.assets / file);
}

// The built assets with the density note replaced by `note` (none when null).
void builtAssetsWithNote(Paths& p, const char* note) {
    builtAssetsWith(p, "density.txt", [note](const fs::path& f) {
        if (note) writeFile(f, note);
    });
}

void shortSheet(Paths& p) {
    builtAssetsWith(p, "buttons_strip11.png", [](const fs::path& f) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, 0xFF3366CC);
        ASSERT_EQ(IMG_SavePNG(s, f.string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    });
}

// The menu's background as a whole picture 20000 pixels wide, more than any renderer takes.
const char kHugePicture[] = "fonMainMenu.jpg";
void hugePicture(Paths& p) {
    builtAssetsWith(p, kHugePicture, [](const fs::path& f) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20000, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, 0xFF88AA44);
        ASSERT_EQ(IMG_SavePNG(s, f.string().c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    });
}

void truncatedPictures(Paths& p) {
    p.ownAssets();
    for (auto& name : firstScenesLoad().pictures) writeTruncatedPicture(p.assets / name);
    ASSERT_FALSE(firstScenesLoad().pictures.empty());
}

void truncatedSounds(Paths& p) {
    p.ownAssets();
    for (auto& name : firstScenesLoad().sounds) writeFile(p.assets / name, truncatedOgg());
    ASSERT_GE(firstScenesLoad().sounds.size(), 32u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFiles,
    ::testing::Values(
        BadCase{"corrupt settings file", corruptFile, "", "language", false, "",
                [](const Paths& p, const std::string& before) {
                    EXPECT_EQ(readFile(p.db()), before) << "the file is left as it was found";
                }},
        BadCase{
            "settings table of other columns",
            [](Paths& p) {
                sql(p.db(),
                    "CREATE TABLE settings (k text, v text); INSERT INTO settings VALUES ('LANGUAGE', 'ja')");
            },
            "", "language", false, "",
            [](const Paths& p, const std::string&) {
                EXPECT_EQ(query(p.db(), "SELECT group_concat(name, ',') FROM pragma_table_info('settings')"),
                          "k,v");
                EXPECT_EQ(query(p.db(), "SELECT k || '=' || v FROM settings"), "LANGUAGE=ja");
            }},
        BadCase{"stored value that is no language code",
                [](Paths& p) {
                    sql(p.db(),
                        "CREATE TABLE settings (id INTEGER PRIMARY KEY, name text, value integer);"
                        "INSERT INTO settings VALUES (1, 'LANGUAGE', 'klingon')");
                },
                "", "language", false, "en", nullptr},  // the flag's choice replaces it
        BadCase{"documents folder that cannot be written",
                [](Paths& p) {
                    // Even root cannot make anything under a plain file.
                    fs::remove_all(p.documents);
                    writeFile(p.documents, "");
                    p.documents /= "documents";
                },
                "", "language", false, "", nullptr},
        BadCase{"store locked by another program for a moment",
                [](Paths& p) { p.held = std::make_shared<testfiles::HeldLock>(p.db(), 300); }, "ja", "logo",
                false, "ja", nullptr},
        BadCase{"empty asset folder", [](Paths& p) { p.ownAssets(); }, "ja", "logo", false, "ja", nullptr},
        BadCase{"missing asset folder", [](Paths& p) { p.assets = p.root / "no-assets"; }, "ja", "logo",
                false, "ja", nullptr},
        BadCase{"missing density note",
                [](Paths& p) { builtAssetsWithNote(p, nullptr); },
                "ja",
                "logo",
                false,
                "ja",
                nullptr,
                {"density.txt", "is missing", "density 1"}},
        BadCase{"garbage density note",
                [](Paths& p) { builtAssetsWithNote(p, "\x7f\x45LF\x02\x01 two\n"); },
                "ja",
                "logo",
                false,
                "ja",
                nullptr,
                {"density.txt", "does not start with a factor", "density 1"}},
        BadCase{"nearly full disk",
                nearlyFullDisk,
                "ja",
                "logo",
                false,
                "ja",
                nullptr,
                {"cannot save the photo", "ss_", "No space left"},
                false},
        BadCase{"sheet smaller than its frames",
                shortSheet,
                "ja",
                "logo",
                false,
                "ja",
                nullptr,
                {"buttons_strip11.png", "too small"}},
        BadCase{"picture larger than the renderer takes",
                hugePicture,
                "ja",
                "logo",
                false,
                "ja",
                nullptr,
                {kHugePicture, "20000x8"}},
        BadCase{"truncated pictures", truncatedPictures, "ja", "logo", false, "ja", nullptr},
        BadCase{"truncated sounds", truncatedSounds, "ja", "logo", true, "ja", nullptr}),
    [](const auto& info) {
        std::string n = info.param.what;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

}  // namespace
