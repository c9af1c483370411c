/*
 * Moves one shared count whenever a texture is made, changed or freed, and for a change in place
 * or a free also calls forget on each registered watcher.
 */
#include "engine/internal/textures.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {
uint64_t gTextureEpoch = 0;

// Built on first call, so a watcher registered during static initialisation still finds the list
// ready.
std::vector<TextureWatcher*>& watchers() {
    static std::vector<TextureWatcher*> all;
    return all;
}
}  // namespace

void watchTextures(TextureWatcher* w) { watchers().push_back(w); }

void unwatchTextures(TextureWatcher* w) {
    auto& all = watchers();
    all.erase(std::remove(all.begin(), all.end(), w), all.end());
}

void textureChanged(SDL_Texture* t) {
    noteTextureChange();
    // A forget that registers or unregisters a watcher would invalidate this loop's iterators.
    for (TextureWatcher* w : watchers()) w->forget(t);
}

uint64_t textureEpoch() { return gTextureEpoch; }
void noteTextureChange() { ++gTextureEpoch; }

SDL_Texture* textureFromSurface(SDL_Renderer* r, SDL_Surface* s) {
    noteTextureChange();
    return SDL_CreateTextureFromSurface(r, s);
}

void copyUntinted(SDL_Renderer* r, SDL_Texture* src) {
    Uint8 cr, cg, cb, ca;
    SDL_GetTextureColorMod(src, &cr, &cg, &cb);
    SDL_GetTextureAlphaMod(src, &ca);
    SDL_SetTextureColorMod(src, 255, 255, 255);
    SDL_SetTextureAlphaMod(src, 255);
    // Blending still follows the texture's own mode, so TurnedCache::texels sets it to none first
    // to get raw texels.
    SDL_RenderCopy(r, src, nullptr, nullptr);
    SDL_SetTextureColorMod(src, cr, cg, cb);
    SDL_SetTextureAlphaMod(src, ca);
}

void destroyTexture(SDL_Texture* t) {
    // Watchers look copies up by address, so they must drop them before SDL can reuse it.
    textureChanged(t);
    SDL_DestroyTexture(t);
}

}  // namespace eng
