/*
 * Brings the app from launch to its first scene and fills the shared values that the scenes read.
 * The stored language steers it: an empty one leads to the language choice, a known one to the
 * logo. Geometry, switches, sound handles and the button sheet are globals, so they are set before
 * the scene change that ends start-up. Separately, a cheap look for the settings file tells which
 * pictures are worth decoding before any of this has run.
 */
#include "shell/startup.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/pictures.h"
#include "engine/platform.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/languages.h"
#include "shell/settings_store.h"

// Direction from the first point to the second in degrees, from 0 up to but not including 360,
// clockwise from straight up on a screen whose y grows downwards. Up gives -90 + 90 = 0, right 0 +
// 90 = 90, down 180 and left 270. Two equal points give 90, because atan2(0, 0) is 0.
double angleBetween(double x1, double y1, double x2, double y2) {
    double deg = std::atan2(y2 - y1, x2 - x1) * 180.0 / PI + 90.0;
    double r = std::fmod(deg, 360.0);
    // Up and to the left, atan2 gives -135 and the sum is -45; fmod keeps the sign, so a full turn
    // is added to make 315.
    if (r < 0) r += 360.0;
    return r;
}

namespace shell {

// LEFT and TOP are offsets of the content area, and the later values are derived from the globals
// just assigned, so the order matters. With left = -40 and width = 960, RIGHT is 1000 and
// realWIDTH is 1040, as the offset counts once for one edge and twice for the full width.
void setGeometry(float left, float top, float width, float height) {
    LEFT = left;
    TOP = top;
    WIDTH = width;
    HEIGHT = height;
    RIGHT = WIDTH + static_cast<float>(ABS(LEFT));
    BOTTOM = HEIGHT + static_cast<float>(ABS(TOP));
    realWIDTH = WIDTH + static_cast<float>(ABS(2 * LEFT));
    realHEIGHT = HEIGHT + static_cast<float>(ABS(2 * TOP));
    ScaleX = realWIDTH / 960;
    ScaleY = realHEIGHT / 640;
    // The larger ratio wins, so a 960 by 640 picture scaled by it covers the whole area and may
    // run past it on one axis. At 1920 by 1200 the ratios are 2 and 1.875, and SCALE is 2.
    SCALE = static_cast<float>(MAX(ScaleX, ScaleY));
}

namespace {
// Pairs each global handle with its file, so an effect is added by one table row. The handles hold
// no loaded sound until this has run.
void loadEffects(eng::Audio& a) {
    struct E {
        eng::SoundId* handle;
        const char* file;
    };
    const E table[] = {
        {&sndButton, "sndButton.ogg"},
        {&sndBubble, "bubble.ogg"},
        {&sndBubbles, "sndBubbles.ogg"},
        {&sndOtriv1, "otriv1_ogg.ogg"},
        {&sndOtriv2, "otriv2_ogg.ogg"},
        {&sndfart, "fart.ogg"},
        {&sndCoin, "sndCoin.ogg"},
        {&sndComplete, "sndComplete.ogg"},
        {&sndVertolet, "sndVertolet.ogg"},
        {&sndExplode, "sndExplode.ogg"},
        {&sndGudok, "sndGudok.ogg"},
        {&sndRocketStart, "sndRocketStart.ogg"},
        {&sndSalutBoom, "sndSalutBoom.ogg"},
        {&sndPig, "sndPig.ogg"},
        {&sndBee1, "sndBee1.ogg"},
        {&sndBee2, "sndBee2.ogg"},
        {&sndDo, "sndDo.ogg"},
        {&sndRe, "sndRe.ogg"},
        {&sndMi, "sndMi.ogg"},
        {&sndFa, "sndFa.ogg"},
        {&sndSol, "sndSol.ogg"},
        {&sndLa, "sndLa.ogg"},
        {&sndSi, "sndSi.ogg"},
        {&sndTic, "sndTic.ogg"},
        {&sndDuck, "sndDuck.ogg"},
        {&sndFishing, "sndFishing.ogg"},
        {&sndKlev, "sndKlev.ogg"},
        {&sndBell, "sndBell.ogg"},
        {&sndBell2, "sndBell2.ogg"},
        {&sndBell3, "sndBell3.ogg"},
        {&sndDeer, "sndDeer.ogg"},
        {&sndJump, "sndJump.ogg"},
    };
    std::vector<std::string> files;
    for (const E& e : table) files.push_back(e.file);
    std::vector<eng::SoundId> ids = a.loadSounds(files);
    // Matches by position: loadSounds has to give one id per file, in the order of the list, or
    // handles would play each other's sounds.
    for (size_t i = 0; i < files.size(); ++i) *table[i].handle = ids[i];
}

void makeButtonSheet() {
    ButtonsSetSheet =
        std::make_shared<eng::ImageSheet>(eng::ImageSheet{"buttons_strip11.png", 110, 110, 11, 4});
    // Every scene shows it: it stays loaded from one scene to the next.
    eng::keepPicture(ButtonsSetSheet->file);
    const char* names[] = {"btnPlay", "btnSoundOn", "btnSoundOff", "btnMusicOn", "btnMusicOff", "btnExit",
                           "btnMenu", "btnOk",      "btnBack",     "btnHelp",    "btnRate"};
    // The list is a global that is appended to below, so it is emptied first and a second call
    // would not double the entries.
    ButtonsSequenceData.clear();
    // The place in names sets the number: btnPlay gets 1 and btnRate gets 11. Reordering the names
    // changes which number each button has, and the bound 11 has to follow the length of the list.
    for (int i = 0; i < 11; ++i) ButtonsSequenceData.push_back({names[i], i + 1, 1, {}, 0, 0});
    ButtonsKind = eng::spriteKind(*ButtonsSetSheet, ButtonsSequenceData);
}
}  // namespace

std::vector<std::string> picturesBeforeStart(const std::string& documentsDir) {
    std::vector<std::string> out{kLogoPicture};
    std::error_code ec;
    // Only the file's presence is checked, not the language in it. startApp creates the store
    // through readLanguage, so a first launch can be told from a later one only before that. The
    // error_code form does not throw; a failed check gives false and counts as a missing store,
    // which merely adds the flags.
    if (!std::filesystem::exists(settingsPathIn(documentsDir), ec)) {
        const std::vector<std::string> flags = flagPictures();
        // The flags go ahead of the logo, since a first launch shows the language screen before
        // it.
        out.insert(out.begin(), flags.begin(), flags.end());
    }
    return out;
}

void startApp() {
    eng::Stage& st = eng::stage();
    eng::Platform& p = platform();
    p.setImmersive();
    // Also creates the store on a first launch, which saveLanguage depends on, as it never creates
    // the file itself. The result is a known code or "", and "" covers both no choice yet and a
    // store that could not be read.
    LANGUAGE = readLanguage(settingsPath(), [&p](const std::string& s) { p.log(s); });
    eng::textLanguage() = LANGUAGE;
    // The first screen's pictures decode on other cores while the rest of start-up goes on.
    eng::decodePicturesAhead(LANGUAGE.empty() ? flagPictures() : std::vector<std::string>{kLogoPicture});
    // The content area is the screen itself, with its origin at the top-left corner.
    setGeometry(0, 0, st.contentWidth(), st.contentHeight());
    // Both switches start at 1 on every launch; the settings store is not consulted for them.
    SOUND = 1;
    MUSIC = 1;
    loadEffects(audio());
    makeButtonSheet();
    // This repeats the test that chose the pictures to decode ahead, so that the work done there
    // is for the scene opened here. Change both together.
    st.gotoScene(LANGUAGE.empty() ? "language" : "logo");
}

}  // namespace shell
