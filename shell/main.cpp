// The desktop entry point: options, services, then start-up and the frame loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/platform.h"
#include "engine/runtime.h"
#include "shell/options.h"
#include "shell/startup.h"

namespace {

void usage() {
    std::fprintf(
        stderr,
        "usage: wobblenook [--window WxH] [--documents DIR] [--assets DIR]\n"
        "  --window WxH     a window of that size (from 64 each way up to the display's size) instead of\n"
        "                   full screen\n"
        "  --documents DIR  where the settings and photos go (default ~/.local/share/wobblenook)\n"
        "  --assets DIR     the pictures and sounds (default: assets/ beside the program)\n");
}

// Tries the folder beside the program, then the one a level up, then the fallback. For
// /opt/w/bin/wobblenook these are /opt/w/bin/assets and /opt/w/assets.
std::string defaultAssets(const char* argv0) {
    namespace fs = std::filesystem;
    // With an error code the filesystem calls report failure here instead of throwing; a folder
    // that cannot be examined counts as absent.
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
    // Where /proc cannot be read, the name the program was started by is resolved against the
    // current directory.
    if (ec) exe = fs::absolute(argv0, ec);
    for (fs::path p : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"})
        if (fs::is_directory(p, ec)) return p.string();
#ifdef WOBBLE_SOURCE_ASSETS
    return WOBBLE_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

}  // namespace

int main(int argc, char** argv) {
    auto cl = shell::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!cl) {
        usage();
        // Exit status 2 stands for a bad command line, 1 for a display or window that cannot be
        // opened.
        return 2;
    }
    if (cl->help) {
        usage();
        return 0;
    }
    eng::RuntimeOptions opt;
    if (cl->window) {
        opt.fullscreen = false;
        opt.width = cl->window->width;
        opt.height = cl->window->height;
    }
    std::string assets = cl->assets ? *cl->assets : defaultAssets(argv[0]);
    eng::MediaSession media;
    if (!media.ok()) {
        std::fprintf(stderr, "wobblenook: cannot start the display: %s\n", media.error().c_str());
        return 1;
    }
    // A window larger than any display is never seen whole, and its pictures take gigabytes.
    int maxW = 0, maxH = 0;
    // Comes after the media session because that is what knows the displays. When their size
    // cannot be found, the window is let through.
    if (cl->window && media.largestDisplay(maxW, maxH) && (opt.width > maxW || opt.height > maxH)) {
        std::fprintf(stderr, "wobblenook: a %dx%d window is larger than the display (%dx%d)\n", opt.width,
                     opt.height, maxW, maxH);
        usage();
        return 2;
    }
    auto platform = eng::makeDesktopPlatform(cl->documents, assets);
    // Must be filled in before the runtime is constructed from opt.
    opt.decodeFirst = shell::picturesBeforeStart(platform->documentsDir());
    // The log callback refers to the local `platform`, which therefore has to outlive the audio.
    auto audio = eng::makeMixerAudio(assets, [&](const std::string& s) { platform->log(s); });
    {
        // Built from references to platform and audio, so the inner scope ends it before the audio
        // is released below.
        eng::Runtime runtime(*platform, *audio, opt);
        if (!runtime.ok()) {
            std::fprintf(stderr, "wobblenook: cannot open a window: %s\n", runtime.error().c_str());
            return 1;
        }
        shell::startApp();
        runtime.run();
    }
    // Released by hand while the platform it logs to and the media session still exist.
    audio.reset();
    return 0;
}
