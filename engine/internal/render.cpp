// The draw list: a frame's quads and triangles recorded in draw order, batched by texture and clip,
// compared with the last frame's and sent to SDL_RenderGeometry. Turned quads on the software
// renderer go through turned_quads.cpp.
#include "engine/internal/render.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/internal/assets.h"
#include "engine/internal/textures.h"
#include "engine/internal/turned_quads.h"

namespace eng {

namespace {
// The buffers of the last context, kept with their capacity: a frame of many objects would
// otherwise grow them from nothing, copying and faulting in fresh memory, every frame.
DrawList& spare() {
    static DrawList s;
    return s;
}
constexpr int kMaxPieces = 64;
void appendQuad(std::vector<SDL_Vertex>& verts, std::vector<int>& idx, const Point p[4], const float uv[4][2],
                SDL_Color col) {
    const int base = static_cast<int>(verts.size());
    // A turned quad's triangles are rasterised across their whole bounding boxes; for a long thin
    // one (a pencil at 45 degrees) that is many times its own area. Cut along its length into
    // near-square pieces, whose boxes are about twice their area whatever the angle.
    const float along = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
    const float across = std::hypot(p[3].x - p[0].x, p[3].y - p[0].y);
    const bool turned = std::fabs(p[1].y - p[0].y) > 0.01f || std::fabs(p[3].x - p[0].x) > 0.01f;
    int pieces = 1;
    if (turned && along > 0 && across > 0) {
        const float ratio = std::max(along, across) / std::min(along, across);
        if (ratio >= 2) pieces = std::min(kMaxPieces, static_cast<int>(ratio + 0.5f));
    }
    if (pieces == 1) {
        for (int i = 0; i < 4; ++i) verts.push_back({{p[i].x, p[i].y}, col, {uv[i][0], uv[i][1]}});
        idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        return;
    }
    // A pair of vertices across the quad at each cut; neighbouring pieces share their pair, so the
    // rasteriser's edge rule leaves no seam between them.
    const bool alongFirst = along >= across;  // cut across the edge p0-p1, else across p0-p3
    auto lerp = [](float a, float b, float f) { return a + (b - a) * f; };
    for (int i = 0; i <= pieces; ++i) {
        const float f = static_cast<float>(i) / pieces;
        // The two ends of the cut: on edges p0-p1 and p3-p2, or on p0-p3 and p1-p2.
        const int a0 = 0, a1 = alongFirst ? 1 : 3, b0 = alongFirst ? 3 : 1, b1 = 2;
        for (auto [s, e] : {std::pair{a0, a1}, std::pair{b0, b1}})
            verts.push_back({{lerp(p[s].x, p[e].x, f), lerp(p[s].y, p[e].y, f)},
                             col,
                             {lerp(uv[s][0], uv[e][0], f), lerp(uv[s][1], uv[e][1], f)}});
    }
    for (int i = 0; i < pieces; ++i) {
        const int a = base + 2 * i, b = a + 1, c = a + 2, d = a + 3;
        idx.insert(idx.end(), {a, c, d, a, d, b});
    }
}

}  // namespace

RenderContext::RenderContext(SDL_Renderer* r, Assets* assets, TextRenderer* text)
    : renderer(r), assets(assets), text(text), turned_(r && assets ? assets->turnedCache() : nullptr) {
    swapList(spare());
}

RenderContext::~RenderContext() {
    submit();
    list_.clear();
    if (list_.verts.capacity() > spare().verts.capacity()) std::swap(list_, spare());
}

SDL_Color RenderContext::toSDL(const Color& c) {
    auto u8 = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {u8(c.r), u8(c.g), u8(c.b), u8(c.a)};
}

void RenderContext::begin(SDL_Texture* tex, bool mapped) {
    if (hasBatch_ && tex == current_ && mapped == currentMapped_) return;
    flush();
    current_ = tex;
    currentMapped_ = mapped;
    hasBatch_ = true;
    batchStart_ = static_cast<int>(list_.indices.size());
    mappedStart_ = static_cast<int>(list_.mappedTextures.size());
}

void RenderContext::quad(SDL_Texture* tex, const Affine& m, float x0, float y0, float x1, float y1, float u0,
                         float v0, float u1, float v1, const Color& c) {
    if (c.a <= 0) return;
    ++quads;
    const SDL_Color col = toSDL(c);
    const Point p[4] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x1, y1}), m.apply({x0, y1})};
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    if (turned_ && (m.b != 0 || m.c != 0 || stretched(tex, p, uv))) {
        Point o;
        if (const auto* bands = turned_->find(tex, p, uv, o)) {
            const float quv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (const TurnedCache::Band& b : *bands) {
                const float x0 = o.x + b.x, y0 = o.y + b.y, x1 = x0 + b.w, y1 = y0 + b.h;
                const Point q[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
                begin(b.texture);
                appendQuad(list_.verts, list_.indices, q, quv, col);
            }
            return;
        }
        // Small ones too: mapped into one shared picture, a frame's turned quads cost an upright copy
        // each, where the rasteriser walks every triangle's whole box pixel by pixel, and a
        // stretched copy that blends goes its slowest way (through a picture of the whole stretched
        // size where it reaches past the screen's edge).
        if (turned_->usable() && !SDL_GetRenderTarget(renderer) && turned_->texels(tex)) {
            // Upright quads of the same picture just before it join it, so that a run of one
            // picture stays one call.
            if (hasBatch_ && !currentMapped_ && current_ == tex && plainQuads()) {
                const int n = (static_cast<int>(list_.indices.size()) - batchStart_) / 6;
                currentMapped_ = true;
                current_ = nullptr;
                mappedStart_ = static_cast<int>(list_.mappedTextures.size());
                list_.mappedTextures.insert(list_.mappedTextures.end(), static_cast<size_t>(n), tex);
            }
            mapped(tex, p, uv, col);
            return;
        }
    }
    // And upright ones just after it, likewise.
    if (turned_ && hasBatch_ && currentMapped_ && list_.mappedTextures.back() == tex) {
        mapped(tex, p, uv, col);
        return;
    }
    begin(tex);
    appendQuad(list_.verts, list_.indices, p, uv, col);
}

bool RenderContext::stretched(SDL_Texture* tex, const Point p[4], const float uv[4][2]) const {
    int tw = 0, th = 0;
    if (!turned_->usable() || !tex || SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0) return false;
    const float w = p[1].x - p[0].x, h = p[3].y - p[0].y;
    const float sw = (uv[1][0] - uv[0][0]) * static_cast<float>(tw),
                sh = (uv[3][1] - uv[0][1]) * static_cast<float>(th);
    return std::fabs(w - sw) > 0.5f || std::fabs(h - sh) > 0.5f;
}

void RenderContext::mapped(SDL_Texture* tex, const Point p[4], const float uv[4][2], SDL_Color col) {
    begin(nullptr, true);
    const int base = static_cast<int>(list_.verts.size());
    for (int i = 0; i < 4; ++i) list_.verts.push_back({{p[i].x, p[i].y}, col, {uv[i][0], uv[i][1]}});
    list_.indices.insert(list_.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    list_.mappedTextures.push_back(tex);
}

bool RenderContext::plainQuads() const {
    const int count = static_cast<int>(list_.indices.size()) - batchStart_;
    if (count <= 0 || count % 6) return false;
    for (int i = batchStart_; i < batchStart_ + count; i += 6) {
        const int* q = &list_.indices[static_cast<size_t>(i)];
        if (q[1] != q[0] + 1 || q[2] != q[0] + 2 || q[3] != q[0] || q[4] != q[0] + 2 || q[5] != q[0] + 3)
            return false;
    }
    return true;
}

void RenderContext::triangles(const Affine& m, const std::vector<Point>& pts,
                              const std::vector<Color>& colors, const std::vector<int>& indices) {
    begin(nullptr);
    int base = static_cast<int>(list_.verts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        Point p = m.apply(pts[i]);
        list_.verts.push_back({{p.x, p.y}, toSDL(colors[i]), {0, 0}});
    }
    for (int i : indices) list_.indices.push_back(base + i);
}

void RenderContext::setClip(const SDL_Rect* clip) {
    flush();
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

void RenderContext::flush() {
    if (!hasBatch_) return;
    hasBatch_ = false;
    int count = static_cast<int>(list_.indices.size()) - batchStart_;
    if (count > 0)
        list_.batches.push_back(
            {current_, clipped_, clip_, batchStart_, count, currentMapped_, mappedStart_});
}

const DrawList& RenderContext::list() {
    flush();
    list_.textureEpoch = textureEpoch();
    return list_;
}

void RenderContext::submit() {
    flush();
    if (renderer && !list_.batches.empty()) {
        if (turned_) turned_->beginList(list_);
        bool clipOn = false;
        for (const auto& b : list_.batches) {
            if (b.clipped || clipOn) SDL_RenderSetClipRect(renderer, b.clipped ? &b.clip : nullptr);
            clipOn = b.clipped;
            ++drawCalls;
            if (b.mapped) {
                turned_->drawMapped(b);
                continue;
            }
            // SDL refuses a whole call when any vertex it is handed has a texture coordinate outside
            // [0, 1], used or not: each call gets only its own batch's vertices, so one bad quad can
            // blank only itself.
            const int* idx = list_.indices.data() + b.firstIndex;
            const auto [lo, hi] = std::minmax_element(idx, idx + b.indexCount);
            rebased_.resize(static_cast<size_t>(b.indexCount));
            for (int i = 0; i < b.indexCount; ++i) rebased_[static_cast<size_t>(i)] = idx[i] - *lo;
            SDL_RenderGeometry(renderer, b.texture, list_.verts.data() + *lo, *hi - *lo + 1, rebased_.data(),
                               b.indexCount);
        }
        if (clipOn) SDL_RenderSetClipRect(renderer, nullptr);
    }
    list_.clear();
}

void RenderContext::discard() {
    flush();
    drawCalls += static_cast<int>(list_.batches.size());
    list_.clear();
}

void RenderContext::swapList(DrawList& other) {
    flush();
    std::swap(list_, other);
    list_.clear();
    list_.textureEpoch = 0;
}

}  // namespace eng
