// The paint canvas's side that talks to SDL, and the inverted copy of a picture: both draw into a
// render target and read its pixels back. Internal to the engine.
#pragma once
#include "engine/internal/engine_only.h"

#include <SDL.h>

namespace eng {

class Assets;
class Canvas;
class TextRenderer;

struct CanvasStamps {
    // Draws the waiting stamps of every canvas into their pictures: before a frame is drawn, a
    // photo is taken or a colour is read.
    static void renderPending(SDL_Renderer* r, Assets* assets, TextRenderer* text);
    static void renderStamps(Canvas& c, SDL_Renderer* r, Assets* assets, TextRenderer* text);
    // The canvas's texture with its pixels up to date (null: none could be made).
    static SDL_Texture* upload(const Canvas& c, SDL_Renderer* r);
};

// A copy of a texture with its colours inverted and its alpha kept, owned by the caller (free it
// with destroyTexture), or null.
SDL_Texture* invertedCopy(SDL_Renderer* r, SDL_Texture* src);

}  // namespace eng
