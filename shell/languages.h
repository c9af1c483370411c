// The fourteen interface languages: their codes (stored and compared exactly as written), their
// flags on the language screen and the flag the menu's help window shows for the current one.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace shell {

struct LanguageFlag {
    const char* code;
    const char* name;  // the flag's button name
    const char* picture;
    int row, column;  // on the language screen: y = realHEIGHT / 6 x row, x = realWIDTH / 16 x column
};

inline constexpr std::array<LanguageFlag, 14> kLanguages = {{
    {"ta", "btnTailand", "flagTailand.png", 2, 2},
    {"sp", "btnSpanish", "flagSpanish.png", 2, 4},
    {"ge", "btnGerman", "flagGerman.png", 2, 6},
    {"en", "btnEnglish", "flagEnglish.png", 2, 8},
    {"ch", "btnChina", "flagChina.png", 2, 10},
    {"it", "btnItalian", "flagItalian.png", 2, 12},
    {"tu", "btnTurkey", "flagTurkey.png", 2, 14},
    {"ko", "btnKorean", "flagKorean.png", 4, 2},
    {"po", "btnPortugal", "flagPortugal.png", 4, 4},
    {"fr", "btnFrench", "flagFrench.png", 4, 6},
    {"ru", "btnRussian", "flagRussian.png", 4, 8},
    {"hi", "btnHindi", "flagHindi.png", 4, 10},
    {"ja", "btnJapan", "flagJapan.png", 4, 12},
    {"vi", "btnVietnam", "flagVietnam.png", 4, 14},
}};

// The entry of a code; null when it is none of the fourteen.
inline const LanguageFlag* languageOf(const std::string& code) {
    for (const LanguageFlag& l : kLanguages)
        if (code == l.code) return &l;
    return nullptr;
}

// The language screen's pictures, in its order.
inline std::vector<std::string> flagPictures() {
    std::vector<std::string> out;
    for (const LanguageFlag& l : kLanguages) out.push_back(l.picture);
    return out;
}

}  // namespace shell
