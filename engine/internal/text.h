// Text rasterising: picks fonts through fontconfig from the characters of the text and a language
// hint, shapes with HarfBuzz (through SDL_ttf), wraps to a width and lays lines out in white on
// transparent, so the renderer can tint the result at draw time.
#pragma once
#include "engine/internal/engine_only.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display.h"

// The library's own types, named here only through pointers.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

// A rendered text. Owns its texture; move-only. `sdl` is null when no renderer was set.
struct TextImage {
    SDL_Texture* sdl = nullptr;
    int w = 0, h = 0;

    TextImage() = default;
    TextImage(const TextImage&) = delete;
    TextImage& operator=(const TextImage&) = delete;
    TextImage(TextImage&& o) noexcept;
    TextImage& operator=(TextImage&& o) noexcept;
    ~TextImage();
};

class TextRenderer {
public:
    // `renderer` may be null: renderSurface() and covers() still work, render() gives no texture.
    TextRenderer(SDL_Renderer* renderer, std::function<void(const std::string&)> log);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // White text on transparent. Never throws and never returns null; empty text gives 1x1.
    std::unique_ptr<TextImage> render(const std::string& utf8, const TextStyle& style);
    // The same picture as a 32-bit ARGB surface; the caller frees it. Null only when out of memory.
    SDL_Surface* renderSurface(const std::string& utf8, const TextStyle& style);
    // True when the fonts that render() picks for this text have a glyph for every character
    // (line breaks and spaces aside); `missing` receives the code points that have none.
    bool covers(const std::string& utf8, const TextStyle& style, std::vector<char32_t>* missing = nullptr);
    void setRenderer(SDL_Renderer* renderer);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
