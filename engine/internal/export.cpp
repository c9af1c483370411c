// Saving a group's picture to a file.
#include <SDL.h>
#include <SDL_image.h>

#include "engine/stage.h"
#include "engine/internal/canvas_pixels.h"
#include "engine/internal/render.h"

namespace eng {

bool Stage::saveJPEG(Group& g, const std::string& path) {
    auto* r = static_cast<SDL_Renderer*>(renderer_);
    if (!r) return false;
    int w = static_cast<int>(contentW_), h = static_cast<int>(contentH_);
    CanvasStamps::renderPending(r, services_.assets, services_.text);  // what was painted so far is in the picture
    SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return false;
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
    if (ok) ok = IMG_SaveJPG(s, path.c_str(), 90) == 0;
    if (s) SDL_FreeSurface(s);
    if (ok) {
        // The JPEG writer can report success for a file it could not create.
        SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb");
        ok = f && SDL_RWsize(f) > 0;
        if (f) SDL_RWclose(f);
    }
    return ok;
}

}  // namespace eng
