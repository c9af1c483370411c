// Batching renderer over SDL_RenderGeometry: consecutive triangles of one texture go in one call.
// Internal to the engine.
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
class MapPool;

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

// The software rasteriser draws a turned picture several times slower per pixel than an upright
// copy. A turned quad drawn the same way, relative to the pixel grid, on two frames running is
// rendered once into a picture of its own and from then on copied upright, tint and alpha applied
// at the copy. Only on a software renderer drawing to the screen; moving or turning quads are drawn
// directly. Renders least recently used go first over the memory cap; a render is dropped when its
// picture changes or is freed.
class TurnedCache {
public:
    explicit TurnedCache(SDL_Renderer* r);
    ~TurnedCache();
    TurnedCache(const TurnedCache&) = delete;
    TurnedCache& operator=(const TurnedCache&) = delete;

    // A strip of an upright render: the rows it covers, cut to where the picture is not clear, so
    // a long thin picture at 45 degrees copies little more than itself.
    struct Band {
        SDL_Texture* texture;
        int x, y, w, h;  // from the render's top-left pixel
    };
    void newFrame();  // before a frame is recorded
    // The upright render of the quad with screen corners p and texture corners uv (top-left,
    // top-right, bottom-right, bottom-left), its top-left pixel in origin; null: draw the quad
    // directly.
    const std::vector<Band>* find(SDL_Texture* tex, const Point p[4], const float uv[4][2], Point& origin);
    void forget(SDL_Texture* source);  // its pixels changed or it is being freed
    size_t bytes() const { return bytes_; }
    bool usable() const { return usable_; }
    // The texels of a picture, read back once (null: it cannot be mapped here).
    struct Texels {
        int w = 0, h = 0;
        std::vector<uint32_t> px;
        // Every 2nd and every 4th texel, made when first needed: a picture drawn at half its size
        // or less reads these, so its texels stay in the cache.
        mutable std::array<std::vector<uint32_t>, 3> sparse;
        uint64_t lastFrame = 0;
    };
    const Texels* texels(SDL_Texture* tex);
    // Draws the turned quad of `tex` (its corners and texture corners in v[0..3]) with the CPU
    // mapper: the software rasteriser's turned triangles cost many times an upright copy.
    // Within a submit, a quad that mapAhead mapped is only uploaded and copied here.
    void drawMapped(SDL_Texture* tex, const SDL_Vertex v[4]);
    // Maps every mapped quad of the list side by side on a few threads, each into a buffer of its
    // own, before the list is drawn: the mapper is most of a frame of big turned pictures. The
    // workers only read texels and write their own buffers; SDL is used on this thread alone.
    void mapAhead(const DrawList& list);
    // Off: every quad is mapped on this thread as it is drawn (same pixels).
    void setParallel(bool on) { parallel_ = on; }
    size_t renders() const;  // renders held now

    static constexpr size_t kCapBytes = size_t{48} << 20;
    static constexpr size_t kTexelCapBytes = size_t{64} << 20;

private:
    struct Key {
        SDL_Texture* tex;
        std::array<float, 4> uv;      // u0, v0, u1, v1
        std::array<int32_t, 8> grid;  // the corners from the pixel they start in, in 1/64 pixel
        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        bool rendered = false;  // false: seen once, not rendered yet
        std::vector<Band> bands;
        size_t bytes = 0;
        uint64_t lastFrame = 0;
    };
    // A quad mapped ahead, waiting for its turn to be drawn.
    struct MapJob {
        const SDL_Vertex* v = nullptr;  // its vertices in the list being drawn
        const Texels* t = nullptr;
        Point p[4];
        float uv[4][2];
        SDL_Color col;
        SDL_Rect box{};  // on the screen, cut to the clip; empty: nothing to draw
        std::vector<uint32_t> px;  // box.w x box.h
    };
    // The quad's corners, texture corners and on-screen box (cut to clip and the screen).
    bool place(const SDL_Vertex v[4], const SDL_Rect* clip, Point p[4], float uv[4][2], SDL_Rect& box);
    bool makeScratch(int w, int h);
    bool render(Entry& e, const Texels& t, const Point p[4], const float uv[4][2], float ox, float oy, int w, int h);
    bool makeRoom(size_t need);
    void drop(std::map<Key, Entry>::iterator it);

    SDL_Renderer* renderer_;
    bool usable_ = false;
    uint64_t frame_ = 1;
    size_t bytes_ = 0;
    std::map<Key, Entry> entries_;
    std::vector<SDL_Texture*> retired_;  // dropped while this frame may still draw them
    std::vector<uint32_t> pixels_;       // scratch for reading a render back
    std::map<SDL_Texture*, Texels> texels_;
    size_t texelBytes_ = 0;
    SDL_Texture* scratch_ = nullptr;  // streaming, where mapped quads are uploaded
    int scratchW_ = 0, scratchH_ = 0;
    bool parallel_ = true;
    std::vector<MapJob> jobs_;
    size_t nextJob_ = 0;  // the next of jobs_ to be drawn
    std::unique_ptr<MapPool> pool_;  // made on the first frame with two mapped quads
};

// Maps the parallelogram with screen corners p (top-left, top-right, bottom-right, bottom-left of the
// texture rectangle uv, in texels) into out (w x h pixels, starting at screen pixel ox, oy): each
// pixel whose centre falls inside takes its nearest texel, times col. Pixels outside are left alone.
void mapQuad(const TurnedCache::Texels& t, const Point p[4], const float uv[4][2], SDL_Color col, uint32_t* out,
             int w, int h, int pitch, int ox, int oy);
// Makes the sparse copy of t that mapping this quad reads, so that the mapping itself only reads t.
void prepareTexels(const TurnedCache::Texels& t, const Point p[4], const float uv[4][2]);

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
