// The paint game: stamps along a stroke, the brush shapes and their colours, colours picked from the
// palette as drawn, the page colour, clearing, tools that are slid off, and the photo with the picture.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/canvas.h"
#include "engine/display.h"
#include "tests/support/harness.h"
#include "tests/support/pictures.h"

namespace {

using eng::DisplayObject;

eng::Canvas& canvas(Harness& h) {
    for (auto* o : h.current()->view().childList())
        if (auto* c = dynamic_cast<eng::Canvas*>(o)) return *c;
    throw std::runtime_error("no canvas");
}

eng::Rect& page(Harness& h) {
    for (auto* o : h.current()->view().childList())
        if (auto* r = dynamic_cast<eng::Rect*>(o); r && r->name.empty()) return *r;
    throw std::runtime_error("no page");
}

eng::Sprite& brush(Harness& h) { return dynamic_cast<eng::Sprite&>(*h.find("icoBrush")); }

// A plain round brush (white) on a dark page, so that every stamp shows where it lies.
void roundBrushOnDarkPage(Harness& h) {
    while (brush(h).frame() != 2) h.tapObject(*h.find("btnBrushRamka"));
    page(h).tint = {0.2f, 0.2f, 0.2f, 1};
}

uint32_t asRGB(const eng::Color& c) {
    auto ch = [](float v) { return static_cast<uint32_t>(std::lround(v * 255)); };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

}  // namespace

TEST(PaintTest, ATapStampsOnceAndAStrokeStampsEachTimeItHasMovedMoreThanFiveUnits) {
    Harness h(Harness::withLanguage(1));
    ASSERT_TRUE(h.goTo("paint"));
    roundBrushOnDarkPage(h);
    eng::Canvas& c = canvas(h);
    h.tap(480, 320);
    EXPECT_EQ(c.pendingStamps(), 1);

    h.finger(1).down(300, 300);
    EXPECT_EQ(c.pendingStamps(), 2);
    h.finger(1).move(303, 304);  // exactly 5 away: none
    EXPECT_EQ(c.pendingStamps(), 2);
    h.finger(1).move(304, 304);  // more than 5 from the stamp: one, and the next step from here
    EXPECT_EQ(c.pendingStamps(), 3);
    h.finger(1).move(308, 304);
    EXPECT_EQ(c.pendingStamps(), 3);
    h.finger(1).move(400, 304);  // a fast move leaves one stamp, nothing filled in between
    EXPECT_EQ(c.pendingStamps(), 4);
    h.finger(1).up();

    // Drawn, the stamps are in the picture and the strip between two far stamps is the page's.
    const uint32_t pageShown = h.pixel(900, 600) & 0xFFFFFF;
    EXPECT_GT(channelDistance(h.pixel(480, 320) & 0xFFFFFF, pageShown), 100);
    EXPECT_EQ(c.pendingStamps(), 0);
    EXPECT_EQ(h.pixel(352, 260) & 0xFFFFFF, pageShown);
}

TEST(PaintTest, AFingerSlidOffAToolOntoThePageStartsAStrokeAndTheToolDoesNothing) {
    Harness h(Harness::withLanguage(1));
    ASSERT_TRUE(h.goTo("paint"));
    roundBrushOnDarkPage(h);
    eng::Canvas& c = canvas(h);
    h.tap(480, 320);
    h.step();
    h.pixel(0, 0);  // drawn: the picture holds the tap
    DisplayObject& rubber = *h.find("btnRezinka");
    h.finger(1).down(rubber.x, rubber.y).move(rubber.x, rubber.y + 200);  // off the tool: it lets go
    EXPECT_EQ(c.pendingStamps(), 0);
    h.finger(1).move(rubber.x, rubber.y + 203);  // on the page: the stroke starts here
    EXPECT_EQ(c.pendingStamps(), 1);
    h.finger(1).move(rubber.x, rubber.y + 206);
    EXPECT_EQ(c.pendingStamps(), 1);
    h.finger(1).move(rubber.x, rubber.y + 210);
    EXPECT_EQ(c.pendingStamps(), 2);
    h.finger(1).up();
    EXPECT_GT(channelDistance(h.pixel(480, 320) & 0xFFFFFF, h.pixel(900, 600) & 0xFFFFFF), 100)
        << "not cleared";
}

TEST(PaintTest, BrushShapesStepThroughAllTwentyFiveWithTheirColoursAndLook) {
    Harness h(Harness::withLanguage(9));
    ASSERT_TRUE(h.goTo("paint"));
    eng::Sprite& ico = brush(h);
    DisplayObject& shapeButton = *h.find("btnBrushRamka");
    DisplayObject& colourButton = *h.find("btnColorBrush");
    const int start = ico.frame();
    for (int i = 1; i <= 25; ++i) {
        h.tapObject(shapeButton);
        const int f = (start - 1 + i) % 25 + 1;
        ASSERT_EQ(ico.frame(), f);
        EXPECT_EQ(ico.inverted, f == 1) << f;
        const bool blue = f == 1 || f == 12;
        EXPECT_FLOAT_EQ(colourButton.tint.r, blue ? 0.5f : 1) << f;
        EXPECT_FLOAT_EQ(colourButton.tint.b, blue ? 0.9f : 1) << f;
    }
    EXPECT_EQ(ico.frame(), start);
}

TEST(PaintTest, ColoursArePickedFromThePaletteAsDrawnForTheBrushAndThePage) {
    Harness h(Harness::withLanguage(2));
    ASSERT_TRUE(h.goTo("paint"));
    DisplayObject& colourButton = *h.find("btnColorBrush");
    DisplayObject& listButton = *h.find("btnList");
    DisplayObject& palette = *h.find("palitra");
    h.tapObject(colourButton);
    ASSERT_TRUE(palette.isVisible);

    // While the palette is open the page takes no paint.
    eng::Canvas& c = canvas(h);
    h.tap(900, 600);
    EXPECT_EQ(c.pendingStamps(), 0);

    const float px = palette.x - 20, py = palette.y + 15;
    const uint32_t shown = h.pixel(int(px), int(py)) & 0xFFFFFF;
    h.tap(px, py);
    h.step();
    EXPECT_LE(channelDistance(asRGB(colourButton.tint), shown), 1);
    EXPECT_TRUE(palette.isVisible);  // it stays open after a pick

    // A slide over the palette picks at every move; the last colour under the finger wins, also after
    // the press has been let go by sliding far off.
    h.tapObject(listButton);  // only switches what is picked
    ASSERT_TRUE(palette.isVisible);
    const uint32_t corner = h.pixel(int(palette.x + 40), int(palette.y - 40)) & 0xFFFFFF;
    h.finger(1)
        .down(palette.x, palette.y)
        .move(palette.x + 100, palette.y)
        .move(palette.x + 40, palette.y - 40);
    h.step();
    EXPECT_LE(channelDistance(asRGB(page(h).tint), corner), 1);
    EXPECT_LE(channelDistance(asRGB(listButton.tint), corner), 1);
    h.finger(1).up(palette.x + 40, palette.y - 40);
    h.step();

    h.tapObject(*h.find("btnClosePalitra"));
    EXPECT_FALSE(palette.isVisible);
    // The page shows its colour, the stamps keep theirs, and the rubber leaves the page's colour.
    const uint32_t pageShown = h.pixel(900, 600) & 0xFFFFFF;
    EXPECT_LE(channelDistance(pageShown, corner), 1);
    h.tap(700, 400);
    h.tapObject(*h.find("btnRezinka"));
    EXPECT_LE(channelDistance(h.pixel(700, 400) & 0xFFFFFF, corner), 1);
}

// Stamps take the colour picked for the brush. On a black page a stamp shows the brush picture
// times its tint: each channel of a stamp in a picked colour is the white stamp's times that colour.
TEST(PaintTest, StampsAreInTheColourPickedForTheBrush) {
    Harness h(Harness::withLanguage(2));
    ASSERT_TRUE(h.goTo("paint"));
    roundBrushOnDarkPage(h);
    page(h).tint = {0, 0, 0, 1};
    h.tap(150, 400);
    const uint32_t white = h.pixel(150, 400) & 0xFFFFFF;
    ASSERT_GT(channelDistance(white, 0), 120) << "the white stamp shows";
    DisplayObject& colourButton = *h.find("btnColorBrush");
    DisplayObject& palette = *h.find("palitra");
    struct Pick {
        float dx, dy;  // on the palette, from its centre
        float x, y;    // where the stamp goes
    } picks[] = {{-20, 15, 300, 400}, {40, -40, 450, 450}, {0, 0, 600, 400}};
    std::vector<uint32_t> colours;
    for (const Pick& p : picks) {
        SCOPED_TRACE(std::to_string(p.dx) + "," + std::to_string(p.dy));
        h.tapObject(colourButton);
        ASSERT_TRUE(palette.isVisible);
        const uint32_t picked = h.pixel(int(palette.x + p.dx), int(palette.y + p.dy)) & 0xFFFFFF;
        ASSERT_GT(channelDistance(picked, 0xFFFFFF), 60) << "a colour that white does not pass for";
        colours.push_back(picked);
        h.tap(palette.x + p.dx, palette.y + p.dy);
        h.tapObject(*h.find("btnClosePalitra"));
        ASSERT_FALSE(palette.isVisible);
        h.tap(p.x, p.y);
        const uint32_t stamped = h.pixel(int(p.x), int(p.y)) & 0xFFFFFF;
        uint32_t expected = 0;
        for (int shift : {0, 8, 16})
            expected |= (((white >> shift) & 0xFF) * ((picked >> shift) & 0xFF) / 255) << shift;
        EXPECT_LE(channelDistance(stamped, expected), 6) << std::hex << stamped << " for " << picked;
    }
    EXPECT_GT(channelDistance(colours[0], colours[1]), 40) << "the picks differ";
}

TEST(PaintTest, AStampInTheBrushColourIsInThePhoto) {
    Harness h(Harness::withLanguage(4));
    ASSERT_TRUE(h.goTo("paint"));
    // A white brush over a coloured page, then one stamp: in the photo it is where it was painted.
    roundBrushOnDarkPage(h);
    const uint32_t before = h.pixel(600, 400) & 0xFFFFFF;
    h.tap(600, 400);
    const uint32_t painted = h.pixel(600, 400) & 0xFFFFFF;
    EXPECT_GT(channelDistance(painted, before), 40);

    h.platform().now = {2027, 5, 6, 7, 8, 9};
    h.tapObject(*h.find("btnMenuGame"));
    h.tapObject(*h.find("btnFoto"));
    ASSERT_EQ(photos(h.documents()), std::vector<std::string>{"ss_20270506070809.jpg"});
    const std::string file = h.documents() + "/ss_20270506070809.jpg";
    EXPECT_LT(channelDistance(filePixel(file, 600, 400), painted), 24);
    EXPECT_LT(channelDistance(filePixel(file, 900, 600), 0x333333), 24);
}

TEST(PaintTest, ComingBackGivesAWhitePageAnEmptyPictureAndANewBrush) {
    Harness h(Harness::withLanguage(3));
    ASSERT_TRUE(h.goTo("paint"));
    page(h).tint = {0, 0, 1, 1};
    h.tap(480, 320);
    h.tapObject(*h.find("btnMenuGame"));
    h.tapObject(*h.find("btnMenu"));
    ASSERT_TRUE(h.waitFor("choose"));
    ASSERT_TRUE(h.goTo("paint"));
    EXPECT_FLOAT_EQ(page(h).tint.b, 1);
    EXPECT_FLOAT_EQ(page(h).tint.r, 1);
    EXPECT_EQ(canvas(h).pendingStamps(), 0);
    EXPECT_EQ(h.pixel(480, 320) & 0xFFFFFF, 0xFFFFFFu);
}
