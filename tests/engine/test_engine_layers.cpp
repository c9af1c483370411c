// Engine support of the creative scenes: taps apart from touches, the paint canvas, the colour read
// from the screen, inverted looks and the layer above every scene.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/canvas.h"
#include "engine/display.h"
#include "engine/stage.h"
#include "tests/support/harness.h"
#include "tests/support/pictures.h"

namespace {

using namespace eng;

// With start off, no scene is entered for the test, so each one goes to layers_probe itself before
// it touches the view.
Harness::Options bare() {
    Harness::Options o;
    o.start = false;
    return o;
}

struct Blank : Scene {
    static inline std::function<void(Blank&)> onCreate;
    void create() override {
        // Calling an empty std::function throws, so the scene is simply left empty while no hook
        // is set.
        if (onCreate) onCreate(*this);
    }
};

// The initialiser runs for its side effect, so that both names are registered before a test asks
// goTo for them. The second add is reached only when the first returns true.
const bool registered = SceneRegistry::add("layers_probe", [] { return std::make_unique<Blank>(); }) &&
                        SceneRegistry::add("layers_other", [] { return std::make_unique<Blank>(); });

}  // namespace

// Each case stacks objects on the same centre, taps there once and counts which tap listeners ran.
// A touch listener that returns true withholds the tap from the object beneath, but not from a tap
// listener lying above it.
TEST(EngineLayers, ATouchTakenAboveKeepsTheTapFromWhatLiesBeneath) {
    struct Case {
        const char* what;
        bool aboveConsumes, aboveTakesFocusAndMoves, tapListenerOnTop;
        int bottomTaps, topTaps;
    } cases[] = {
        {"a piece that takes the touch", true, false, false, 0, 0},
        {"an object that lets the touch through", false, false, false, 1, 0},
        {"a focused piece that has moved away by the release", true, true, false, 0, 0},
        {"a tap listener over the object that took the touch", true, false, true, 0, 1},
    };
    for (const auto& c : cases) {
        Harness h(bare());
        ASSERT_TRUE(h.goTo("layers_probe"));
        Group& v = h.current()->view();
        int bottomTaps = 0, topTaps = 0;
        auto& bottom = v.add<Rect>(400, 400);
        bottom.at(300, 300);
        // The comma operator counts the tap, then returns true to consume it.
        bottom.onTap([&](const Tap&) { return ++bottomTaps, true; });
        auto& piece = v.add<Rect>(100, 100);
        piece.at(300, 300);
        piece.onTouch([&, c](const Touch& t) {
            if (c.aboveTakesFocusAndMoves && t.phase == Phase::Began) {
                // Focus ties the rest of this touch to the piece by its id. Moved to x = 700 the
                // piece spans 650 to 750, so the release at 300 is no longer over it, and still
                // the object beneath must get no tap.
                stage().setFocus(t.target, t.id);
                t.target->x = 700;
            }
            return c.aboveConsumes;
        });
        if (c.tapListenerOnTop) {
            auto& top = v.add<Rect>(50, 50);
            top.at(300, 300);
            top.onTap([&](const Tap&) { return ++topTaps, true; });
        }
        h.tap(300, 300);
        EXPECT_EQ(bottomTaps, c.bottomTaps) << c.what;
        EXPECT_EQ(topTaps, c.topTaps) << c.what;
        // Beside the piece the tap reaches the object beneath as before.
        h.tap(150, 150);
        // The point (150, 150) is inside the bottom square, 100 to 500, but outside the piece, 250
        // to 350. The extra count would be missing if the focus from the first touch outlived its
        // release.
        EXPECT_EQ(bottomTaps, c.bottomTaps + 1) << c.what;
    }
}

namespace {
uint32_t rgb(uint32_t argb) { return argb & 0xFFFFFF; }
// In ARGB order shift 0 is blue, 8 green and 16 red: channel(0x800080, 16) gives 128.
int channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// A rectangle of one colour at an alpha, as a stamp.
std::shared_ptr<Rect> square(float x, float y, float r, float g, float b, float a) {
    auto s = std::make_shared<Rect>(40, 40);
    s->at(x, y);
    s->setFill(r, g, b, a);
    return s;
}
}  // namespace

TEST(EngineLayers, ACanvasKeepsItsStampsCompositedWithoutDarkFringesAndAPhotoShowsThem) {
    struct Case {
        const char* what;
        Color page, stamp;
        uint32_t expected;
    } cases[] = {
        {"half-clear white on white stays white", {1, 1, 1, 1}, {1, 1, 1, 0.5f}, 0xFFFFFF},
        {"half-clear red on blue is an even mix", {0, 0, 1, 1}, {1, 0, 0, 0.5f}, 0x800080},
        {"opaque green covers", {1, 1, 1, 1}, {0, 1, 0, 1}, 0x00FF00},
    };
    for (const auto& c : cases) {
        Harness h(bare());
        ASSERT_TRUE(h.goTo("layers_probe"));
        Group& v = h.current()->view();
        auto& page = v.add<Rect>(960, 640);
        page.at(480, 320);
        page.setFill(c.page.r, c.page.g, c.page.b);
        auto& canvas = v.add<Canvas>(960, 640);
        canvas.at(480, 320);
        // Stamp positions count from the canvas centre, so x = -200 on a canvas centred at 480
        // lands at screen x = 280.
        canvas.stamp(square(-200, 0, c.stamp.r, c.stamp.g, c.stamp.b, c.stamp.a));
        EXPECT_EQ(canvas.pendingStamps(), 1);
        h.step();
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(channel(h.pixel(280, 320), shift), channel(c.expected, shift), 2) << c.what;
        EXPECT_EQ(canvas.pendingStamps(), 0);
        EXPECT_EQ(rgb(h.pixel(480, 320)), rgb(h.pixel(900, 600))) << c.what << ": only where it was stamped";

        // A second stamp over the first, drawn into the same picture; then a photo holds both.
        canvas.stamp(square(200, 0, 0, 0, 0, 1));
        // No step has run since the second stamp, so saving has to draw what is still pending.
        ASSERT_TRUE(h.stage().saveJPEG(v, h.documents() + "/canvas.jpg"));
        // JPEG is lossy, hence a wider tolerance here than for pixels read from the screen.
        EXPECT_LT(channelDistance(filePixel(h.documents() + "/canvas.jpg", 680, 320), 0), 12) << c.what;
        EXPECT_LT(channelDistance(filePixel(h.documents() + "/canvas.jpg", 280, 320), c.expected), 12)
            << c.what;
        h.step();
        EXPECT_EQ(rgb(h.pixel(680, 320)), 0u) << c.what;
        EXPECT_NEAR(channel(h.pixel(280, 320), 8), channel(c.expected, 8), 2) << c.what;

        // The next pixel is read without a step in between and must already show the bare page.
        canvas.clear();
        EXPECT_EQ(rgb(h.pixel(280, 320)), rgb(h.pixel(900, 600))) << c.what;
    }
}

TEST(EngineLayers, TheColourOnTheScreenIsAnsweredAfterTheFrameAndNotForAnObjectThatHasGone) {
    Harness h(bare());
    ASSERT_TRUE(h.goTo("layers_probe"));
    Group& v = h.current()->view();
    auto& left = v.add<Rect>(480, 640);
    left.at(240, 320);
    left.setFill(1, 0, 0);
    auto& right = v.add<Rect>(480, 640);
    right.at(720, 320);
    right.setFill(0, 0, 1);
    std::vector<Color> got;
    auto ask = [&](DisplayObject& owner, float x, float y) {
        h.stage().readColor(owner, x, y, [&](Color c) { got.push_back(c); });
    };
    // Requests wait for the frame and are answered in the order asked, so got[0] belongs to left
    // and got[1] to right.
    ask(left, 100, 100);
    EXPECT_TRUE(got.empty());  // never inside the call
    right.setFill(0, 1, 0);    // what the frame shows is what is read
    ask(right, 800, 100);
    h.step();
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_FLOAT_EQ(got[0].r, 1);
    EXPECT_FLOAT_EQ(got[0].b, 0);
    EXPECT_FLOAT_EQ(got[1].g, 1);
    EXPECT_FLOAT_EQ(got[1].b, 0);

    ask(right, 800, 100);
    // The owner leaves while its request is still waiting, so the step must drop the callback and
    // the count stays at 2.
    right.removeSelf();
    h.step();
    EXPECT_EQ(got.size(), 2u);
}

TEST(EngineLayers, AnInvertedSpriteShowsEachColourInvertedWithItsAlphaKept) {
    Harness h(bare());
    ASSERT_TRUE(h.goTo("layers_probe"));
    Group& v = h.current()->view();
    // The sheet's actual colours don't matter, since the test only compares the plain sprite with
    // the inverted one at equal offsets.
    auto kind = spriteKind({"no_such_sheet.png", 100, 100, 2, 2}, numberedFrames(2));
    auto& bg = v.add<Rect>(960, 640);
    bg.at(480, 320);
    bg.setFill(0.2f, 0.4f, 0.6f);
    auto& plain = v.add<Sprite>(kind);
    plain.at(300, 300);
    auto& inverted = v.add<Sprite>(kind);
    inverted.at(600, 300);
    inverted.inverted = true;
    auto& clear = v.add<Sprite>(kind);
    clear.at(600, 500);
    clear.inverted = true;
    clear.alpha = 0.0001f;
    h.step();
    // All offsets stay within the 100 by 100 sprite. The two channels must add up to 255, as 200
    // and 55 do; background showing through both would break that, its blue giving 153 + 153.
    for (auto [dx, dy] : {std::pair{0, 0}, std::pair{-30, -30}, std::pair{20, 35}}) {
        const uint32_t a = rgb(h.pixel(300 + dx, 300 + dy)), b = rgb(h.pixel(600 + dx, 300 + dy));
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(channel(a, shift), 255 - channel(b, shift), 2) << dx << "," << dy;
    }
    // The page's blue is 0.6 * 255 = 153.
    EXPECT_NEAR(channel(rgb(h.pixel(600, 500)), 0), 153, 2);  // a see-through sprite stays see-through
}

TEST(EngineLayers, APictureDrawnLargerKeepsItsEdgeColourWhereItTurnsClear) {
    // Two white pixels and two clear black ones: stretched, the edge between them blends white into
    // the page, never grey.
    const std::string dir = ::testing::TempDir() + "/layers_assets_" + std::to_string(::getpid());
    // The process id in the name keeps test runs going on at once out of each other's files.
    std::filesystem::create_directories(dir);
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* px = static_cast<uint32_t*>(s->pixels);
        px[0] = px[1] = 0xFFFFFFFF;
        // Clear but black on purpose: blending colour apart from alpha would make the midpoint a
        // half-clear grey, about 191 over white, well below the 250 demanded.
        px[2] = px[3] = 0x00000000;
        ASSERT_EQ(IMG_SavePNG(s, (dir + "/edge.png").c_str()), 0);
        SDL_FreeSurface(s);
    }
    Harness::Options o = bare();
    o.assets = dir;
    Harness h(o);
    ASSERT_TRUE(h.goTo("layers_probe"));
    Group& v = h.current()->view();
    auto& page = v.add<Rect>(960, 640);
    page.at(480, 320);
    auto& edge = v.add<Image>("edge.png", 800, 200);
    edge.at(480, 320);
    h.step();
    // Each source pixel is 200 wide on screen, so white fades to clear between the pixel centres
    // at 380 and 580. The samples run past both ends of that stretch.
    for (int x = 300; x <= 640; x += 20)
        for (int shift : {0, 8, 16}) EXPECT_GE(channel(h.pixel(x, 320), shift), 250) << x;
}
