#include "engine/runtime.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cctype>
#include <map>

#include "engine/audio.h"
#include "engine/platform.h"
#include "engine/internal/assets.h"
#include "engine/internal/screen.h"
#include "engine/internal/text.h"

namespace eng {

namespace {
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
// Mesa's CPU rasterisers, as their GL_RENDERER strings name them.
bool softwareRasteriser(const std::string& glRenderer) {
    const std::string r = lower(glRenderer);
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (r.find(name) != std::string::npos) return true;
    return false;
}
using GetStringFn = const unsigned char* (*)(unsigned int);
using FinishFn = void (*)();
constexpr unsigned int kGlRenderer = 0x1F01;
}  // namespace

RendererChoice chooseRenderer(const std::string& asked, const std::string& driver,
                              const std::string& glRenderer) {
    if (!asked.empty()) return {false, "SDL_RENDER_DRIVER asks for \"" + asked + "\""};
    if (driver.empty()) return {true, "SDL has no accelerated renderer here"};
    if (driver == "software") return {false, "SDL offers only its software renderer"};
    if (lower(driver).rfind("opengl", 0) == 0 && softwareRasteriser(glRenderer))
        return {true, "OpenGL here is a software rasteriser (" + glRenderer +
                          "), and SDL's software renderer draws this app for less"};
    return {false, glRenderer.empty() ? "an accelerated renderer" : "OpenGL on " + glRenderer};
}

MediaSession::MediaSession() {
#ifdef __GLIBC__
    // Pictures are big blocks made on decoding threads and freed scene by scene. In heaps of their
    // own per thread, the freed space is left scattered between later pictures and is not given
    // back, and the memory held grows with every screen seen. One heap for all takes it back.
    mallopt(M_ARENA_MAX, 1);
#endif
    ok_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!ok_) error_ = SDL_GetError();
}

MediaSession::~MediaSession() { SDL_Quit(); }

bool MediaSession::largestDisplay(int& w, int& h) const {
    w = h = 0;
    SDL_Rect r;
    for (int i = 0; ok_ && i < SDL_GetNumVideoDisplays(); ++i)
        if (SDL_GetDisplayBounds(i, &r) == 0 && r.w * r.h > w * h) {
            w = r.w;
            h = r.h;
        }
    return w > 0 && h > 0;
}

struct Runtime::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Screen screen;                   // the renderer as the stage sees it
    SDL_Surface* surface = nullptr;  // headless target
    std::unique_ptr<Assets> assets;
    std::unique_ptr<TextRenderer> text;
    bool quit = false;
    bool videoInit = false;
    std::map<SDL_FingerID, int> fingerIds;
    int nextFinger = 1;
    bool mouseDown = false;
    bool redraw = true;  // the next frame is drawn whatever it shows
    FinishFn glFinish = nullptr;
};

Runtime::Runtime(Platform& platform, Audio& audio, RuntimeOptions o)
    : impl_(std::make_unique<Impl>()), platform_(platform) {
    auto log = [&platform](const std::string& s) { platform.log(s); };
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // The pictures need no renderer to decode: they start now and are uploaded once it is there.
    impl_->assets = std::make_unique<Assets>(nullptr, platform.assetsDir(), log);
    impl_->assets->decodeAhead(o.decodeFirst);
    if (o.headless) {
        w_ = o.width > 0 ? o.width : 960;
        h_ = o.height > 0 ? o.height : 640;
        impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_ARGB8888);
        impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
        rendererName_ = "software";
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error_ = std::string("video does not start: ") + SDL_GetError();
        } else {
            impl_->videoInit = true;
            // Without a display SDL falls back to drivers that draw nowhere: a window nobody can see
            // is no window, unless those drivers were asked for by name.
            const char* driver = SDL_GetCurrentVideoDriver();
            const char* asked = SDL_getenv("SDL_VIDEODRIVER");
            if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
                !(asked && SDL_strcasecmp(asked, driver) == 0))
                error_ = "no display to show a window on (is DISPLAY set?)";
        }
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
        int ww = o.width, wh = o.height;
        if (o.fullscreen) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_DisplayMode dm;
            if (ww <= 0 && SDL_GetDesktopDisplayMode(0, &dm) == 0) {
                ww = dm.w;
                wh = dm.h;
            }
        }
        if (ww <= 0) ww = 1280;
        if (wh <= 0) wh = 800;
        if (error_.empty())
            impl_->window =
                SDL_CreateWindow("Wobblenook", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, flags);
        if (impl_->window) {
            const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
            // SDL would show a software renderer's frames through a texture of its accelerated
            // renderer; where that is a software rasteriser too, the frame is drawn twice.
            // Straight to the window instead (SDL_FRAMEBUFFER_ACCELERATION still overrides).
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
            impl_->renderer =
                SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            std::string driver, gl;
            SDL_RendererInfo info;
            if (impl_->renderer && SDL_GetRendererInfo(impl_->renderer, &info) == 0) {
                driver = info.name;
                // The renderer's context is current once it is made.
                auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
                if (driver.rfind("opengl", 0) == 0 && getString)
                    if (const unsigned char* r = getString(kGlRenderer))
                        gl = reinterpret_cast<const char*>(r);
            }
            const RendererChoice choice = chooseRenderer(asked ? asked : "", driver, gl);
            if (choice.software) {
                if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
                impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
                gl.clear();
            }
            if (impl_->renderer && SDL_GetRendererInfo(impl_->renderer, &info) == 0) {
                rendererName_ = info.name;
                glRenderer_ = gl;
                if (!gl.empty())
                    impl_->glFinish = reinterpret_cast<FinishFn>(SDL_GL_GetProcAddress("glFinish"));
                platform.log("drawing with SDL's " + rendererName_ + " renderer on " +
                             SDL_GetCurrentVideoDriver() + ": " + choice.why);
            }
        }
        if (impl_->renderer) {
            SDL_GetRendererOutputSize(impl_->renderer, &w_, &h_);
            // The content keeps the size the window had at start-up (SCALE was computed from it).
            // A window made another size later (a tiling window manager, an X server that forces
            // one) shows the whole picture scaled into it, letterboxed; SDL then gives the mouse
            // and fingers in content units, window points and high-density pixels included.
            SDL_RenderSetLogicalSize(impl_->renderer, w_, h_);
        } else {
            if (error_.empty()) error_ = *SDL_GetError() ? SDL_GetError() : "the video driver refused it";
            w_ = ww;
            h_ = wh;
        }
    }
    if (impl_->renderer) SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    impl_->text = std::make_unique<TextRenderer>(impl_->renderer, log);
    impl_->assets->setRenderer(impl_->renderer);
    Services sv{&platform, &audio, impl_->assets.get(), impl_->text.get()};
    stage_ = std::make_unique<Stage>(sv, static_cast<float>(w_), static_cast<float>(h_));
    impl_->screen.renderer = impl_->renderer;
    stage_->setScreen(&impl_->screen);
    // The platform's own handling of a back key that no scene consumed: leave the app.
    stage_->onUnhandledKey = [&platform](const KeyEvent& k) {
        if (k.name == "back" && k.phase == KeyEvent::Phase::Up) platform.requestExit();
    };
    if (auto* desk = dynamic_cast<DesktopPlatform*>(&platform)) {
        Stage* st = stage_.get();
        desk->setAlertPresenter([st](const AlertRequest& a, std::function<void(int)> done) {
            st->showAlert(a.title, a.text, a.buttons, std::move(done));
        });
    }
}

Runtime::~Runtime() {
    if (auto* desk = dynamic_cast<DesktopPlatform*>(&platform_)) desk->setAlertPresenter(nullptr);
    stage_.reset();
    impl_->assets.reset();
    impl_->text.reset();
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->surface) SDL_FreeSurface(impl_->surface);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Runtime::pumpEvents() {
    if (!impl_->videoInit) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                impl_->quit = true;
                break;
            case SDL_WINDOWEVENT:
                impl_->redraw = true;  // shown, exposed, resized, restored: the window's picture may be gone
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                impl_->redraw = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                impl_->mouseDown = true;
                stage_->queueTouch(Phase::Began, 0, static_cast<float>(e.button.x),
                                   static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !impl_->mouseDown) break;
                stage_->queueTouch(Phase::Moved, 0, static_cast<float>(e.motion.x),
                                   static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                    !impl_->mouseDown)
                    break;
                impl_->mouseDown = false;
                stage_->queueTouch(Phase::Ended, 0, static_cast<float>(e.button.x),
                                   static_cast<float>(e.button.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                auto it = impl_->fingerIds.find(e.tfinger.fingerId);
                if (it == impl_->fingerIds.end()) {
                    if (e.type != SDL_FINGERDOWN) break;
                    it = impl_->fingerIds.emplace(e.tfinger.fingerId, impl_->nextFinger++).first;
                }
                int id = it->second;
                Phase ph = e.type == SDL_FINGERDOWN ? Phase::Began
                           : e.type == SDL_FINGERUP ? Phase::Ended
                                                    : Phase::Moved;
                stage_->queueTouch(ph, id, e.tfinger.x * w_, e.tfinger.y * h_);
                if (e.type == SDL_FINGERUP) impl_->fingerIds.erase(it);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                SDL_Keycode k = e.key.keysym.sym;
                std::string name;
                if (k == SDLK_ESCAPE || k == SDLK_AC_BACK)
                    name = "back";
                else {
                    name = SDL_GetKeyName(k);
                    std::transform(name.begin(), name.end(), name.begin(), ::tolower);
                }
                stage_->queueKey(name, e.type == SDL_KEYDOWN ? KeyEvent::Phase::Down : KeyEvent::Phase::Up);
                break;
            }
            default:
                break;
        }
    }
}

void Runtime::drawOnly() {
    if (!impl_->renderer) return;
    stage_->draw(impl_->screen);
}

void Runtime::finish() {
    if (!impl_->renderer) return;
    SDL_RenderFlush(impl_->renderer);
    if (impl_->glFinish) impl_->glFinish();
}

void Runtime::frame() {
    pumpEvents();
    stage_->step();
    if (impl_->renderer) {
        // A still picture is already on the screen: it is neither rasterised nor presented again,
        // unless the window lost what it showed.
        bool redraw = impl_->redraw;
        impl_->redraw = false;
        if (stage_->draw(impl_->screen, !redraw)) {
            SDL_RenderPresent(impl_->renderer);
            ++presented_;
        }
    }
}

void Runtime::run() {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const double framePeriod = static_cast<double>(freq) / kFramesPerSecond;
    double next = static_cast<double>(SDL_GetPerformanceCounter());
    while (!impl_->quit && !platform_.exitRequested()) {
        frame();
        next += framePeriod;
        double now = static_cast<double>(SDL_GetPerformanceCounter());
        if (next > now) {
            SDL_Delay(static_cast<Uint32>((next - now) * 1000.0 / freq));
        } else if (now - next > framePeriod * 4) {
            next = now;  // we fell far behind (a stall): do not race to catch up
        }
    }
}

bool Runtime::readPixels(std::vector<uint32_t>& out, int& w, int& h) {
    SDL_Renderer* r = impl_->renderer;
    if (!r) return false;
    // The whole window, bars included: without the content's scaling for the read.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    if (lw > 0) SDL_RenderSetLogicalSize(r, 0, 0);
    if (SDL_GetRendererOutputSize(r, &w, &h) != 0) w = w_, h = h_;
    out.assign(static_cast<size_t>(w) * h, 0);
    const bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4) == 0;
    if (lw > 0) SDL_RenderSetLogicalSize(r, lw, lh);
    return ok;
}

bool Runtime::savePNG(const std::string& path) {
    std::vector<uint32_t> px;
    int w, h;
    if (!readPixels(px, w, h)) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng
