/*
 * Gives the screens their common tools on top of the running stage: effects and music gated by the
 * SOUND and MUSIC switches, button feedback, photos, sharing and the hop through "loading".
 * Platform and audio are looked up from the stage's services at each use, so a function that calls
 * platform() or audio() needs a stage whose services are in place. State that outlives a call sits
 * in the shared globals, chiefly backgroundMusic and ROOM_LOAD. A photo is first reserved as an
 * empty file, then filled, then offered for sharing; a failure on the way ends in an alert and an
 * empty path.
 */
#include "shell/helpers.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/audio.h"
#include "engine/gesture.h"
#include "engine/pictures.h"
#include "engine/platform.h"

namespace shell {

eng::Platform& platform() { return *eng::stage().services().platform; }
eng::Audio& audio() { return *eng::stage().services().audio; }

const BuildSettings& buildSettings() {
    static const BuildSettings s{
        "https://wobblenook.example/app",          "https://wobblenook.example/more-games",
        "https://wobblenook.example/terms-of-use", "https://wobblenook.example/privacy-policy",
        "Wobblenook: games for little ones",
    };
    return s;
}

std::string settingsPath() { return settingsPathIn(platform().documentsDir()); }
// Takes the folder as an argument and so works before there is a stage to ask.
std::string settingsPathIn(const std::string& documentsDir) { return documentsDir + "/zebmowlish.db"; }

int playSound(eng::SoundId id, int loops) {
    if (SOUND != 1) return -1;
    return audio().play(id, loops);
}

int playButtonSound() {
    if (SOUND != 1) return -1;
    return audio().play(sndButton, 0, eng::Bus::Interface);
}

bool pressEffect(eng::DisplayObject& b, const eng::Touch& t, const PressSettings& s,
                 const std::function<void()>& act) {
    // Keeps the sign of xScale: at -0.6, setScale(0.7) gives -0.7 across and 0.7 down, so a
    // mirrored picture does not flip when pressed.
    auto setScale = [&b](float v) {
        b.xScale = b.xScale < 0 ? -v : v;
        b.yScale = v;
    };
    if (t.phase == eng::Phase::Moved) {
        eng::Point c = b.contentPosition();
        dlina = std::hypot(t.x - c.x, t.y - c.y);
    }
    // The callbacks capture this call's locals by reference, so they may run only while it lasts.
    // With a width of 110 and a startScale of 0.6 the drag-off distance is 33 when scaled and 55
    // when not.
    return eng::pressAndHold(b, t,
                             {
                                 .dragOff = b.width() / 2 * (s.scaledDistance ? b.startScale : 1.0f),
                                 .onPress =
                                     [&] {
                                         if (s.sound) playButtonSound();
                                         setScale(b.startScale + s.growth);
                                     },
                                 .onDragOff = [&] { setScale(b.startScale); },
                                 .onRelease =
                                     [&] {
                                         setScale(b.startScale);
                                         // A button hidden while it was held (another finger closed its panel) does not act.
                                         if (act && b.shownInTree()) act();
                                     },
                             });
}

void seedRandomFromClock() {
    eng::LocalTime t = platform().localTime();
    // Counted in 64 bits because the seconds outgrow 32: 2024 x 12 x 31 x 86400 is about 65
    // billion. The seed keeps the low 32 bits, which change every second; two calls within one
    // second give the same sequence.
    uint64_t when =
        ((((static_cast<uint64_t>(t.year) * 12 + t.month) * 31 + t.day) * 24 + t.hour) * 60 + t.minute) * 60 +
        t.second;
    uint32_t seed = static_cast<uint32_t>(when);
    eng::rng().seed(seed);
}

void handOver(const std::string& sceneName, eng::Effect effect, double ms) {
    // Must hold its value until "loading" has been shown for 100 ms: its timer reads the global
    // then, not at this call.
    ROOM_LOAD = sceneName;
    eng::stage().loadScene("loading");
    eng::stage().gotoScene("loading", effect, ms);
}

// Fields are padded with zeros, so month 3 becomes "03" and names sort by time. One second is the
// finest step, hence the suffixes in newPhotoPath.
std::string photoFileName(const eng::Platform& p) {
    eng::LocalTime t = p.localTime();
    char buf[64];
    std::snprintf(buf, sizeof buf, "ss_%04d%02d%02d%02d%02d%02d.jpg", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buf;
}

namespace {
void offerShare(const std::string& message, const std::string& image) {
    eng::Platform& p = platform();
    if (p.canShowShare("share")) {
        eng::ShareRequest r{"share", message, {image}, {buildSettings().storeAddress}};
        // The result is only logged. The callback asks for the platform again instead of holding
        // on to the local reference.
        p.showShare(r, [](const eng::ShareEvent& e) {
            platform().log("name(" + e.name + ") type(" + e.type + ") action(" + e.action +
                           ") limitReached(" + (e.limitReached ? "true" : "false") + ")");
        });
    } else {
        p.showAlert({"Cannot send share message.",
                     "Please setup your share account or check your network connection ",
                     {"OK"}},
                    [](int) {});
    }
}
}  // namespace

namespace {
// The clock's name, or when a photo of the same second is already there the next free one with a
// suffix ("ss_..._2.jpg"). The file is created here, exclusively, so no photo is ever written over.
std::string newPhotoPath(const eng::Platform& p) {
    std::string base = photoFileName(p);
    // Relies on photoFileName ending in exactly these four characters.
    base.resize(base.size() - 4);  // without ".jpg"
    for (int n = 1; n <= 1000; ++n) {
        std::string path = p.documentsDir() + "/" + base + (n == 1 ? "" : "_" + std::to_string(n)) + ".jpg";
        // Cleared so that an EEXIST left by an earlier call cannot pass for this one's result.
        errno = 0;
        // The "x" makes opening fail when the file exists, so testing the name and taking it are
        // one step.
        if (std::FILE* f = std::fopen(path.c_str(), "wbx")) {
            std::fclose(f);
            return path;
        }
        // Only a taken name is worth another number; a missing or read-only folder would refuse
        // all 1000.
        if (errno != EEXIST) return "";
    }
    return "";
}
}  // namespace

std::string sharePhoto(eng::Group& view) {
    eng::Platform& p = platform();
    std::string path = newPhotoPath(p);
    std::string why = "no new file can be made there";
    // An empty path skips saveJPEG and leaves the preset reason in `why` for the log.
    if (path.empty() || !eng::stage().saveJPEG(view, path, &why)) {
        // A picture that could not be saved is not offered: the alert says the share failed.
        p.log("cannot save the photo " + (path.empty() ? p.documentsDir() + "/" + photoFileName(p) : path) +
              ": " + why);
        // The reserved file is already on disk, so it is removed rather than left empty or half
        // written.
        if (!path.empty()) std::remove(path.c_str());
        p.showAlert({"Cannot send share message.",
                     "Please setup your share account or check your network connection ",
                     {"OK"}},
                    [](int) {});
        return "";
    }
    offerShare("Wobblenook", path);
    return path;
}

void shareApp() {
    offerShare(std::string("Wobblenook  ") + buildSettings().storeAddress,
               platform().assetsDir() + "/HD ICON.png");
}

void startMusic(const std::string& file) {
    // With MUSIC off this returns before the release, so a stream that is already open stays as it
    // is.
    if (MUSIC != 1) return;
    eng::Audio& a = audio();
    // Releasing the old stream first keeps a second call from leaving two open; 0 means none.
    if (backgroundMusic) a.releaseStream(backgroundMusic);
    backgroundMusic = a.openStream(file);
    a.playStream(backgroundMusic, -1);
}

void stopMusic(int spareChannel) {
    eng::Audio& a = audio();
    a.stopAllExcept(spareChannel);
    if (backgroundMusic) a.releaseStream(backgroundMusic);
    // Back to 0 so that neither a later startMusic nor a second stopMusic releases the same stream
    // again.
    backgroundMusic = 0;
}

namespace {
template <class T, class... Args>
T& centredBackground(eng::Group& into, Args&&... args) {
    // The size goes after the caller's arguments, so an Image gets (file, width, height) and a
    // Rect (width, height). At SCALE 1.2 that is 1152 x 768.
    auto& bg = into.add<T>(std::forward<Args>(args)..., 960 * SCALE, 640 * SCALE);
    bg.at(WIDTH / 2, HEIGHT / 2);
    return bg;
}
}  // namespace

eng::Image& newBackground(eng::Group& into, const std::string& file) {
    return centredBackground<eng::Image>(into, file);
}

eng::Rect& newBackgroundRect(eng::Group& into) { return centredBackground<eng::Rect>(into); }

void preloadPictures(const std::vector<std::string>& files) { eng::preloadPictures(files); }

eng::Sprite& newSheetButton(eng::Group& into, const std::string& sequence) {
    return into.add<eng::Sprite>(ButtonsKind, sequence);
}

}  // namespace shell
