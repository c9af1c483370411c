// The words of the shell's screens in the fourteen interface languages: the help window's two
// framed buttons and the consent screen.
#pragma once

#include <array>
#include <string>

namespace shell {

struct ScreenTexts {
    const char* code;
    // The menu's help window.
    const char* termsOfUse;
    const char* privacyPolicy;
    // The consent screen.
    const char* consentTitle;
    const char* consentBody;
    const char* consentLink;
    const char* consentConfirm;
    const char* consentYes;
    const char* consentNo;
};

extern const std::array<ScreenTexts, 14> kScreenTexts;

// The texts of a language code; English for anything that is not one of the fourteen, so a
// screen shown before a language was chosen still has words.
const ScreenTexts& textsFor(const std::string& code);

}  // namespace shell
