// Batching renderer over SDL_RenderGeometry: consecutive triangles of one texture go in one call.
// Internal to the engine.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/display.h"

namespace eng {

class Assets;
class TextRenderer;

class RenderContext {
public:
    RenderContext(SDL_Renderer* r, Assets* assets, TextRenderer* text);
    ~RenderContext();

    // A textured quad: the local rectangle (x0,y0)-(x1,y1) through m, texture coordinates u0..u1, v0..v1.
    void quad(SDL_Texture* tex, const Affine& m, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
              float v1, const Color& c);
    // Untextured triangles given in local coordinates, one colour per vertex.
    void triangles(const Affine& m, const std::vector<Point>& pts, const std::vector<Color>& colors,
                   const std::vector<int>& indices);
    void setClip(const SDL_Rect* clip);
    void flush();

    SDL_Renderer* renderer;
    Assets* assets;
    TextRenderer* text;
    int drawCalls = 0;
    long quads = 0;

private:
    static SDL_Color toSDL(const Color& c);
    SDL_Texture* current_ = nullptr;
    bool hasBatch_ = false;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
};

// Combines a child's tint and alpha with its parents'.
inline Color combine(const Color& parentTint, float alpha, const Color& own) {
    return {parentTint.r * own.r, parentTint.g * own.g, parentTint.b * own.b, alpha};
}

}  // namespace eng
