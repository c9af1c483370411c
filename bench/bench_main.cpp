// `make bench`: the four figures that tell whether the app holds 30 frames a second with room to
// spare, printed side by side in one run.
//   1. renderer overhead: the engine's display tree against the same quads sent straight to SDL
//   2. per-scene frame cost: every registered scene under a seeded script of touches, drags and taps
//   3. start-up: process start to the first frame presented, against a bare SDL program; scene builds
//   4. memory: resident memory after one round of visits to every scene, and after five more
// Everything runs on the software renderer, headless, so the figures do not depend on a GPU.
//
//   wobblenook_bench [--quick] [--scene NAME]...
//     --quick: fewer repetitions, for a smoke run
//     --scene: only the per-scene frame cost, of the named scenes (for profiling one)
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio.h"
#include "engine/platform.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/stage.h"
#include "engine/internal/assets.h"
#include "engine/internal/render.h"
#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/settings_store.h"
#include "shell/startup.h"
#include "tests/support/harness.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kBudgetMs = 1000.0 / 30;
bool gQuick = false;
std::vector<std::string> gScenes;  // --scene: only these, and only section 2

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t i = static_cast<size_t>(p * (v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}
double median(std::vector<double> v) { return percentile(std::move(v), 0.5); }

// Until the time has been spent and at least `minRuns` runs made; the median of the runs, in ms.
double medianRun(const std::function<void()>& fn, double minMs, int minRuns) {
    std::vector<double> runs;
    auto start = Clock::now();
    while (static_cast<int>(runs.size()) < minRuns || msSince(start) < minMs) {
        auto t0 = Clock::now();
        fn();
        runs.push_back(msSince(t0));
    }
    return median(runs);
}

void flush(eng::Stage& st) { SDL_RenderFlush(static_cast<SDL_Renderer*>(st.renderer())); }

std::string tempDir(const char* what) {
    std::string tmpl = (fs::temp_directory_path() / (std::string("wobble-bench-") + what + "-XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return tmpl;
}

std::vector<std::string> registeredScenes() {
    std::vector<std::string> out;
    for (auto& [name, f] : eng::SceneRegistry::all()) out.push_back(name);
    return out;
}

// ------------------------------------------------------------------ 1. renderer overhead

void rendererOverhead() {
    std::printf("\n== 1. Renderer overhead: textured, rotated, tinted sprites at 1280x800, software renderer\n");
    std::printf("   engine: the display tree drawn by the stage; raw: the same quads in one SDL_RenderGeometry call\n");
    std::printf("   engine only: the tree's own cost (transforms, batching) with no rasterising\n\n");
    std::printf("   %7s  %12s  %12s  %12s  %16s  %10s\n", "sprites", "engine ms", "raw ms", "engine/raw",
                "engine only ns", "draw calls");

    const std::string assets = tempDir("assets");
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                Uint32 a = ((x - 32) * (x - 32) + (y - 32) * (y - 32) < 900) ? 0xFF000000u : 0x40000000u;
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = a | (x * 4) << 16 | (y * 4) << 8 | 0x80;
            }
        IMG_SavePNG(s, (assets + "/sprite.png").c_str());
        SDL_FreeSurface(s);
    }
    Harness h(Harness::Options{.width = 1280, .height = 800, .assets = assets, .start = false});
    eng::Stage& st = h.stage();
    auto* renderer = static_cast<SDL_Renderer*>(st.renderer());
    eng::Assets& art = *st.services().assets;
    SDL_Texture* tex = art.picture("sprite.png").sdl;

    for (int n : {500, 2000, 8000}) {
        st.overlay().removeAll();
        h.step();
        std::mt19937 rnd(n);
        std::uniform_real_distribution<float> u(0, 1);
        std::vector<SDL_Vertex> verts;
        std::vector<int> idx;
        for (int i = 0; i < n; ++i) {
            auto& img = st.overlay().add<eng::Image>("sprite.png", 48, 48);
            img.at(u(rnd) * 1280, u(rnd) * 800);
            img.rotation = u(rnd) * 360;
            img.setTint(0.5f + u(rnd) / 2, 0.5f + u(rnd) / 2, 0.5f + u(rnd) / 2);
            img.alpha = 0.7f + 0.3f * u(rnd);
            // The raw side gets the very same quad.
            eng::Affine m = img.contentTransform();
            SDL_Color c{static_cast<Uint8>(img.tint.r * 255 + 0.5f), static_cast<Uint8>(img.tint.g * 255 + 0.5f),
                        static_cast<Uint8>(img.tint.b * 255 + 0.5f), static_cast<Uint8>(img.alpha * 255 + 0.5f)};
            const float l = -24, t = -24, r = 24, b = 24;
            const eng::Point p[4] = {m.apply({l, t}), m.apply({r, t}), m.apply({r, b}), m.apply({l, b})};
            const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            int base = static_cast<int>(verts.size());
            for (int k = 0; k < 4; ++k) verts.push_back({{p[k].x, p[k].y}, c, {uv[k][0], uv[k][1]}});
            idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        const double minMs = gQuick ? 150 : 600;
        double engine = medianRun([&] {
            h.runtime().drawOnly();
            flush(st);
        }, minMs, 5);
        int calls = st.lastDrawStats().drawCalls;
        double raw = medianRun([&] {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            SDL_RenderGeometry(renderer, tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                               static_cast<int>(idx.size()));
            SDL_RenderFlush(renderer);
        }, minMs, 5);
        double own = medianRun([&] {
            eng::RenderContext rc(nullptr, &art, st.services().text);
            st.overlay().draw(rc, eng::Affine{}, 1, eng::Color{1, 1, 1, 1});
            benchmark::DoNotOptimize(rc.quads);
            rc.flush();
        }, minMs / 3, 20);
        std::printf("   %7d  %12.2f  %12.2f  %12.2f  %16.1f  %10d\n", n, engine, raw, engine / raw, own * 1e6 / n, calls);
    }
    st.overlay().removeAll();
    h.step();
    fs::remove_all(assets);
}

// ------------------------------------------------------------------ 2. per-scene frame cost

// A child busy at the screen: a finger that drags for a while and lifts, then quick taps all over,
// with a second and third finger now and then. The game's menu button is left alone.
class Script {
public:
    explicit Script(uint32_t seed) : rnd_(seed) {}
    void frame(Harness& h, int f) {
        auto spot = [&](float& x, float& y) {
            do {
                x = std::uniform_real_distribution<float>(WIDTH * 0.05f, WIDTH * 0.95f)(rnd_);
                y = std::uniform_real_distribution<float>(HEIGHT * 0.08f, HEIGHT * 0.95f)(rnd_);
            } while (x > RIGHT - 110 * SCALE && y < TOP + 110 * SCALE);
        };
        const int phase = f % 60;
        if (phase == 0) {
            spot(dx_, dy_);
            h.touchOnly(eng::Phase::Began, 1, dx_, dy_);
        } else if (phase < 20) {
            dx_ = std::clamp(dx_ + 25 * SCALE * std::cos(f * 0.3f), 0.0f, WIDTH);
            dy_ = std::clamp(dy_ + 25 * SCALE * std::sin(f * 0.21f), 0.0f, HEIGHT);
            h.touchOnly(eng::Phase::Moved, 1, dx_, dy_);
        } else if (phase == 20) {
            h.touchOnly(eng::Phase::Ended, 1, dx_, dy_);
        } else if (phase % 3 == 0) {
            spot(tx_, ty_);
            h.touchOnly(eng::Phase::Began, 1, tx_, ty_);
            if (phase % 12 == 0) h.touchOnly(eng::Phase::Began, 2, WIDTH - tx_, HEIGHT - ty_);
        } else if (phase % 3 == 1) {
            h.touchOnly(eng::Phase::Ended, 1, tx_, ty_);
            if (phase % 12 == 1) h.touchOnly(eng::Phase::Ended, 2, WIDTH - tx_, HEIGHT - ty_);
        }
    }

private:
    std::mt19937 rnd_;
    float dx_ = 0, dy_ = 0, tx_ = 0, ty_ = 0;
};

bool enter(Harness& h, const std::string& scene) {
    if (scene == "loading") ROOM_LOAD = "loading";  // stays: "loading" on its own, with nothing to build
    return h.goTo(scene);
}

struct SceneCost {
    std::string name;
    double upd50, upd99, draw50, draw99, frame99;
    long quads;
    int drawCalls, frames;
};

SceneCost sceneCost(const std::string& scene, int frames) {
    Harness h(Harness::Options{.width = 1920, .height = 1080, .seed = 7, .language = "en"});
    eng::Stage& st = h.stage();
    SceneCost c{scene, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<double> upd, drw, tot;
    if (!enter(h, scene)) return c;
    Script script(11);
    for (int f = 0, tries = 0; static_cast<int>(upd.size()) < frames && tries < frames * 3; ++f, ++tries) {
        if (h.scene() != scene) {  // a screen that moves on by itself, or a tap that led away
            if (!enter(h, scene)) break;
            continue;
        }
        script.frame(h, f);
        auto t0 = Clock::now();
        st.step();
        double u = msSince(t0);
        auto t1 = Clock::now();
        h.runtime().drawOnly();
        flush(st);
        double d = msSince(t1);
        if (h.scene() != scene) continue;
        upd.push_back(u);
        drw.push_back(d);
        tot.push_back(u + d);
        c.quads = std::max(c.quads, st.lastDrawStats().quads);
        c.drawCalls = std::max(c.drawCalls, st.lastDrawStats().drawCalls);
    }
    c.frames = static_cast<int>(upd.size());
    c.upd50 = percentile(upd, 0.5);
    c.upd99 = percentile(upd, 0.99);
    c.draw50 = percentile(drw, 0.5);
    c.draw99 = percentile(drw, 0.99);
    c.frame99 = percentile(tot, 0.99);
    return c;
}

// The time from the hand-over's build of a scene to its first frame drawn: the frame step in which
// "loading" builds it and shows it, and the drawing of that frame. The first build loads the scene's
// pictures; the later ones find them loaded.
struct BuildTime {
    double first = 0, again = 0;
};

std::map<std::string, BuildTime> buildTimes() {
    std::map<std::string, BuildTime> out;
    if (!eng::SceneRegistry::all().count("loading")) return out;
    Harness h(Harness::Options{.width = 1920, .height = 1080, .seed = 7, .language = "en"});
    eng::Stage& st = h.stage();
    for (auto& scene : registeredScenes()) {
        if (scene == "loading") continue;
        std::vector<double> runs;
        for (int rep = 0; rep < (gQuick ? 2 : 4); ++rep) {
            shell::handOver(scene, eng::Effect::None, 0);
            h.step();  // "loading" is shown and removes the scene it replaced
            for (int i = 0; i < 30 && !st.scene(scene); ++i) {
                auto t0 = Clock::now();
                st.step();
                if (st.scene(scene)) {
                    h.runtime().drawOnly();
                    flush(st);
                    runs.push_back(msSince(t0));
                }
            }
            h.waitFor(scene, 2000);
        }
        if (runs.size() < 2) continue;
        out[scene] = {runs[0], median(std::vector<double>(runs.begin() + 1, runs.end()))};
    }
    return out;
}

void perSceneCost(std::map<std::string, BuildTime>& builds) {
    const int frames = gQuick ? 60 : 300;
    std::printf("\n== 2. Per-scene frame cost at 1920x1080, %d frames of a seeded script of drags and taps\n", frames);
    std::printf("   update: everything but drawing (Stage::step); draw: the drawing, rasterised (drawOnly)\n\n");
    std::printf("   %-10s %8s %8s %8s %8s %9s %7s %6s %6s %9s %7s\n", "scene", "upd p50", "upd p99", "draw p50",
                "draw p99", "frame p99", "budget", "quads", "calls", "build 1st", "again");
    if (gScenes.empty()) builds = buildTimes();
    for (auto& scene : gScenes.empty() ? registeredScenes() : gScenes) {
        SceneCost c = sceneCost(scene, frames);
        if (c.frames == 0) {
            std::printf("   %-10s could not be shown\n", scene.c_str());
            continue;
        }
        auto b = builds.find(scene);
        std::printf("   %-10s %8.2f %8.2f %8.2f %8.2f %9.2f %6.0f%% %6ld %6d", scene.c_str(), c.upd50, c.upd99, c.draw50,
                    c.draw99, c.frame99, 100 * c.frame99 / kBudgetMs, c.quads, c.drawCalls);
        if (b == builds.end())
            std::printf(" %9s %7s\n", "-", "-");
        else
            std::printf(" %9.2f %7.2f\n", b->second.first, b->second.again);
    }
    std::printf("   (ms; budget: the frame's p99 as a share of the %.1f ms of one frame; quads, calls: the busiest\n"
                "   frame; build: from the hand-over's build to the first frame drawn, on the first visit and again)\n",
                kBudgetMs);
}

// ------------------------------------------------------------------ 3. start-up

long long monoNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

// In a child process: the app's own start-up, or the bare program, to the first frame presented.
int startupChild(const std::string& kind, long long t0, const std::string& documents) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    if (kind == "bare") {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        std::printf("%lld\n", monoNs() - t0);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(s);
    } else {
        auto platform = eng::makeDesktopPlatform(documents, WOBBLE_SOURCE_ASSETS);
        auto audio = eng::makeMixerAudio(WOBBLE_SOURCE_ASSETS, [](const std::string&) {});
        eng::RuntimeOptions o;
        o.headless = true;
        o.width = 1280;
        o.height = 800;
        o.decodeFirst = shell::picturesBeforeStart(documents);
        {
            eng::Runtime rt(*platform, *audio, o);
            shell::startApp();
            rt.frame();
            std::printf("%lld\n", monoNs() - t0);
        }
        audio.reset();
    }
    std::fflush(stdout);
    SDL_Quit();
    return 0;
}

// Runs this program again as a child and returns the time it reports, in ms (-1 on failure).
double spawnChild(const std::string& kind, const std::string& documents) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::string self = fs::read_symlink("/proc/self/exe").string();
    long long t0 = monoNs();
    std::string t0s = std::to_string(t0);
    std::vector<char*> argv = {self.data(), const_cast<char*>("--startup-child"), const_cast<char*>(kind.c_str()),
                               t0s.data(), const_cast<char*>(documents.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, self.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    std::string out;
    char buf[128];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, n);
    close(fds[0]);
    int status = 0;
    if (rc == 0) waitpid(pid, &status, 0);
    if (rc != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty()) return -1;
    return std::atoll(out.c_str()) / 1e6;
}

void startUp(const std::map<std::string, BuildTime>& builds) {
    const int runs = gQuick ? 3 : 11;
    std::printf("\n== 3. Start-up: process start to the first frame presented (1280x800, software renderer), median of %d\n\n",
                runs);
    const std::string fresh = tempDir("fresh");
    const std::string later = tempDir("later");
    shell::readLanguage(later + "/zebmowlish.db", nullptr);
    shell::saveLanguage(later + "/zebmowlish.db", "en", nullptr);
    std::vector<double> bare, first, again;
    for (int i = 0; i < runs; ++i) {
        bare.push_back(spawnChild("bare", fresh));
        fs::remove_all(fresh);
        fs::create_directories(fresh);
        first.push_back(spawnChild("app", fresh));
        again.push_back(spawnChild("app", later));
    }
    auto row = [](const char* what, const std::vector<double>& v, double base) {
        double m = median(v);
        if (m < 0) {
            std::printf("   %-44s failed\n", what);
            return;
        }
        std::printf("   %-44s %8.1f ms", what, m);
        if (base > 0) std::printf("   (%.1f ms over the bare program)", m - base);
        std::printf("\n");
    };
    double b = median(bare);
    row("bare program: SDL, the renderer, one frame", bare, 0);
    row("the app, first launch (language screen)", first, b);
    row("the app, later launch (logo)", again, b);
    fs::remove_all(fresh);
    fs::remove_all(later);

    if (builds.empty()) return;
    auto heaviest = [&](double BuildTime::*field) {
        return *std::max_element(builds.begin(), builds.end(),
                                 [&](auto& a, auto& c) { return a.second.*field < c.second.*field; });
    };
    auto cold = heaviest(&BuildTime::first), warm = heaviest(&BuildTime::again);
    std::printf("\n   heaviest scene build, from the hand-over's build to its first frame drawn at 1920x1080:\n");
    std::printf("   %-44s %8.1f ms\n", ("first visit: \"" + cold.first + "\"").c_str(), cold.second.first);
    std::printf("   %-44s %8.1f ms\n", ("later visits: \"" + warm.first + "\"").c_str(), warm.second.again);
}

// ------------------------------------------------------------------ 5. idle CPU

double processCpuMs() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Runs `frame` at 30 frames a second in real time for `seconds` and gives the CPU it used as a share
// of one core, in %.
double pacedCpu(double seconds, const std::function<void()>& frame) {
    using clock = std::chrono::steady_clock;
    const auto period = std::chrono::microseconds(1000000 / eng::kFramesPerSecond);
    auto next = clock::now();
    const auto end = next + std::chrono::microseconds(static_cast<long long>(seconds * 1e6));
    const double cpu0 = processCpuMs();
    const auto wall0 = clock::now();
    while (clock::now() < end) {
        frame();
        next += period;
        std::this_thread::sleep_until(next);
    }
    const double wallMs = std::chrono::duration<double, std::milli>(clock::now() - wall0).count();
    return 100 * (processCpuMs() - cpu0) / wallMs;
}

void idleCpu() {
    const double seconds = gQuick ? 1 : 4;
    std::printf("\n== 5. Idle: CPU of a still screen as a share of one core, %d frames a second in real time for %.0f s\n",
                eng::kFramesPerSecond, seconds);
    std::printf("   bare: SDL's software renderer clearing and presenting every frame; the app: its frame loop\n"
                "   (input, the stage's step, drawing only when the picture changed); every frame: the same scene\n"
                "   rasterised every frame, as before the unchanged frame was skipped\n\n");
    std::printf("   %-10s %-10s %8s %10s %12s\n", "size", "screen", "bare", "the app", "every frame");
    for (auto [w, hgt] : {std::pair{1280, 800}, std::pair{2400, 1080}}) {
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, hgt, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(surf);
        double bare = pacedCpu(seconds, [r] {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
            SDL_RenderPresent(r);
        });
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surf);
        for (const char* screen : {"menu", "choose"}) {
            Harness h(Harness::withLanguage(1, w, hgt));
            if (!h.waitFor("menu", 8000) || (std::string(screen) != "menu" && !h.goTo(screen))) {
                std::printf("   %4dx%-5d %-10s failed to reach the screen\n", w, hgt, screen);
                continue;
            }
            h.runFor(1500);  // openings and their transitions over
            double app = pacedCpu(seconds, [&h] { h.runtime().frame(); });
            double every = pacedCpu(seconds, [&h] {
                h.step();
                h.runtime().drawOnly();
            });
            std::printf("   %4dx%-5d %-10s %7.1f%% %9.1f%% %11.1f%%\n", w, hgt, screen, bare, app, every);
        }
    }
}

// ------------------------------------------------------------------ 4. memory

long residentKiB() {
    malloc_trim(0);  // what the allocator holds free is not the app's
    std::ifstream f("/proc/self/statm");
    long size = 0, resident = 0;
    f >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void memory() {
    const int frames = 60;
    std::printf("\n== 4. Memory: resident (/proc/self/statm) after visits to every registered scene, %d frames of\n", frames);
    std::printf("   the script in each, through the hand-over; 1920x1080\n\n");
    Harness h(Harness::Options{.width = 1920, .height = 1080, .seed = 7, .language = "en"});
    eng::Stage& st = h.stage();
    const bool handOver = eng::SceneRegistry::all().count("loading") > 0;
    // Every round is the same: the same draws of the shared generator and the same script, so a
    // round that takes more memory than the one before holds on to something.
    auto round = [&] {
        eng::rng().seed(5);
        Script script(5);
        for (auto& scene : registeredScenes()) {
            if (scene == "loading") continue;
            if (handOver) {
                shell::handOver(scene, eng::Effect::Fade, 500);
                h.step();
                if (!h.waitFor(scene, 3000)) continue;
            } else if (!h.goTo(scene)) {
                continue;
            }
            for (int f = 0; f < frames && h.scene() == scene; ++f) {
                script.frame(h, f);
                st.step();
                if (f % 4 == 0) h.runtime().drawOnly();
            }
        }
        if (eng::SceneRegistry::all().count("choose")) h.goTo("choose");
        h.step(5);
        // What the test doubles record is theirs, not the app's.
        h.audio().clear();
        h.platform().logs.clear();
        h.platform().alerts.clear();
        h.platform().openedURLs.clear();
    };
    if (eng::SceneRegistry::all().count("menu")) h.waitFor("menu");
    long before = residentKiB();
    round();
    long one = residentKiB();
    std::vector<long> after;
    for (int i = 0; i < 5; ++i) {
        round();
        after.push_back(residentKiB());
    }
    std::printf("   %-34s %8ld KiB\n", "before the first visit", before);
    std::printf("   %-34s %8ld KiB\n", "after one round", one);
    std::printf("   %-34s %8ld KiB   (growth %+ld KiB)\n", "after five more rounds", after.back(), after.back() - one);
    std::printf("   rounds 2 to 6:");
    for (long a : after) std::printf(" %ld", a);
    std::printf(" KiB\n");
}

void machine() {
    std::string cpu = "unknown";
    std::ifstream ci("/proc/cpuinfo");
    for (std::string line; std::getline(ci, line);)
        if (line.rfind("model name", 0) == 0) {
            cpu = line.substr(line.find(':') + 2);
            break;
        }
    long memKiB = 0;
    std::ifstream mi("/proc/meminfo");
    std::string key;
    mi >> key >> memKiB;
    std::printf("wobblenook bench on %ld cores, %s, %.1f GiB RAM%s\n", sysconf(_SC_NPROCESSORS_ONLN), cpu.c_str(),
                memKiB / 1048576.0, gQuick ? " (quick run)" : "");
    std::printf("registered scenes: %zu\n", eng::SceneRegistry::all().size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && std::strcmp(argv[1], "--startup-child") == 0) return startupChild(argv[2], std::atoll(argv[3]), argv[4]);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            gQuick = true;
        } else if (std::strcmp(argv[i], "--scene") == 0 && i + 1 < argc) {
            gScenes.push_back(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: wobblenook_bench [--quick] [--scene NAME]...\n");
            return 2;
        }
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    machine();
    std::map<std::string, BuildTime> builds;
    if (!gScenes.empty()) {
        perSceneCost(builds);
        return 0;
    }
    rendererOverhead();
    perSceneCost(builds);
    startUp(builds);
    memory();
    idleCpu();
    return 0;
}
