// The desktop entry point: options, services, then start-up and the frame loop.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/audio.h"
#include "engine/platform.h"
#include "engine/runtime.h"
#include "shell/startup.h"

namespace {

void usage() {
    std::fprintf(stderr,
                 "usage: wobblenook [--window WxH] [--documents DIR] [--assets DIR]\n"
                 "  --window WxH     a window of that size instead of full screen\n"
                 "  --documents DIR  where the settings and photos go (default ~/.local/share/wobblenook)\n"
                 "  --assets DIR     the pictures and sounds (default: assets/ beside the program)\n");
}

std::string defaultAssets(const char* argv0) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::canonical("/proc/self/exe", ec);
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
    eng::RuntimeOptions opt;
    std::string documents;  // "": the platform's default, the user's data folder
    std::string assets = defaultAssets(argv[0]);
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--window") {
            int w = 0, h = 0;
            if (std::sscanf(next().c_str(), "%dx%d", &w, &h) != 2 || w < 64 || h < 64) {
                usage();
                return 2;
            }
            opt.fullscreen = false;
            opt.width = w;
            opt.height = h;
        } else if (a == "--documents") {
            documents = next();
        } else if (a == "--assets") {
            assets = next();
        } else if (a == "--help" || a == "-h") {
            usage();
            return 0;
        } else {
            usage();
            return 2;
        }
    }
    eng::MediaSession media;
    if (!media.ok()) {
        std::fprintf(stderr, "wobblenook: cannot start the display: %s\n", media.error().c_str());
        return 1;
    }
    auto platform = eng::makeDesktopPlatform(documents, assets);
    auto audio = eng::makeMixerAudio(assets, [&](const std::string& s) { platform->log(s); });
    {
        eng::Runtime runtime(*platform, *audio, opt);
        shell::startApp();
        runtime.run();
    }
    audio.reset();
    return 0;
}
