// `make bench`: the figures that tell whether the app holds 30 frames a second with room to spare,
// printed side by side in one run.
//   1. renderer overhead: the engine's display tree against the same quads sent straight to SDL
//   2. per-scene frame cost: every registered scene under a seeded script of touches, drags and taps
//   3. start-up: process start to the first frame presented, against a bare SDL program; scene builds
//   4. memory: resident memory after one round of visits to every scene, and after five more
//   5. idle: the CPU of a still screen
// Sections 2, 4 and 5 run in a real window on both renderers a window can have here: the accelerated
// one SDL offers first and SDL's software renderer (with no display, only the headless software one).
// Sections 1 and 3 run headless on the software renderer.
//
//   wobblenook_bench [--quick] [--scene NAME]... [--renderer NAME]
//     --quick: fewer repetitions, for a smoke run
//     --scene: only the per-scene frame cost, of the named scenes (for profiling one)
//     --renderer: only on the renderer SDL names so ("opengl", "software")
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
#include <sstream>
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
#include "engine/internal/screen.h"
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
std::string gRenderer;             // --renderer: only this one

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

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

void flush(eng::Stage& st) { SDL_RenderFlush(st.screen()->renderer); }

// A renderer the window-sized sections run on: SDL_RENDER_DRIVER set to `driver` ("" : headless).
struct Path {
    std::string driver;
    std::string name;  // as SDL reports it, with the OpenGL driver's rasteriser
    bool window() const { return !driver.empty(); }
};
std::vector<Path> gPaths;

void usePath(const Path& p) {
    if (p.window())
        setenv("SDL_RENDER_DRIVER", p.driver.c_str(), 1);
    else
        unsetenv("SDL_RENDER_DRIVER");
}

Harness::Options pathOptions(const Path& p, Harness::Options o) {
    usePath(p);
    o.window = p.window();
    return o;
}

// The frame on the screen and the driver done with it: what a frame of the app costs.
void present(Harness& h, const Path& p) {
    if (p.window()) {
        SDL_RenderPresent(h.stage().screen()->renderer);
        h.runtime().finish();
    } else {
        flush(h.stage());
    }
}

double processCpuMs() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

std::string tempDir(const char* what) {
    std::string tmpl =
        (fs::temp_directory_path() / (std::string("wobble-bench-") + what + "-XXXXXX")).string();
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
    std::printf(
        "\n== 1. Renderer overhead: textured, rotated, tinted sprites at 1280x800, software renderer\n");
    std::printf(
        "   engine: the display tree drawn by the stage; raw: the same quads in one SDL_RenderGeometry "
        "call\n");
    std::printf("   engine only: the tree's own cost (transforms, batching) with no rasterising\n\n");
    std::printf("   %7s  %12s  %12s  %12s  %16s  %10s\n", "sprites", "engine ms", "raw ms", "engine/raw",
                "engine only ns", "draw calls");

    const std::string assets = tempDir("assets");
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                Uint32 a = ((x - 32) * (x - 32) + (y - 32) * (y - 32) < 900) ? 0xFF000000u : 0x40000000u;
                static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                    a | (x * 4) << 16 | (y * 4) << 8 | 0x80;
            }
        IMG_SavePNG(s, (assets + "/sprite.png").c_str());
        SDL_FreeSurface(s);
    }
    Harness h(Harness::Options{.width = 1280, .height = 800, .assets = assets, .start = false});
    eng::Stage& st = h.stage();
    auto* renderer = st.screen()->renderer;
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
            SDL_Color c{
                static_cast<Uint8>(img.tint.r * 255 + 0.5f), static_cast<Uint8>(img.tint.g * 255 + 0.5f),
                static_cast<Uint8>(img.tint.b * 255 + 0.5f), static_cast<Uint8>(img.alpha * 255 + 0.5f)};
            const float l = -24, t = -24, r = 24, b = 24;
            const eng::Point p[4] = {m.apply({l, t}), m.apply({r, t}), m.apply({r, b}), m.apply({l, b})};
            const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            int base = static_cast<int>(verts.size());
            for (int k = 0; k < 4; ++k) verts.push_back({{p[k].x, p[k].y}, c, {uv[k][0], uv[k][1]}});
            idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        const double minMs = gQuick ? 150 : 600;
        double engine = medianRun(
            [&] {
                h.runtime().drawOnly();
                flush(st);
            },
            minMs, 5);
        int calls = st.lastDrawStats().drawCalls;
        double raw = medianRun(
            [&] {
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
                SDL_RenderClear(renderer);
                SDL_RenderGeometry(renderer, tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                                   static_cast<int>(idx.size()));
                SDL_RenderFlush(renderer);
            },
            minMs, 5);
        double own = medianRun(
            [&] {
                eng::RenderContext rc(nullptr, &art, st.services().text);
                st.overlay().draw(rc, eng::Affine{}, 1, eng::Color{1, 1, 1, 1});
                benchmark::DoNotOptimize(rc.quads);
                rc.flush();
            },
            minMs / 3, 20);
        std::printf("   %7d  %12.2f  %12.2f  %12.2f  %16.1f  %10d\n", n, engine, raw, engine / raw,
                    own * 1e6 / n, calls);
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
    double upd99 = 0, draw50 = 0, frame99 = 0, cpu = 0;  // cpu: the process's CPU per frame, mean
    long quads = 0;
    int drawCalls = 0, frames = 0;
};

SceneCost sceneCost(const std::string& scene, int frames, const Path& path) {
    Harness h(
        pathOptions(path, Harness::Options{.width = 1920, .height = 1080, .seed = 7, .language = "en"}));
    eng::Stage& st = h.stage();
    SceneCost c{scene};
    std::vector<double> upd, drw, tot;
    double cpu = 0;
    if (!enter(h, scene)) return c;
    Script script(11);
    for (int f = 0, tries = 0; static_cast<int>(upd.size()) < frames && tries < frames * 3; ++f, ++tries) {
        if (h.scene() != scene) {  // a screen that moves on by itself, or a tap that led away
            if (!enter(h, scene)) break;
            continue;
        }
        script.frame(h, f);
        const double cpu0 = processCpuMs();
        auto t0 = Clock::now();
        st.step();
        double u = msSince(t0);
        auto t1 = Clock::now();
        h.runtime().drawOnly();
        present(h, path);
        double d = msSince(t1);
        if (h.scene() != scene) continue;
        cpu += processCpuMs() - cpu0;
        upd.push_back(u);
        drw.push_back(d);
        tot.push_back(u + d);
        c.quads = std::max(c.quads, st.lastDrawStats().quads);
        c.drawCalls = std::max(c.drawCalls, st.lastDrawStats().drawCalls);
    }
    c.frames = static_cast<int>(upd.size());
    c.upd99 = percentile(upd, 0.99);
    c.draw50 = percentile(drw, 0.5);
    c.frame99 = percentile(tot, 0.99);
    c.cpu = c.frames ? cpu / c.frames : 0;
    return c;
}

// The time from the hand-over's build of a scene to its first frame drawn: the frame step in which
// "loading" builds it and shows it, and the drawing of that frame. The first build loads the scene's
// pictures; the later ones find them loaded.
struct BuildTime {
    double first = 0, again = 0;
};

std::map<std::string, BuildTime> buildTimes(const Path& path) {
    std::map<std::string, BuildTime> out;
    if (!eng::SceneRegistry::all().count("loading")) return out;
    Harness h(
        pathOptions(path, Harness::Options{.width = 1920, .height = 1080, .seed = 7, .language = "en"}));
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
                    present(h, path);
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

using Builds = std::vector<std::map<std::string, BuildTime>>;  // one per path

void perSceneCost(Builds& builds) {
    const int frames = gQuick ? 60 : 300;
    std::printf("\n== 2. Per-scene frame cost at 1920x1080, %d frames of a seeded script of drags and taps\n",
                frames);
    std::printf(
        "   update: everything but drawing (Stage::step); draw: the drawing, rasterised, presented and\n"
        "   finished by the driver; frm: both; cpu: the process's CPU per frame, all its threads and the\n"
        "   driver's, mean; build: from the hand-over's build to the first frame drawn, first visit\n\n");
    for (size_t i = 0; i < gPaths.size(); ++i)
        std::printf("   %c: %s\n", static_cast<char>('a' + i), gPaths[i].name.c_str());
    std::printf("\n   %-10s %7s", "", "");
    for (size_t i = 0; i < gPaths.size(); ++i) std::printf(" | %-41c", static_cast<char>('a' + i));
    std::printf(" |\n   %-10s %7s", "scene", "upd p99");
    for (size_t i = 0; i < gPaths.size(); ++i)
        std::printf(" | %8s %8s %6s %6s %9s", "draw p50", "frm p99", "budget", "cpu", "build 1st");
    std::printf(" | %6s %6s\n", "quads", "calls");
    if (gScenes.empty()) {
        builds.clear();
        for (auto& p : gPaths) builds.push_back(buildTimes(p));
    }
    for (auto& scene : gScenes.empty() ? registeredScenes() : gScenes) {
        std::vector<SceneCost> costs;
        for (auto& p : gPaths) costs.push_back(sceneCost(scene, frames, p));
        if (costs[0].frames == 0) {
            std::printf("   %-10s could not be shown\n", scene.c_str());
            continue;
        }
        std::printf("   %-10s %7.2f", scene.c_str(), costs[0].upd99);
        for (size_t i = 0; i < costs.size(); ++i) {
            const SceneCost& c = costs[i];
            std::printf(" | %8.2f %8.2f %5.0f%% %6.2f", c.draw50, c.frame99, 100 * c.frame99 / kBudgetMs,
                        c.cpu);
            const BuildTime* b = nullptr;
            if (i < builds.size())
                if (auto it = builds[i].find(scene); it != builds[i].end()) b = &it->second;
            if (b)
                std::printf(" %9.2f", b->first);
            else
                std::printf(" %9s", "-");
        }
        std::printf(" | %6ld %6d\n", costs[0].quads, costs[0].drawCalls);
        std::fflush(stdout);
    }
    std::printf(
        "   (ms; budget: the frame's p99 as a share of the %.1f ms of one frame; quads, calls: the busiest\n"
        "   frame, on a)\n",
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

// Runs this program again with `args` and returns what it printed ("" when it failed).
std::string runSelf(std::vector<std::string> args) {
    int fds[2];
    if (pipe(fds) != 0) return "";
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::string self = fs::read_symlink("/proc/self/exe").string();
    args.insert(args.begin(), self);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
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
    if (rc != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "wobblenook_bench: %s %s: spawn %d, wait status %#x\n", args[0].c_str(),
                     args[1].c_str(), rc, status);
        return "";
    }
    return out;
}

// The app's start-up in a child, timed from just before it is started (ms; -1 on failure).
double spawnChild(const std::string& kind, const std::string& documents) {
    const std::string out = runSelf({"--startup-child", kind, std::to_string(monoNs()), documents});
    if (out.empty()) return -1;
    return std::atoll(out.c_str()) / 1e6;
}

void startUp(const Builds& allBuilds) {
    const int runs = gQuick ? 3 : 11;
    std::printf(
        "\n== 3. Start-up: process start to the first frame presented (1280x800, software renderer), median "
        "of %d\n\n",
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

    std::printf(
        "\n   heaviest scene build, from the hand-over's build to its first frame drawn at 1920x1080:\n");
    for (size_t i = 0; i < allBuilds.size() && i < gPaths.size(); ++i) {
        const auto& builds = allBuilds[i];
        if (builds.empty()) continue;
        auto heaviest = [&](double BuildTime::*field) {
            return *std::max_element(builds.begin(), builds.end(),
                                     [&](auto& a, auto& c) { return a.second.*field < c.second.*field; });
        };
        auto cold = heaviest(&BuildTime::first), warm = heaviest(&BuildTime::again);
        std::printf("   %c: first visit: %-28s %8.1f ms\n", static_cast<char>('a' + i),
                    ("\"" + cold.first + "\"").c_str(), cold.second.first);
        std::printf("   %c: later visits: %-27s %8.1f ms\n", static_cast<char>('a' + i),
                    ("\"" + warm.first + "\"").c_str(), warm.second.again);
    }
}

// ------------------------------------------------------------------ 5. idle CPU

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
    std::printf(
        "\n== 5. Idle: CPU of a still screen as a share of one core, %d frames a second in real time for "
        "%.0f s\n",
        eng::kFramesPerSecond, seconds);
    std::printf(
        "   bare: the same renderer clearing and presenting every frame; the app: its frame loop\n"
        "   (input, the stage's step, drawing only when the picture changed); every frame: the same scene\n"
        "   drawn and presented every frame, as before the unchanged frame was skipped\n\n");
    std::printf("   %-3s %-10s %-10s %8s %10s %12s\n", "", "size", "screen", "bare", "the app",
                "every frame");
    for (size_t i = 0; i < gPaths.size(); ++i) {
        const Path& path = gPaths[i];
        for (auto [w, hgt] : {std::pair{1280, 800}, std::pair{2400, 1080}}) {
            usePath(path);
            SDL_Window* win = nullptr;
            SDL_Surface* surf = nullptr;
            SDL_Renderer* r = nullptr;
            if (path.window()) {
                win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, hgt, 0);
                if (win) r = SDL_CreateRenderer(win, -1, 0);
            } else {
                surf = SDL_CreateRGBSurfaceWithFormat(0, w, hgt, 32, SDL_PIXELFORMAT_ARGB8888);
                r = SDL_CreateSoftwareRenderer(surf);
            }
            double bare = -1;
            if (r) {
                bare = pacedCpu(seconds, [r] {
                    SDL_Event e;
                    while (SDL_PollEvent(&e)) {}
                    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
                    SDL_RenderClear(r);
                    SDL_RenderPresent(r);
                });
                SDL_DestroyRenderer(r);
            }
            if (surf) SDL_FreeSurface(surf);
            if (win) SDL_DestroyWindow(win);
            for (const char* screen : {"menu", "choose"}) {
                Harness h(pathOptions(path, Harness::withLanguage(1, w, hgt)));
                if (!h.waitFor("menu", 8000) || (std::string(screen) != "menu" && !h.goTo(screen))) {
                    std::printf("   %c:  %4dx%-5d %-10s failed to reach the screen\n",
                                static_cast<char>('a' + i), w, hgt, screen);
                    continue;
                }
                h.runFor(1500);  // openings and their transitions over
                // The window's first events (shown, exposed) and the one frame they redraw.
                for (int i = 0; i < 10; ++i) h.runtime().frame();
                double app = pacedCpu(seconds, [&h] { h.runtime().frame(); });
                double every = pacedCpu(seconds, [&] {
                    h.step();
                    h.runtime().drawOnly();
                    present(h, path);
                });
                std::printf("   %c:  %4dx%-5d %-10s %7.1f%% %9.1f%% %11.1f%%\n", static_cast<char>('a' + i),
                            w, hgt, screen, bare, app, every);
                std::fflush(stdout);
            }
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

constexpr int kMemoryRounds = 6;

// In a child process of its own for each renderer, so that one's libraries and threads are not
// counted in the other's: resident memory before the first visit and after each round, in KiB.
int memoryChild(const Path& path) {
    const int frames = 60;
    Harness h(
        pathOptions(path, Harness::Options{.width = 1920, .height = 1080, .seed = 7, .language = "en"}));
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
                if (f % 4 == 0) {
                    h.runtime().drawOnly();
                    present(h, path);
                }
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
    std::printf("%ld", residentKiB());
    for (int i = 0; i < kMemoryRounds; ++i) {
        round();
        std::printf(" %ld", residentKiB());
    }
    std::printf("\n");
    return 0;
}

void memory() {
    std::printf(
        "\n== 4. Memory: resident (/proc/self/statm) after visits to every registered scene, 60 frames of\n");
    std::printf(
        "   the script in each (every 4th drawn and presented), through the hand-over; 1920x1080\n\n");
    std::printf("   %-3s %10s %10s %14s %12s   %s\n", "", "before", "one round", "5 rounds more", "growth",
                "rounds 2 to 6");
    for (size_t i = 0; i < gPaths.size(); ++i) {
        const std::string out = runSelf({"--memory-child", gPaths[i].driver});
        std::vector<long> kib;
        std::istringstream in(out);
        for (long v; in >> v;) kib.push_back(v);
        if (kib.size() != kMemoryRounds + 1) {
            std::printf("   %c:  failed\n", static_cast<char>('a' + i));
            continue;
        }
        std::printf("   %c:  %6ld KiB %6ld KiB %10ld KiB %+8ld KiB  ", static_cast<char>('a' + i), kib[0],
                    kib[1], kib.back(), kib.back() - kib[1]);
        for (size_t k = 2; k < kib.size(); ++k) std::printf(" %ld", kib[k]);
        std::printf("\n");
        std::fflush(stdout);
    }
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
    std::printf("wobblenook bench on %ld cores, %s, %.1f GiB RAM%s\n", sysconf(_SC_NPROCESSORS_ONLN),
                cpu.c_str(), memKiB / 1048576.0, gQuick ? " (quick run)" : "");
    std::printf("registered scenes: %zu\n", eng::SceneRegistry::all().size());
}

// The renderers to measure on: in a window, the accelerated one SDL offers first and its software
// one; with no display, the headless software renderer alone.
void findPaths() {
    gPaths.clear();
    const bool display = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    if (display) {
        std::vector<std::string> drivers;
        SDL_RendererInfo info;
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i)
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & SDL_RENDERER_ACCELERATED)) {
                drivers.push_back(info.name);
                break;
            }
        drivers.push_back("software");
        for (auto& d : drivers) {
            if (!gRenderer.empty() && d != gRenderer) continue;
            Path p{d, ""};
            Harness h(pathOptions(p, Harness::Options{.width = 64, .height = 64, .start = false}));
            if (h.runtime().rendererName() != d) continue;  // SDL could not make it
            p.name = "SDL's " + d + " renderer on " + SDL_GetCurrentVideoDriver();
            if (!h.runtime().glRenderer().empty())
                p.name += ", GL_RENDERER \"" + h.runtime().glRenderer() + "\"";
            gPaths.push_back(p);
        }
        unsetenv("SDL_RENDER_DRIVER");
        Harness app(Harness::Options{.width = 64, .height = 64, .start = false, .window = true});
        std::printf("the app, started here in a window: ");
        for (auto& line : app.platform().logs)
            if (line.find("drawing with") == 0) std::printf("%s", line.c_str());
        std::printf("\n");
    }
    if (gPaths.empty()) {
        gPaths.push_back(
            {"", "SDL's software renderer, headless (no display: run under xvfb-run for a window)"});
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && std::strcmp(argv[1], "--startup-child") == 0)
        return startupChild(argv[2], std::atoll(argv[3]), argv[4]);
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!display) setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_VSYNC", "0", 1);  // the cost of a frame, not the wait for the screen
    if (argc >= 3 && std::strcmp(argv[1], "--memory-child") == 0) {
        eng::MediaSession media;
        return memoryChild(Path{argv[2], ""});
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            gQuick = true;
        } else if (std::strcmp(argv[i], "--scene") == 0 && i + 1 < argc) {
            gScenes.push_back(argv[++i]);
        } else if (std::strcmp(argv[i], "--renderer") == 0 && i + 1 < argc) {
            gRenderer = argv[++i];
        } else {
            std::fprintf(stderr, "usage: wobblenook_bench [--quick] [--scene NAME]... [--renderer NAME]\n");
            return 2;
        }
    }
    eng::MediaSession media;
    machine();
    findPaths();
    Builds builds;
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
