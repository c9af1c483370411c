// The app's window (or a headless surface), its services and its real-time frame loop: the one
// place that starts the media libraries (engine/internal/runtime.cpp).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/stage.h"

namespace eng {

class Platform;
class Audio;

// The media libraries for the life of the program: started first, shut down last.
class MediaSession {
public:
    MediaSession();
    ~MediaSession();
    MediaSession(const MediaSession&) = delete;
    MediaSession& operator=(const MediaSession&) = delete;
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    // The largest display's size in pixels, the most a window can show; false when no display
    // tells its size.
    bool largestDisplay(int& w, int& h) const;

private:
    bool ok_ = false;
    std::string error_;
    std::string rendererName_, glRenderer_;
};

struct RuntimeOptions {
    int width = 0, height = 0;  // window size; 0 with fullscreen: the desktop's size
    bool fullscreen = true;
    bool headless = false;  // software renderer on an off-screen surface, no window
    // Pictures that decode on other cores while the window opens: what the first screen shows.
    std::vector<std::string> decodeFirst;
};

// Which renderer a window gets. SDL offers its accelerated renderer first; where that is OpenGL
// drawn by Mesa's software rasteriser, SDL's own software renderer draws this app's frames for
// less CPU (the bench measures both), so it is used instead. A real GPU keeps the accelerated one.
struct RendererChoice {
    bool software = false;  // replace the accelerated renderer with SDL's software one
    std::string why;        // for the console, once
};
// asked: SDL_RENDER_DRIVER ("" when unset: it wins whatever it names); driver: the name SDL gives
// its accelerated renderer ("opengl", "opengles2", ...); glRenderer: the driver's GL_RENDERER
// string ("" when it is not OpenGL).
RendererChoice chooseRenderer(const std::string& asked, const std::string& driver,
                              const std::string& glRenderer);

class Runtime {
public:
    Runtime(Platform& platform, Audio& audio, RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Stage& stage() { return *stage_; }
    // False when a window was asked for and none could be opened; error() says why.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Runs at 30 frames a second until the platform is asked to exit or the window is closed.
    void run();
    // One frame: events, the stage's step, drawing and presenting.
    void frame();
    void drawOnly();
    // The last drawn picture as 0xAARRGGBB pixels (headless), and as a PNG file.
    bool readPixels(std::vector<uint32_t>& out, int& w, int& h);
    bool savePNG(const std::string& path);
    int width() const { return w_; }
    int height() const { return h_; }
    long lastDrawCalls() const { return drawCalls_; }
    // Frames that frame() rasterised and presented; a frame the same as the last is not counted.
    long framesPresented() const { return presented_; }
    // The renderer's name as SDL reports it ("software", "opengl", ...), and for OpenGL the
    // driver's own name of its rasteriser ("" otherwise).
    const std::string& rendererName() const { return rendererName_; }
    const std::string& glRenderer() const { return glRenderer_; }
    // Waits until the renderer has finished everything sent to it (OpenGL draws later), so that a
    // timing of a frame includes the driver's work.
    void finish();

private:
    void pumpEvents();
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Stage> stage_;
    Platform& platform_;
    int w_ = 0, h_ = 0;
    long drawCalls_ = 0;
    long presented_ = 0;
    std::string error_;
    std::string rendererName_, glRenderer_;
};

}  // namespace eng
