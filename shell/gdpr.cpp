// "gdpr": asks whether advertising may be personalised and keeps the answer as an app preference.
// No screen leads here; it is shown by name, and either answer goes on to the logo.
#include "engine/platform.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/shell_scene.h"
#include "shell/texts.h"

namespace {

// The system's default text colour.
constexpr eng::Color kTextColour{1, 1, 1, 1};

// Lays out the question, a privacy link and two answer buttons in one column, then connects the
// buttons when the scene is shown. Both answers run through onAnswer, which stores a boolean
// preference before handing over to the next scene. The link opens an address and leaves the
// question standing.
class Consent final : public shell::ShellScene {
public:
    void create() override {
        const float S = SCALE;
        // Leaves a margin of 25 * S on either side of the texts and the link.
        const float wrap = WIDTH - 50 * S;
        const shell::ScreenTexts& tx = shell::textsFor(LANGUAGE);
        eng::Group& v = view();

        auto& bg = v.add<eng::Rect>(realWIDTH, realHEIGHT).at(WIDTH / 2, HEIGHT / 2);
        bg.setGradient({0.2f, 0.62f, 1, 1}, {0.45f, 0.47f, 0.7f, 1});

        auto text = [&](const char* s, float size, bool bold, float y, const char* name) -> eng::Text& {
            auto& t = v.add<eng::Text>(s, eng::TextStyle{size, bold, wrap});
            t.fill = kTextColour;
            t.at(WIDTH / 2, y).named(name);
            return t;
        };
        // A cursor moving down the screen; each step is relative to the item before, so changing
        // one shifts all below it. In units of S from TOP the items sit at 40, 140, 240, 280, 330
        // and 390.
        float y = TOP + 40 * S;
        text(tx.consentTitle, 30 * S, true, y, "consentTitle");
        y += 100 * S;
        text(tx.consentBody, 20 * S, false, y, "consentBody");
        y += 100 * S;
        link_ = &v.add<eng::LabelButton>(wrap, 30 * S, 2, tx.consentLink, eng::TextStyle{18 * S});
        link_->at(WIDTH / 2, y).named("btnPrivacyLink");
        y += 40 * S;
        text(tx.consentConfirm, 20 * S, false, y, "consentConfirm");
        y += 50 * S;
        yes_ = &answer(tx.consentYes, y, {0.2f, 1, 0.2f, 1}, "yes");
        y += 60 * S;
        no_ = &answer(tx.consentNo, y, {1, 1, 1, 1}, "no");
    }

    void didShow() override {
        eng::stage().removeScene(eng::stage().previousName());
        link_->setListener([](eng::LabelButton&, const eng::Touch& t) { onPrivacyLink(t); });
        // The tip passed here must equal the one given to answer() in create(), since onAnswer
        // ignores a button whose tip differs.
        yes_->setListener([](eng::LabelButton& b, const eng::Touch& t) { onAnswer(b, t, "yes", true); });
        no_->setListener([](eng::LabelButton& b, const eng::Touch& t) { onAnswer(b, t, "no", false); });
        // Takes no action on the back key beyond returning true for it, so the key by itself
        // stores no answer.
        setKeyListener([](const eng::KeyEvent& k) { return k.name == "back"; });
    }

private:
    eng::LabelButton& answer(const char* label, float y, eng::Color fill, const char* tip) {
        const float S = SCALE;
        auto& b =
            view().add<eng::LabelButton>(WIDTH - 50 * S, 50 * S, 2, label, eng::TextStyle{25 * S, true});
        b.at(WIDTH / 2, y);
        // The answers keep their colours when pressed.
        eng::ButtonLook look{fill, {0, 0, 0, 1}};
        b.setLook(look, look);
        b.tip = tip;
        // Reads the tip, so it must come after the line that sets it: "yes" gives btnConsentYes,
        // any other tip btnConsentNo.
        b.name = std::string("btnConsent") + (b.tip == "yes" ? "Yes" : "No");
        return b;
    }

    static void onPrivacyLink(const eng::Touch& t) {
        // Waits for the Ended phase, so the began and moved phases of the same touch don't open
        // the page as well.
        if (t.phase == eng::Phase::Ended) shell::platform().openURL(shell::buildSettings().privacyAddress);
    }

    static void onAnswer(const eng::LabelButton& b, const eng::Touch& t, const char* tip, bool value) {
        if (t.phase != eng::Phase::Ended || b.tip != tip) return;
        // Stored before the hand-over, so the preference is already set when the next scene is
        // asked for.
        shell::platform().setPreference("app", "gdpr_result", value);
        shell::handOver("logo", eng::Effect::None, 0);
    }

    eng::LabelButton* link_ = nullptr;
    eng::LabelButton* yes_ = nullptr;
    eng::LabelButton* no_ = nullptr;
};

WOBBLE_SCENE("gdpr", Consent);

}  // namespace
