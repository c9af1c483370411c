#include "engine/render.h"

#include <algorithm>

namespace eng {

namespace {
// The batch buffers of the last context, kept with their capacity: a frame of many objects would
// otherwise grow them from nothing, copying and faulting in fresh memory, every frame.
struct Spare {
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
};
Spare& spare() {
    static Spare s;
    return s;
}
}  // namespace

RenderContext::RenderContext(SDL_Renderer* r, Assets* assets, TextRenderer* text)
    : renderer(r), assets(assets), text(text) {
    verts_.swap(spare().verts);
    indices_.swap(spare().indices);
}

RenderContext::~RenderContext() {
    flush();
    verts_.clear();
    indices_.clear();
    if (verts_.capacity() > spare().verts.capacity()) verts_.swap(spare().verts);
    if (indices_.capacity() > spare().indices.capacity()) indices_.swap(spare().indices);
}

SDL_Color RenderContext::toSDL(const Color& c) {
    auto u8 = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {u8(c.r), u8(c.g), u8(c.b), u8(c.a)};
}

void RenderContext::quad(SDL_Texture* tex, const Affine& m, float x0, float y0, float x1, float y1, float u0,
                         float v0, float u1, float v1, const Color& c) {
    if (c.a <= 0) return;
    if (hasBatch_ && tex != current_) flush();
    current_ = tex;
    hasBatch_ = true;
    SDL_Color col = toSDL(c);
    int base = static_cast<int>(verts_.size());
    Point p[4] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x1, y1}), m.apply({x0, y1})};
    float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i) verts_.push_back({{p[i].x, p[i].y}, col, {uv[i][0], uv[i][1]}});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    ++quads;
}

void RenderContext::triangles(const Affine& m, const std::vector<Point>& pts, const std::vector<Color>& colors,
                              const std::vector<int>& indices) {
    if (hasBatch_ && current_ != nullptr) flush();
    current_ = nullptr;
    hasBatch_ = true;
    int base = static_cast<int>(verts_.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        Point p = m.apply(pts[i]);
        verts_.push_back({{p.x, p.y}, toSDL(colors[i]), {0, 0}});
    }
    for (int i : indices) indices_.push_back(base + i);
}

void RenderContext::setClip(const SDL_Rect* clip) {
    flush();
    SDL_RenderSetClipRect(renderer, clip);
}

void RenderContext::flush() {
    if (!hasBatch_ || verts_.empty() || !renderer) {
        verts_.clear();
        indices_.clear();
        hasBatch_ = false;
        return;
    }
    SDL_RenderGeometry(renderer, current_, verts_.data(), static_cast<int>(verts_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls;
    verts_.clear();
    indices_.clear();
    hasBatch_ = false;
}

}  // namespace eng
