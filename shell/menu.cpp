// "menu": the title, the play button that leads to the chooser, rate, share, help and exit, and the
// help window with the terms of use, the privacy policy and the way back to the language screen.
#include <vector>

#include "engine/platform.h"
#include "engine/stage.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/languages.h"
#include "shell/shell_scene.h"
#include "shell/texts.h"

namespace {

// create() builds the buttons and the hidden help window and fills the two pointer lists;
// didShow() then attaches the touch handlers, so it depends on create() having run. Both handlers
// go through pressEffect and pick the action by the object's name, which makes those names part of
// the logic: a renamed button still animates but does nothing.
class Menu final : public shell::ShellScene {
public:
    Menu() { MenuLoad = 1; }

    void create() override {
        const float S = SCALE;
        // One seventh of the real height. At 640 it is about 91, which puts the title at 183 and
        // the play button at 396.
        const float u = realHEIGHT / 7;
        eng::Group& v = view();

        shell::newBackground(v, "fonMainMenu.jpg");

        auto& title = v.add<eng::Image>("tittle.png", 482, 279);
        title.at(WIDTH / 2, 2 * u).restingScale(0.6f * S).named("tittle");

        auto& caption = v.add<eng::Text>(shell::buildSettings().caption,
                                         eng::TextStyle{12 * S, false, 0, eng::TextAlign::Left});
        caption.anchorX = 0;  // its left edge at its position
        caption.setFill(1, 1, 1);
        caption.at(LEFT + 22 * S, BOTTOM - 15 * S).named("caption");

        // Measured from the screen's edges, not its centre, so the small buttons stay in the
        // corners at any aspect ratio. With the default geometry exit is at (915, 45), help at
        // (810, 45), rate at (45, 45) and share at (150, 45).
        menuButtons_ = {
            &newSheet(v, "btnExit").named("btnExit").at(RIGHT - 45 * S, TOP + 45 * S).restingScale(0.6f * S),
            &newSheet(v, "btnHelp").named("btnHelp").at(RIGHT - 150 * S, TOP + 45 * S).restingScale(0.6f * S),
            &newSheet(v, "btnRate").named("btnRate").at(LEFT + 45 * S, TOP + 45 * S).restingScale(0.6f * S),
            &v.add<eng::Image>("btnShare.png", 110, 110)
                 .named("btnShare")
                 .at(LEFT + 150 * S, TOP + 45 * S)
                 .restingScale(0.6f * S),
            &newSheet(v, "btnPlay").named("btnPlay").at(WIDTH / 2, 4 * u + 30 * S).restingScale(0.8f * S),
        };

        // The help window: every object in it starts hidden; positions are from its centre.
        helpWindow_ = &v.add<eng::Group>().named("helpWindow").at(WIDTH / 2, HEIGHT / 2);
        eng::Group& w = *helpWindow_;
        // Words and flag are picked once, while the screen is built; a language chosen later shows
        // only in a menu built after that.
        const shell::ScreenTexts& texts = shell::textsFor(LANGUAGE);

        auto& panel = w.add<eng::Rect>(400 * S, 350 * S, 12 * S);
        panel.setFill(1, 1, 1).setStroke(3 * S, {0, 0, 0, 1});
        panel.name = "helpPanel";
        // Sits almost on the panel's top right corner, which is at (200, -175) x S from the
        // centre.
        auto& close =
            newSheet(w, "btnExit").named("btnCloseWindow").at(200 * S, -170 * S).restingScale(0.6f * S);
        auto& terms = newFramedButton(w, "btnTermOfUse", 0, -100 * S, texts.termsOfUse);
        auto& privacy = newFramedButton(w, "btnPrivacyPolicy", 0, -20 * S, texts.privacyPolicy);
        const shell::LanguageFlag* lang = shell::languageOf(LANGUAGE);
        // An unknown or empty LANGUAGE falls back to the "en" entry, which the table contains, so
        // the pointer is never null here.
        auto& flag = w.add<eng::Image>((lang ? lang : shell::languageOf("en"))->picture, 200, 125)
                         .named("btnLanguage")
                         .at(0, 120 * S)
                         .restingScale(0.3f * S);
        windowButtons_ = {&close, &terms, &privacy, &flag};
        // Has to follow the last add: it hides the panel and labels too, which are not in
        // windowButtons_.
        for (auto* o : w.childList()) o->isVisible = false;
    }

    void didShow() override {
        eng::stage().removeScene(eng::stage().previousName());
        // Releases a stream that is still open, so coming back to the menu restarts the music
        // instead of layering it.
        shell::startMusic("music.ogg");
        for (auto* b : menuButtons_)
            b->onTouch([this, b](const eng::Touch& t) { return onMenuButtonTouch(*b, t); });
        for (auto* b : windowButtons_)
            b->onTouch([this, b](const eng::Touch& t) { return onHelpWindowTouch(*b, t); });
        // Claims the back key without acting on it; the way out is btnExit.
        setKeyListener([](const eng::KeyEvent& k) { return k.name == "back"; });
    }

    // Nothing of its own to undo when it leaves: the music plays on into the chooser.

private:
    static eng::DisplayObject& newSheet(eng::Group& into, const char* sequence) {
        return shell::newSheetButton(into, sequence);
    }

    // A frame picture with its embossed label, which takes no touches of its own.
    eng::DisplayObject& newFramedButton(eng::Group& into, const char* name, float x, float y,
                                        const char* text) {
        const float S = SCALE;
        // At SCALE 1 a frame is drawn about 58 high, and the two rows are 80 apart, which leaves
        // some 22 units between them.
        auto& frame =
            into.add<eng::Image>("ramka.png", 500, 129).named(name).at(x, y).restingScale(0.45f * S);
        auto& label = into.add<eng::Text>(text, eng::TextStyle{14 * S, true, 500}).at(x, y - 1 * S);
        label.setFill(0, 0, 0);
        label.embossHighlight = eng::Color{1, 1, 1, 1};
        label.embossShadow = eng::Color{0.9f, 0.9f, 0.9f, 1};
        label.name = "TextPriziv";
        return frame;
    }

    bool onMenuButtonTouch(eng::DisplayObject& b, const eng::Touch& t) {
        // While the help window is open the touch is consumed here, so buttons still visible
        // around the panel do nothing.
        if (helpWindowOpen_ == 1) return true;
        return shell::pressEffect(b, t, {0.1f, true}, [this, &b] {
            const shell::BuildSettings& s = shell::buildSettings();
            if (b.name == "btnPlay") {
                shell::handOver("choose", eng::Effect::Fade, 500);
            } else if (b.name == "btnRate") {
                shell::platform().openURL(s.rateAddress);
            } else if (b.name == "btnShare") {
                shell::shareApp();
            } else if (b.name == "btnHelp") {
                openHelp();
            } else if (b.name == "btnExit") {
                shell::platform().requestExit();
            }
        });
    }

    bool onHelpWindowTouch(eng::DisplayObject& b, const eng::Touch& t) {
        // The unscaled drag-off distance is generous: 250 units for a frame 500 wide, where the
        // scaled one would be 112.5. A finger may slide well off the small picture and still
        // count.
        return shell::pressEffect(b, t, {0.2f, false}, [this, &b] {
            const shell::BuildSettings& s = shell::buildSettings();
            if (b.name == "btnCloseWindow") {
                closeHelp();
            } else if (b.name == "btnTermOfUse") {
                shell::platform().openURL(s.termsAddress);
            } else if (b.name == "btnPrivacyPolicy") {
                shell::platform().openURL(s.privacyAddress);
            } else if (b.name == "btnLanguage") {
                // Unlike play, this path silences everything first; the language screen starts no
                // music, and the next menu does.
                shell::stopMusic();
                shell::handOver("language", eng::Effect::None, 0);
            }
        });
    }

    // The flag goes up before the animation, so the menu buttons are blocked from the first frame.
    // Scaling to 0.1 must precede the transition, which grows the window from there to full size
    // in 300 ms.
    void openHelp() {
        helpWindowOpen_ = 1;
        for (auto* o : helpWindow_->childList()) o->isVisible = true;
        helpWindow_->scale(0.1f);
        helpWindow_->toFront();
        transitions().to(*helpWindow_, {.xScale = 1.0f, .yScale = 1.0f}, 300);
    }

    // Hides the objects at once, without shrinking. A window button still held by another finger
    // then does not act, because pressEffect checks that it is shown.
    void closeHelp() {
        helpWindowOpen_ = 0;
        for (auto* o : helpWindow_->childList()) o->isVisible = false;
    }

    // 1 from openHelp() to closeHelp(), otherwise 0.
    int helpWindowOpen_ = 0;
    eng::Group* helpWindow_ = nullptr;
    std::vector<eng::DisplayObject*> menuButtons_, windowButtons_;
};

WOBBLE_SCENE("menu", Menu);

}  // namespace
