/*
 * Records a frame's quads and triangles into one DrawList, then replays it to SDL or drops it. A
 * change of texture or clip ends the current batch, so consecutive drawing with the same pair
 * shares a draw call. list() closes the last batch and stamps the texture count, which lets a
 * caller compare frames with sameAs() and choose between submit() and discard(); the destructor
 * submits whatever remains. The spare buffers and the texture count are globals without locks, so
 * contexts belong on one thread.
 */
#include "engine/render.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace eng {

namespace {
// The buffers of the last context, kept with their capacity: a frame of many objects would
// otherwise grow them from nothing, copying and faulting in fresh memory, every frame.
DrawList& spare() {
    static DrawList s;
    return s;
}
uint64_t gTextureEpoch = 0;
}  // namespace

uint64_t textureEpoch() { return gTextureEpoch; }
void noteTextureChange() { ++gTextureEpoch; }

SDL_Texture* textureFromSurface(SDL_Renderer* r, SDL_Surface* s) {
    noteTextureChange();
    return SDL_CreateTextureFromSurface(r, s);
}

void destroyTexture(SDL_Texture* t) {
    noteTextureChange();
    SDL_DestroyTexture(t);
}

bool DrawList::sameAs(const DrawList& o) const {
    if (textureEpoch != o.textureEpoch || batches.size() != o.batches.size() || verts.size() != o.verts.size() ||
        indices.size() != o.indices.size())
        return false;
    for (size_t i = 0; i < batches.size(); ++i) {
        const Batch &a = batches[i], &b = o.batches[i];
        if (a.texture != b.texture || a.clipped != b.clipped || a.firstIndex != b.firstIndex ||
            a.indexCount != b.indexCount)
            return false;
        // clip_ keeps its last rectangle after clipping is turned off, so an unclipped batch may
        // carry old values that must not count as a difference.
        if (a.clipped && (a.clip.x != b.clip.x || a.clip.y != b.clip.y || a.clip.w != b.clip.w || a.clip.h != b.clip.h))
            return false;
    }
    // SDL_Vertex is three packed pairs of floats and bytes, with no padding to compare.
    static_assert(sizeof(SDL_Vertex) == 20);
    return std::memcmp(verts.data(), o.verts.data(), verts.size() * sizeof(SDL_Vertex)) == 0 &&
           std::memcmp(indices.data(), o.indices.data(), indices.size() * sizeof(int)) == 0;
}

void DrawList::clear() {
    batches.clear();
    verts.clear();
    indices.clear();
}

RenderContext::RenderContext(SDL_Renderer* r, Assets* assets, TextRenderer* text)
    : renderer(r), assets(assets), text(text) {
    swapList(spare());
}

RenderContext::~RenderContext() {
    submit();
    list_.clear();
    // The larger vertex buffer wins: contexts that overlap in time each bring back a set, and the
    // spare holds one.
    if (list_.verts.capacity() > spare().verts.capacity()) std::swap(list_, spare());
}

SDL_Color RenderContext::toSDL(const Color& c) {
    auto u8 = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {u8(c.r), u8(c.g), u8(c.b), u8(c.a)};
}

void RenderContext::begin(SDL_Texture* tex) {
    // hasBatch_ is tested too because null is a real value for tex (untextured triangles) and also
    // what current_ starts as.
    if (hasBatch_ && tex == current_) return;
    flush();
    current_ = tex;
    hasBatch_ = true;
    batchStart_ = static_cast<int>(list_.indices.size());
}

void RenderContext::quad(SDL_Texture* tex, const Affine& m, float x0, float y0, float x1, float y1, float u0,
                         float v0, float u1, float v1, const Color& c) {
    if (c.a <= 0) return;
    begin(tex);
    SDL_Color col = toSDL(c);
    auto& verts = list_.verts;
    // Indices count from the start of the shared array: a second quad has base 4 and adds 4, 5, 6
    // and 4, 6, 7.
    int base = static_cast<int>(verts.size());
    Point p[4] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x1, y1}), m.apply({x0, y1})};
    float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i) verts.push_back({{p[i].x, p[i].y}, col, {uv[i][0], uv[i][1]}});
    list_.indices.insert(list_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    ++quads;
}

void RenderContext::triangles(const Affine& m, const std::vector<Point>& pts, const std::vector<Color>& colors,
                              const std::vector<int>& indices) {
    // colors needs an entry for each point, and indices count within pts; base shifts them into
    // the shared array.
    begin(nullptr);
    int base = static_cast<int>(list_.verts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        Point p = m.apply(pts[i]);
        list_.verts.push_back({{p.x, p.y}, toSDL(colors[i]), {0, 0}});
    }
    for (int i : indices) list_.indices.push_back(base + i);
}

void RenderContext::setClip(const SDL_Rect* clip) {
    // The open batch must close first, since flush() stamps it with the clip in force.
    flush();
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

void RenderContext::flush() {
    if (!hasBatch_) return;
    hasBatch_ = false;
    int count = static_cast<int>(list_.indices.size()) - batchStart_;
    if (count > 0) list_.batches.push_back({current_, clipped_, clip_, batchStart_, count});
}

const DrawList& RenderContext::list() {
    flush();
    list_.textureEpoch = textureEpoch();
    return list_;
}

void RenderContext::submit() {
    flush();
    if (renderer && !list_.batches.empty()) {
        bool clipOn = false;
        for (const auto& b : list_.batches) {
            // SDL's clip is touched only when this batch or the one before it has one; null lifts
            // the old one.
            if (b.clipped || clipOn) SDL_RenderSetClipRect(renderer, b.clipped ? &b.clip : nullptr);
            clipOn = b.clipped;
            SDL_RenderGeometry(renderer, b.texture, list_.verts.data(), static_cast<int>(list_.verts.size()),
                               list_.indices.data() + b.firstIndex, b.indexCount);
            ++drawCalls;
        }
        if (clipOn) SDL_RenderSetClipRect(renderer, nullptr);
    }
    list_.clear();
}

void RenderContext::discard() {
    flush();
    // Counted as if sent, so drawCalls does not depend on whether the frame was a repeat.
    drawCalls += static_cast<int>(list_.batches.size());
    list_.clear();
}

void RenderContext::swapList(DrawList& other) {
    // Closes the batch before the trade, as batchStart_ refers to the outgoing list.
    flush();
    std::swap(list_, other);
    list_.clear();
    list_.textureEpoch = 0;
}

}  // namespace eng
