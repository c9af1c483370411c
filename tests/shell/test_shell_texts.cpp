// The shell's words in the fourteen languages: every one has glyphs in the fonts it is drawn with,
// and (on request) pictures of the screens that show them, to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/internal/text.h"
#include "shell/globals.h"
#include "shell/languages.h"
#include "shell/texts.h"
#include "tests/support/harness.h"

namespace {

// Checks the table of translated screen texts for completeness and glyph coverage, and on request
// drives the shell through its screens to save pictures. One list of member pointers pairs each
// text with its weight, and both the completeness and the glyph test walk it for every language,
// so a text missing from that list gets neither check.
struct Use {
    const char* what;
    // A pointer to member lets one row serve every language: t.*field picks this text out of
    // whichever entry the loop is at.
    const char* shell::ScreenTexts::*field;
    // Has to follow the weight the screen really uses, or the glyph test asks about the wrong
    // style.
    bool bold;
};

// Each text with the weight its screen draws it in.
const Use kUses[] = {
    {"terms of use", &shell::ScreenTexts::termsOfUse, true},
    {"privacy policy", &shell::ScreenTexts::privacyPolicy, true},
    {"consent title", &shell::ScreenTexts::consentTitle, true},
    {"consent body", &shell::ScreenTexts::consentBody, false},
    {"privacy link", &shell::ScreenTexts::consentLink, false},
    {"confirmation", &shell::ScreenTexts::consentConfirm, false},
    {"yes", &shell::ScreenTexts::consentYes, true},
    {"no", &shell::ScreenTexts::consentNo, true},
};

}  // namespace

TEST(ShellTexts, EveryLanguageHasEveryTextAndEachCodeItsFlag) {
    std::set<std::string> codes;
    for (const auto& t : shell::kScreenTexts) {
        codes.insert(t.code);
        EXPECT_NE(shell::languageOf(t.code), nullptr) << t.code;
        // The size counts bytes, not characters: an empty text or a single ASCII letter fails,
        // while one three-byte UTF-8 character passes.
        for (const Use& u : kUses) EXPECT_GT(std::string(t.*u.field).size(), 1u) << t.code << " " << u.what;
        // The body names the ad network in all three sentences.
        std::string body = t.consentBody;
        size_t n = 0;
        for (size_t at = body.find("Appodeal"); at != std::string::npos; at = body.find("Appodeal", at + 1))
            ++n;
        EXPECT_EQ(n, 3u) << t.code;
    }
    // The set drops duplicates, so fourteen entries with one code repeated would give 13 and fail
    // here.
    EXPECT_EQ(codes.size(), 14u);
    EXPECT_STREQ(shell::textsFor("xx").code, "en");
    EXPECT_STREQ(shell::textsFor("").code, "en");
    EXPECT_STREQ(shell::textsFor("vi").consentNo, "Không, tôi không đồng ý");
}

TEST(ShellTexts, EveryCharacterHasAGlyphInTheFontsItIsDrawnWith) {
    eng::TextRenderer tr(nullptr, [](const std::string&) {});
    for (const auto& t : shell::kScreenTexts) {
        for (const Use& u : kUses) {
            eng::TextStyle style;
            style.size = 20;
            style.bold = u.bold;
            style.lang = t.code;
            std::vector<char32_t> missing;
            // The count goes out before std::hex and stays decimal; only the code point is in hex.
            // The empty check keeps missing[0] valid if covers fails without listing a character.
            EXPECT_TRUE(tr.covers(t.*u.field, style, &missing))
                << t.code << " " << u.what << ": " << missing.size()
                << " characters without a glyph, first U+" << std::hex
                << (missing.empty() ? 0u : static_cast<unsigned>(missing[0]));
        }
    }
}

// Pictures of the screens for a person to look at: WOBBLE_SHOTS=<folder> turns it on.
TEST(ShellTexts, Screenshots) {
    const char* dir = std::getenv("WOBBLE_SHOTS");
    if (!dir) GTEST_SKIP() << "set WOBBLE_SHOTS to a folder to get the pictures";
    std::filesystem::create_directories(dir);
    for (const char* code : {"hi", "ta", "ja", "ru", "vi", "ko", "ch", "tu", "ge", "fr", "en"}) {
        Harness::Options o;
        o.width = 1280;
        o.height = 800;
        o.language = code;
        Harness h(o);
        // Must stop the test on failure, because the next line dereferences a button of the menu.
        ASSERT_TRUE(h.waitFor("menu"));
        eng::Point p = h.find("btnHelp")->contentPosition();
        h.tap(p.x, p.y);
        h.runFor(400);
        EXPECT_TRUE(h.screenshot(std::string(dir) + "/menu_help_" + code + ".png"));
        h.stage().gotoScene("gdpr");
        ASSERT_TRUE(h.waitFor("gdpr"));
        EXPECT_TRUE(h.screenshot(std::string(dir) + "/consent_" + code + ".png"));
    }
    // No language is set here, so the run begins at the language choice, and tapping English leads
    // on to the menu.
    Harness h(Harness::Options{.width = 1280, .height = 800});
    h.runFor(1300);
    EXPECT_TRUE(h.screenshot(std::string(dir) + "/language.png"));
    eng::Point english = h.find("btnEnglish")->contentPosition();
    h.tap(english.x, english.y);
    ASSERT_TRUE(h.waitFor("menu"));
    eng::Point play = h.find("btnPlay")->contentPosition();
    h.tap(play.x, play.y);
    ASSERT_TRUE(h.waitFor("choose", 2000));
    EXPECT_TRUE(h.screenshot(std::string(dir) + "/choose.png"));
}
