// The app's window (or a headless surface), its services and its real-time frame loop.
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

private:
    bool ok_ = false;
    std::string error_;
};

struct RuntimeOptions {
    int width = 0, height = 0;  // window size; 0 with fullscreen: the desktop's size
    bool fullscreen = true;
    bool headless = false;      // software renderer on an off-screen surface, no window
    // Pictures that decode on other cores while the window opens: what the first screen shows.
    std::vector<std::string> decodeFirst;
};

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
};

}  // namespace eng
