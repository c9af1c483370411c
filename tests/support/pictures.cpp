/*
 * Reads picture files back so that tests can look at their pixels. Each loaded file is first
 * converted to ARGB8888, so the shifts and masks work alike for any source format. Nothing here
 * throws for an unreadable picture: filePixel returns a marker value and fileAlpha an object
 * without pixels.
 */
#include "tests/support/pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

// Returns bare file names, not paths, in whatever order the directory gives them.
std::vector<std::string> photos(const std::string& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("ss_", 0) == 0) out.push_back(e.path().filename().string());
    return out;
}

// The colour of a picture file at a point, 0xRRGGBB.
uint32_t filePixel(const std::string& path, int x, int y) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    // Cannot be mistaken for a colour, since real results are masked to 24 bits.
    if (!raw) return 0xFFFFFFFF;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return 0xFFFFFFFF;
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) {
        SDL_FreeSurface(s);
        return 0xFFFFFFFF;
    }
    // pitch is the row length in bytes and may include padding, so the row step is pitch / 4
    // pixels, not w.
    uint32_t v = static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF;
    SDL_FreeSurface(s);
    return v;
}

FileAlpha fileAlpha(const std::string& path) {
    FileAlpha out;
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return out;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return out;
    out.w = s->w;
    out.h = s->h;
    // Stored row by row without padding, which is why at() can index by w alone.
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            out.alpha.push_back(static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] >> 24);
    SDL_FreeSurface(s);
    return out;
}

uint8_t FileAlpha::at(float u, float v) const {
    if (w == 0 || u < 0 || v < 0 || u > 1 || v > 1) return 0;
    // Without the limit, u = 1 would give column w, one past the end.
    const int x = std::min(w - 1, static_cast<int>(u * w)), y = std::min(h - 1, static_cast<int>(v * h));
    return alpha[static_cast<size_t>(y) * w + x];
}

// The largest difference in any one colour channel; alpha is ignored. For 0x102030 and 0x122830
// the differences are 2, 8 and 0, so the result is 8.
int channelDistance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16})
        d = std::max(d, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return d;
}
