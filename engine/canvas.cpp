/*
 * Keeps a canvas's picture in main memory and uses the renderer only to rasterise stamps and show
 * the result. stamp() just queues an object; renderPending walks the live canvases and, through
 * renderStamps, draws each queued object into a scratch target, reads it back and blends it into
 * pixels_. That sets dirty_, which makes the next draw() upload the pixels. A queued stamp
 * therefore shows only in frames drawn after renderPending has run.
 */
#include "engine/canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/internal/canvas_pixels.h"
#include "engine/internal/render.h"
#include "engine/internal/textures.h"

namespace eng {

// Both are made when first needed. pixels_ stays the master copy, so `texture` can be filled from
// it again.
struct Canvas::Picture {
    SDL_Texture* texture = nullptr;  // streaming
    SDL_Texture* scratch = nullptr;  // a render target for one stamp
    int scratchW = 0, scratchH = 0;
    ~Picture() {
        if (texture) destroyTexture(texture);
        if (scratch) destroyTexture(scratch);
    }
};

namespace {
// Raw pointers without ownership: the constructor adds a canvas and the destructor must take it
// out again.
std::vector<Canvas*>& liveCanvases() {
    static std::vector<Canvas*> all;
    return all;
}

// Reads a rectangle of the current render target as premultiplied ARGB (what blending onto a
// clear target leaves) and turns it into straight colour.
bool readStraight(SDL_Renderer* r, const SDL_Rect& rect, std::vector<uint32_t>& out) {
    out.assign(static_cast<size_t>(rect.w) * rect.h, 0);
    if (SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_ARGB8888, out.data(), rect.w * 4) != 0) return false;
    for (uint32_t& p : out) {
        const uint32_t a = p >> 24;
        if (a == 0) {
            p = 0;
            continue;
        }
        auto ch = [&](int shift) {
            // Undoes the premultiplying, rounded to nearest: 64 at alpha 128 gives (64 * 255 + 64)
            // / 128 = 128. Without the cap, a channel that rounding left above its alpha would
            // spill into the neighbouring channel's bits.
            return std::min<uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a);
        };
        p = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
    return true;
}

SDL_Texture* newTarget(SDL_Renderer* r, int w, int h) {
    noteTextureChange();
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}
}  // namespace

Canvas::Canvas(float width, float height)
    : w_(width),
      h_(height),
      pw_(std::max(1, static_cast<int>(std::lround(width)))),
      ph_(std::max(1, static_cast<int>(std::lround(height)))),
      pixels_(static_cast<size_t>(pw_) * ph_, 0),
      picture_(std::make_unique<Picture>()) {
    liveCanvases().push_back(this);
}

Canvas::~Canvas() {
    auto& all = liveCanvases();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Canvas::stamp(std::shared_ptr<DisplayObject> obj) {
    if (obj) pending_.push_back(std::move(obj));
}

void Canvas::clear() {
    pending_.clear();
    std::fill(pixels_.begin(), pixels_.end(), 0);
    dirty_ = true;
}

void CanvasStamps::renderPending(SDL_Renderer* r, Assets* assets, TextRenderer* text) {
    if (!r) return;
    std::vector<Canvas*> all = liveCanvases();
    for (Canvas* c : all)
        if (!c->pending_.empty()) {
            // The canvas's texture keeps its address while its pixels change: a frame that draws it
            // is not the same as the last.
            noteTextureChange();
            renderStamps(*c, r, assets, text);
        }
}

void CanvasStamps::renderStamps(Canvas& c, SDL_Renderer* r, Assets* assets, TextRenderer* text) {
    const float w = c.w_, h = c.h_;
    const int pw = c.pw_, ph = c.ph_;
    Canvas::Picture& pic = *c.picture_;
    std::vector<std::shared_ptr<DisplayObject>> stamps;
    // The queue is emptied before anything is drawn, so a stamp added meanwhile waits for the next
    // call.
    stamps.swap(c.pending_);
    SDL_Texture* before = SDL_GetRenderTarget(r);
    std::vector<uint32_t> px;
    for (auto& s : stamps) {
        // The stamp's pixels in the picture, with a pixel to spare on each side.
        const Bounds b = s->contentBounds();
        if (b.empty) continue;
        // The origin is at the centre, so half the size is added to get pixels. With w = 100, xMin
        // = -10.3 gives 39.7, then 39, then 38 with the spare pixel. The clamps keep the later
        // writes inside pixels_.
        const int x0 = std::max(0, static_cast<int>(std::floor(b.xMin + w / 2)) - 1);
        const int y0 = std::max(0, static_cast<int>(std::floor(b.yMin + h / 2)) - 1);
        const int x1 = std::min(pw, static_cast<int>(std::ceil(b.xMax + w / 2)) + 1);
        const int y1 = std::min(ph, static_cast<int>(std::ceil(b.yMax + h / 2)) + 1);
        if (x1 <= x0 || y1 <= y0) continue;
        const int bw = x1 - x0, bh = y1 - y0;
        if (!pic.scratch || pic.scratchW < bw || pic.scratchH < bh) {
            if (pic.scratch) destroyTexture(pic.scratch);
            // Each side grows on its own and never shrinks: 50 x 20 followed by 30 x 40 gives 50 x
            // 40.
            pic.scratchW = std::max(pic.scratchW, bw);
            pic.scratchH = std::max(pic.scratchH, bh);
            pic.scratch = newTarget(r, pic.scratchW, pic.scratchH);
            if (!pic.scratch) break;
        }
        SDL_SetRenderTarget(r, pic.scratch);
        const SDL_Rect area{0, 0, bw, bh};
        // The fill must replace what the last stamp left; blended, a fill of zero alpha would
        // change nothing.
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
        SDL_RenderFillRect(r, &area);
        {
            RenderContext rc(r, assets, text);
            Affine shift;
            // Pixel (x0, y0) of the picture lands on (0, 0) of the scratch target.
            shift.tx = w / 2 - static_cast<float>(x0);
            shift.ty = h / 2 - static_cast<float>(y0);
            s->draw(rc, shift, 1, Color{1, 1, 1, 1});
            rc.flush();
        }
        if (!readStraight(r, area, px)) continue;
        // "Over", in straight colour.
        for (int y = 0; y < bh; ++y)
            for (int x = 0; x < bw; ++x) {
                const uint32_t src = px[static_cast<size_t>(y) * bw + x];
                const float sa = (src >> 24) / 255.0f;
                if (sa <= 0) continue;
                uint32_t& dst = c.pixels_[static_cast<size_t>(y0 + y) * pw + x0 + x];
                const float da = (dst >> 24) / 255.0f;
                // A source of 200 over a clear pixel has oa = sa, so the mix gives back 200 and no
                // black creeps in; black at alpha 128 over opaque white gives 127 at full alpha.
                // oa is above 0 because sa is.
                const float oa = sa + da * (1 - sa);
                auto mix = [&](int shift) {
                    const float sc = ((src >> shift) & 0xFF), dc = ((dst >> shift) & 0xFF);
                    return static_cast<uint32_t>(std::lround((sc * sa + dc * da * (1 - sa)) / oa));
                };
                dst = (static_cast<uint32_t>(std::lround(oa * 255)) << 24) | (mix(16) << 16) | (mix(8) << 8) |
                      mix(0);
            }
        c.dirty_ = true;
    }
    SDL_SetRenderTarget(r, before);
}

SDL_Texture* CanvasStamps::upload(const Canvas& c, SDL_Renderer* r) {
    Canvas::Picture& pic = *c.picture_;
    if (!pic.texture) {
        noteTextureChange();
        SDL_Texture* t =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, c.pw_, c.ph_);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        pic.texture = t;
        c.dirty_ = true;
    }
    if (!c.dirty_) return pic.texture;
    textureChanged(pic.texture);  // same texture, new pixels
    SDL_UpdateTexture(pic.texture, nullptr, c.pixels_.data(), c.pw_ * 4);
    c.dirty_ = false;
    return pic.texture;
}

void Canvas::draw(RenderContext& rc, const Affine& parentT, float parentAlpha,
                  const Color& parentTint) const {
    if (!isVisible || alpha <= 0 || !rc.renderer) return;
    SDL_Texture* texture = CanvasStamps::upload(*this, rc.renderer);
    if (!texture) return;
    Affine m = parentT * localTransform();
    float l = left(), t = top();
    rc.quad(texture, m, l, t, l + w_, t + h_, 0, 0, 1, 1, combine(parentTint, parentAlpha * alpha, tint));
}

// The caller owns the texture returned; null means failure. SDL reads pixels from a render target,
// not from a texture, so src is first copied into a target of its size.
SDL_Texture* invertedCopy(SDL_Renderer* r, SDL_Texture* src) {
    if (!r || !src) return nullptr;
    int w = 0, h = 0;
    if (SDL_QueryTexture(src, nullptr, nullptr, &w, &h) != 0 || w <= 0 || h <= 0) return nullptr;
    SDL_Texture* target = newTarget(r, w, h);
    if (!target) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, target);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderClear(r);
    copyUntinted(r, src);
    std::vector<uint32_t> px;
    const bool ok = readStraight(r, SDL_Rect{0, 0, w, h}, px);
    SDL_SetRenderTarget(r, before);
    SDL_DestroyTexture(target);
    if (!ok) return nullptr;
    // Flips the colour and keeps alpha: FF102030 becomes FFEFDFCF. This needs straight colour:
    // half-clear white is 80808080 when premultiplied and would turn grey instead of black.
    for (uint32_t& p : px) p = (p & 0xFF000000u) | (~p & 0x00FFFFFFu);
    noteTextureChange();
    SDL_Texture* out = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!out) return nullptr;
    SDL_UpdateTexture(out, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(out, SDL_ScaleModeLinear);
    return out;
}

}  // namespace eng
