// The stage's photos (Stage::saveJPEG): a group drawn as it stands into a picture of the screen's
// size and saved as a JPEG file.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "engine/internal/files.h"
#include "engine/stage.h"
#include "engine/internal/canvas_pixels.h"
#include "engine/internal/render.h"
#include "engine/internal/screen.h"

namespace eng {
namespace {

// A JPEG of the surface in `out`; false when it cannot be encoded.
bool encodeJPEG(SDL_Surface* s, std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    struct Sink {
        std::string* bytes;
        size_t at = 0;
    } sink{&out};
    rw->hidden.unknown.data1 = &sink;
    rw->size = [](SDL_RWops* c) -> Sint64 {
        return static_cast<Sink*>(c->hidden.unknown.data1)->bytes->size();
    };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        auto& k = *static_cast<Sink*>(c->hidden.unknown.data1);
        const Sint64 base = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(k.at)
                                                    : static_cast<Sint64>(k.bytes->size());
        if (base + offset < 0) return SDL_SetError("seek before the start");
        k.at = static_cast<size_t>(base + offset);
        return static_cast<Sint64>(k.at);
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t num) -> size_t {
        auto& k = *static_cast<Sink*>(c->hidden.unknown.data1);
        const size_t n = size * num;
        if (k.bytes->size() < k.at + n) k.bytes->resize(k.at + n);
        std::memcpy(k.bytes->data() + k.at, p, n);
        k.at += n;
        return num;
    };
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    return IMG_SaveJPG_RW(s, rw, 1, 90) == 0 && !out.empty();
}

}  // namespace

bool Stage::saveJPEG(Group& g, const std::string& path, std::string* why) {
    auto fail = [why](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    SDL_Renderer* r = screen_ ? screen_->renderer : nullptr;
    if (!r) return fail("no renderer");
    int w = static_cast<int>(contentW_), h = static_cast<int>(contentH_);
    CanvasStamps::renderPending(r, services_.assets,
                                services_.text);  // what was painted so far is in the picture
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return fail(std::string("no picture to draw into: ") + SDL_GetError());
    SDL_Texture* before = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, target);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    {
        RenderContext rc(r, services_.assets, services_.text);
        // Drawn as it stands, whether or not the group is on the screen at this moment.
        bool vis = g.isVisible;
        g.isVisible = true;
        g.draw(rc, Affine{}, 1, Color{1, 1, 1, 1});
        g.isVisible = vis;
        rc.flush();
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = s && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    SDL_SetRenderTarget(r, before);
    SDL_DestroyTexture(target);
    // Encoded in memory, then written whole: the JPEG writer does not see a write to the disk fail,
    // and a photo cut short by a full disk must not be kept as if it were saved.
    std::string jpeg;
    if (ok) ok = encodeJPEG(s, jpeg);
    if (s) SDL_FreeSurface(s);
    if (!ok) return fail(std::string("the picture cannot be made: ") + SDL_GetError());
    const std::string error = replaceFile(path, jpeg);
    return error.empty() || fail(error);
}

}  // namespace eng
