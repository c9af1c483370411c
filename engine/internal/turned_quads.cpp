// The software renderer's turned quads: the CPU mapper, the shared picture a frame's quads are
// mapped into, the cache of upright renders and the pool of threads that maps side by side (see
// turned_quads.h).
#include "engine/internal/turned_quads.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/internal/draw_list.h"

namespace eng {

namespace {
constexpr int kBandRows = 32;
}  // namespace

// ---------------------------------------------------------------- MapPool

// A fixed set of threads, made once, that run the jobs of one call alongside the calling thread.
class MapPool {
public:
    explicit MapPool(int threads) {
        for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
    }
    ~MapPool() {
        {
            std::lock_guard l(m_);
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }
    // Runs job(i) for every i below count and returns when all have run.
    void run(int count, const std::function<void(int)>& job) {
        {
            std::lock_guard l(m_);
            job_ = &job, count_ = count, next_ = 0, done_ = 0;
            ++round_;
        }
        wake_.notify_all();
        drain();
        std::unique_lock l(m_);
        finished_.wait(l, [&] { return done_ == count_; });
        job_ = nullptr;
    }

private:
    void drain() {
        for (;;) {
            const std::function<void(int)>* job;
            int i;
            {
                std::lock_guard l(m_);
                if (!job_ || next_ >= count_) return;
                job = job_, i = next_++;
            }
            (*job)(i);  // run() waits for this one, so the job is still there
            std::lock_guard l(m_);
            if (++done_ == count_) finished_.notify_one();
        }
    }
    void work() {
        uint64_t seen = 0;
        std::unique_lock l(m_);
        for (;;) {
            wake_.wait(l, [&] { return stop_ || round_ != seen; });
            if (stop_) return;
            seen = round_;
            l.unlock();
            drain();
            l.lock();
        }
    }
    std::mutex m_;
    std::condition_variable wake_, finished_;
    std::vector<std::thread> threads_;
    const std::function<void(int)>* job_ = nullptr;
    int count_ = 0, next_ = 0, done_ = 0;
    uint64_t round_ = 0;
    bool stop_ = false;
};

// ---------------------------------------------------------------- TurnedCache

TurnedCache::TurnedCache(SDL_Renderer* r) : renderer_(r) {
    SDL_RendererInfo info;
    // A GPU turns pictures as cheaply as it copies them.
    usable_ = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
              SDL_RenderTargetSupported(r);
    watchTextures(this);
}

TurnedCache::~TurnedCache() {
    unwatchTextures(this);
    if (atlas_) retired_.push_back(atlas_);
    newFrame();
    for (auto it = entries_.begin(); it != entries_.end();) drop(it++);
    newFrame();
}

size_t TurnedCache::renders() const {
    size_t n = 0;
    for (auto& [k, e] : entries_) n += e.rendered;
    return n;
}

void TurnedCache::newFrame() {
    // The last frame's list has reached the renderer: what was dropped during it can go.
    for (SDL_Texture* t : retired_) {
        noteTextureChange();
        SDL_DestroyTexture(t);
    }
    retired_.clear();
    ++frame_;
    // A quad seen once and not on the frame after is moving: forget it.
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (!it->second.rendered && it->second.lastFrame + 1 < frame_) entries_.erase(it);
        it = next;
    }
    // What has not been drawn for a while goes, so that the memory held is what the screens shown
    // lately need, not the most that every screen ever seen took.
    if (frame_ % 30 != 0) return;
    const auto idle = [&](uint64_t last) { return last + kIdleFrames < frame_; };
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->second.rendered && idle(it->second.lastFrame)) drop(it);
        it = next;
    }
    for (auto it = texels_.begin(); it != texels_.end();) {
        auto next = std::next(it);
        if (idle(it->second.lastFrame)) {
            texelBytes_ -= it->second.px.size() * 4 * 21 / 16;
            texels_.erase(it);
        }
        it = next;
    }
    if (atlas_ && idle(atlasFrame_)) {
        retired_.push_back(atlas_);
        atlas_ = nullptr;
        atlasW_ = atlasH_ = 0;
    }
}

void TurnedCache::drop(std::map<Key, Entry>::iterator it) {
    for (const Band& b : it->second.bands) retired_.push_back(b.texture);
    bytes_ -= it->second.bytes;
    entries_.erase(it);
}

void TurnedCache::forget(SDL_Texture* source) {
    if (auto t = texels_.find(source); t != texels_.end()) {
        texelBytes_ -= t->second.px.size() * 4 * 21 / 16;
        texels_.erase(t);
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->first.tex == source) drop(it);
        it = next;
    }
}

bool TurnedCache::makeRoom(size_t need) {
    if (need > kCapBytes / 4) return false;
    while (bytes_ + need > kCapBytes) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.rendered &&
                (oldest == entries_.end() || it->second.lastFrame < oldest->second.lastFrame))
                oldest = it;
        // What this frame has drawn stays until the frame is shown.
        if (oldest == entries_.end() || oldest->second.lastFrame == frame_) return false;
        drop(oldest);
    }
    return true;
}

const std::vector<TurnedCache::Band>* TurnedCache::find(SDL_Texture* tex, const Point p[4],
                                                        const float uv[4][2], Point& origin) {
    if (!usable_ || !tex || SDL_GetRenderTarget(renderer_)) return nullptr;
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
    }
    if (!(x1 - x0 < 4096 && y1 - y0 < 4096) || (x1 - x0) * (y1 - y0) < kMinCachedArea) return nullptr;
    const float ox = std::floor(x0), oy = std::floor(y0);
    Key key{tex, {uv[0][0], uv[0][1], uv[2][0], uv[2][1]}, {}};
    for (int i = 0; i < 4; ++i) {
        key.grid[2 * i] = static_cast<int32_t>(std::lround((p[i].x - ox) * 64));
        key.grid[2 * i + 1] = static_cast<int32_t>(std::lround((p[i].y - oy) * 64));
    }
    auto [it, fresh] = entries_.try_emplace(key);
    Entry& e = it->second;
    const uint64_t seen = e.lastFrame;
    e.lastFrame = frame_;
    if (fresh) return nullptr;  // drawn directly until it shows it stays put
    if (!e.rendered) {
        if (seen + 1 < frame_) return nullptr;
        const int w = static_cast<int>(std::ceil(x1 - ox)) + 1, h = static_cast<int>(std::ceil(y1 - oy)) + 1;
        // Room for the whole box: the bands' size is known only once it is drawn.
        const Texels* t = texels(tex);
        if (!t || !makeRoom(static_cast<size_t>(w) * h * 4) || !render(e, *t, p, uv, ox, oy, w, h)) {
            for (const Band& b : e.bands) retired_.push_back(b.texture);
            entries_.erase(it);
            return nullptr;
        }
        e.rendered = true;
        bytes_ += e.bytes;
    }
    origin = {ox, oy};
    return &e.bands;
}

bool TurnedCache::render(Entry& e, const Texels& t, const Point p[4], const float uv[4][2], float ox,
                         float oy, int w, int h) {
    // The texels themselves, alpha and all: the copy blends them, tinted, as the direct draw would.
    pixels_.assign(static_cast<size_t>(w) * h, 0);
    mapQuad(t, p, uv, SDL_Color{255, 255, 255, 255}, pixels_.data(), w, h, w, static_cast<int>(ox),
            static_cast<int>(oy));
    for (int y0 = 0; y0 < h; y0 += kBandRows) {
        const int bh = std::min(kBandRows, h - y0);
        int xs = w, xe = 0;
        for (int y = y0; y < y0 + bh; ++y) {
            const uint32_t* row = &pixels_[static_cast<size_t>(y) * w];
            int x = 0;
            while (x < xs && (row[x] >> 24) == 0) ++x;
            xs = std::min(xs, x);
            x = w;
            while (x > xe && (row[x - 1] >> 24) == 0) --x;
            xe = std::max(xe, x);
        }
        if (xe <= xs) continue;
        noteTextureChange();
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, xe - xs, bh);
        if (!t) return false;
        e.bands.push_back({t, xs, y0, xe - xs, bh});
        SDL_UpdateTexture(t, nullptr, &pixels_[static_cast<size_t>(y0) * w + xs], w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);  // always copied pixel for pixel
        e.bytes += static_cast<size_t>(xe - xs) * bh * 4;
    }
    return true;
}

const TurnedCache::Texels* TurnedCache::texels(SDL_Texture* tex) {
    if (!usable_ || !tex) return nullptr;
    if (auto it = texels_.find(tex); it != texels_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    // Pictures with their own alpha, blended: the mapped copy blends their texels as they are.
    SDL_BlendMode blend;
    Uint32 format = 0;
    int w = 0, h = 0;
    if (SDL_GetTextureBlendMode(tex, &blend) != 0 || blend != SDL_BLENDMODE_BLEND ||
        SDL_QueryTexture(tex, &format, nullptr, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        w <= 0 || h <= 0 || w > 4096 || h > 4096)
        return nullptr;
    const size_t need = static_cast<size_t>(w) * h * 4 * 21 / 16;  // with its sparse copies
    while (texelBytes_ + need > kTexelCapBytes) {
        auto oldest = texels_.end();
        for (auto it = texels_.begin(); it != texels_.end(); ++it)
            if (oldest == texels_.end() || it->second.lastFrame < oldest->second.lastFrame) oldest = it;
        // What this frame maps stays until it is drawn.
        if (oldest == texels_.end() || oldest->second.lastFrame == frame_) return nullptr;
        texelBytes_ -= oldest->second.px.size() * 4 * 21 / 16;
        texels_.erase(oldest);
    }
    // A static texture keeps its pixels to itself: copy it, unblended, into a target and read that.
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return nullptr;
    Uint8 r, g, b, a;
    SDL_BlendMode drawBlend;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer_, &drawBlend);
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Untinted, or every later turned copy would carry the last tint on top of its own.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    copyUntinted(renderer_, tex);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    Texels t;
    t.w = w, t.h = h, t.lastFrame = frame_;
    t.px.resize(static_cast<size_t>(w) * h);
    const bool read =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, t.px.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer_, drawBlend);
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
    SDL_DestroyTexture(target);
    if (!read) return nullptr;
    texelBytes_ += need;
    return &texels_.emplace(tex, std::move(t)).first->second;
}

bool TurnedCache::place(const SDL_Vertex v[4], const SDL_Rect* clip, Point p[4], float uv[4][2],
                        SDL_Rect& box) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 0; i < 4; ++i) {
        p[i] = {v[i].position.x, v[i].position.y};
        uv[i][0] = v[i].tex_coord.x, uv[i][1] = v[i].tex_coord.y;
        x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
    }
    int sw = 0, sh = 0;
    if (SDL_GetRendererOutputSize(renderer_, &sw, &sh) != 0) return false;
    // Far off the screen: nothing to draw, and no box the size of a float's range.
    if (!(x1 > -1 && y1 > -1 && x0 < sw + 1 && y0 < sh + 1)) return false;
    box = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    box.w = static_cast<int>(std::ceil(x1)) - box.x + 1, box.h = static_cast<int>(std::ceil(y1)) - box.y + 1;
    SDL_Rect area{0, 0, sw, sh};
    if (clip && !SDL_IntersectRect(clip, &area, &area)) return false;
    return SDL_IntersectRect(&box, &area, &box);
}

namespace {
int powerOfTwo(int n) {
    int p = 256;
    while (p < n) p *= 2;
    return p;
}
}  // namespace

namespace {
// The quad's extent across the rows y0..y1 of the screen (lo > hi: none).
void rowSpan(const Point p[4], float y0, float y1, float& lo, float& hi) {
    lo = 1e30f, hi = -1e30f;
    for (int i = 0; i < 4; ++i) {
        const Point a = p[i], b = p[(i + 1) % 4];
        if (a.y >= y0 && a.y <= y1) lo = std::min(lo, a.x), hi = std::max(hi, a.x);
        if (a.y == b.y) continue;
        for (float yy : {y0, y1})
            if ((a.y - yy) * (b.y - yy) <= 0) {
                const float x = a.x + (yy - a.y) * (b.x - a.x) / (b.y - a.y);
                lo = std::min(lo, x), hi = std::max(hi, x);
            }
    }
}
}  // namespace

void TurnedCache::mapGroup(size_t from, size_t most) {
    jobs_.clear();
    pieces_.clear();
    groupStart_ = from;
    int sw = 0, sh = 0;
    if (SDL_GetRendererOutputSize(renderer_, &sw, &sh) != 0) return;
    // Wide enough for a piece across the whole screen, and high enough for a quad across all of it;
    // as high as this group needs, up to that.
    const int width = powerOfTwo(std::max(2048, sw)), cap = powerOfTwo(std::max(2048, sh + 2 * kBandRows));
    int x = 0, y = 0, shelf = 0;
    size_t pixels = 0;
    // Everything that may read back, evict or make texels happens here, before any worker starts:
    // the texels this frame maps are marked with this frame and so stay.
    for (size_t k = from; k < listed_.size() && pieces_.size() < most; ++k) {
        const Listed& q = listed_[k];
        pieces_.push_back(jobs_.size());
        MapJob j;
        j.t = texels(q.tex);
        j.col = q.v[0].color;
        SDL_Rect box;
        if (!j.t || !place(q.v, q.clip, j.p, j.uv, box)) continue;
        // In strips of rows, each cut to the quad's extent across them: a long thin quad at 45
        // degrees is cleared, mapped and copied over little more than itself, not its whole box.
        const int keepX = x, keepY = y, keepShelf = shelf;
        const size_t keepPixels = pixels;
        bool fits = true;
        for (int by = box.y; by < box.y + box.h && fits; by += kBandRows) {
            const int bh = std::min(kBandRows, box.y + box.h - by);
            float lo, hi;
            rowSpan(j.p, static_cast<float>(by), static_cast<float>(by + bh), lo, hi);
            if (lo > hi) continue;
            j.box.x = std::max(box.x, static_cast<int>(std::floor(lo)));
            j.box.w = std::min(box.x + box.w, static_cast<int>(std::ceil(hi)) + 1) - j.box.x;
            j.box.y = by, j.box.h = bh;
            if (j.box.w <= 0) continue;
            if (x + j.box.w > width) y += shelf, x = 0, shelf = 0;
            if (y + j.box.h > cap) {
                fits = false;
                break;
            }
            j.ax = x, j.ay = y;
            x += j.box.w, shelf = std::max(shelf, j.box.h);
            pixels += static_cast<size_t>(j.box.w) * j.box.h;
            jobs_.push_back(j);
        }
        if (!fits) {  // the next group's, from its first strip
            jobs_.resize(pieces_.back());
            x = keepX, y = keepY, shelf = keepShelf, pixels = keepPixels;
            pieces_.pop_back();
            if (pieces_.empty()) pieces_.push_back(jobs_.size());  // it cannot be mapped at all: skip it
            break;
        }
        if (jobs_.size() > pieces_.back()) prepareTexels(*j.t, j.p, j.uv);
    }
    pieces_.push_back(jobs_.size());
    const int used = y + shelf;
    if (used == 0) return;  // nothing on the screen
    if (!atlas_ || atlasW_ < width || atlasH_ < used) {
        if (atlas_) retired_.push_back(atlas_);
        atlasW_ = std::max(atlasW_, width), atlasH_ = std::max(atlasH_, powerOfTwo(used));
        noteTextureChange();
        atlas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, atlasW_,
                                   atlasH_);
        if (!atlas_) {
            atlasW_ = atlasH_ = 0;
            jobs_.clear();
            pieces_.clear();
            return;
        }
        SDL_SetTextureBlendMode(atlas_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(atlas_, SDL_ScaleModeNearest);  // always copied pixel for pixel
    }
    atlasFrame_ = frame_;
    const SDL_Rect area{0, 0, atlasW_, used};
    void* locked = nullptr;
    int pitch = 0;
    // Locking waits for any earlier copy from the atlas to be drawn.
    if (SDL_LockTexture(atlas_, &area, &locked, &pitch) != 0) {
        jobs_.clear();
        pieces_.clear();
        return;
    }
    auto* base = static_cast<uint32_t*>(locked);
    const size_t stride = static_cast<size_t>(pitch) / 4;
    auto map = [&](const MapJob& j) {
        uint32_t* out = base + static_cast<size_t>(j.ay) * stride + j.ax;
        for (int r = 0; r < j.box.h; ++r) std::memset(out + r * stride, 0, static_cast<size_t>(j.box.w) * 4);
        mapQuad(*j.t, j.p, j.uv, j.col, out, j.box.w, j.box.h, static_cast<int>(stride), j.box.x, j.box.y);
    };
    // Waking the workers costs more than mapping a few small quads here.
    constexpr size_t kAlonePixels = 64 * 64;
    if (!parallel_ || jobs_.size() < 2 || pixels < kAlonePixels) {
        for (const MapJob& j : jobs_) map(j);
    } else {
        if (!pool_)
            pool_ = std::make_unique<MapPool>(
                std::min(4, static_cast<int>(std::thread::hardware_concurrency()) - 1));
        // Every n-th quad to each worker: neighbours in the list are often alike in size.
        const int n = static_cast<int>(std::min<size_t>(jobs_.size(), 16));
        pool_->run(n, [&](int c) {
            for (size_t i = static_cast<size_t>(c); i < jobs_.size(); i += static_cast<size_t>(n))
                map(jobs_[i]);
        });
    }
    SDL_UnlockTexture(atlas_);
}

void TurnedCache::copyPending() {
    if (!copyIndices_.empty())
        SDL_RenderGeometry(renderer_, atlas_, copyVerts_.data(), static_cast<int>(copyVerts_.size()),
                           copyIndices_.data(), static_cast<int>(copyIndices_.size()));
    copyVerts_.clear();
    copyIndices_.clear();
}

void TurnedCache::beginList(const DrawList& list) {
    listed_.clear();
    jobs_.clear();
    pieces_.clear();
    groupStart_ = 0;
    if (!usable_) return;
    for (const auto& b : list.batches) {
        if (!b.mapped) continue;
        for (int q = 0; q < b.indexCount / 6; ++q)
            listed_.push_back({&list.verts[list.indices[b.firstIndex + 6 * q]],
                               list.mappedTextures[static_cast<size_t>(b.firstMapped + q)],
                               b.clipped ? &b.clip : nullptr});
    }
}

void TurnedCache::drawMapped(const DrawList::Batch& b) {
    const size_t first = static_cast<size_t>(b.firstMapped),
                 end = first + static_cast<size_t>(b.indexCount / 6);
    for (size_t k = first; k < end && k < listed_.size(); ++k) {
        if (k < groupStart_ || k + 1 >= groupStart_ + pieces_.size()) {
            copyPending();
            mapGroup(k, parallel_ ? listed_.size() : 1);
        }
        if (k < groupStart_ || k + 1 >= groupStart_ + pieces_.size()) continue;
        const SDL_Color white{255, 255, 255, 255};
        for (size_t i = pieces_[k - groupStart_]; i < pieces_[k - groupStart_ + 1]; ++i) {
            const MapJob& j = jobs_[i];
            const float x0 = static_cast<float>(j.box.x), y0 = static_cast<float>(j.box.y);
            const float x1 = x0 + static_cast<float>(j.box.w), y1 = y0 + static_cast<float>(j.box.h);
            const float u0 = static_cast<float>(j.ax) / static_cast<float>(atlasW_);
            const float v0 = static_cast<float>(j.ay) / static_cast<float>(atlasH_);
            const float u1 = static_cast<float>(j.ax + j.box.w) / static_cast<float>(atlasW_);
            const float v1 = static_cast<float>(j.ay + j.box.h) / static_cast<float>(atlasH_);
            const int base = static_cast<int>(copyVerts_.size());
            copyVerts_.push_back({{x0, y0}, white, {u0, v0}});
            copyVerts_.push_back({{x1, y0}, white, {u1, v0}});
            copyVerts_.push_back({{x1, y1}, white, {u1, v1}});
            copyVerts_.push_back({{x0, y1}, white, {u0, v1}});
            copyIndices_.insert(copyIndices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    copyPending();
}

void TurnedCache::drawMapped(SDL_Texture* tex, const SDL_Vertex v[4]) {
    if (!usable_) return;
    // A list of one quad, outside any list being drawn.
    SDL_Rect clip;
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    listed_.assign(1, {v, tex, clipped ? &clip : nullptr});
    jobs_.clear();
    pieces_.clear();
    groupStart_ = 0;
    drawMapped(DrawList::Batch{nullptr, clipped, clip, 0, 6, true, 0});
    listed_.clear();
    jobs_.clear();
    pieces_.clear();
}

void prepareTexels(const TurnedCache::Texels& t, const Point p[4], const float uv[4][2]) {
    // With no rows to map, the mapper only makes the sparse copy it would read.
    mapQuad(t, p, uv, SDL_Color{255, 255, 255, 255}, nullptr, 0, 0, 0, 0, 0);
}

void mapQuad(const TurnedCache::Texels& t, const Point p[4], const float uv[4][2], SDL_Color col,
             uint32_t* out, int w, int h, int pitch, int ox, int oy) {
    const float ax = p[1].x - p[0].x, ay = p[1].y - p[0].y, bx = p[3].x - p[0].x, by = p[3].y - p[0].y;
    const float det = ax * by - ay * bx;
    if (std::fabs(det) < 1e-4f) return;
    // (s, t): where a point lies along p0-p1 and p0-p3, 0 to 1 inside; per screen pixel.
    const float dsdx = by / det, dsdy = -bx / det, dtdx = -ay / det, dtdy = ax / det;
    const float u0 = uv[0][0] * t.w, v0 = uv[0][1] * t.h;
    const float dus = (uv[1][0] - uv[0][0]) * t.w, dvs = (uv[1][1] - uv[0][1]) * t.h;
    const float dut = (uv[3][0] - uv[0][0]) * t.w, dvt = (uv[3][1] - uv[0][1]) * t.h;
    const float dudx = dsdx * dus + dtdx * dut, dvdx = dsdx * dvs + dtdx * dvt;
    // Never a texel outside the quad's own rectangle of the picture, whatever the rounding.
    float umin = u0, umax = u0, vmin = v0, vmax = v0;
    for (int i = 1; i < 4; ++i) {
        umin = std::min(umin, uv[i][0] * t.w), umax = std::max(umax, uv[i][0] * t.w);
        vmin = std::min(vmin, uv[i][1] * t.h), vmax = std::max(vmax, uv[i][1] * t.h);
    }
    const int iu0 = std::max(0, static_cast<int>(std::floor(umin + 0.001f)));
    const int iu1 = std::min(t.w - 1, static_cast<int>(std::ceil(umax - 0.001f)) - 1);
    const int iv0 = std::max(0, static_cast<int>(std::floor(vmin + 0.001f)));
    const int iv1 = std::min(t.h - 1, static_cast<int>(std::ceil(vmax - 0.001f)) - 1);
    if (iu1 < iu0 || iv1 < iv0) return;
    // Drawn at half the size or less, read the sparse texels: the nearest of every 2nd (or 4th),
    // never one outside the quad's own rectangle.
    const float step =
        std::min(std::hypot(dudx, dvdx), std::hypot(dsdy * dus + dtdy * dut, dsdy * dvs + dtdy * dvt));
    int shift = step >= 4 ? 2 : step >= 2 ? 1 : 0;
    int su0 = iu0, su1 = iu1, sv0 = iv0, sv1 = iv1;
    for (; shift > 0; --shift) {
        const int k = 1 << shift, half = k / 2;
        su0 = (iu0 - half + k - 1) >> shift, su1 = (iu1 - half) >> shift;
        sv0 = (iv0 - half + k - 1) >> shift, sv1 = (iv1 - half) >> shift;
        if (su0 <= su1 && sv0 <= sv1) break;
        su0 = iu0, su1 = iu1, sv0 = iv0, sv1 = iv1;
    }
    const int tw = (t.w + (1 << shift) - 1) >> shift;
    if (shift > 0 && t.sparse[shift].empty()) {
        const int k = 1 << shift, th = (t.h + k - 1) >> shift;
        auto& level = t.sparse[shift];
        level.resize(static_cast<size_t>(tw) * th);
        for (int j = 0; j < th; ++j)
            for (int i = 0; i < tw; ++i)
                level[static_cast<size_t>(j) * tw + i] =
                    t.px[static_cast<size_t>(std::min(j * k + k / 2, t.h - 1)) * t.w +
                         std::min(i * k + k / 2, t.w - 1)];
    }
    const bool white = col.r == 255 && col.g == 255 && col.b == 255;
    const uint32_t alpha = col.a;
    auto mul = [](uint32_t c, uint32_t m) { return (c * m * 257 + 32895) >> 16; };  // c * m / 255, rounded
    // Texel coordinates step in 16.16 fixed point along a row.
    constexpr float kOne = 65536.0f;
    const auto fix = [](float f) { return static_cast<int32_t>(std::lround(f * kOne)); };
    const int32_t dux = fix(dudx), dvx = fix(dvdx);
    const int fix16 = 16 + shift;
    const int32_t umin16 = su0 << fix16, umax16 = ((su1 + 1) << fix16) - 1, vmin16 = sv0 << fix16,
                  vmax16 = ((sv1 + 1) << fix16) - 1;
    const uint32_t* texels = shift ? t.sparse[shift].data() : t.px.data();
    for (int y = 0; y < h; ++y) {
        const float dx = ox + 0.5f - p[0].x, dy = oy + y + 0.5f - p[0].y;
        const float s0 = dx * dsdx + dy * dsdy, t0 = dx * dtdx + dy * dtdy;
        // The run of pixels whose centres have 0 <= s < 1 and 0 <= t < 1.
        float lo = 0, hi = static_cast<float>(w);
        for (auto [a, d] : {std::pair{s0, dsdx}, std::pair{t0, dtdx}}) {
            if (std::fabs(d) < 1e-9f) {
                if (a < 0 || a >= 1) hi = lo;
                continue;
            }
            float e0 = -a / d, e1 = (1 - a) / d;
            if (d < 0) std::swap(e0, e1);
            lo = std::max(lo, e0), hi = std::min(hi, e1);
        }
        const int xs = std::max(0, static_cast<int>(std::ceil(lo))),
                  xe = std::min(w, static_cast<int>(std::ceil(hi)));
        if (xs >= xe) continue;
        const float s = s0 + dsdx * xs, tt = t0 + dtdx * xs;
        int32_t u = fix(u0 + s * dus + tt * dut), v = fix(v0 + s * dvs + tt * dvt);
        uint32_t* row = out + static_cast<size_t>(y) * pitch;
        // One loop per kind of colour, so the per-pixel work has no choice in it.
        auto run = [&](auto shade) {
            for (int x = xs; x < xe; ++x, u += dux, v += dvx) {
                const int iu = std::clamp(u, umin16, umax16) >> fix16,
                          iv = std::clamp(v, vmin16, vmax16) >> fix16;
                const uint32_t c = texels[static_cast<size_t>(iv) * tw + iu];
                if (c >> 24) row[x] = shade(c);  // the row is clear already
            }
        };
        if (white && alpha == 255)
            run([](uint32_t c) { return c; });
        else if (white)
            run([&](uint32_t c) { return (c & 0xFFFFFF) | mul(c >> 24, alpha) << 24; });
        else
            run([&](uint32_t c) {
                return mul(c >> 24, alpha) << 24 | mul((c >> 16) & 0xFF, col.r) << 16 |
                       mul((c >> 8) & 0xFF, col.g) << 8 | mul(c & 0xFF, col.b);
            });
    }
}

}  // namespace eng
