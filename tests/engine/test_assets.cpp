/*
 * Checks the picture cache eng::Assets against real files in a temporary folder. A test fills the
 * folder, builds an Assets over it with a software renderer and a logger, asks for pictures or
 * sheets, and then compares entry addresses, texture fields, drawn pixels and log lines. The base
 * fixture owns the folder, the renderer, the surface it draws into and the log, which every Assets
 * of one test shares. Its default density note keeps the log quiet; a derived fixture removes that
 * note so that its tests can write their own. Files have to be in place before the Assets that
 * reads them is asked for anything.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>
#include <string>
#include <vector>

#include "engine/internal/assets.h"

namespace {

namespace fs = std::filesystem;

// gtest builds a fresh fixture for each test, so no picture or log line passes from one test to
// the next. The Assets objects are locals of the test bodies and so are gone before TearDown
// destroys the renderer that their textures belong to.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The hint is read when the video subsystem starts, so it has to come first. The dummy
        // driver lets the tests run on a machine without a display; drawing goes to a surface in
        // memory.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // mkdtemp replaces the six trailing X characters in place, so it needs a writable string,
        // and dir_ can be taken from it only after the call.
        std::string tmpl = (fs::temp_directory_path() / "wobble_assets_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        // 440 x 330 is exactly a grid of 4 by 3 cells of 110, the largest texture that is drawn
        // here and read back. The 32-bit ARGB format is what pixel() and brightness() rely on.
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 440, 330, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        // A folder without this note makes the cache log a line about it, which would break the
        // tests that expect an empty log or an exact count.
        writeBytes("density.txt", "1\n");  // a folder of pictures at their base size
    }
    void TearDown() override {
        // The renderer draws into target_, so it goes first. The null checks matter because gtest
        // runs TearDown even when an assertion ended SetUp early.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (target_) SDL_FreeSurface(target_);
        fs::remove_all(dir_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The lambda holds this, so an Assets given it must not outlive the fixture. Lines are kept in
    // the order they were logged.
    std::function<void(const std::string&)> logger() {
        return [this](const std::string& line) { log_.push_back(line); };
    }

    // Saves a picture of one opaque colour; the tests that use it care about its size and format.
    // A name ending in .jpg is saved as JPEG and anything else as PNG. A failed save ends only
    // this helper, and the calling test runs on with the failure recorded.
    void writePicture(const std::string& name, int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xFF3366CC);
        const std::string path = (dir_ / name).string();
        // The length is checked first because size() - 4 is unsigned and would wrap round for a
        // shorter name.
        const bool jpg = name.size() > 4 && name.substr(name.size() - 4) == ".jpg";
        ASSERT_EQ(jpg ? IMG_SaveJPG(s, path.c_str(), 90) : IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
    }

    // Binary mode keeps the bytes exactly as given. The stream is a temporary, closed at the end
    // of the statement, so the file is complete when the function returns. A file already there is
    // replaced.
    void writeBytes(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

    std::string readBytes(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Compares whole lines, so a result of 1 proves both the exact wording and that it was said
    // once.
    int logged(const std::string& line) const {
        return static_cast<int>(std::count(log_.begin(), log_.end(), line));
    }

    // Draws a texture 1:1 onto the cleared (transparent) target and returns the target's pixel at x, y.
    void drawToTarget(SDL_Texture* t) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        // Clearing to zero matters because the copy uses the texture's own blend mode: what the
        // texture leaves clear keeps alpha 0 in the target, and nothing remains from an earlier
        // drawing.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        SDL_Rect dst{0, 0, w, h};
        SDL_RenderCopy(renderer_, t, nullptr, &dst);
        // SDL may hold draw calls back in a batch. The pixels are read straight from the surface's
        // memory, so the batch has to be carried out first.
        SDL_RenderFlush(renderer_);
    }
    // pitch counts bytes, so the row is found on a byte pointer before the cast to 32-bit pixels.
    // Nothing checks the range: x and y must lie within the 440 x 330 target.
    Uint32 pixel(int x, int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target_->pixels) +
                                               y * target_->pitch)[x];
    }
    // Copies one square cell, row by row, so that two cells can be compared whole with ==. With
    // size 110, cell (2, 2) covers x and y from 220 to 329.
    std::vector<Uint32> cell(int col, int row, int size) const {
        std::vector<Uint32> out;
        for (int y = row * size; y < (row + 1) * size; ++y)
            for (int x = col * size; x < (col + 1) * size; ++x) out.push_back(pixel(x, y));
        return out;
    }

    fs::path dir_;
    // The software renderer draws into this surface but does not own it, so TearDown frees both.
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<std::string> log_;
};

// Sum of red, green and blue, from 0 to 765; 0xFF3366CC gives 51 + 102 + 204 = 357. Alpha is
// ignored, so a clear black pixel counts as 0, just like an opaque one.
int brightness(Uint32 argb) { return ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF); }

TEST_F(AssetsTest, RealPicturesLoadOnceAtTheirOwnSize) {
    writePicture("tittle.png", 48, 28);
    writePicture("fonMainMenu.jpg", 96, 64);
    eng::Assets assets(renderer_, dir_.string(), logger());
    for (auto [name, w, h] : {std::tuple{"tittle.png", 48, 28}, std::tuple{"fonMainMenu.jpg", 96, 64}}) {
        const eng::Texture& t = assets.picture(name);
        EXPECT_NE(t.sdl, nullptr) << name;
        EXPECT_FALSE(t.placeholder) << name;
        EXPECT_EQ(t.w, w) << name;
        EXPECT_EQ(t.h, h) << name;
        // The same address means that the second request found the first one's entry. Code may
        // therefore hold on to the reference, as later tests do.
        EXPECT_EQ(&assets.picture(name), &t) << name;
    }
    EXPECT_TRUE(log_.empty());
}

TEST_F(AssetsTest, UnreadablePicturesBecomePlaceholdersLoggedOnce) {
    writePicture("whole.png", 64, 64);
    const std::string png = readBytes("whole.png");
    // Half of a good file still begins like a PNG and then breaks off, a different failure from
    // bytes that were never a picture.
    writeBytes("truncated.png", png.substr(0, png.size() / 2));
    writeBytes("garbage.png", "this is not a picture at all");
    writeBytes("empty.jpg", "");
    eng::Assets assets(renderer_, dir_.string(), logger());
    for (const char* name : {"absent.png", "truncated.png", "garbage.png", "empty.jpg"}) {
        const eng::Texture& t = assets.picture(name);
        EXPECT_TRUE(t.placeholder) << name;
        EXPECT_NE(t.sdl, nullptr) << name;
        EXPECT_GT(t.w, 0) << name;
        EXPECT_GT(t.h, 0) << name;
        EXPECT_EQ(t.file, name);
        EXPECT_EQ(&assets.picture(name), &t) << name;
        EXPECT_EQ(logged(std::string("missing picture: ") + name), 1) << name;
    }
    // Four files, each asked for twice, give four lines: a placeholder is cached like a real
    // picture, and nothing else is reported.
    EXPECT_EQ(log_.size(), 4u);
}

TEST_F(AssetsTest, AMissingOrEmptyFolderIsNamedOnceBesideEachMissingFile) {
    const std::string missing = (dir_ / "no-such-folder").string();
    const std::string empty = (dir_ / "empty").string();
    fs::create_directory(empty);
    struct Case {
        std::string folder;
        const char* says;  // nullptr: the folder is not mentioned
    } cases[] = {{missing, "is missing"}, {empty, "is empty"}, {"", "is missing"}};
    for (const Case& c : cases) {
        log_.clear();
        eng::Assets assets(renderer_, c.folder, logger());
        assets.picture("fonMainMenu.jpg");
        // Two different files are missed, so the folder could be named twice, and the second
        // request for the same file could repeat its own line. Neither may happen.
        assets.picture("tittle.png");
        assets.picture("tittle.png");
        int named = 0;
        // The comparison yields 0 or 1, so this counts the lines that mention the folder.
        for (const auto& l : log_) named += l.find("assets folder") != std::string::npos;
        EXPECT_EQ(named, 1) << c.folder;
        // The folder has to be named in the very first line, quoted and followed by the reason,
        // before the files that are missing because of it.
        EXPECT_NE(log_.front().find("\"" + c.folder + "\" " + c.says), std::string::npos) << log_.front();
        EXPECT_EQ(logged("missing picture: tittle.png"), 1) << c.folder;
    }
    writePicture("tittle.png", 48, 28);
    log_.clear();
    // The folder now holds files, so a miss is the file's own fault. Comparing the whole vector
    // also shows that the folder is not mentioned.
    eng::Assets full(renderer_, dir_.string(), logger());
    full.picture("fonMainMenu.jpg");
    EXPECT_EQ(log_, std::vector<std::string>{"missing picture: fonMainMenu.jpg"});
}

TEST_F(AssetsTest, PlaceholderShowsABorderedBoxWithItsName) {
    eng::Assets assets(renderer_, dir_.string(), logger());
    const eng::Texture& t = assets.picture("btnShare.png");
    ASSERT_NE(t.sdl, nullptr);
    // pixel() does not check its range, so a placeholder larger than the target has to stop the
    // test before anything is read.
    ASSERT_LE(t.w, target_->w);
    ASSERT_LE(t.h, target_->h);
    drawToTarget(t.sdl);
    // The border is sampled halfway down the left edge, the fill just inside the top left corner.
    // The offset grows with the box: a width of 256 gives x = 256 / 20 + 2 = 14.
    const Uint32 border = pixel(0, t.h / 2), fill = pixel(t.w / 20 + 2, t.h / 20 + 2);
    EXPECT_EQ(border >> 24, 255u);
    EXPECT_EQ(fill >> 24, 255u);
    EXPECT_LT(brightness(border), brightness(fill));
    int ink = 0;  // the name is drawn darker than the box
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) ink += brightness(pixel(x, y)) < brightness(border) ? 1 : 0;
    // Letters cover many pixels; asking for more than 200 keeps a few stray dark ones from passing
    // for a name.
    EXPECT_GT(ink, 200);
}

TEST_F(AssetsTest, MissingSheetIsAGridOfNumberedCells) {
    writeBytes("other.png", "");  // a folder with something in it: only the sheet is reported
    eng::Assets assets(renderer_, dir_.string(), logger());
    // Eleven frames at four to a row need three rows, hence 4 * 110 = 440 wide and 3 * 110 = 330
    // high.
    const eng::Texture& t = assets.sheet("buttons_strip11.png", 110, 110, 11, 4);
    EXPECT_TRUE(t.placeholder);
    ASSERT_NE(t.sdl, nullptr);
    EXPECT_EQ(t.w, 440);
    EXPECT_EQ(t.h, 330);
    drawToTarget(t.sdl);
    // Frames differ only by their numbers; the twelfth cell is not a frame and stays empty.
    EXPECT_NE(cell(0, 0, 110), cell(1, 0, 110));
    // Column 2 of row 2 is frame 2 * 4 + 2 = 10, the last of the eleven counted from 0. Its
    // neighbour in column 3 would be number 11, which does not exist.
    EXPECT_NE(cell(0, 0, 110), cell(2, 2, 110));
    for (Uint32 p : cell(3, 2, 110)) ASSERT_EQ(p >> 24, 0u);
    EXPECT_LT(brightness(pixel(1, 55)), brightness(pixel(6, 6)));  // border darker than the fill

    EXPECT_EQ(&assets.sheet("buttons_strip11.png", 110, 110, 11, 4), &t);
    // Pictures and sheets share their entries by file name, so asking for the failed sheet as a
    // picture neither tries again with a new report nor hides the failure.
    EXPECT_TRUE(assets.picture("buttons_strip11.png").placeholder);
    EXPECT_EQ(logged("missing picture: buttons_strip11.png"), 1);
    EXPECT_EQ(log_.size(), 1u);
}

TEST_F(AssetsTest, RealSheetIsThePictureItself) {
    writePicture("gift_strip2.png", 220, 110);
    eng::Assets assets(renderer_, dir_.string(), logger());
    // Four frames to a row are asked for, but the file is two frames wide. That is enough for two
    // frames, so the real picture is taken with its own size.
    const eng::Texture& t = assets.sheet("gift_strip2.png", 110, 110, 2, 4);
    EXPECT_FALSE(t.placeholder);
    EXPECT_EQ(t.w, 220);
    EXPECT_EQ(t.h, 110);
    EXPECT_EQ(&assets.picture("gift_strip2.png"), &t);
    EXPECT_TRUE(log_.empty());
}

// Frames are read row by row, as many to a row as the picture is wide. A sheet too small for its
// frames (a picture saved at the wrong size, a frame short) is its placeholder grid, said once: drawn,
// it would ask for texture coordinates past its edge.
TEST_F(AssetsTest, ASheetTooSmallForItsFramesIsItsPlaceholderSaidOnce) {
    struct Case {
        const char* what;
        int w, h;
        bool holds;
    };
    // What counts is whole frames: width / 110 times height / 110 must reach 11. 440 x 330 gives 4
    // * 3 = 12 and 1210 x 110 gives 11 * 1; 450 x 340 still gives 12, its spare edge unused. 440 x
    // 220 gives only 8, and a width of 100 or 64 gives none at all, however tall the picture.
    const Case cases[] = {
        {"the grid exactly", 440, 330, true},     {"all frames in one row", 1210, 110, true},
        {"larger than the grid", 450, 340, true}, {"a small picture", 64, 64, false},
        {"a row short", 440, 220, false},         {"narrower than a frame", 100, 1210, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writePicture("strip.png", c.w, c.h);
        log_.clear();
        // Every case reuses the same file name, so each needs a new cache; an old one would answer
        // with the entry of the case before.
        eng::Assets assets(renderer_, dir_.string(), logger());
        const eng::Texture& t = assets.sheet("strip.png", 110, 110, 11, 4);
        EXPECT_EQ(&assets.sheet("strip.png", 110, 110, 11, 4), &t);
        EXPECT_EQ(t.placeholder, !c.holds);
        if (c.holds) {
            EXPECT_EQ(t.w, c.w);
            EXPECT_TRUE(log_.empty());
        } else {
            // The placeholder takes its size from the frames asked for, not from the file that was
            // refused, so code that cuts frames out of it stays within the texture.
            EXPECT_EQ(t.w, 440);
            EXPECT_EQ(t.h, 330);
            ASSERT_EQ(log_.size(), 1u);
            EXPECT_NE(log_[0].find("strip.png"), std::string::npos) << log_[0];
            EXPECT_NE(log_[0].find("too small"), std::string::npos) << log_[0];
        }
    }
}

// A picture wider or taller than the renderer takes is refused from its header, before it is
// decoded: a placeholder, said once with its size.
TEST_F(AssetsTest, APictureLargerThanTheRendererTakesIsRefusedFromItsHeader) {
    // A header that says 20000 x 20000 and no pixels after it: only the header can tell its size.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0\0\0\0\0", 33);
    // The length 33 is passed with the literal because the data contains zero bytes, at which a
    // plain C string would end.
    writeBytes("huge.png", png);
    // 16384 is the longest side taken here, so 16385 is one too many. Width and height are each
    // tried alone, once as PNG and once as JPEG, and largest.png shows that the limit itself is
    // allowed.
    writePicture("wide.png", 16385, 2);
    writePicture("tall.jpg", 8, 16385);
    writePicture("largest.png", 16384, 2);
    eng::Assets assets(renderer_, dir_.string(), logger());
    struct Case {
        const char* file;
        const char* size;  // nullptr: taken
    };
    for (const Case& c : {Case{"huge.png", "20000x20000"}, Case{"wide.png", "16385x2"},
                          Case{"tall.jpg", "8x16385"}, Case{"largest.png", nullptr}}) {
        SCOPED_TRACE(c.file);
        log_.clear();
        const eng::Texture& t = assets.picture(c.file);
        assets.picture(c.file);
        EXPECT_EQ(t.placeholder, c.size != nullptr);
        if (!c.size) {
            EXPECT_TRUE(log_.empty());
            continue;
        }
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find(std::string(c.file) + " is " + c.size), std::string::npos) << log_[0];
        EXPECT_NE(log_[0].find("too large"), std::string::npos) << log_[0];
    }
}

TEST_F(AssetsTest, NothingLoadsUntilThereIsARenderer) {
    writePicture("tittle.png", 48, 28);
    eng::Assets assets(nullptr, dir_.string(), logger());
    const eng::Texture& real = assets.picture("tittle.png");
    const eng::Texture& absent = assets.picture("absent.png");
    EXPECT_EQ(real.sdl, nullptr);
    EXPECT_EQ(absent.sdl, nullptr);
    // Without a renderer nothing counts as missing yet. A miss logged now would blame a file that
    // was never tried.
    EXPECT_TRUE(log_.empty());

    assets.setRenderer(renderer_);
    EXPECT_EQ(&assets.picture("tittle.png"), &real);
    // The reference was taken before the renderer existed. It sees the texture because the request
    // above filled the same entry.
    EXPECT_NE(real.sdl, nullptr);
    EXPECT_EQ(real.w, 48);
    EXPECT_TRUE(assets.picture("absent.png").placeholder);
    EXPECT_EQ(log_, std::vector<std::string>{"missing picture: absent.png"});

    // A new renderer gets new textures in the same entries; the miss is not logged again.
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* second = SDL_CreateSoftwareRenderer(other);
    assets.setRenderer(second);
    // Read through the old reference, before anything is asked for again: changing the renderer
    // drops the textures at once, since a texture cannot be used with another renderer.
    EXPECT_EQ(real.sdl, nullptr);
    EXPECT_NE(assets.picture("tittle.png").sdl, nullptr);
    EXPECT_NE(assets.picture("absent.png").sdl, nullptr);
    EXPECT_EQ(log_.size(), 1u);
    // Detach first: destroying a renderer also destroys its textures, and the cache must not be
    // left holding them. The surface goes last because the second renderer draws into it.
    assets.setRenderer(nullptr);
    SDL_DestroyRenderer(second);
    SDL_FreeSurface(other);
}

// The texture's pixels as drawn 1:1 without blending, clear pixels' colours included.
std::vector<Uint32> texturePixels(SDL_Renderer* r, SDL_Surface* target, SDL_Texture* t) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    SDL_BlendMode was;
    // The texture belongs to a cache, so its blend mode is put back afterwards. With blending off,
    // the copy also carries over the colour of clear pixels, which a blended copy would lose.
    SDL_GetTextureBlendMode(t, &was);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    SDL_Rect dst{0, 0, w, h};
    SDL_RenderCopy(r, t, nullptr, &dst);
    SDL_RenderFlush(r);
    SDL_SetTextureBlendMode(t, was);
    std::vector<Uint32> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.push_back(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(target->pixels) +
                                                          y * target->pitch)[x]);
    return out;
}

TEST_F(AssetsTest, PicturesDecodedSideBySideMatchThePlainLoadPixelForPixel) {
    // Clear holes (their colour is filled from the neighbours), opaque JPEGs, and 24-bit PNGs, which
    // are converted: every step of the plain load runs on the workers.
    std::vector<std::string> files;
    // Four pictures of each kind: 0 is a PNG with clear holes, 1 a JPEG, 2 a 24-bit PNG. The sizes
    // run from 40 x 30 to 117 x 85 and all differ, so results handed to the wrong name would show,
    // and every picture fits the target.
    for (int i = 0; i < 12; ++i) {
        const int kind = i % 3;
        const std::string name = "pic" + std::to_string(i) + (kind == 1 ? ".jpg" : ".png");
        const int w = 40 + 7 * i, h = 30 + 5 * i;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
            0, w, h, kind == 2 ? 24 : 32, kind == 2 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        Uint32 seed = 77u + i;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // A fixed start and unsigned arithmetic that wraps give the same noise on every
                // run, so a failure can be repeated.
                seed = seed * 1664525u + 1013904223u;
                Uint8* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
                // For kind 0, blocks 5 wide and 4 high are clear where the sum of their column and
                // row divides by 3: x 0 to 4 with y 0 to 3 is clear, x 5 to 9 beside it is not.
                // Clear pixels still get a colour of their own.
                const Uint8 alpha = kind == 0 && ((x / 5 + y / 4) % 3 == 0) ? 0 : 255;
                const Uint32 c = SDL_MapRGBA(s->format, Uint8(x * 5 + (seed >> 28)), Uint8(y * 7),
                                             Uint8(seed >> 24), alpha);
                // Copies just the pixel's own bytes. Writing a full 32-bit value into a 24-bit
                // surface would spill into the next pixel and, at the very end, past the buffer.
                SDL_memcpy(p, &c, s->format->BytesPerPixel);
            }
        const std::string path = (dir_ / name).string();
        ASSERT_EQ(kind == 1 ? IMG_SaveJPG(s, path.c_str(), 85) : IMG_SavePNG(s, path.c_str()), 0)
            << IMG_GetError();
        SDL_FreeSurface(s);
        files.push_back(name);
    }
    // Three separate caches over one folder: the first loads each picture when asked and sets the
    // standard for the other two.
    eng::Assets plain(renderer_, dir_.string(), logger());
    eng::Assets preloaded(renderer_, dir_.string(), logger());
    eng::Assets ahead(renderer_, dir_.string(), logger());
    preloaded.preload(files);
    ahead.decodeAhead(files);
    for (auto it = files.rbegin(); it != files.rend(); ++it) {  // not in the order they were started
        SCOPED_TRACE(*it);
        const eng::Texture& want = plain.picture(*it);
        ASSERT_FALSE(want.placeholder);
        // A copy, because the loop below draws the other textures over the same target.
        const std::vector<Uint32> pixels = texturePixels(renderer_, target_, want.sdl);
        for (eng::Assets* a : {&preloaded, &ahead}) {
            const eng::Texture& got = a->picture(*it);
            ASSERT_FALSE(got.placeholder);
            EXPECT_EQ(got.w, want.w);
            EXPECT_EQ(got.h, want.h);
            EXPECT_EQ(texturePixels(renderer_, target_, got.sdl), pixels);
        }
    }
    EXPECT_TRUE(log_.empty());
}

TEST_F(AssetsTest, AnUnreadableFileAmongThoseDecodedSideBySideIsItsPlaceholderReportedOnce) {
    writePicture("flag.png", 50, 34);
    writePicture("fonBug.jpg", 96, 64);
    writeBytes("garbage.png", "this is not a picture at all");
    // absent.png is listed twice on purpose: a duplicate in one batch must not give a second
    // report.
    const std::vector<std::string> files = {"flag.png", "absent.png", "garbage.png", "fonBug.jpg",
                                            "absent.png"};
    struct Case {
        const char* how;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*start)(eng::Assets&, const std::vector<std::string>&);
    };
    const Case cases[] = {
        {"preload", [](eng::Assets& a, const std::vector<std::string>& f) { a.preload(f); }},
        {"decodeAhead", [](eng::Assets& a, const std::vector<std::string>& f) { a.decodeAhead(f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        log_.clear();
        eng::Assets assets(renderer_, dir_.string(), logger());
        c.start(assets, files);
        const eng::Texture& absent = assets.picture("absent.png");
        EXPECT_TRUE(absent.placeholder);
        EXPECT_NE(absent.sdl, nullptr);
        // A picture's placeholder has a size of its own, 256 wide, because no frame size was given
        // for it.
        EXPECT_EQ(absent.w, 256);
        // Asked for as a sheet, the bad file is a sheet's placeholder: cells of the frames asked for.
        const eng::Texture& bad = assets.sheet("garbage.png", 110, 110, 11, 4);
        EXPECT_TRUE(bad.placeholder);
        EXPECT_EQ(bad.w, 440);
        EXPECT_EQ(bad.h, 330);
        EXPECT_FALSE(assets.picture("flag.png").placeholder);
        EXPECT_EQ(assets.picture("flag.png").w, 50);
        c.start(assets, files);  // asked again: nothing is decoded or reported twice
        EXPECT_EQ(logged("missing picture: absent.png"), 1);
        EXPECT_EQ(logged("missing picture: garbage.png"), 1);
        EXPECT_EQ(log_.size(), 2u);
        // fonBug.jpg is never asked for after decodeAhead: its decode is freed with the object.
    }
}

TEST_F(AssetsTest, PicturesPreloadedWhileASceneBuildsAreItsOwn) {
    for (const char* f : {"fonBug.jpg", "bug.png", "logo.png"}) writePicture(f, 8, 8);
    eng::Assets assets(renderer_, dir_.string(), logger());
    // No scene is being shown, so only the name pushed below can tie the two pictures to the
    // scene.
    assets.setCurrentOwner([] { return std::string(); });
    assets.preload({"logo.png"});  // before any scene: the app's own
    assets.pushOwner("bugs");
    assets.preload({"fonBug.jpg", "bug.png"});
    assets.popOwner();
    EXPECT_EQ(assets.loadedCount(), 3);
    assets.releaseScene("bugs");
    // Of the three, the two loaded between pushOwner and popOwner go, while logo.png, loaded with
    // no owner, stays.
    EXPECT_EQ(assets.loadedCount(), 1);
    EXPECT_NE(assets.picture("logo.png").sdl, nullptr);
}

}  // namespace

namespace {

// These folders start without a density note.
class AssetsDensityTest : public AssetsTest {
protected:
    // The base has to run first: it creates the folder and writes the note that is removed here.
    void SetUp() override {
        AssetsTest::SetUp();
        fs::remove(dir_ / "density.txt");
    }
};

TEST_F(AssetsDensityTest, PicturesAtTwiceTheirSizeReportTheirBaseSize) {
    writeBytes("density.txt", "2\n");
    writePicture("fonBug.jpg", 192, 128);
    writePicture("buttons_strip11.png", 880, 660);
    eng::Assets assets(renderer_, dir_.string(), logger());
    EXPECT_EQ(assets.density(), 2);
    const eng::Texture& bg = assets.picture("fonBug.jpg");
    EXPECT_FALSE(bg.placeholder);
    EXPECT_EQ(bg.w, 96);
    EXPECT_EQ(bg.h, 64);
    // Frame sizes are given in base units. The file's 880 x 660 at density 2 counts as 440 x 330,
    // just enough for eleven frames of 110 at four to a row.
    const eng::Texture& sheet = assets.sheet("buttons_strip11.png", 110, 110, 11, 4);
    EXPECT_FALSE(sheet.placeholder);
    EXPECT_EQ(sheet.w, 440);
    EXPECT_EQ(sheet.h, 330);
    int pw = 0;
    SDL_QueryTexture(sheet.sdl, nullptr, nullptr, &pw, nullptr);
    EXPECT_EQ(pw, 880);  // every pixel kept: the picture is sharp at SCALE 2
    EXPECT_TRUE(log_.empty());
}

TEST_F(AssetsDensityTest, APictureNamedInTheNoteIsAtItsOwnFactor) {
    // The first line holds for the whole folder; later lines give one file its own factor. 9 is
    // out of range, so flag.png falls back to the folder's 2 and becomes 100 / 2 = 50 by 66 / 2 =
    // 33. The line that is no pair is passed over, and neither is logged.
    writeBytes("density.txt", "2\nlogo.jpg 1\nflag.png 9\nnonsense\n");
    writePicture("logo.jpg", 75, 53);
    writePicture("flag.png", 100, 66);
    writePicture("fonBug.jpg", 192, 128);
    eng::Assets assets(renderer_, dir_.string(), logger());
    struct Case {
        const char* file;
        int density, w, h;
    };
    for (const Case& c :
         {Case{"logo.jpg", 1, 75, 53}, Case{"flag.png", 2, 50, 33}, Case{"fonBug.jpg", 2, 96, 64}}) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(assets.density(c.file), c.density);  // a factor out of range is no factor
        // Preloading first means that the base size must also come out right for a picture decoded
        // on a worker.
        assets.preload({c.file});
        const eng::Texture& t = assets.picture(c.file);
        EXPECT_FALSE(t.placeholder);
        EXPECT_EQ(t.w, c.w);
        EXPECT_EQ(t.h, c.h);
    }
    EXPECT_TRUE(log_.empty());
}

TEST_F(AssetsDensityTest, AFolderWithoutADensityNoteIsAtBaseSize) {
    for (const char* note : {"", "0", "many", "9"}) {
        // The first case writes no note at all, and it has to stay first: later cases leave their
        // note behind for the next one to replace.
        if (*note) writeBytes("density.txt", note);
        writePicture("tittle.png", 48, 28);
        eng::Assets assets(renderer_, dir_.string(), logger());
        EXPECT_EQ(assets.density(), 1) << note;
        EXPECT_EQ(assets.picture("tittle.png").w, 48) << note;
    }
}

// A build folder whose note is lost or damaged draws every picture at the wrong size: the console
// names the note and the density taken, once, however many pictures load.
TEST_F(AssetsDensityTest, AMissingOrDamagedNoteIsReportedOnceWithTheDensityTaken) {
    struct Case {
        const char* what;
        // Most of these lambdas capture this to reach the folder, so a plain function pointer
        // would not do.
        std::function<void()> make;
        const char* fault;
    };
    const Case cases[] = {
        {"no note", [] {}, "is missing"},
        {"words", [this] { writeBytes("density.txt", "two\n"); }, "does not start with a factor"},
        {"binary", [this] { writeBytes("density.txt", std::string("\x89\0\x07\xff", 4)); },
         "does not start with a factor"},
        {"out of range", [this] { writeBytes("density.txt", "9\n"); }, "does not start with a factor"},
        {"a folder", [this] { fs::create_directory(dir_ / "density.txt"); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all copes with a file, a folder or nothing at all, so each case starts without a
        // note, whatever the last one left.
        fs::remove_all(dir_ / "density.txt");
        c.make();
        writePicture("tittle.png", 48, 28);
        writePicture("fonBug.jpg", 96, 64);
        log_.clear();
        eng::Assets assets(renderer_, dir_.string(), logger());
        assets.picture("tittle.png");
        assets.picture("fonBug.jpg");
        // Two pictures are loaded, yet the note is mentioned once, and no other line is logged.
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_NE(log_[0].find((dir_ / "density.txt").string()), std::string::npos) << log_[0];
        EXPECT_NE(log_[0].find(c.fault), std::string::npos) << log_[0];
        EXPECT_NE(log_[0].find("density 1"), std::string::npos) << log_[0];
    }
}

TEST_F(AssetsTest, ScenePicturesAreFreedWithTheLastSceneThatAskedForThem) {
    for (const char* f : {"fonBug.jpg", "bug.png", "fonMainMenu.jpg", "buttons.png", "logo.png"})
        writePicture(f, 8, 8);
    eng::Assets assets(renderer_, dir_.string(), logger());
    std::string current;
    // Captures by reference, so assigning to current below is all it takes to change the scene
    // being shown.
    assets.setCurrentOwner([&] { return current; });
    assets.picture("logo.png");  // asked for before any scene: the app's own
    // Marked as kept, this picture has to survive the release of "bugs", although that scene asks
    // for it too.
    assets.keep("buttons.png");
    assets.pushOwner("bugs");  // what a scene loads while it builds
    for (const char* f : {"fonBug.jpg", "buttons.png", "fonMainMenu.jpg"}) assets.picture(f);
    assets.popOwner();
    current = "bugs";  // and later, while it is shown
    const eng::Texture& bug = assets.picture("bug.png");
    const eng::Texture& bg = assets.picture("fonBug.jpg");
    current = "menu";
    // "bugs" asked for this one while it was being built, so it now has two owners and stays until
    // both are released.
    const eng::Texture& menuBg = assets.picture("fonMainMenu.jpg");
    auto loaded = [&](const char* f) { return assets.picture(f).sdl != nullptr; };
    const int before = assets.loadedCount();
    assets.releaseScene("bugs");
    // Freed pictures are checked through the references taken earlier, because asking for them by
    // name would load them again.
    EXPECT_EQ(bg.sdl, nullptr);
    EXPECT_EQ(bug.sdl, nullptr);
    EXPECT_NE(menuBg.sdl, nullptr) << "the menu still shows it";
    // Five pictures were loaded. fonBug.jpg and bug.png belonged to "bugs" alone, so three remain;
    // asking for fonBug.jpg twice did not make it need two releases.
    EXPECT_EQ(assets.loadedCount(), before - 2);
    assets.releaseScene("menu");
    EXPECT_EQ(menuBg.sdl, nullptr);
    EXPECT_TRUE(loaded("logo.png"));
    EXPECT_TRUE(loaded("buttons.png"));
    // A freed picture asked for again loads again, in the same entry, at the same size.
    current = "bugs";
    EXPECT_EQ(&assets.picture("fonBug.jpg"), &bg);
    EXPECT_NE(bg.sdl, nullptr);
    EXPECT_EQ(bg.w, 8);
    EXPECT_TRUE(log_.empty());
}

}  // namespace
