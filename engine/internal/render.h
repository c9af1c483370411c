// The draw list: what a frame draws, recorded in order and batched over SDL_RenderGeometry, so that
// consecutive triangles of one texture and clip go in one call, and a frame the same as the last can
// be left undrawn. Turned quads on the software renderer are handed to turned_quads.h.
// Internal to the engine.
#pragma once
#include "engine/internal/engine_only.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/display.h"
#include "engine/internal/draw_list.h"

namespace eng {

class Assets;
class TextRenderer;
class TurnedCache;

class RenderContext {
public:
    // Everything drawn through the context is recorded and reaches the renderer in submit(), which the
    // destructor runs for whatever is left.
    RenderContext(SDL_Renderer* r, Assets* assets, TextRenderer* text);
    ~RenderContext();

    // A textured quad: the local rectangle (x0,y0)-(x1,y1) through m, texture coordinates u0..u1, v0..v1.
    void quad(SDL_Texture* tex, const Affine& m, float x0, float y0, float x1, float y1, float u0, float v0,
              float u1, float v1, const Color& c);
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
    void begin(SDL_Texture* tex, bool mapped = false);
    // Records a quad for the CPU mapper, in the mapped batch being filled.
    void mapped(SDL_Texture* tex, const Point p[4], const float uv[4][2], SDL_Color col);
    bool plainQuads() const;
    // An upright quad drawn at another size than its texels' (or mirrored), on the software renderer.
    bool stretched(SDL_Texture* tex, const Point p[4], const float uv[4][2])
        const;                       // the batch being filled is quads alone, four vertices each in order
    void swapList(DrawList& other);  // trades buffers with the kept spare
    SDL_Texture* current_ = nullptr;
    bool hasBatch_ = false, currentMapped_ = false;
    int batchStart_ = 0, mappedStart_ = 0;
    bool clipped_ = false;
    SDL_Rect clip_{};
    DrawList list_;
    std::vector<int> rebased_;  // a batch's indices from its first vertex, as SDL is handed them
    TurnedCache* turned_ = nullptr;
};

// Combines a child's tint and alpha with its parents'.
inline Color combine(const Color& parentTint, float alpha, const Color& own) {
    return {parentTint.r * own.r, parentTint.g * own.g, parentTint.b * own.b, alpha};
}

}  // namespace eng
