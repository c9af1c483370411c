// A headless app for tests: the real start-up on the software renderer with no window, a temporary
// documents folder, the recording platform and audio, a fixed seed, and frames stepped one by one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/display.h"
#include "engine/platform.h"
#include "engine/runtime.h"
#include "engine/stage.h"

class Harness {
public:
    struct Options {
        int width = 960, height = 640;
        uint32_t seed = 1;
        std::string documents;  // "" : a fresh temporary folder, removed afterwards
        std::string assets;     // "" : the source tree's assets/
        bool start = true;      // run the app's start-up
        bool drawEveryFrame = false;
        std::string language;  // stored before start-up when not empty
        // A real window (needs a display) with the renderer the app picks, not the headless one.
        bool window = false;
    };
    // A started app with English stored, so that it goes straight to the logo and the menu.
    static Options withLanguage(uint32_t seed = 1, int width = 960, int height = 640) {
        Options o;
        o.seed = seed;
        o.width = width;
        o.height = height;
        o.language = "en";
        return o;
    }

    Harness();
    explicit Harness(Options o);
    ~Harness();

    eng::Stage& stage() { return runtime_->stage(); }
    eng::Runtime& runtime() { return *runtime_; }
    eng::RecordingPlatform& platform() { return *platform_; }
    eng::RecordingAudio& audio() { return *audio_; }
    const std::string& documents() const { return documents_; }

    // --- time
    void step(int frames = 1);
    void runFor(double ms);
    // Steps until the named scene is shown with no scene transition running (false after maxMs).
    bool waitFor(const std::string& scene, double maxMs = 5000);
    // Goes straight to a scene (no effect) and waits until it has appeared.
    bool goTo(const std::string& scene);

    // --- what is shown
    std::string scene() const;
    eng::Scene* current() const;
    eng::DisplayObject* find(const std::string& name) const;  // in the current scene's view
    std::vector<eng::DisplayObject*> findAll(const std::string& name) const;
    int count(const std::string& groupName) const;     // children of a named group, -1 if none
    eng::Group& group(const std::string& name) const;  // a named group; none fails the test
    bool played(const std::string& sound) const;       // "sndCoin" or "sndCoin.ogg"
    int timesPlayed(const std::string& sound) const;

    // --- input: every action is queued and one frame is stepped
    class Finger {
    public:
        Finger(Harness& h, int id) : h_(h), id_(id) {}
        Finger& down(float x, float y);
        Finger& move(float x, float y);
        Finger& up();
        Finger& up(float x, float y);
        Finger& cancel();

    private:
        Finger& send(eng::Phase phase, float x, float y);  // where the finger is now, then one frame
        Harness& h_;
        int id_;
        float x_ = 0, y_ = 0;
    };
    Finger finger(int id) { return Finger(*this, id); }
    void tap(float x, float y, int id = 1);
    // Presses and releases on an object's on-screen position.
    void tapObject(const eng::DisplayObject& obj, int id = 1);
    void touchOnly(eng::Phase phase, int id, float x, float y);  // queue without stepping
    void back();                                                 // press and release
    void key(const std::string& name, eng::KeyEvent::Phase phase);

    // --- pictures
    bool screenshot(const std::string& pngPath);
    // The colour at a screen point after drawing the current frame: 0xAARRGGBB.
    uint32_t pixel(int x, int y);

private:
    Options opt_;
    std::string documents_;
    bool ownDocuments_ = false;
    std::unique_ptr<eng::RecordingPlatform> platform_;
    std::unique_ptr<eng::RecordingAudio> audio_;
    std::unique_ptr<eng::Runtime> runtime_;
};
