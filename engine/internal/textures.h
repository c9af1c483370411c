// The engine's texture bookkeeping. Every texture the engine makes, changes in place or frees goes
// through here, so that a count follows them and the copies kept of a texture (the turned-quad
// renders) are dropped when it changes or goes. Internal to the engine.
#pragma once
#include "engine/internal/engine_only.h"

#include <SDL.h>

#include <cstdint>

namespace eng {

// Counts every texture made, changed or freed by the engine: a list that draws the same pointers is
// only the same picture while the count has not moved (a freed texture's address may come back).
uint64_t textureEpoch();
void noteTextureChange();
// A texture's pixels changed in place.
void textureChanged(SDL_Texture* t);
// The engine's textures are made and freed through these, so the count follows them.
SDL_Texture* textureFromSurface(SDL_Renderer* r, SDL_Surface* s);
void destroyTexture(SDL_Texture* t);
// Copies the whole of src onto the current target with no tint, putting its colour and alpha mod
// back after: SDL's upright copies leave the last tint on a texture, and a read-back must not see it.
void copyUntinted(SDL_Renderer* r, SDL_Texture* src);

// Something that keeps copies made from textures: told when one changes in place or is freed.
class TextureWatcher {
public:
    virtual void forget(SDL_Texture* source) = 0;

protected:
    ~TextureWatcher() = default;
};
void watchTextures(TextureWatcher* w);
void unwatchTextures(TextureWatcher* w);

}  // namespace eng
