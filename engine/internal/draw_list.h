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
        // Turned quads, six indices each, of the pictures mappedTextures[firstMapped...]: mapped on
        // the CPU and copied upright (texture is null).
        bool mapped = false;
        int firstMapped = 0;
    };
    std::vector<Batch> batches;
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    std::vector<SDL_Texture*> mappedTextures;
    uint64_t textureEpoch = 0;  // textureEpoch() when the list was made

    bool sameAs(const DrawList& o) const;
    void clear();
};

}  // namespace eng
