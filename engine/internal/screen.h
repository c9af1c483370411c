// What the stage draws on: the renderer of the window or of the headless surface. The runtime makes
// it; the stage draws frames, photos and colour reads with it. Internal to the engine.
#pragma once
#include "engine/internal/engine_only.h"

#include <SDL.h>

namespace eng {

struct Screen {
    SDL_Renderer* renderer = nullptr;
};

}  // namespace eng
