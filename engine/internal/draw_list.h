// A frame's drawing as it reaches SDL, kept to compare one frame with the next. Internal to the engine.
#pragma once
#include "engine/internal/engine_only.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace eng {

// A frame's drawing as it will reach SDL: batches of one texture and one clip each, over shared
// vertex and index arrays. Two frames that would put the same pixels on the screen have equal lists.
struct DrawList {
    struct Batch {
        SDL_Texture* texture;
        bool clipped;
        SDL_Rect clip;
        int firstIndex, indexCount;
        // One turned quad, four vertices from verts[firstIndex]: mapped on the CPU and copied upright.
        bool mapped = false;
    };
    std::vector<Batch> batches;
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    uint64_t textureEpoch = 0;  // textureEpoch() when the list was made

    bool sameAs(const DrawList& o) const;
    void clear();
};

}  // namespace eng
