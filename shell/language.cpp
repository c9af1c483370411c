// "language": fourteen flags and no words; releasing one stores that language and shows the logo.
#include <vector>

#include "engine/platform.h"
#include "engine/stage.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/languages.h"
#include "shell/settings_store.h"
#include "shell/shell_scene.h"

namespace {

// Sets the language for this run (texts are drawn with its fonts from now on) and stores it.
void saveLanguage(const std::string& code) {
    LANGUAGE = code;
    eng::textLanguage() = code;
    eng::Platform& p = shell::platform();
    shell::saveLanguage(shell::settingsPath(), code, [&p](const std::string& s) { p.log(s); });
}

class LanguageScreen final : public shell::ShellScene {
public:
    void create() override {
        auto& bg = view().add<eng::Rect>(realWIDTH, realHEIGHT).at(WIDTH / 2, HEIGHT / 2);
        bg.setGradient({0.2f, 0.62f, 1, 1}, {0.45f, 0.47f, 0.7f, 1});
        shell::preloadPictures(shell::flagPictures());
        for (const shell::LanguageFlag& l : shell::kLanguages) {
            auto& flag = view().add<eng::Image>(l.picture, 250, 167);
            flag.at(realWIDTH / 16 * l.column, realHEIGHT / 6 * l.row)
                .restingScale(0.4f * SCALE)
                .named(l.name);
            flags_.push_back({&flag, l.code});
        }
        // Counted from the building of the screen, not from its appearance.
        builtAt_ = eng::stage().nowMs();
        ready_ = timers().after(kOpeningDelay, [this] { flagsReady_ = 1; });
    }

    void didShow() override {
        // Leaving cancels every timer; a screen left before its delay ran out would otherwise never
        // answer again, since it is not built afresh.
        if (flagsReady_ == 0 && !timers().pending(ready_))
            ready_ = timers().after(kOpeningDelay - (eng::stage().nowMs() - builtAt_),
                                    [this] { flagsReady_ = 1; });
        for (auto& f : flags_) {
            eng::Image* img = f.image;
            std::string code = f.code;
            img->onTouch([this, img, code](const eng::Touch& t) { return onFlagTouch(*img, code, t); });
        }
        setKeyListener([](const eng::KeyEvent& k) { return k.name == "back"; });
    }

private:
    bool onFlagTouch(eng::Image& flag, const std::string& code, const eng::Touch& t) {
        if (flagsReady_ != 1) return true;
        return shell::pressEffect(flag, t, {0.2f, true}, [code] {
            saveLanguage(code);
            eng::stage().gotoScene("logo");
        });
    }

    struct Flag {
        eng::Image* image;
        std::string code;
    };
    static constexpr double kOpeningDelay = 1200;
    std::vector<Flag> flags_;
    int flagsReady_ = 0;
    double builtAt_ = 0;
    eng::TimerId ready_ = 0;
};

WOBBLE_SCENE("language", LanguageScreen);

}  // namespace
