// The asset tables (assets-src/contract/<scene>.tsv) are the contract between the scenes and the
// pictures and sounds the build makes: every listed picture loads through the engine's loader at
// its listed size and sheet layout, every listed sound decodes, every loop joins without a jump, and
// a scene with a table shows no placeholder.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/internal/assets.h"
#include "engine/stage.h"
#include "tests/support/asset_tables.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

using Row = AssetRow;

const std::vector<Row>& tables() { return assetTables(); }

// More opaque than clear: a shape's soft edge may just touch the frame, a cut one lies on it.
constexpr Uint32 kOpaque = 128;

bool isPicture(const Row& r) { return r.kind == "picture" || r.kind == "sheet"; }

TEST(AssetContract, EveryRowIsWellFormed) {
    const auto rows = tables();
    ASSERT_FALSE(rows.empty());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.table + ": " + r.file);
        EXPECT_TRUE(r.kind == "picture" || r.kind == "sheet" || r.kind == "sound" || r.kind == "loop");
        if (isPicture(r)) {
            EXPECT_GT(r.w, 0);
            EXPECT_GT(r.h, 0);
            const std::string ext = fs::path(r.file).extension().string();
            EXPECT_TRUE(ext == ".png" || ext == ".jpg");
        } else {
            EXPECT_EQ(fs::path(r.file).extension(), ".ogg");
        }
        if (r.kind == "sheet") {
            ASSERT_GT(r.fw, 0);
            ASSERT_GT(r.fh, 0);
            ASSERT_GT(r.frames, 0);
            const int cols = r.w / r.fw;
            ASSERT_GE(cols, 1);
            EXPECT_LE((r.frames + cols - 1) / cols * r.fh, r.h) << "the frames do not fit the sheet";
        }
    }
}

class PictureContract : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr);
    }
    void TearDown() override {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (target_) SDL_FreeSurface(target_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(PictureContract, EveryPictureLoadsAtItsListedSizeAndLayout) {
    std::vector<std::string> log;
    eng::Assets assets(renderer_, WOBBLE_SOURCE_ASSETS, [&](const std::string& l) { log.push_back(l); });
    EXPECT_EQ(assets.density(), 2) << "the build rasterises at twice the base size";
    for (const Row& r : tables()) {
        if (!isPicture(r)) continue;
        SCOPED_TRACE(r.table + ": " + r.file);
        const eng::Texture& t = r.kind == "sheet" ? assets.sheet(r.file, r.fw, r.fh, r.frames, r.w / r.fw)
                                                  : assets.picture(r.file);
        EXPECT_FALSE(t.placeholder);
        EXPECT_NE(t.sdl, nullptr);
        EXPECT_EQ(t.w, r.w);
        EXPECT_EQ(t.h, r.h);
        int pw = 0, ph = 0;
        if (t.sdl) SDL_QueryTexture(t.sdl, nullptr, nullptr, &pw, &ph);
        EXPECT_EQ(pw, r.w * assets.density(r.file));
        EXPECT_EQ(ph, r.h * assets.density(r.file));
    }
    EXPECT_TRUE(log.empty()) << log.front();
}

// A picture that is not drawn to its edges on purpose ends inside them: an opaque pixel on the
// outermost row or column of the picture, or of a sheet's frame, is a drawing cut off by its frame.
// A JPEG has no transparency: it is a background by nature.
TEST(PictureEdges, NoPictureOrFrameIsCutAtItsEdge) {
    for (const Row& r : tables()) {
        if (!isPicture(r) || r.fullBleed || fs::path(r.file).extension() == ".jpg") continue;
        SCOPED_TRACE(r.table + ": " + r.file);
        const std::string path = std::string(WOBBLE_SOURCE_ASSETS) + "/" + r.file;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(s, nullptr);
        const int d = s->w / r.w;
        const int fw = (r.kind == "sheet" ? r.fw : r.w) * d, fh = (r.kind == "sheet" ? r.fh : r.h) * d;
        const int frames = r.kind == "sheet" ? r.frames : 1, cols = std::max(1, s->w / fw);
        auto opaque = [&](int x, int y) {
            const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            return (reinterpret_cast<const Uint32*>(row)[x] >> 24) >= kOpaque;
        };
        for (int f = 0; f < frames; ++f) {
            const int x0 = f % cols * fw, y0 = f / cols * fh;
            if (x0 + fw > s->w || y0 + fh > s->h) break;  // the layout test names it
            int top = 0, bottom = 0, left = 0, right = 0;
            for (int x = x0; x < x0 + fw; ++x) top += opaque(x, y0), bottom += opaque(x, y0 + fh - 1);
            for (int y = y0; y < y0 + fh; ++y) left += opaque(x0, y), right += opaque(x0 + fw - 1, y);
            EXPECT_EQ(top + bottom + left + right, 0)
                << (r.kind == "sheet" ? "frame " + std::to_string(f + 1) : std::string("the picture"))
                << " has opaque pixels on its edge: top " << top << ", bottom " << bottom << ", left " << left
                << ", right " << right;
        }
        SDL_FreeSurface(s);
    }
}

// Samples of a decoded chunk as floats from -1 to 1, interleaved.
std::vector<float> samples(const Mix_Chunk* c, Uint16 format) {
    std::vector<float> out;
    if (format == AUDIO_F32SYS) {
        const float* f = reinterpret_cast<const float*>(c->abuf);
        out.assign(f, f + c->alen / sizeof(float));
    } else if (format == AUDIO_S16SYS) {
        const Sint16* s = reinterpret_cast<const Sint16*>(c->abuf);
        for (Uint32 i = 0; i < c->alen / 2; ++i) out.push_back(s[i] / 32768.0f);
    }
    return out;
}

TEST(SoundContract, EverySoundDecodesAndEveryLoopJoinsSmoothly) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // decoding needs an open device, not a sound card
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    for (const Row& r : tables()) {
        if (isPicture(r)) continue;
        SCOPED_TRACE(r.table + ": " + r.file);
        const std::string path = std::string(WOBBLE_SOURCE_ASSETS) + "/" + r.file;
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        ASSERT_NE(c, nullptr) << Mix_GetError();
        const std::vector<float> s = samples(c, format);
        ASSERT_GT(s.size(), static_cast<size_t>(channels) * freq / 50)
            << "shorter than a fiftieth of a second";
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.1f) << "all but silent";
        EXPECT_LT(peak, 0.999f) << "clipped";
        if (r.kind == "loop") {
            // The step from the last frame to the first must look like any step inside the loop.
            const size_t n = s.size() / channels;
            std::vector<float> steps;
            for (size_t i = 1; i < n; ++i)
                for (int ch = 0; ch < channels; ++ch)
                    steps.push_back(std::fabs(s[i * channels + ch] - s[(i - 1) * channels + ch]));
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
            const float usual = steps[steps.size() * 999 / 1000];
            for (int ch = 0; ch < channels; ++ch) {
                const float seam = std::fabs(s[ch] - s[(n - 1) * channels + ch]);
                EXPECT_LE(seam, std::max(0.01f, 1.5f * usual))
                    << "a click where the loop joins, channel " << ch;
            }
        }
        Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A second-order section (coefficients divided by a0), run over one channel in place.
struct Biquad {
    double b0, b1, b2, a1, a2;
    static Biquad highPass(double fc, double q, double rate) {
        const double w = 2 * M_PI * fc / rate, al = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + al;
        return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - al) / a0};
    }
    static Biquad highShelf(double fc, double q, double gainDb, double rate) {
        const double A = std::pow(10, gainDb / 40), w = 2 * M_PI * fc / rate, al = std::sin(w) / (2 * q);
        const double c = std::cos(w), r = 2 * std::sqrt(A) * al, a0 = (A + 1) - (A - 1) * c + r;
        return {A * ((A + 1) + (A - 1) * c + r) / a0, -2 * A * ((A - 1) + (A + 1) * c) / a0,
                A * ((A + 1) + (A - 1) * c - r) / a0, 2 * ((A - 1) - (A + 1) * c) / a0,
                ((A + 1) - (A - 1) * c - r) / a0};
    }
    void run(std::vector<double>& x) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& v : x) {
            const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = v, y2 = y1, y1 = y;
            v = y;
        }
    }
};

// One channel of a decoded chunk.
std::vector<double> channel(const std::vector<float>& s, int channels, int ch) {
    std::vector<double> out;
    for (size_t i = ch; i < s.size(); i += channels) out.push_back(s[i]);
    return out;
}

// Loudness (LUFS) as a small speaker plays it to a listener: a tablet speaker's roll-off under 150 Hz,
// then the hearing weighting of loudness meters, summed over the channels. An effect is as loud as
// its loudest 0.4 s (so a chime that rings out counts as loud as it sounds); a loop by its mean,
// measured on its second time round, as it is heard.
double loudness(const std::vector<float>& s, int channels, int rate, bool loop) {
    const Biquad chain[] = {Biquad::highPass(150, 0.7071, rate),
                            Biquad::highShelf(1681.97, 0.70718, 4.0, rate),
                            Biquad::highPass(38.135, 0.50033, rate)};
    const size_t n = s.size() / channels;
    std::vector<double> power(n, 0.0);
    for (int ch = 0; ch < channels; ++ch) {
        std::vector<double> x = channel(s, channels, ch);
        if (loop) x.insert(x.end(), x.begin(), x.end());
        for (const Biquad& b : chain) b.run(x);
        for (size_t i = 0; i < n; ++i) power[i] += x[x.size() - n + i] * x[x.size() - n + i];
    }
    double ms = 0;
    if (loop) {
        for (double p : power) ms += p / n;
    } else {
        const size_t w = std::min(n, static_cast<size_t>(0.4 * rate));
        double sum = 0;
        for (size_t i = 0; i < n; ++i) {
            sum += power[i];
            if (i >= w) sum -= power[i - w];
            if (i + 1 >= w) ms = std::max(ms, sum / w);
        }
    }
    return -0.691 + 10 * std::log10(std::max(ms, 1e-12));
}

// The share of a sound's energy above 6 kHz, where a sound turns shrill.
double shareAbove6k(const std::vector<float>& s, int channels, int rate) {
    double all = 0, high = 0;
    for (int ch = 0; ch < channels; ++ch) {
        std::vector<double> x = channel(s, channels, ch);
        for (double v : x) all += v * v;
        for (int k = 0; k < 2; ++k) Biquad::highPass(6000, 0.7071, rate).run(x);
        for (double v : x) high += v * v;
    }
    return all > 0 ? high / all : 0;
}

// Every effect as loud as the others, the music a little under them (so it does not mask a tap),
// and none shrill.
TEST(SoundContract, EffectsShareOneLoudnessTheMusicSitsUnderThemAndNoneIsShrill) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    struct Measured {
        const Row* row;
        double lufs;
    };
    std::vector<Measured> effects, loops;
    for (const Row& r : tables()) {
        if (isPicture(r)) continue;
        const std::string path = std::string(WOBBLE_SOURCE_ASSETS) + "/" + r.file;
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        ASSERT_NE(c, nullptr) << r.file << ": " << Mix_GetError();
        const std::vector<float> s = samples(c, format);
        Mix_FreeChunk(c);
        (r.kind == "loop" ? loops : effects).push_back({&r, loudness(s, channels, freq, r.kind == "loop")});
        EXPECT_LT(shareAbove6k(s, channels, freq), 0.2) << r.table << ": " << r.file << " is shrill";
    }
    ASSERT_FALSE(effects.empty());
    std::vector<double> levels;
    for (const Measured& m : effects) levels.push_back(m.lufs);
    std::nth_element(levels.begin(), levels.begin() + levels.size() / 2, levels.end());
    const double median = levels[levels.size() / 2];
    for (const Measured& m : effects)
        EXPECT_NEAR(m.lufs, median, 1.0)
            << m.row->table << ": " << m.row->file << " stands out of the effects";
    for (const Measured& m : loops) {
        EXPECT_LE(m.lufs, median - 1.5) << m.row->table << ": " << m.row->file << " would mask the effects";
        EXPECT_GE(m.lufs, median - 5.0)
            << m.row->table << ": " << m.row->file << " is lost under the effects";
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Each table named after a scene: visiting the scene asks for no picture the build did not make.
class SceneContract : public ::testing::TestWithParam<std::string> {};

std::vector<std::string> scenesWithTables() {
    std::vector<std::string> out;
    for (const Row& r : tables())
        if (eng::SceneRegistry::all().count(r.table) && (out.empty() || out.back() != r.table))
            out.push_back(r.table);
    return out;
}

TEST_P(SceneContract, ShowsNoPlaceholder) {
    Harness app;                  // a first launch: it rests on the language screen
    app.platform().logs.clear();  // what start-up's own screens asked for is theirs
    ASSERT_TRUE(app.goTo(GetParam()));
    // A second in the scene (or until it moves on by itself, as the logo does), drawn, so that
    // every picture on screen is asked for.
    for (int i = 0; i < eng::kFramesPerSecond && app.scene() == GetParam(); ++i) {
        app.pixel(1, 1);
        app.step();
        if (app.stage().transitionRunning()) break;  // the next scene is being built: its asks are its own
    }
    for (const std::string& line : app.platform().logs)
        EXPECT_EQ(line.rfind("missing picture: ", 0), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Tables, SceneContract, ::testing::ValuesIn(scenesWithTables()),
                         [](const auto& info) { return info.param; });

}  // namespace
