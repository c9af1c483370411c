// The renderer's short cuts on the software rasteriser: a turned picture that stays put is rendered
// once and copied upright afterwards, and rounded rectangles are filled in rows. Each must put on the
// screen what drawing it directly puts there.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/canvas.h"
#include "engine/display.h"
#include "engine/stage.h"
#include "engine/internal/assets.h"
#include "engine/internal/render.h"
#include "engine/internal/turned_quads.h"
#include "tests/support/harness.h"

namespace {

using namespace eng;

struct Blank : Scene {};
const bool registered = SceneRegistry::add("render_probe", [] { return std::make_unique<Blank>(); }) &&
                        SceneRegistry::add("render_other", [] { return std::make_unique<Blank>(); });

// A picture with a colour ramp along it, a clear border and a half-clear stripe: a copy that lost
// the alpha, the tint or a row or column of texels shows.
const std::string& assetsDir() {
    static const std::string dir = [] {
        // One folder per process: ctest runs these tests side by side, and a picture half written by
        // another process would read as missing.
        const std::string d = ::testing::TempDir() + "/render_assets_" + std::to_string(::getpid());
        std::filesystem::create_directories(d);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 160, 40, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* px = static_cast<uint32_t*>(s->pixels);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 160; ++x) {
                uint32_t a = (x < 4 || x >= 156 || y < 3 || y >= 37) ? 0 : (y >= 18 && y < 22) ? 0x80 : 0xFF;
                px[y * s->pitch / 4 + x] = a << 24 | static_cast<uint32_t>(x * 255 / 159) << 16 |
                                           static_cast<uint32_t>(y * 6) << 8 | (x % 8 < 4 ? 0xF0 : 0x30);
            }
        IMG_SavePNG(s, (d + "/ramp.png").c_str());
        SDL_FreeSurface(s);
        return d;
    }();
    return dir;
}

Harness::Options options() {
    Harness::Options o;
    o.start = false;
    o.assets = assetsDir();
    return o;
}

std::vector<uint32_t> drawn(Harness& h) {
    h.runtime().drawOnly();
    std::vector<uint32_t> px;
    int w = 0, hgt = 0;
    h.runtime().readPixels(px, w, hgt);
    return px;
}

int channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// The largest channel difference between two frames, and how many pixels differ by more than 8.
struct Difference {
    int largest = 0;
    long pixels = 0;
};
Difference compare(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    Difference d;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        int most = 0;
        for (int shift : {0, 8, 16})
            most = std::max(most, std::abs(channel(a[i], shift) - channel(b[i], shift)));
        d.largest = std::max(d.largest, most);
        d.pixels += most > 8;
    }
    return d;
}

struct Pose {
    float x, y, rotation, xScale, yScale;
    Color tint;
    float alpha;
    // Pixels that may differ by more than a rounding: across the top or left edge the rasteriser
    // rounds the negative coordinates of a direct drawing its own way, which can move a pixel of
    // the outline where it crosses the edge.
    long edgePixels = 0;
};

Image& place(Group& v, const Pose& p) {
    auto& img = v.add<Image>("ramp.png", 160, 40);
    img.at(p.x, p.y);
    img.rotation = p.rotation;
    img.scale(p.xScale, p.yScale);
    img.setTint(p.tint.r, p.tint.g, p.tint.b);
    img.alpha = p.alpha;
    return img;
}

// The probe scene shown, on a green page.
Group& onPage(Harness& h) {
    EXPECT_TRUE(h.goTo("render_probe"));
    auto& page = h.current()->view().add<Rect>(960, 640);
    page.at(480, 320);
    page.setFill(0.2f, 0.6f, 0.3f);
    return h.current()->view();
}

// The frame a fresh app draws first, when nothing can have been rendered ahead: the direct drawing.
std::vector<uint32_t> directly(const Pose& p) {
    Harness h(options());
    place(onPage(h), p);
    return drawn(h);
}

}  // namespace

TEST(Render, ATurnedPictureThatStaysPutIsCopiedUprightAsItWasDrawn) {
    const Pose poses[] = {
        {480, 320, 45, 4, 1, {1, 1, 1}, 1},                // long and thin at 45 degrees
        {400.3f, 300.7f, 30, 2, 2, {1, 0.5f, 0.2f}, 1},    // off the pixel grid, tinted
        {520.5f, 330.25f, 100, 1.5f, 3, {1, 1, 1}, 0.5f},  // taller than long, half clear
        {300, 200, -20, -2, 1.5f, {0.3f, 1, 1}, 0.8f},     // mirrored
        {60, 40, 60, 3, 3, {1, 1, 1}, 1, 200},             // across the top-left edge
    };
    for (const Pose& p : poses) {
        SCOPED_TRACE(testing::Message() << "rotation " << p.rotation << " at " << p.x << "," << p.y);
        Harness h(options());
        place(onPage(h), p);
        TurnedCache* cache = h.stage().services().assets->turnedCache();
        ASSERT_NE(cache, nullptr);
        const auto first = drawn(h);
        EXPECT_EQ(cache->renders(), 0u) << "the first frame draws it directly";
        const auto second = drawn(h), third = drawn(h);
        EXPECT_EQ(cache->renders(), 1u);
        for (const auto* later : {&second, &third}) {
            const Difference d = compare(first, *later);
            if (p.edgePixels == 0) {
                EXPECT_LE(d.largest, 3) << "the tint and the alpha are applied as before";
            }
            EXPECT_LE(d.pixels, p.edgePixels) << "no texel, row or edge moves";
        }
    }
}

TEST(Render, AMovedOrTurnedPictureShowsItsNewPlaceOnTheNextFrame) {
    Harness h(options());
    Pose p{480, 320, 45, 3, 2, {1, 1, 1}, 1};
    Image& img = place(onPage(h), p);
    drawn(h), drawn(h), drawn(h);  // rendered and copied
    struct Change {
        const char* what;
        float dx, dy, turn;
    } changes[] = {
        {"moved by whole pixels", 37, -12, 0},
        {"moved by a fraction", 0.5f, 0.25f, 0},
        {"turned", 0, 0, 20},
        {"turning every frame", 0, 0, 3},
        {"still turning", 0, 0, 3},
    };
    for (const Change& c : changes) {
        p.x += c.dx, p.y += c.dy, p.rotation += c.turn;
        img.at(p.x, p.y);
        img.rotation = p.rotation;
        const Difference d = compare(drawn(h), directly(p));
        EXPECT_LE(d.largest, 3) << c.what;
        EXPECT_EQ(d.pixels, 0) << c.what;
    }
}

TEST(Render, ARenderIsNotUsedOnceItsPictureChangedOrWasFreed) {
    Harness h(options());
    ASSERT_TRUE(h.goTo("render_probe"));
    Group& v = h.current()->view();
    auto& canvas = v.add<Canvas>(300, 200);
    canvas.at(480, 320);
    canvas.rotation = 30;
    auto fill = [](float r, float g, float b) {
        auto s = std::make_shared<Rect>(300, 200);
        s->setFill(r, g, b);
        return s;
    };
    canvas.stamp(fill(1, 0, 0));
    TurnedCache* cache = h.stage().services().assets->turnedCache();
    drawn(h), drawn(h);
    ASSERT_EQ(cache->renders(), 1u);
    EXPECT_EQ(drawn(h)[320 * 960 + 480] & 0xFFFFFF, 0xFF0000u);
    // New pixels in the same texture: the stale render must not be copied.
    canvas.stamp(fill(0, 0, 1));
    EXPECT_EQ(drawn(h)[320 * 960 + 480] & 0xFFFFFF, 0x0000FFu);
    drawn(h);
    EXPECT_EQ(drawn(h)[320 * 960 + 480] & 0xFFFFFF, 0x0000FFu) << "rendered again from the new pixels";

    // Freed with the canvas: its render goes too (the texture's address may come back for another).
    canvas.removeSelf();
    h.step();
    EXPECT_EQ(cache->renders(), 0u);
}

// A render, the texels it came from and the shared picture of mapped quads are kept while they are
// drawn, and freed once a while has gone by without them: a screen left behind holds no memory.
TEST(Render, TurnedPicturesNotDrawnForAWhileAreFreed) {
    Harness h(options());
    Group& page = onPage(h);
    TurnedCache* cache = h.stage().services().assets->turnedCache();
    Image& still = place(page, {480, 320, 30, 4, 4, {1, 1, 1}, 1});
    Image& turning = place(page, {200, 200, 10, 1, 1, {1, 1, 1}, 1});
    drawn(h), drawn(h);
    ASSERT_EQ(cache->renders(), 1u);
    for (uint64_t f = 0; f < 2 * TurnedCache::kIdleFrames; ++f) {
        turning.rotation += 1;
        drawn(h);
    }
    EXPECT_EQ(cache->renders(), 1u) << "drawn on every frame: kept";
    const auto before = drawn(h);
    still.removeSelf();
    turning.removeSelf();
    for (uint64_t f = 0; f < 2 * TurnedCache::kIdleFrames; ++f) drawn(h);
    EXPECT_EQ(cache->renders(), 0u);
    EXPECT_EQ(cache->bytes(), 0u);
    EXPECT_EQ(cache->heldBytes(), 0u) << "no texels and no shared picture left";
    EXPECT_NE(before, drawn(h));
}

TEST(Render, AStillTurnedPictureIsNotDrawnAgainOnceItIsCopied) {
    Harness h(options());
    ASSERT_TRUE(h.goTo("render_probe"));
    place(h.current()->view(), {480, 320, 45, 3, 3, {1, 1, 1}, 1});
    Runtime& rt = h.runtime();
    auto presentedOver = [&](int frames) {
        long before = rt.framesPresented();
        for (int i = 0; i < frames; ++i) rt.frame();
        return rt.framesPresented() - before;
    };
    EXPECT_LE(presentedOver(3), 2) << "drawn directly, then copied";
    EXPECT_EQ(presentedOver(10), 0);
}

// Rows of a rounded rectangle's fill meet without a gap or a double-blended line, wherever it sits.
TEST(Render, ARoundedGradientRectangleHasTheBlendOfEveryRowAndNoSeam) {
    struct Case {
        float y, alpha;
        bool plain;  // one colour: red from top to bottom
    } cases[] = {{320, 1, false},
                 {320.4f, 1, false},
                 {319.7f, 0.5f, false},
                 {320.5f, 0.5f, false},
                 {320.5f, 0.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "at y " << c.y << ", alpha " << c.alpha << (c.plain ? ", plain" : ""));
        Harness h(options());
        ASSERT_TRUE(h.goTo("render_probe"));
        auto& r = h.current()->view().add<Rect>(300, 400, 30);
        r.at(480, c.y);
        if (c.plain)
            r.setFill(1, 0, 0);
        else
            r.setGradient({1, 0, 0, 1}, {0, 0, 1, 1});
        r.alpha = c.alpha;
        const auto px = drawn(h);
        const float top = c.y - 200;
        for (int y = static_cast<int>(top) + 2; y < static_cast<int>(top + 400) - 1; ++y) {
            const float f = c.plain ? 0 : std::clamp((y + 0.5f - top) / 400, 0.0f, 1.0f);
            const uint32_t p = px[static_cast<size_t>(y) * 960 + 480];
            EXPECT_NEAR(channel(p, 16), (1 - f) * 255 * c.alpha, 4) << "row " << y;
            EXPECT_NEAR(channel(p, 0), f * 255 * c.alpha, 4) << "row " << y;
        }
    }
}

namespace {

// A software renderer of its own, to draw one quad both ways over the same page.
struct Page {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* picture = nullptr;
    Page() {
        SDL_Surface* loaded = IMG_Load((assetsDir() + "/ramp.png").c_str());
        SDL_Surface* s =
            SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);  // as the app's pictures
        picture = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        SDL_FreeSurface(loaded);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
    }
    ~Page() {
        SDL_DestroyTexture(picture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    std::vector<uint32_t> clear() {
        SDL_SetRenderDrawColor(renderer, 50, 150, 80, 255);
        SDL_RenderClear(renderer);
        return {};
    }
    std::vector<uint32_t> pixels() {
        std::vector<uint32_t> px(480 * 320);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 480 * 4);
        return px;
    }
};

// The quad of the picture's rectangle (or part of it) turned by `degrees` about (x, y), scaled.
struct Turned {
    float x, y, degrees, xScale, yScale;
    SDL_Color color;
    float u0 = 0, u1 = 1;
    // Shrunk, the picture's stripes are finer than a pixel and either way of sampling aliases them
    // its own way: only the means and the place say whether it is the same picture.
    double maxOff = 0.3, maxMean = 5;
    std::array<SDL_Vertex, 4> vertices() const {
        const float c = std::cos(degrees * float(M_PI) / 180), s = std::sin(degrees * float(M_PI) / 180);
        const float w = 160 * (u1 - u0) * xScale / 2, h = 40 * yScale / 2;
        const float corners[4][2] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}};
        const float uv[4][2] = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
        std::array<SDL_Vertex, 4> v;
        for (int i = 0; i < 4; ++i)
            v[i] = {{x + corners[i][0] * c - corners[i][1] * s, y + corners[i][0] * s + corners[i][1] * c},
                    color,
                    {uv[i][0], uv[i][1]}};
        return v;
    }
};

// How far a mapped drawing is from the rasteriser's: over the pixels either one changed, the mean
// signed difference of each channel (a wrong tint or alpha moves it), the share of pixels more
// than 8 off (sampling that lands on the neighbouring texel), the largest square of pixels all
// more than 8 off (a hole, a mirrored picture), and how far the middle of the drawing moved.
struct Likeness {
    double mean[3] = {0, 0, 0};
    double offShare = 0;
    int blotch = 0;
    double shift = 0;  // how far the middle of what was drawn moved, in pixels
};
Likeness likeness(const std::vector<uint32_t>& ref, const std::vector<uint32_t>& got, uint32_t page) {
    Likeness l;
    long n = 0, off = 0;
    double sum[2][3] = {};               // per drawing: count, x, y of the pixels it changed
    std::vector<int> run(480 * 320, 0);  // the side of the largest all-off square ending here
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 480; ++x) {
            const size_t i = static_cast<size_t>(y) * 480 + x;
            const bool inRef = (ref[i] & 0xFFFFFF) != (page & 0xFFFFFF),
                       inGot = (got[i] & 0xFFFFFF) != (page & 0xFFFFFF);
            for (int k = 0; k < 2; ++k)
                if (k ? inGot : inRef) sum[k][0] += 1, sum[k][1] += x, sum[k][2] += y;
            if (!inRef && !inGot) continue;
            ++n;
            int most = 0;
            for (int c = 0; c < 3; ++c) {
                const int d = channel(got[i], 16 - 8 * c) - channel(ref[i], 16 - 8 * c);
                l.mean[c] += d;
                most = std::max(most, std::abs(d));
            }
            if (most > 8) {
                ++off;
                run[i] = 1;
                if (x > 0 && y > 0) run[i] = 1 + std::min({run[i - 1], run[i - 480], run[i - 481]});
                l.blotch = std::max(l.blotch, run[i]);
            }
        }
    for (double& m : l.mean) m /= std::max(1L, n);
    l.offShare = static_cast<double>(off) / std::max(1L, n);
    if (sum[0][0] > 0 && sum[1][0] > 0)
        l.shift = std::hypot(sum[1][1] / sum[1][0] - sum[0][1] / sum[0][0],
                             sum[1][2] / sum[1][0] - sum[0][2] / sum[0][0]);
    return l;
}

}  // namespace

TEST(Render, ATurnedQuadMappedOnTheCpuLooksAsTheRasteriserDrawsIt) {
    const Turned quads[] = {
        {240, 160, 45, 2, 2, {255, 255, 255, 255}},                       // at 45 degrees, twice the size
        {200.3f, 150.7f, 30, 1.5f, 2.5f, {255, 128, 51, 255}},            // off the pixel grid, tinted
        {260.5f, 170.25f, 100, 1.2f, 3, {255, 255, 255, 128}},            // half clear
        {240, 160, -20, -2, 1.5f, {77, 255, 255, 204}},                   // mirrored
        {240, 160, 70, 0.4f, 0.4f, {255, 255, 255, 255}, 0, 1, 0.85},     // less than half its size
        {240, 160, 12, 0.2f, 0.2f, {200, 255, 100, 255}, 0, 1, 0.85, 8},  // a fifth of its size
        {240, 160, 160, 2, 2, {255, 255, 255, 255}, 0.25f, 0.75f},        // the middle of the picture
        {30, 20, 60, 3, 3, {255, 255, 255, 255}},                         // across the top-left edge
        {240, 160, 0, 1.5f, 2.5f, {255, 255, 255, 255}},                  // upright, stretched
        {240, 160, 0, -2, 3, {255, 128, 51, 255}},                        // upright, mirrored, tinted
    };
    Page page;
    ASSERT_NE(page.renderer, nullptr);
    TurnedCache cache(page.renderer);
    ASSERT_TRUE(cache.usable());
    for (const Turned& q : quads) {
        SCOPED_TRACE(testing::Message()
                     << "turned " << q.degrees << " scaled " << q.xScale << "," << q.yScale);
        const auto v = q.vertices();
        const int order[6] = {0, 1, 2, 0, 2, 3};
        page.clear();
        const uint32_t background = page.pixels()[0];
        SDL_RenderGeometry(page.renderer, page.picture, v.data(), 4, order, 6);
        const auto ref = page.pixels();
        page.clear();
        cache.drawMapped(page.picture, v.data());
        const auto got = page.pixels();
        const Likeness l = likeness(ref, got, background);
        for (double m : l.mean) EXPECT_LT(std::fabs(m), q.maxMean) << "the tint and the alpha are as drawn";
        // Sampling that lands on the neighbouring texel, along the edges and the stripes.
        EXPECT_LT(l.offShare, q.maxOff) << "the texels are where they were";
        EXPECT_LE(l.blotch, 5) << "no hole, and not mirrored";
        // The rasteriser reaches up to two pixels further down and right than the quad's corners.
        EXPECT_LT(l.shift, 2.5) << "in its place";
    }
}

// Big turned pictures are mapped side by side on worker threads before the frame is drawn: the frame
// must be the very one mapping them one by one as they are drawn gives, overlaps in the same order.
TEST(Render, TurnedQuadsMappedSideBySideDrawTheSameFrameAsOneByOne) {
    const Pose poses[] = {
        {480, 320, 45, 4, 1, {1, 1, 1}, 1},
        {470, 310, 30, 2, 2, {1, 0.5f, 0.2f}, 1},   // over the first, tinted
        {500, 330, 100, 1.5f, 3, {1, 1, 1}, 0.5f},  // over both, half clear
        {300, 200, -20, -2, 1.5f, {0.3f, 1, 1}, 0.8f},
        {200, 400, 15, 0.4f, 0.4f, {1, 1, 1}, 1},  // the sparse copies
        {230, 420, 75, 0.2f, 0.2f, {1, 1, 1}, 0.7f},
        {60, 40, 60, 3, 3, {1, 1, 1}, 1},  // across the top-left edge
    };
    auto frames = [&](bool parallel) {
        Harness h(options());
        Group& page = onPage(h);
        h.stage().services().assets->turnedCache()->setParallel(parallel);
        std::vector<Image*> images;
        for (const Pose& p : poses) images.push_back(&place(page, p));
        std::vector<std::vector<uint32_t>> out;
        for (int f = 0; f < 3; ++f) {  // turning: mapped afresh every frame
            out.push_back(drawn(h));
            for (Image* img : images) img->rotation += 7;
        }
        return out;
    };
    const auto together = frames(true), alone = frames(false);
    for (size_t f = 0; f < together.size(); ++f) {
        long differ = 0;
        for (size_t i = 0; i < together[f].size(); ++i) differ += together[f][i] != alone[f][i];
        EXPECT_EQ(together[f].size(), alone[f].size());
        EXPECT_EQ(differ, 0) << "frame " << f;
    }
}

TEST(Render, ATurnedPictureKeepsItsOwnTintWhenTheSamePictureIsDrawnTintedElsewhere) {
    // The same picture drawn upright and tinted on the frames before and in the same frame: a turned
    // copy of it must show only its own tint, on its first frame and once its texels are kept.
    const Pose turned{480, 360, 45, 2, 2, {1, 1, 1}, 1};
    const auto alone = directly(turned);
    for (const Color other : {Color{0.2f, 1, 1}, Color{1, 0.2f, 0.2f}}) {
        Harness h(options());
        Group& v = onPage(h);
        place(v, {200, 100, 0, 1, 1, other, 1});  // upright: off the turned one's pixels
        drawn(h), drawn(h);
        place(v, turned);
        for (int frame = 0; frame < 3; ++frame) {
            auto px = drawn(h);
            // Only the turned picture's neighbourhood: the upright one is drawn elsewhere.
            Difference d;
            for (int y = 220; y < 500; ++y)
                for (int x = 300; x < 660; ++x) {
                    const size_t i = static_cast<size_t>(y) * 960 + x;
                    int most = 0;
                    for (int shift : {0, 8, 16})
                        most = std::max(most, std::abs(channel(px[i], shift) - channel(alone[i], shift)));
                    d.largest = std::max(d.largest, most);
                    d.pixels += most > 8;
                }
            EXPECT_EQ(d.pixels, 0) << "frame " << frame << ", other tint " << other.r << "," << other.g;
        }
    }
}

namespace {

// A picture asked for with texture coordinates past its edge, as a sheet smaller than its frames
// once gave: SDL refuses the call that carries it.
struct PastTheEdge : DisplayObject {
    float width() const override { return 200; }
    float height() const override { return 100; }
    void draw(RenderContext& rc, const Affine& parentT, float, const Color&) const override {
        const Texture& t = rc.assets->picture("elsewhere.png");  // a placeholder: a texture of its own
        rc.quad(t.sdl, parentT * localTransform(), -100, -50, 100, 50, 0, 0, 1.7f, 1.7f, Color{1, 1, 1, 1});
    }
};

TEST(Render, AQuadPastItsPictureBlanksNothingElseOfTheFrame) {
    const Pose ramp{480, 200, 0, 1, 1, {1, 1, 1, 1}, 1};
    Harness h(options());
    Group& v = onPage(h);
    place(v, ramp);
    const std::vector<uint32_t> without = drawn(h);
    auto& bad = v.add<PastTheEdge>();
    bad.at(480, 500);
    const std::vector<uint32_t> with = drawn(h);
    ASSERT_EQ(with.size(), without.size());
    // Everything above the bad quad is as it was: the page and the picture.
    const size_t above = static_cast<size_t>(440) * 960;  // the rows above the bad quad
    const Difference d = compare(std::vector<uint32_t>(with.begin(), with.begin() + above),
                                 std::vector<uint32_t>(without.begin(), without.begin() + above));
    EXPECT_EQ(d.pixels, 0) << "largest difference " << d.largest;
    EXPECT_NE(with[static_cast<size_t>(200) * 960 + 480] & 0xFFFFFF, 0u) << "the picture is drawn";
}

}  // namespace
