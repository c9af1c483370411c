/*
 * Starts the app for a test and drives it one frame at a time. The constructor prepares the
 * documents folder, recording platform and audio, random seed and stored language before it builds
 * the runtime and runs the start-up. Touches and keys are queued on the stage and followed by a
 * step, except in touchOnly and key, which leave stepping to the caller. Waits count frames, not
 * clock time. Questions about the display go to the current scene, and questions about sound go to
 * the audio recording.
 */
#include "tests/support/harness.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/random.h"
#include "shell/globals.h"
#include "shell/settings_store.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

Harness::Harness() : Harness(Options{}) {}

Harness::Harness(Options o) : opt_(std::move(o)) {
    documents_ = opt_.documents;
    if (documents_.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "wobble-test-XXXXXX").string();
        // mkdtemp writes the chosen name into its argument, so it needs a writable,
        // zero-terminated copy.
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (char* d = mkdtemp(buf.data())) documents_ = d;
        // Marks the folder for deletion in the destructor; a folder passed in by the caller is
        // left in place.
        ownDocuments_ = true;
    }
    std::string assets = opt_.assets.empty() ? std::string(WOBBLE_SOURCE_ASSETS) : opt_.assets;
    platform_ = std::make_unique<eng::RecordingPlatform>(documents_, assets);
    audio_ = std::make_unique<eng::RecordingAudio>();
    // The generator is shared by the whole process, so it is seeded again for each harness, and
    // before start-up, to keep draws independent of earlier tests.
    eng::rng().seed(opt_.seed);
    if (!opt_.language.empty()) {
        auto quiet = [](const std::string&) {};
        // The read comes first because it creates the file and the row; a save on its own fails
        // when they do not exist.
        shell::readLanguage(documents_ + "/zebmowlish.db", quiet);
        shell::saveLanguage(documents_ + "/zebmowlish.db", opt_.language, quiet);
    }
    eng::RuntimeOptions ro;
    ro.headless = !opt_.window;
    ro.fullscreen = false;
    ro.width = opt_.width;
    ro.height = opt_.height;
    runtime_ = std::make_unique<eng::Runtime>(*platform_, *audio_, ro);
    if (opt_.start) {
        shell::startApp();
        step();
    }
}

Harness::~Harness() {
    // The runtime was built on the platform and audio objects, so it goes while they still exist
    // and before its documents folder is deleted.
    runtime_.reset();
    if (ownDocuments_ && !documents_.empty()) {
        // With an error code, remove_all reports file system errors without throwing; an exception
        // leaving a destructor would end the test program.
        std::error_code ec;
        fs::remove_all(documents_, ec);
    }
}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        stage().step();
        if (opt_.drawEveryFrame) runtime_->drawOnly();
    }
}

void Harness::runFor(double ms) {
    // Rounds up to whole frames: 2.5 frames' worth becomes 3.499 and is cut to 3, while exactly 2
    // becomes 2.999 and stays 2. Zero or less still runs one frame.
    int frames = static_cast<int>(ms / eng::kFrameMs + 0.999);
    step(std::max(1, frames));
}

bool Harness::waitFor(const std::string& name, double maxMs) {
    // Looks before it steps, so a scene already settled costs no frames. The check after the loop
    // covers the last step.
    for (double t = 0; t <= maxMs; t += eng::kFrameMs) {
        if (scene() == name && !stage().transitionRunning()) return true;
        step();
    }
    return scene() == name && !stage().transitionRunning();
}

bool Harness::goTo(const std::string& name) {
    stage().gotoScene(name);
    // waitFor looks before it steps, so without this frame a request for the scene already on show
    // could be taken as done at once.
    step();
    return waitFor(name);
}

std::string Harness::scene() const { return runtime_->stage().currentName(); }

eng::Scene* Harness::current() const { return runtime_->stage().currentScene(); }

eng::DisplayObject* Harness::find(const std::string& name) const {
    eng::Scene* s = current();
    return s ? s->view().find(name) : nullptr;
}

std::vector<eng::DisplayObject*> Harness::findAll(const std::string& name) const {
    std::vector<eng::DisplayObject*> out;
    if (eng::Scene* s = current()) s->view().findAll(name, out);
    return out;
}

eng::Group& Harness::group(const std::string& name) const {
    // An object of that name that is not a group fails the cast just as a missing one does. The
    // exception makes GoogleTest fail the test, so callers need no null check.
    auto* g = dynamic_cast<eng::Group*>(find(name));
    if (!g) throw std::runtime_error("no group \"" + name + "\" in the current scene");
    return *g;
}

int Harness::count(const std::string& groupName) const {
    auto* g = dynamic_cast<eng::Group*>(find(groupName));
    return g ? g->numChildren() : -1;
}

// The extension is optional only in the wanted name: "sndCoin" matches a played "sndCoin.ogg", but
// not the other way round.
static bool sameSound(const std::string& played, const std::string& want) {
    if (played == want) return true;
    return played == want + ".ogg";
}

bool Harness::played(const std::string& sound) const { return timesPlayed(sound) > 0; }

int Harness::timesPlayed(const std::string& sound) const {
    // Accept a handle's name too: "sndfart" is "fart.ogg".
    std::string file = sound;
    // Handles whose file name cannot be had by adding ".ogg". They are matched whole, so
    // "sndBubble" is translated and "sndBubble.ogg" is not.
    static const std::pair<const char*, const char*> aliases[] = {{"sndBubble", "bubble.ogg"},
                                                                  {"sndOtriv1", "otriv1_ogg.ogg"},
                                                                  {"sndOtriv2", "otriv2_ogg.ogg"},
                                                                  {"sndfart", "fart.ogg"}};
    for (auto& [h, f] : aliases)
        if (sound == h) file = f;
    int n = 0;
    for (auto& p : audio_->played)
        if (sameSound(p, file)) ++n;
    return n;
}

// Remembers the position so that up() and cancel() can act where the finger last was, which is 0,
// 0 if it has not been sent anywhere. Returning the finger allows chains such as down, move, up,
// with one frame after each.
Harness::Finger& Harness::Finger::send(eng::Phase phase, float x, float y) {
    x_ = x;
    y_ = y;
    h_.touchOnly(phase, id_, x, y);
    h_.step();
    return *this;
}

Harness::Finger& Harness::Finger::down(float x, float y) { return send(eng::Phase::Began, x, y); }
Harness::Finger& Harness::Finger::move(float x, float y) { return send(eng::Phase::Moved, x, y); }
Harness::Finger& Harness::Finger::up() { return up(x_, y_); }
Harness::Finger& Harness::Finger::up(float x, float y) { return send(eng::Phase::Ended, x, y); }
Harness::Finger& Harness::Finger::cancel() { return send(eng::Phase::Cancelled, x_, y_); }

void Harness::touchOnly(eng::Phase phase, int id, float x, float y) { stage().queueTouch(phase, id, x, y); }

// Press and release are handled in separate frames, so the app runs a frame with the finger down.
void Harness::tap(float x, float y, int id) {
    touchOnly(eng::Phase::Began, id, x, y);
    step();
    touchOnly(eng::Phase::Ended, id, x, y);
    step();
}

void Harness::tapObject(const eng::DisplayObject& obj, int id) {
    // Read once before the press, so the release lands on the same point even if the object moves
    // in between.
    eng::Point p = obj.contentPosition();
    tap(p.x, p.y, id);
}

void Harness::key(const std::string& name, eng::KeyEvent::Phase phase) { stage().queueKey(name, phase); }

void Harness::back() {
    key("back", eng::KeyEvent::Phase::Down);
    step();
    key("back", eng::KeyEvent::Phase::Up);
    step();
}

bool Harness::screenshot(const std::string& pngPath) {
    runtime_->drawOnly();
    return runtime_->savePNG(pngPath);
}

uint32_t Harness::pixel(int x, int y) {
    runtime_->drawOnly();
    std::vector<uint32_t> px;
    int w, h;
    // The order matters: w and h have no value until readPixels succeeds. A failed read or a point
    // outside the picture gives 0, the same as a fully transparent black pixel.
    if (!runtime_->readPixels(px, w, h) || x < 0 || y < 0 || x >= w || y >= h) return 0;
    return px[static_cast<size_t>(y) * w + x];
}
