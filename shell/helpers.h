// Mechanisms that the shell's screens and every game share: press feedback, photo sharing,
// music, the hand-over through "loading" and sheet buttons.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/stage.h"
#include "shell/globals.h"

namespace eng {
class Platform;
class Audio;
}  // namespace eng

namespace shell {

eng::Platform& platform();
eng::Audio& audio();

// Plays a shared or scene effect while SOUND is 1; returns its channel or -1.
int playSound(eng::SoundId id, int loops = 0);
// sndButton while SOUND is 1, on the interface's bus: heard whatever a game did to the master volume.
int playButtonSound();

struct PressSettings {
    float growth = 0.1f;
    bool scaledDistance = true;  // drag-off distance: half the width times startScale, or unscaled
    bool sound = true;           // sndButton on the press
};

// The press feedback of a button for one touch phase. `act` runs on a release (or cancel) while the
// press holds the focus, after the scale is back at rest and before the focus is let go. A mirrored
// button (negative xScale) stays mirrored. Always consumes the touch.
bool pressEffect(eng::DisplayObject& button, const eng::Touch& t, const PressSettings& s,
                 const std::function<void()>& act);

// Seeds the shared generator with the platform's clock, as some games do when their module loads.
void seedRandomFromClock();

// Sets ROOM_LOAD and goes to "loading" with the given effect.
void handOver(const std::string& sceneName, eng::Effect effect, double ms);

// Saves a picture of the view into the documents folder and offers it to the share sheet, or shows
// the alert when the sheet cannot be shown. Returns the saved file's path ("" when it was not saved).
std::string sharePhoto(eng::Group& view);
// The menu's form: no picture of the screen, the app's icon instead.
void shareApp();
std::string photoFileName(const eng::Platform& p);

void startMusic(const std::string& file);
// Stops every sound but the effect on spareChannel (-1: none) and releases the music stream.
void stopMusic(int spareChannel = -1);

// A full-screen background: the 960 x 640 base design at SCALE, centred on the screen's centre.
eng::Image& newBackground(eng::Group& into, const std::string& file);
// The same for a game that colours its background itself.
eng::Rect& newBackgroundRect(eng::Group& into);

// Decodes a screen's pictures side by side before it adds them: a screen of many large pictures
// does not wait for each in turn.
void preloadPictures(const std::vector<std::string>& files);

// A sprite on the button sheet showing one of its sequences.
eng::Sprite& newSheetButton(eng::Group& into, const std::string& sequence);

// The settings of the build.
struct BuildSettings {
    const char* storeAddress;
    const char* rateAddress;
    const char* termsAddress;
    const char* privacyAddress;
    const char* caption;
};
const BuildSettings& buildSettings();

std::string settingsPath();
std::string settingsPathIn(const std::string& documentsDir);

}  // namespace shell
