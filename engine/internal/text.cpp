/*
 * Turns UTF-8 text into white glyph images on a transparent ground, picking system fonts through
 * fontconfig and drawing with SDL_ttf. A string is decoded, given one main language and face,
 * split at line breaks, cut into clusters that carry a face and a script, wrapped into lines, and
 * drawn piece by piece on one canvas. The same cluster and face choices serve the coverage check,
 * so what it reports agrees with what gets drawn. Faces, open fonts and failed lookups are cached
 * in the renderer's Impl until it is destroyed, and the fonts must be closed before SDL_ttf is
 * shut down.
 */
#include "engine/internal/text.h"
#include "engine/internal/textures.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace eng {

// The source gives up its texture, so that its destructor does not destroy what this image now
// holds.
TextImage::TextImage(TextImage&& o) noexcept : sdl(o.sdl), w(o.w), h(o.h) {
    o.sdl = nullptr;
    o.w = o.h = 0;
}

TextImage& TextImage::operator=(TextImage&& o) noexcept {
    // Without this test, assigning an image to itself would destroy the texture it is about to
    // keep.
    if (this != &o) {
        if (sdl) destroyTexture(sdl);
        sdl = o.sdl;
        w = o.w;
        h = o.h;
        o.sdl = nullptr;
        o.w = o.h = 0;
    }
    return *this;
}

TextImage::~TextImage() {
    if (sdl) destroyTexture(sdl);
}

namespace {

// Only the scripts that need a font or a shaper of their own are told apart.
enum class Script { Common, Inherited, Latin, Cyrillic, Greek, Devanagari, Thai, Kana, Han, Hangul, Other };

bool in(char32_t c, char32_t a, char32_t b) { return c >= a && c <= b; }

// Characters that attach to the one before them; a line never breaks and a font run never
// splits in front of them, or HarfBuzz would draw them on a dotted circle.
bool isMark(char32_t c) {
    return in(c, 0x0300, 0x036F) || in(c, 0x0483, 0x0489) || in(c, 0x0900, 0x0903) || in(c, 0x093A, 0x093C) ||
           in(c, 0x093E, 0x094F) || in(c, 0x0951, 0x0957) || in(c, 0x0962, 0x0963) || c == 0x0E31 ||
           in(c, 0x0E34, 0x0E3A) || in(c, 0x0E47, 0x0E4E) || in(c, 0x1160, 0x11FF) || in(c, 0x1AB0, 0x1AFF) ||
           in(c, 0x1CD0, 0x1CF9) || in(c, 0x1DC0, 0x1DFF) || in(c, 0x200C, 0x200D) || in(c, 0x20D0, 0x20FF) ||
           in(c, 0x3099, 0x309A) || in(c, 0xA8E0, 0xA8F1) || c == 0xA8FF || in(c, 0xFE00, 0xFE0F) ||
           in(c, 0xFE20, 0xFE2F) || in(c, 0xE0100, 0xE01EF);
}

// The order of the tests matters: marks come first and take the script of their neighbours, and
// half-width kana (0xFF66 to 0xFF9F) must be caught before the wider full-width range further down
// calls them Common.
Script scriptOf(char32_t c) {
    if (isMark(c)) return Script::Inherited;
    if (c < 0x80) return (in(c, 'A', 'Z') || in(c, 'a', 'z')) ? Script::Latin : Script::Common;
    // Latin-1 and the extended Latin blocks. The multiplication sign 0xD7 and the division sign
    // 0xF7 sit among the letters but are symbols, so they stay Common.
    if (c < 0x250)
        return (c == 0xAA || c == 0xBA || (c >= 0xC0 && c != 0xD7 && c != 0xF7)) ? Script::Latin
                                                                                 : Script::Common;
    if (c < 0x2B0) return Script::Latin;
    if (c < 0x370) return Script::Common;
    if (c < 0x400) return Script::Greek;
    if (c < 0x530) return Script::Cyrillic;
    if (in(c, 0x0900, 0x097F) || in(c, 0xA8E0, 0xA8FF) || in(c, 0x1CD0, 0x1CFF)) return Script::Devanagari;
    if (in(c, 0x0E00, 0x0E7F)) return Script::Thai;
    if (in(c, 0x1100, 0x11FF) || in(c, 0x3130, 0x318F) || in(c, 0xA960, 0xA97F) || in(c, 0xAC00, 0xD7FF))
        return Script::Hangul;
    if (in(c, 0x1E00, 0x1EFF) || in(c, 0x2C60, 0x2C7F) || in(c, 0xA720, 0xA7FF) || in(c, 0xFB00, 0xFB06))
        return Script::Latin;
    if (in(c, 0x1F00, 0x1FFF)) return Script::Greek;
    if (in(c, 0x3040, 0x30FF) || in(c, 0x31F0, 0x31FF) || in(c, 0xFF66, 0xFF9F)) return Script::Kana;
    if (in(c, 0x2E80, 0x2FDF) || in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF) || in(c, 0xF900, 0xFAFF) ||
        in(c, 0x20000, 0x3FFFF))
        return Script::Han;
    // Punctuation, symbols, CJK and full-width punctuation: they go with the text around them.
    if (in(c, 0x2000, 0x2BFF) || in(c, 0x3000, 0x303F) || in(c, 0xFE30, 0xFE4F) || in(c, 0xFF00, 0xFFEF))
        return Script::Common;
    return Script::Other;
}

bool isSpace(char32_t c) {
    return c == 0x20 || c == 0x09 || c == 0xA0 || in(c, 0x2000, 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Invisible format characters need no glyph of their own.
bool isFormat(char32_t c) {
    return in(c, 0x200B, 0x200F) || in(c, 0x2060, 0x2064) || c == 0xFEFF || in(c, 0xFE00, 0xFE0F);
}

// 0xA0, 0x2007 and 0x202F are the no-break spaces: they are drawn as spaces, but a line neither
// ends at them nor has them trimmed from its end.
bool isBreakingSpace(char32_t c) { return isSpace(c) && c != 0xA0 && c != 0x2007 && c != 0x202F; }

// Decides where a line may break without a space. Full-width forms and CJK punctuation count too,
// and noBreakBefore() and noBreakAfter() then hold back the brackets and stops among them. Hangul
// is left out, so Korean breaks at its spaces.
bool isIdeographic(char32_t c) {
    Script s = scriptOf(c);
    return s == Script::Han || s == Script::Kana || in(c, 0x3000, 0x303F) || in(c, 0xFF00, 0xFF65);
}

// Line-start and line-end rules for CJK and Latin punctuation.
bool noBreakBefore(char32_t c) {
    static const char32_t list[] = {
        U')',   U']',   U'}',   U',',   U'.',   U':',   U';',   U'!',   U'?',   U'%',   0x3001, 0x3002,
        0xFF0C, 0xFF0E, 0x30FB, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF01, 0xFF09, 0x300D, 0x300F, 0x3011, 0x3015,
        0x3009, 0x300B, 0x30FC, 0x3005, 0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085,
        0x3087, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7};
    return std::find(std::begin(list), std::end(list), c) != std::end(list);
}

bool noBreakAfter(char32_t c) {
    static const char32_t list[] = {U'(', U'[', U'{', 0xFF08, 0x300C, 0x300E, 0x3010, 0x3014, 0x3008, 0x300A};
    return std::find(std::begin(list), std::end(list), c) != std::end(list);
}

// A break inside a word, used only when a word is wider than the line (and for Thai, which puts no
// spaces between words): not in front of a following vowel, not after a leading one.
bool canBreakInsideWord(char32_t before, char32_t after) {
    // These four vowels are not in isMark(), so each is a cluster of its own and has to be kept
    // with its consonant here.
    if (after == 0x0E30 || after == 0x0E32 || after == 0x0E33 || after == 0x0E45) return false;
    if (in(before, 0x0E40, 0x0E44)) return false;
    return !noBreakBefore(after) && !noBreakAfter(before);
}

// Never fails: a byte that does not start a well-formed sequence becomes U+FFFD and decoding goes
// on at the next byte. For E2 82 AC the lead byte gives 0x2, the next makes it 0x82 and the last
// 0x20AC, the euro sign.
std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        char32_t c;
        size_t len;
        if (b < 0x80) {
            c = b;
            len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            len = 4;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the string is refused before its missing bytes are
        // read.
        bool ok = i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) {
            const unsigned char cb = static_cast<unsigned char>(s[i + k]);
            if ((cb & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (cb & 0x3F);
        }
        // The smallest value each length may encode, indexed by length. It refuses overlong forms:
        // C0 80 decodes to 0, which is below 0x80, so both bytes end up as U+FFFD.
        static const char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || c < minimum[len] || c > 0x10FFFF || in(c, 0xD800, 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Control characters would show as boxes; a tab counts as a space, a line break is kept.
        if (c == '\t') c = ' ';
        // Dropping the other control characters also turns a CR LF pair into a single line break.
        if (c == '\n' || !(c < 0x20 || c == 0x7F)) out.push_back(c);
        i += len;
    }
    return out;
}

// The reverse of decodeUtf8(), for handing text back to SDL_ttf: 0x20AC becomes E2 82 AC. It does
// not check its input, and relies on decodeUtf8() having let through neither surrogates nor values
// above 0x10FFFF.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// fontconfig language tags for the app's own language codes.
const char* fcLangOfHint(const std::string& hint) {
    static const std::pair<const char*, const char*> table[] = {
        {"en", "en"}, {"ru", "ru"}, {"ge", "de"}, {"sp", "es"},    {"fr", "fr"}, {"hi", "hi"}, {"ja", "ja"},
        {"ko", "ko"}, {"it", "it"}, {"po", "pt"}, {"ch", "zh-cn"}, {"ta", "th"}, {"tu", "tr"}, {"vi", "vi"}};
    for (const auto& [code, lang] : table)
        if (hint == code) return lang;
    return nullptr;
}

bool hintWritesLatinOrCyrillic(const std::string& hint) {
    static const char* codes[] = {"en", "ru", "ge", "sp", "fr", "it", "po", "tu", "vi"};
    return std::any_of(std::begin(codes), std::end(codes), [&](const char* c) { return hint == c; });
}

// Han characters are shared between languages that draw them differently, so only the hint can
// tell which forms are wanted.
std::string hanLang(const std::string& hint) {
    if (hint == "ja") return "ja";
    if (hint == "ko") return "ko";
    return "zh-cn";  // Simplified Chinese faces also carry the traditional forms.
}

// The language (and so the font) that the text as a whole is set in.
std::string primaryLang(const std::u32string& text, const std::string& hint) {
    bool kana = false, hangul = false, han = false, deva = false, thai = false, cyrillic = false,
         letters = false;
    for (char32_t c : text) {
        switch (scriptOf(c)) {
            case Script::Kana:
                kana = true;
                break;
            case Script::Hangul:
                hangul = true;
                break;
            case Script::Han:
                han = true;
                break;
            case Script::Devanagari:
                deva = true;
                break;
            case Script::Thai:
                thai = true;
                break;
            case Script::Cyrillic:
                cyrillic = true;
                letters = true;
                break;
            case Script::Latin:
            case Script::Greek:
            case Script::Other:
                letters = true;
                break;
            default:
                break;
        }
    }
    // Kana is asked before Han because Japanese mixes the two: one kana settles the language,
    // whatever the hint. Text in Han alone follows the hint, so with "ja" it gets a Japanese face
    // and with "en" a Chinese one.
    if (kana) return "ja";
    if (hangul) return "ko";
    if (han) return hanLang(hint);
    if (deva) return "hi";
    if (thai) return "th";
    if (letters) {
        // Every code that hintWritesLatinOrCyrillic() accepts must also be in the table of
        // fcLangOfHint(), because a null pointer returned here could not become a string.
        if (hintWritesLatinOrCyrillic(hint)) return fcLangOfHint(hint);
        return cyrillic ? "ru" : "en";
    }
    // No letters at all, such as a bare number: the hint alone decides, with English for an
    // unknown one.
    const char* l = fcLangOfHint(hint);
    return l ? l : "en";
}

const char* scriptTag(Script s) {
    switch (s) {
        case Script::Latin:
            return "Latn";
        case Script::Cyrillic:
            return "Cyrl";
        case Script::Greek:
            return "Grek";
        case Script::Devanagari:
            return "Deva";
        case Script::Thai:
            return "Thai";
        // Kana and Han share a tag so that Japanese, which changes between them all the time,
        // stays in one piece instead of being shaped in fragments.
        case Script::Kana:
        case Script::Han:
            return "Hani";
        case Script::Hangul:
            return "Hang";
        default:
            return "Zyyy";
    }
}

// A base character with the marks that belong to it, in one font and one script.
struct Cluster {
    // Positions in the decoded text, the end exclusive. A face of -1 means that no font was found.
    size_t begin = 0, end = 0;
    int face = -1;
    Script script = Script::Common;
};

// What tells one face from another, compared field by field in faceId(). The synthetic bold flag
// belongs to it because the style is set on the open font, so the regular and the emboldened use
// of one file need separate fonts.
struct Face {
    std::string path;
    int index = 0;
    bool synthBold = false;
};

SDL_Surface* newCanvas(int w, int h) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888);
    // Transparent but white, not black: when the image is scaled with linear filtering, the glyph
    // edges mix with this colour and would get dark fringes otherwise.
    if (s) SDL_FillRect(s, nullptr, 0x00FFFFFF);
    return s;
}

// Alpha-over of white glyphs onto the white, transparent canvas: colour stays white, only coverage adds up.
void drawWhite(SDL_Surface* dst, SDL_Surface* src, int dx, int dy) {
    SDL_Surface* conv = nullptr;
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
        conv = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!conv) return;
        src = conv;
    }
    SDL_LockSurface(dst);
    SDL_LockSurface(src);
    for (int y = 0; y < src->h; ++y) {
        const int ty = y + dy;
        if (ty < 0 || ty >= dst->h) continue;
        const auto* s =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
        // Pixels that fall outside the canvas are skipped, so a glyph surface may hang over any
        // edge.
        for (int x = 0; x < src->w; ++x) {
            const int tx = x + dx;
            if (tx < 0 || tx >= dst->w) continue;
            const Uint32 a = s[x] >> 24;
            if (!a) continue;
            const Uint32 b = d[tx] >> 24;
            // Adds the coverage already there, weakened by the new one, and rounds to nearest. Two
            // pixels of 128 give 128 + (128 * 127 + 127) / 255 = 192, and the result never exceeds
            // 255.
            const Uint32 out = a + (b * (255 - a) + 127) / 255;
            d[tx] = (out << 24) | 0x00FFFFFF;
        }
    }
    SDL_UnlockSurface(src);
    SDL_UnlockSurface(dst);
    if (conv) SDL_FreeSurface(conv);
}

// Counts the renderers whose FcInit() succeeded, so that the last of them to go can release the
// configuration.
int fontconfigUsers = 0;

}  // namespace

// Holds the font caches and the layout steps. Face ids are positions in the faces vector, which
// only grows, so an id stays valid as a key of the other maps for as long as the renderer lives.
struct TextRenderer::Impl {
    SDL_Renderer* renderer = nullptr;
    std::function<void(const std::string&)> log;
    bool ttfReady = false;
    bool fcReady = false;
    bool fcTried = false;
    std::set<std::string> logged;
    std::vector<Face> faces;
    std::map<std::pair<std::string, bool>, int> faceByLang;  // (fontconfig lang, bold)
    std::map<std::pair<char32_t, bool>, int> faceByChar;     // fallback for a character
    std::map<std::pair<int, int>, TTF_Font*> fonts;          // (face, pixel size)

    // The same problem can come back with each string laid out, so a line is passed on only the
    // first time it occurs.
    void logOnce(const std::string& line) {
        if (logged.insert(line).second && log) log(line);
    }

    // Reading the font configuration costs milliseconds at start-up, and the first screens show no
    // words: it is read when the first face is looked for.
    bool fontconfig() {
        if (!fcTried) {
            fcTried = true;
            fcReady = FcInit() == FcTrue;
            if (fcReady)
                ++fontconfigUsers;
            else
                logOnce("text: fontconfig could not be initialised");
        }
        return fcReady;
    }

    // Returns the id of an equal face when there is one, so that languages served by the same file
    // also share its open fonts.
    int faceId(const Face& f) {
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i].path == f.path && faces[i].index == f.index && faces[i].synthBold == f.synthBold)
                return static_cast<int>(i);
        faces.push_back(f);
        return static_cast<int>(faces.size() - 1);
    }

    // A sans-serif face for the language, and when `needed` is set, one that has that character.
    int match(const std::string& lang, bool bold, char32_t needed) {
        if (!fontconfig()) return -1;
        FcPattern* pat = FcPatternCreate();
        if (!pat) return -1;
        FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
        FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
        FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
        FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
        // Zero stands for no particular character.
        if (needed) {
            FcCharSet* cs = FcCharSetCreate();
            FcCharSetAddChar(cs, needed);
            FcPatternAddCharSet(pat, FC_CHARSET, cs);
            FcCharSetDestroy(cs);
        }
        // FcFontMatch() expects a pattern that has been through both substitutions: the first
        // applies the user's configuration, the second fills in what is still unset.
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result = FcResultNoMatch;
        // This gives the nearest font, not necessarily one that has the character or the language.
        // Callers that need a certain glyph must check with has().
        FcPattern* found = FcFontMatch(nullptr, pat, &result);
        FcPatternDestroy(pat);
        if (!found) return -1;
        int id = -1;
        FcChar8* file = nullptr;
        if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && file) {
            Face f;
            // The file name belongs to the pattern, so it is copied before the pattern is
            // destroyed below.
            f.path = reinterpret_cast<const char*>(file);
            int index = 0;
            // The low 16 bits number the face within its file. For variable fonts fontconfig keeps
            // an instance number in the high bits, which is cut off here.
            if (FcPatternGetInteger(found, FC_INDEX, 0, &index) == FcResultMatch) f.index = index & 0xFFFF;
            int weight = FC_WEIGHT_REGULAR;
            FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
            FcBool embolden = FcFalse;
            FcPatternGetBool(found, FC_EMBOLDEN, 0, &embolden);
            // No bold face installed for this script: let FreeType embolden the regular one.
            f.synthBold = bold && (weight < FC_WEIGHT_DEMIBOLD || embolden);
            id = faceId(f);
        }
        FcPatternDestroy(found);
        return id;
    }

    int primaryFace(const std::string& lang, bool bold) {
        auto key = std::make_pair(lang, bold);
        auto it = faceByLang.find(key);
        if (it != faceByLang.end()) return it->second;
        const int id = match(lang, bold, 0);
        if (id < 0) logOnce("no font found for language " + lang);
        // A failure is stored as -1 as well, so a language without a font costs one search and not
        // one for each string.
        faceByLang.emplace(key, id);
        return id;
    }

    // Picks a language from the character's own script, not from the text around it: a Cyrillic
    // letter in an English sentence is looked up as Russian. Only characters without a script
    // listed here use the language of the text.
    int fallbackFace(char32_t c, const std::string& textLang, const std::string& hint, bool bold) {
        auto key = std::make_pair(c, bold);
        auto it = faceByChar.find(key);
        if (it != faceByChar.end()) return it->second;
        std::string lang;
        switch (scriptOf(c)) {
            case Script::Latin:
                lang = "en";
                break;
            case Script::Cyrillic:
                lang = "ru";
                break;
            case Script::Greek:
                lang = "el";
                break;
            case Script::Devanagari:
                lang = "hi";
                break;
            case Script::Thai:
                lang = "th";
                break;
            case Script::Kana:
                lang = "ja";
                break;
            case Script::Hangul:
                lang = "ko";
                break;
            case Script::Han:
                lang = hanLang(hint);
                break;
            default:
                lang = textLang;
                break;
        }
        const int id = match(lang, bold, c);
        faceByChar.emplace(key, id);
        return id;
    }

    // Opens each face once per pixel size and keeps it until the renderer is destroyed. Null means
    // that there is no face, SDL_ttf did not start or the file would not open.
    TTF_Font* font(int face, int px) {
        if (face < 0 || !ttfReady) return nullptr;
        auto key = std::make_pair(face, px);
        auto it = fonts.find(key);
        if (it != fonts.end()) return it->second;
        const Face& f = faces[static_cast<size_t>(face)];
        TTF_Font* font = TTF_OpenFontIndex(f.path.c_str(), px, f.index);
        if (!font) {
            logOnce("cannot open font " + f.path + ": " + TTF_GetError());
        } else {
            if (f.synthBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
            TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
        }
        // A null font is stored too, so a file that cannot be opened is not tried again at this
        // size.
        fonts.emplace(key, font);
        return font;
    }

    bool has(int face, int px, char32_t c) {
        TTF_Font* f = font(face, px);
        return f && TTF_GlyphIsProvided32(f, c);
    }

    // Splits one paragraph (no line breaks) into clusters with a font and a script each.
    std::vector<Cluster> clusters(const std::u32string& t, size_t from, size_t to, int primary,
                                  const std::string& lang, const TextStyle& style, int px) {
        std::vector<Cluster> out;
        size_t i = from;
        while (i < to) {
            Cluster c;
            c.begin = i++;
            // Besides marks, the character after a Devanagari virama (0x094D) or a joiner (0x200D)
            // stays in the cluster, since the two may be drawn as one shape. So 0915 094D 0937
            // 093F is one cluster of four, and no line break or font change can fall inside it.
            while (i < to && (isMark(t[i]) || ((t[i - 1] == 0x094D || t[i - 1] == 0x200D) && !isSpace(t[i]))))
                ++i;
            c.end = i;
            const char32_t base = t[c.begin];
            c.script = scriptOf(base);
            if (isSpace(base) || isFormat(base)) {
                // Keep spaces in the run they follow, so they do not split it.
                c.face = (!out.empty() && has(out.back().face, px, base)) ? out.back().face : primary;
            } else if (has(primary, px, base)) {
                c.face = primary;
            } else {
                // The face is chosen by the base character alone. When the fallback lacks it too,
                // the primary face is kept and shows its own sign for a missing glyph.
                const int alt = fallbackFace(base, lang, style.lang, style.bold);
                c.face = has(alt, px, base) ? alt : primary;
            }
            out.push_back(c);
        }
        // Neutral characters take the script of the letters before them (or after, at the start).
        Script last = Script::Common;
        // Two passes, forward and then backward. In "5 кг" the forward pass leaves the digit and
        // the space Common, having met no letter yet, and the backward pass makes them Cyrillic,
        // so the whole string is one piece.
        for (auto& c : out) {
            if (c.script == Script::Common || c.script == Script::Inherited || c.script == Script::Other)
                c.script = last;
            else
                last = c.script;
        }
        // Text without a single letter ends up as Latin.
        Script next = Script::Latin;
        for (auto it = out.rbegin(); it != out.rend(); ++it) {
            if (it->script == Script::Common || it->script == Script::Inherited ||
                it->script == Script::Other)
                it->script = next;
            else
                next = it->script;
        }
        return out;
    }

    struct Piece {
        int face;
        const char* script;
        std::string utf8;
    };

    // Joins neighbouring clusters of the same face and script into runs, so that shaping and
    // kerning work across them. The range a to b counts clusters, not characters.
    static std::vector<Piece> pieces(const std::u32string& t, const std::vector<Cluster>& cl, size_t a,
                                     size_t b) {
        std::vector<Piece> out;
        for (size_t k = a; k < b; ++k) {
            const char* tag = scriptTag(cl[k].script);
            // The tags are compared as pointers. That works because scriptTag() returns each tag
            // from one place only.
            if (out.empty() || out.back().face != cl[k].face || out.back().script != tag)
                out.push_back(Piece{cl[k].face, tag, {}});
            for (size_t i = cl[k].begin; i < cl[k].end; ++i) appendUtf8(out.back().utf8, t[i]);
        }
        return out;
    }

    // The script is a setting of the font, and pieces of different scripts may share one open
    // font, so it has to be set again before each measuring or drawing.
    TTF_Font* prepare(const Piece& p, int px) {
        TTF_Font* f = font(p.face, px);
        if (f) TTF_SetFontScriptName(f, p.script);
        return f;
    }

    // End of a line that starts at cluster `a` and ends before `b`, without its trailing spaces.
    static size_t trimmedEnd(const std::u32string& t, const std::vector<Cluster>& cl, size_t a, size_t b) {
        while (b > a && isBreakingSpace(t[cl[b - 1].begin])) --b;
        return b;
    }

    // Measures the same pieces that layout() draws, without the trailing spaces, so a space at the
    // end never pushes a word to the next line.
    int width(const std::u32string& t, const std::vector<Cluster>& cl, size_t a, size_t b, int px) {
        int total = 0;
        for (const Piece& p : pieces(t, cl, a, trimmedEnd(t, cl, a, b))) {
            TTF_Font* f = prepare(p, px);
            int w = 0, h = 0;
            if (f && TTF_SizeUTF8(f, p.utf8.c_str(), &w, &h) == 0) total += w;
        }
        return total;
    }

    // Greedy line breaking: at spaces and between ideographs, and inside a word only when the word
    // alone is wider than the line. Returns [begin, end) cluster ranges.
    std::vector<std::pair<size_t, size_t>> wrap(const std::u32string& t, const std::vector<Cluster>& cl,
                                                int wrapWidth, int px) {
        std::vector<std::pair<size_t, size_t>> lines;
        const size_t n = cl.size();
        if (wrapWidth <= 0 || n == 0) {
            // An empty paragraph still yields one empty range, which keeps a blank line its
            // height.
            lines.emplace_back(0, n);
            return lines;
        }
        auto base = [&](size_t k) { return t[cl[k].begin]; };
        auto opportunity = [&](size_t k) {  // may a line break in front of cluster k?
            const char32_t prev = base(k - 1), cur = base(k);
            if (isBreakingSpace(cur)) return false;
            if (isBreakingSpace(prev) || prev == 0x200B) return true;
            // A hyphen allows a break only within a word: "well-known" may break before the k, but
            // "1-2" may not, nor may a word be parted from a hyphen that follows a space.
            if (prev == U'-' && k >= 2 && !isSpace(base(k - 2)) && scriptOf(cur) != Script::Common)
                return true;
            if ((isIdeographic(prev) || isIdeographic(cur)) && !noBreakBefore(cur) && !noBreakAfter(prev))
                return true;
            return false;
        };
        size_t start = 0;
        while (start < n) {
            if (width(t, cl, start, n, px) <= wrapWidth) {
                lines.emplace_back(start, n);
                break;
            }
            // Zero can mean "none yet" because a break is always at start + 1 or later.
            size_t best = 0;
            size_t firstOpp = n;
            // Takes the last opportunity that fits. With letters and spaces 10 wide and a limit of
            // 50, "aa bb cc" may break at 3 and 6; the part up to 6 measures 50 without its last
            // space and fits, so the lines are "aa bb" and "cc".
            for (size_t k = start + 1; k < n; ++k) {
                if (!opportunity(k)) continue;
                if (width(t, cl, start, k, px) > wrapWidth) {
                    if (!best) firstOpp = k;
                    break;
                }
                best = k;
            }
            if (!best) {
                // The first word does not fit: break it where its letters allow.
                best = start + 1;
                // Looks no further than the first regular opportunity. Letters 10 wide and a limit
                // of 25 cut "abcdef" into "ab", "cd" and "ef". Unspaced Thai is broken here as
                // well, being one long word to opportunity().
                for (size_t k = start + 1; k < firstOpp; ++k) {
                    if (!canBreakInsideWord(base(k - 1), base(k))) continue;
                    if (width(t, cl, start, k, px) > wrapWidth) break;
                    best = k;
                }
            }
            lines.emplace_back(start, best);
            start = best;
            while (start < n && isBreakingSpace(base(start))) ++start;
        }
        return lines;
    }

    // Returns a new surface that the caller must free, or null when the canvas could not be made.
    SDL_Surface* layout(const std::string& utf8, const TextStyle& style) {
        const std::u32string text = decodeUtf8(utf8);
        // Rounded to whole pixels and never below 1, so a size of 0.3 still opens a font. covers()
        // computes it in the same way, which lets both use the same cached fonts.
        const int px = std::clamp(static_cast<int>(std::lround(style.size)), 1, 4096);
        const std::string lang = primaryLang(text, style.lang);
        const int primary = primaryFace(lang, style.bold);
        TTF_Font* primaryFont = font(primary, px);
        if (text.empty() || !primaryFont) return newCanvas(1, 1);

        struct Line {
            std::vector<std::pair<SDL_Surface*, int>> parts;  // surface, its font's ascent
            int width = 0, ascent = 0, height = 0;
        };
        std::vector<Line> lines;
        size_t from = 0;
        // The comparison includes the end of the text, so "a" followed by a line break gives two
        // lines, the second one empty.
        while (from <= text.size()) {
            size_t to = text.find(U'\n', from);
            if (to == std::u32string::npos) to = text.size();
            const std::vector<Cluster> cl = clusters(text, from, to, primary, lang, style, px);
            for (auto [a, b] : wrap(text, cl, static_cast<int>(style.wrapWidth), px)) {
                Line line;
                // Starts from the primary font, so that empty lines have a height and lines
                // without fallback glyphs are evenly spaced.
                line.ascent = TTF_FontAscent(primaryFont);
                line.height = TTF_FontLineSkip(primaryFont);
                for (const Piece& p : pieces(text, cl, a, trimmedEnd(text, cl, a, b))) {
                    TTF_Font* f = prepare(p, px);
                    if (!f) continue;
                    SDL_Surface* s = TTF_RenderUTF8_Blended(f, p.utf8.c_str(), SDL_Color{255, 255, 255, 255});
                    if (!s) continue;  // zero-width text such as a lone joiner
                    line.parts.emplace_back(s, TTF_FontAscent(f));
                    line.width += s->w;
                    line.ascent = std::max(line.ascent, TTF_FontAscent(f));
                    line.height = std::max(line.height, TTF_FontLineSkip(f));
                }
                // A part with a smaller ascent is moved down to the common baseline, and the line
                // must grow if its surface would then reach below it.
                for (auto& [s, asc] : line.parts)
                    line.height = std::max(line.height, line.ascent - asc + s->h);
                lines.push_back(std::move(line));
            }
            from = to + 1;
        }

        int w = 1, h = 0;
        for (const Line& l : lines) {
            w = std::max(w, l.width);
            h += l.height;
        }
        SDL_Surface* canvas = newCanvas(w, h);
        int y = 0;
        for (Line& l : lines) {
            int x = style.align == TextAlign::Left    ? 0
                    : style.align == TextAlign::Right ? w - l.width
                                                      : (w - l.width) / 2;
            for (auto& [s, asc] : l.parts) {
                // Lines up the baselines: beside a font with an ascent of 26, one with 20 is drawn
                // 6 pixels lower. Without a canvas the loop still runs, because the surfaces have
                // to be freed.
                if (canvas) drawWhite(canvas, s, x, y + l.ascent - asc);
                x += s->w;
                SDL_FreeSurface(s);
            }
            y += l.height;
        }
        return canvas;
    }
};

TextRenderer::TextRenderer(SDL_Renderer* renderer, std::function<void(const std::string&)> log)
    : impl_(std::make_unique<Impl>()) {
    impl_->renderer = renderer;
    impl_->log = std::move(log);
    // TTF_Init counts its callers, so every renderer may init and quit on its own.
    impl_->ttfReady = TTF_Init() == 0;
    // The renderer stays usable after this: font() returns null and layout() answers with an empty
    // one-pixel canvas.
    if (!impl_->ttfReady) impl_->logOnce(std::string("text: TTF_Init failed: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
    // Fonts must be closed while SDL_ttf is still running. Null entries are the files that could
    // not be opened.
    for (auto& [key, font] : impl_->fonts)
        if (font) TTF_CloseFont(font);
    if (impl_->ttfReady) TTF_Quit();
    // Nothing else in the engine uses fontconfig; the last renderer gives back its configuration.
    if (impl_->fcReady && --fontconfigUsers == 0) FcFini();
}

// The surface passes to the caller, who frees it; it may be null.
SDL_Surface* TextRenderer::renderSurface(const std::string& utf8, const TextStyle& style) {
    return impl_->layout(utf8, style);
}

std::unique_ptr<TextImage> TextRenderer::render(const std::string& utf8, const TextStyle& style) {
    auto image = std::make_unique<TextImage>();
    SDL_Surface* s = impl_->layout(utf8, style);
    if (!s) return image;
    image->w = s->w;
    image->h = s->h;
    // Without a renderer the image has its size but no texture, so text can still be measured.
    if (impl_->renderer) {
        image->sdl = textureFromSurface(impl_->renderer, s);
        if (image->sdl) {
            SDL_SetTextureBlendMode(image->sdl, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(image->sdl, SDL_ScaleModeLinear);
        } else {
            impl_->logOnce(std::string("text: cannot make a texture: ") + SDL_GetError());
        }
    }
    SDL_FreeSurface(s);
    return image;
}

// Goes through the clusters as layout() does, but tests every character, marks included, against
// the face its cluster was given. Missing characters are appended in text order, repeats included,
// and the list is not cleared first. With no font at all, every visible character counts as
// missing, while an empty string is covered.
bool TextRenderer::covers(const std::string& utf8, const TextStyle& style, std::vector<char32_t>* missing) {
    const std::u32string text = decodeUtf8(utf8);
    const int px = std::clamp(static_cast<int>(std::lround(style.size)), 1, 4096);
    const std::string lang = primaryLang(text, style.lang);
    const int primary = impl_->primaryFace(lang, style.bold);
    bool all = true;
    size_t from = 0;
    while (from <= text.size()) {
        size_t to = text.find(U'\n', from);
        if (to == std::u32string::npos) to = text.size();
        for (const Cluster& c : impl_->clusters(text, from, to, primary, lang, style, px)) {
            for (size_t i = c.begin; i < c.end; ++i) {
                const char32_t ch = text[i];
                if (isSpace(ch) || isFormat(ch) || impl_->has(c.face, px, ch)) continue;
                all = false;
                if (missing) missing->push_back(ch);
            }
        }
        from = to + 1;
    }
    return all;
}

// Affects only later calls of render(). The cached faces and fonts do not depend on the renderer
// and stay.
void TextRenderer::setRenderer(SDL_Renderer* renderer) { impl_->renderer = renderer; }

}  // namespace eng
