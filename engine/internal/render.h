// The draw list: what a frame draws, recorded in order and batched over SDL_RenderGeometry, so that
// consecutive triangles of one texture and clip go in one call, and a frame the same as the last can
// be left undrawn. The texture bookkeeping that comparison relies on is here too. Turned quads on the
// software renderer are handed to turned_quads.h. Internal to the engine.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/display.h"

namespace eng {

class Assets;
class TextRenderer;
class TurnedCache;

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


class RenderContext {
public:
    // Everything drawn through the context is recorded and reaches the renderer in submit(), which the
    // destructor runs for whatever is left.
    RenderContext(SDL_Renderer* r, Assets* assets, TextRenderer* text);
    ~RenderContext();

    // A textured quad: the local rectangle (x0,y0)-(x1,y1) through m, texture coordinates u0..u1, v0..v1.
    void quad(SDL_Texture* tex, const Affine& m, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
              float v1, const Color& c);
    // Untextured triangles given in local coordinates, one colour per vertex.
    void triangles(const Affine& m, const std::vector<Point>& pts, const std::vector<Color>& colors,
                   const std::vector<int>& indices);
    // Later drawing is limited to the rectangle (none: the whole target).
    void setClip(const SDL_Rect* clip);
    const SDL_Rect* clip() const { return clipped_ ? &clip_ : nullptr; }
    void flush();  // ends the batch being filled
    // What has been recorded, for comparing with another frame's.
    const DrawList& list();
    // Sends the recorded list to the renderer and starts an empty one.
    void submit();
    // Forgets the recorded list unsent, keeping its buffers (the frame was the same as the last).
    void discard();

    SDL_Renderer* renderer;
    Assets* assets;
    TextRenderer* text;
    int drawCalls = 0;
    long quads = 0;

private:
    static SDL_Color toSDL(const Color& c);
    void begin(SDL_Texture* tex);
    void swapList(DrawList& other);  // trades buffers with the kept spare
    SDL_Texture* current_ = nullptr;
    bool hasBatch_ = false;
    int batchStart_ = 0;
    bool clipped_ = false;
    SDL_Rect clip_{};
    DrawList list_;
    TurnedCache* turned_ = nullptr;
};

// Combines a child's tint and alpha with its parents'.
inline Color combine(const Color& parentTint, float alpha, const Color& own) {
    return {parentTint.r * own.r, parentTint.g * own.g, parentTint.b * own.b, alpha};
}

}  // namespace eng
