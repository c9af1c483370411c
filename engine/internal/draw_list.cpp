/*
 * Compares two frames' draw lists, cheapest checks first, and empties a list for refilling.
 */
#include "engine/internal/draw_list.h"

#include <cstring>

namespace eng {

bool DrawList::sameAs(const DrawList& o) const {
    // Sizes must match before the loop and memcmp below, which read both lists by this one's
    // counts.
    if (textureEpoch != o.textureEpoch || batches.size() != o.batches.size() ||
        verts.size() != o.verts.size() || indices.size() != o.indices.size())
        return false;
    for (size_t i = 0; i < batches.size(); ++i) {
        const Batch &a = batches[i], &b = o.batches[i];
        if (a.texture != b.texture || a.clipped != b.clipped || a.mapped != b.mapped ||
            a.firstIndex != b.firstIndex || a.indexCount != b.indexCount || a.firstMapped != b.firstMapped)
            return false;
        // An unclipped batch's rectangle is ignored, so leftover values there cannot make equal
        // frames differ.
        if (a.clipped &&
            (a.clip.x != b.clip.x || a.clip.y != b.clip.y || a.clip.w != b.clip.w || a.clip.h != b.clip.h))
            return false;
    }
    // SDL_Vertex is three packed pairs of floats and bytes, with no padding to compare.
    static_assert(sizeof(SDL_Vertex) == 20);
    // Mapped batches have a null texture, so only this tells their pictures apart. Vertices
    // compare as bytes: 0.0f and -0.0f differ.
    return mappedTextures == o.mappedTextures &&
           std::memcmp(verts.data(), o.verts.data(), verts.size() * sizeof(SDL_Vertex)) == 0 &&
           std::memcmp(indices.data(), o.indices.data(), indices.size() * sizeof(int)) == 0;
}

// Leaves textureEpoch as it was.
void DrawList::clear() {
    batches.clear();
    verts.clear();
    indices.clear();
    mappedTextures.clear();
}

}  // namespace eng
