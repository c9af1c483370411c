/*
 * Checks text drawing from font coverage up to placed text objects, working on surfaces in memory.
 * The coverage tests ask a TextRenderer whether its fonts have the glyphs for a table of interface
 * texts. The rendering tests draw into SDL surfaces and judge them by size and by counted opaque
 * pixels, so they need no reference images. Those tests build the TextRenderer with two null
 * pointers, and just one of them attaches an SDL renderer later, to compare a texture with the
 * plain image. The last test leaves pixels aside and looks at the bounds a text object reports.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/internal/text.h"

namespace {

using eng::TextAlign;
using eng::TextRenderer;
using eng::TextStyle;

// One text with the language code that goes into TextStyle::lang. The codes are the table's own:
// "ge" marks German, "sp" Spanish, "po" Portuguese, "ch" Chinese and "ta" Thai, so a new entry has
// to reuse them. Both pointers refer to string literals, so a Label can be copied freely.
struct Label {
    const char* lang;
    const char* text;
};

// Every text of the menu's help window and of the consent screen, in all fourteen languages.
const Label kShellTexts[] = {
    // Help window: terms of use, privacy policy.
    {"en", "Term of use"},
    {"en", "Privacy Policy"},
    {"ru", "Условия пользования"},
    {"ru", "Политика \nконфиденциальности"},
    {"ge", "Nutzungsbedinungen"},
    {"ge", "Datenschutz-Bestimmungen"},
    {"sp", "Terminos de uso"},
    {"sp", "Política de privacidad"},
    {"fr", "Conditions d'utilisation"},
    {"fr", "Politique de confidentialité"},
    {"hi", "उपयोग की शर्त"},
    {"hi", "गोपनीयता नीति"},
    {"ja", "利用規約"},
    {"ja", "個人情報保護方針"},
    {"ko", "사용 기간"},
    {"ko", "개인 정보 정책"},
    {"it", "Termini di utilizzo"},
    {"it", "politica sulla riservatezza"},
    {"po", "Termo de uso"},
    {"po", "Política de Privacidade"},
    {"ch", "使用期限"},
    {"ch", "隱私政策"},
    {"ta", "ระยะเวลาของการใช้งาน"},
    {"ta", "นโยบายความเป็นส่วนตัว"},
    {"tu", "Kullanım \nŞartları"},
    {"tu", "Gizlilik \nPolitikası"},
    {"vi", "Điều khoản \nsử dụng"},
    {"vi", "Chính sách \nbảo mật"},
    // Consent screen: title, link label, yes, no.
    {"en", "Personalize Your Ad Experience"},
    {"en", "Learn more (privacy policy)"},
    {"en", "Yes, i agree"},
    {"en", "No I do not agree"},
    {"ru", "Персонализируйте свою рекламу"},
    {"ru", "Узнать больше (политика конфиденциальности)"},
    {"ru", "Да, я согласен"},
    {"ru", "Нет, я не согласен"},
    {"ge", "Personalisieren Sie Ihre Anzeigen"},
    {"ge", "Erfahren Sie mehr (Datenschutzerklärung)"},
    {"ge", "Ja ich bin einverstanden"},
    {"ge", "Nein, ich stimme nicht zu"},
    {"sp", "Personaliza tus anuncios"},
    {"sp", "Obtenga más información (política de privacidad)"},
    {"sp", "Sí estoy de acuerdo"},
    {"sp", "No, no estoy de acuerdo"},
    {"fr", "Personnalisez vos annonces"},
    {"fr", "En savoir plus (politique de confidentialité)"},
    {"fr", "Oui je suis d'accord"},
    {"fr", "Non je ne suis pas d'accord"},
    {"hi", "अपने विज्ञापनों को निजीकृत करें"},
    {"hi", "अधिक जानें (गोपनीयता नीति)"},
    {"hi", "हाँ मैं सहमत हूँ"},
    {"hi", "नहीं मैं सहमत नहीं हूं"},
    {"ja", "広告をパーソナライズ"},
    {"ja", "詳細（プライバシーポリシー）"},
    {"ja", "はい私は同意する"},
    {"ja", "いいえ、同意しません"},
    {"ko", "광고를 맞춤 설정"},
    {"ko", "자세한 정보 (개인 정보 보호 정책)"},
    {"ko", "그래, 난 동의"},
    {"ko", "아니요 동의하지 않습니다"},
    {"it", "Personalizza i tuoi annunci"},
    {"it", "Scopri di più (informativa sulla privacy)"},
    {"it", "si, sono d'accordo"},
    {"it", "No, non sono d'accordo"},
    {"po", "Personalize seus anúncios"},
    {"po", "Saiba mais (política de privacidade)"},
    {"po", "sim eu concordo"},
    {"po", "Não, eu não concordo"},
    {"ch", "个性化您的广告"},
    {"ch", "了解更多信息（隐私政策）"},
    {"ch", "是的我同意"},
    {"ch", "不，我不同意"},
    {"ta", "ปรับเปลี่ยนโฆษณาในแบบของคุณ"},
    {"ta", "ค้นหาเพิ่มเติม (นโยบายความเป็นส่วนตัว)"},
    {"ta", "ใช่ฉันเห็นด้วย"},
    {"ta", "ไม่ฉันไม่เห็นด้วย"},
    {"tu", "Reklam Deneyiminizi Kişiselleştirin"},
    {"tu", "Daha fazla bilgi edinin (gizlilik politikası)"},
    {"tu", "Evet katılıyorum"},
    {"tu", "Hayır katılmıyorum"},
    {"vi", "Cá nhân hóa trải nghiệm quảng cáo của bạn"},
    {"vi", "Tìm hiểu thêm (chính sách bảo mật)"},
    {"vi", "Vâng tôi đồng ý"},
    {"vi", "Không, tôi không đồng ý"},
    // Consent screen: confirmation lines.
    {"en",
     "By agreeing, you confirm that you are over the age of 16 and would like a personalized ad experience."},
    {"ru",
     "Соглашаясь, вы подтверждаете, что вы старше 16 лет и хотели бы получить персонализированную рекламу."},
    {"ge",
     "Mit Ihrer Zustimmung bestätigen Sie, dass Sie über 16 Jahre alt sind und personalisierte Werbung "
     "erhalten möchten."},
    {"sp",
     "Al aceptar, usted reconoce que tiene más de 16 años y que desea recibir publicidad personalizada."},
    {"fr",
     "En acceptant, vous reconnaissez avoir plus de 16 ans et souhaiter recevoir une publicité "
     "personnalisée."},
    {"hi", "सहमत होकर, आप स्वीकार करते हैं कि आप 16 वर्ष से अधिक उम्र के हैं और व्यक्तिगत विज्ञापन प्राप्त करना चाहेंगे।"},
    {"ja", "同意することにより、16歳以上であり、パーソナライズされた広告の受信を希望することを認めます。"},
    {"ko", "동의함으로써 귀하는 16 세 이상이며 개인화 된 광고를 받고 싶다는 것을 인정합니다."},
    {"it", "Accettando, riconosci di avere più di 16 anni e desideri ricevere pubblicità personalizzata."},
    {"po",
     "Ao concordar, você reconhece que tem mais de 16 anos e gostaria de receber publicidade personalizada."},
    {"ch", "同意即表示您承认您已经16岁以上，并希望收到个性化广告。"},
    {"ta", "เมื่อยอมรับคุณยอมรับว่าคุณมีอายุมากกว่า 16 ปีและต้องการรับโฆษณาส่วนบุคคล"},
    {"tu",
     "Kabul ederek, 16 yaşından büyük olduğunuzu ve kişiselleştirilmiş bir reklam deneyimi istediğinizi "
     "onaylıyorsunuz."},
    {"vi",
     "Bằng cách đồng ý, bạn xác nhận rằng bạn trên 16 tuổi và muốn trải nghiệm quảng cáo được cá nhân hóa."},
    {"en",
     "This app personalizes your advertising experience using Appodeal. Appodeal and its partners may "
     "collect "
     "and process personal data such as device identifiers, location data, and other demographic and "
     "interest "
     "data to provide advertising experience tailored to you. By consenting to this improved ad experience, "
     "you'll see ads that Appodeal and its partners believe are more relevant to you."},
};

// Lists code points for failure messages, each followed by a space; an empty vector gives an empty
// string.
std::string hex(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t c : cps) {
        char buf[16];
        // Four digits are a minimum, so 0x41 prints as U+0041 and 0x10FFFD as U+10FFFD. Even eight
        // hex digits need just 12 bytes with the prefix, space and terminator, which fits buf.
        std::snprintf(buf, sizeof buf, "U+%04X ", static_cast<unsigned>(c));
        out += buf;
    }
    return out;
}

// Expects a surface with 32-bit pixels and coordinates inside it; neither is checked here.
Uint8 alphaAt(SDL_Surface* s, int x, int y) {
    // The pitch counts bytes and may include padding, so the row offset is added to a byte pointer
    // before the cast to pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    Uint8 r, g, b, a;
    SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
    return a;
}

// Inked pixels and their horizontal extent within the rows [y0, y1).
struct Ink {
    // The starting extent is inverted so that the first inked pixel replaces both ends: ink at x =
    // 7 alone gives 7 and 7. With count 0 the extent means nothing, so test count before using it.
    int count = 0, minX = 1 << 30, maxX = -1;
};

Ink inkIn(SDL_Surface* s, int y0, int y1) {
    Ink ink;
    // The row range is clamped to the surface, so a caller may pass bounds outside it; an empty
    // range returns an Ink with count 0.
    for (int y = std::max(0, y0); y < std::min(s->h, y1); ++y)
        for (int x = 0; x < s->w; ++x)
            if (alphaAt(s, x, y) > 128) {
                // Only pixels more than half opaque count: alpha 128 is left out, 129 is in. Faint
                // edge pixels therefore don't widen the extent.
                ++ink.count;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
            }
    return ink;
}

// All zeros stands for "no surface", which differs from the 1 by 1 image expected for empty text.
struct SurfaceSize {
    int w = 0, h = 0;
    int ink = 0;
};

// Renders the text, takes its numbers and frees the surface, so callers own nothing. A null
// surface comes back as zeros, which fails the callers' lower bounds on width or ink.
SurfaceSize measure(TextRenderer& tr, const std::string& text, const TextStyle& style) {
    SDL_Surface* s = tr.renderSurface(text, style);
    if (!s) return {};
    // Size and ink must be read before the surface is freed.
    SurfaceSize out{s->w, s->h, inkIn(s, 0, s->h).count};
    SDL_FreeSurface(s);
    return out;
}

// Runs each table entry in both weights, since a bold face may lack glyphs that the regular one
// has. The language goes into the style along with the text, and a failure prints the code points
// that were reported missing.
TEST(TextCoverage, EveryShellTextHasGlyphsInRegularAndBold) {
    TextRenderer tr(nullptr, nullptr);
    for (const Label& l : kShellTexts) {
        for (bool bold : {false, true}) {
            TextStyle style;
            style.size = 20;
            style.bold = bold;
            style.lang = l.lang;
            std::vector<char32_t> missing;
            EXPECT_TRUE(tr.covers(l.text, style, &missing))
                << l.lang << (bold ? " bold: " : ": ") << l.text << " misses " << hex(missing);
        }
    }
}

TEST(TextCoverage, ReportsACharacterThatNoFontHas) {
    TextRenderer tr(nullptr, nullptr);
    std::vector<char32_t> missing;
    // The four bytes decode as 0x100000 + 0xF000 + 0xFC0 + 0x3D = 0x10FFFD. The space before "b"
    // also ends the last hex escape, which would otherwise take in the letter as another digit.
    EXPECT_FALSE(tr.covers("a\xF4\x8F\xBF\xBD b", TextStyle{}, &missing));  // U+10FFFD, private use
    // The whole vector is compared, so "a", the space and "b" must not be reported. The braces
    // make a vector with one element; parentheses would make one of that length.
    EXPECT_EQ(missing, std::vector<char32_t>{0x10FFFD});
}

TEST(TextRender, ShapedHindiAndThaiHaveInk) {
    TextRenderer tr(nullptr, nullptr);
    for (const Label& l : {Label{"hi", "गोपनीयता नीति"}, Label{"ta", "นโยบายความเป็นส่วนตัว"}}) {
        TextStyle style;
        style.size = 28;
        style.lang = l.lang;
        EXPECT_TRUE(tr.covers(l.text, style)) << l.text;
        // Coverage alone doesn't prove that anything was drawn, so the size and ink are checked
        // too: at size 28 the image must be wider than 84 pixels.
        const SurfaceSize s = measure(tr, l.text, style);
        EXPECT_GT(s.w, 28 * 3) << l.text;
        EXPECT_GT(s.ink, 200) << l.text;
    }
}

TEST(TextRender, WrapsLongTextWithinTheWidth) {
    TextRenderer tr(nullptr, nullptr);
    // Latin and Devanagari break at spaces; Japanese and Chinese between ideographs; Thai mostly has none.
    const char* langs[] = {"en", "hi", "ja", "ch", "ta", "ko"};
    for (const char* lang : langs) {
        const Label* l = nullptr;  // the language's longest text
        // Length is compared in UTF-8 bytes, which is enough to rank texts within one language; on
        // a tie the earlier entry stays.
        for (const Label& x : kShellTexts)
            if (std::string(x.lang) == lang &&
                (!l || std::string(x.text).size() > std::string(l->text).size()))
                l = &x;
        ASSERT_NE(l, nullptr) << lang;
        TextStyle one;
        one.size = 20;
        one.lang = lang;
        // The two styles differ in wrapWidth alone, so any difference between the images comes
        // from wrapping.
        TextStyle wrapped = one;
        wrapped.wrapWidth = 240;
        const SurfaceSize line = measure(tr, l->text, one);
        const SurfaceSize box = measure(tr, l->text, wrapped);
        // Proves that the text really needs wrapping; a text narrower than 240 would pass the next
        // check without being broken at all.
        EXPECT_GT(line.w, 240) << lang;
        EXPECT_LE(box.w, 240) << lang;
        EXPECT_GE(box.h, 2 * line.h) << lang;
        // Guards against dropped words or lines while letting the pixel count vary a little: 5000
        // inked pixels on one line require more than 4500 in the box.
        EXPECT_GT(box.ink, line.ink * 9 / 10) << lang << ": text lost in wrapping";
    }
}

TEST(TextRender, ExplicitLineBreakAddsALine) {
    TextRenderer tr(nullptr, nullptr);
    TextStyle style;
    style.size = 20;
    style.lang = "tu";
    const SurfaceSize one = measure(tr, "Kullanım Şartları", style);
    const SurfaceSize two = measure(tr, "Kullanım \nŞartları", style);
    // Two pixels of slack are allowed: if one line is 25 high, two must reach at least 48.
    EXPECT_GE(two.h, 2 * one.h - 2);
    // The block is as wide as its longer line, which is shorter than both words side by side.
    EXPECT_LT(two.w, one.w);
}

TEST(TextRender, AlignsEachLineWithinTheBlock) {
    TextRenderer tr(nullptr, nullptr);
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        TextStyle style;
        style.size = 24;
        style.align = align;
        // The wide first line sets the block width, leaving the narrow "I" room to move with the
        // alignment.
        SDL_Surface* s = tr.renderSurface("MMMMMMMMMM\nI", style);
        ASSERT_NE(s, nullptr);
        const Ink shortLine = inkIn(s, s->h / 2, s->h);
        // Must come before the midpoint: without ink, the starting extent would give a huge mid
        // that passes the right-aligned check.
        ASSERT_GT(shortLine.count, 0);
        // For a block 200 wide, mid must be below 50 for left, within 20 of 100 for center and
        // above 150 for right.
        const int mid = (shortLine.minX + shortLine.maxX) / 2;
        if (align == TextAlign::Left) {
            EXPECT_LT(mid, s->w / 4);
        } else if (align == TextAlign::Center) {
            EXPECT_NEAR(mid, s->w / 2, s->w / 10);
        } else {
            EXPECT_GT(mid, s->w * 3 / 4);
        }
        SDL_FreeSurface(s);
    }
}

TEST(TextRender, EmptyAndMalformedTextStillGiveAnImage) {
    TextRenderer tr(nullptr, nullptr);
    const SurfaceSize empty = measure(tr, "", TextStyle{});
    EXPECT_EQ(empty.w, 1);
    EXPECT_EQ(empty.h, 1);
    // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte sequence that the end of the string
    // cuts off. The valid "ab" still has to leave ink.
    const SurfaceSize bad = measure(tr, "ab\xFF\xC3", TextStyle{});  // stray byte, cut sequence
    EXPECT_GT(bad.w, 1);
    EXPECT_GT(bad.ink, 0);
}

TEST(TextRender, TextureMatchesTheSurfaceAndNeedsARenderer) {
    TextRenderer tr(nullptr, nullptr);
    TextStyle style;
    style.size = 18;
    // Without a renderer the result is still an object with the measured size, but its texture
    // pointer is null. Its size is the reference for the textured image below.
    auto none = tr.render("Privacy Policy", style);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->sdl, nullptr);
    EXPECT_GT(none->w, 1);

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    // A software renderer draws into a surface, so the test gets real textures without opening a
    // window.
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(r, nullptr) << SDL_GetError();
    tr.setRenderer(r);
    {
        // The inner scope ends the life of both images before the renderer is destroyed, because
        // SDL frees a renderer's textures along with it.
        auto image = tr.render("Privacy Policy", style);
        ASSERT_NE(image->sdl, nullptr);
        int w = 0, h = 0;
        SDL_QueryTexture(image->sdl, nullptr, nullptr, &w, &h);
        EXPECT_EQ(w, none->w);
        EXPECT_EQ(h, none->h);
        // A move must empty the source, leaving one owner for the texture.
        eng::TextImage moved = std::move(*image);
        EXPECT_EQ(image->sdl, nullptr);
        EXPECT_NE(moved.sdl, nullptr);
    }
    // The renderer goes first because it draws into target.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

// The style lines a text's lines up within its box; where the box stands is the object's anchor,
// whatever the alignment.
TEST(TextObject, AlignmentMovesTheLinesAndLeavesTheBoxOnItsAnchor) {
    for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        eng::Group root;
        auto& t = root.add<eng::Text>("two\nlines", TextStyle{20, false, 0, align});
        t.at(100, 50);
        const eng::Bounds b = t.contentBounds();
        // With anchorX at 0.5 the middle of the box sits on x = 100: a box 60 wide spans 70 to 130
        // under all three alignments.
        EXPECT_FLOAT_EQ((b.xMin + b.xMax) / 2, 100) << static_cast<int>(align);
        EXPECT_FLOAT_EQ(t.anchorX, 0.5f);
    }
}

}  // namespace
