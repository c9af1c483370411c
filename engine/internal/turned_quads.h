// Turned pictures on the software renderer, which draws a turned triangle several times slower per
// pixel than an upright copy. The batcher hands such quads here: a frame's are mapped on the CPU
// (nearest texel, every 2nd or 4th texel when shrunk) into boxes of one shared picture, side by side
// on a small fixed pool of threads, and copied upright from it. A big quad drawn the same way on two
// frames running is kept as an upright render of its own, least recently used first out over the
// cap. Internal to the engine.
#pragma once
#include "engine/internal/engine_only.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/display.h"
#include "engine/internal/draw_list.h"
#include "engine/internal/textures.h"

namespace eng {

class MapPool;

// The software rasteriser draws a turned picture several times slower per pixel than an upright
// copy. A turned quad drawn the same way, relative to the pixel grid, on two frames running is
// rendered once into a picture of its own and from then on copied upright, tint and alpha applied
// at the copy. Only on a software renderer drawing to the screen; moving or turning quads are drawn
// directly. Renders least recently used go first over the memory cap; a render is dropped when its
// picture changes or is freed.
class TurnedCache : public TextureWatcher {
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
    void forget(SDL_Texture* source) override;  // its pixels changed or it is being freed
    size_t bytes() const { return bytes_; }
    // The texel copies and the shared picture of mapped quads.
    size_t heldBytes() const { return texelBytes_ + static_cast<size_t>(atlasW_) * atlasH_ * 4; }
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
    void drawMapped(SDL_Texture* tex, const SDL_Vertex v[4]);
    // Before a list is drawn: the quads of its mapped batches, in order.
    void beginList(const DrawList& list);
    // Draws a mapped batch of the list begun. The list's quads are mapped, as many at a time as the
    // atlas holds, each into a box of one shared streaming picture, side by side on a few threads
    // (the mapper is most of a frame of turned pictures); the picture is uploaded once and a
    // batch is one call of upright copies from it. The workers only read texels and write their
    // own boxes; SDL is used on this thread alone.
    void drawMapped(const DrawList::Batch& b);
    // Off: every quad is mapped on this thread on its own as it is drawn (same pixels).
    void setParallel(bool on) { parallel_ = on; }
    size_t renders() const;  // renders held now

    static constexpr size_t kCapBytes = size_t{48} << 20;
    static constexpr size_t kTexelCapBytes = size_t{64} << 20;
    // Renders, texels and the shared picture not drawn for this many frames (five seconds) are freed.
    static constexpr uint64_t kIdleFrames = 150;
    // Quads smaller than this on screen are cheap enough drawn directly, in one batch.
    static constexpr float kMinCachedArea = 128 * 128;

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
    // A quad of the list being drawn.
    struct Listed {
        const SDL_Vertex* v;  // its four vertices
        SDL_Texture* tex;
        const SDL_Rect* clip;
    };
    // A strip of a quad mapped into the atlas, waiting for its turn to be copied.
    struct MapJob {
        const Texels* t = nullptr;
        Point p[4];
        float uv[4][2];
        SDL_Color col;
        SDL_Rect box{};      // the strip on the screen, cut to the clip
        int ax = 0, ay = 0;  // its place in the atlas
    };
    // The quad's corners, texture corners and on-screen box (cut to clip and the screen).
    bool place(const SDL_Vertex v[4], const SDL_Rect* clip, Point p[4], float uv[4][2], SDL_Rect& box);
    // Maps listed_[from] and those after it, at most `most` and as many as the atlas holds.
    void mapGroup(size_t from, size_t most);
    void copyPending();  // sends the upright copies gathered so far
    bool render(Entry& e, const Texels& t, const Point p[4], const float uv[4][2], float ox, float oy, int w,
                int h);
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
    // Streaming, where mapped quads are uploaded; sides powers of two, so that a box's texture
    // coordinates are exact.
    SDL_Texture* atlas_ = nullptr;
    int atlasW_ = 0, atlasH_ = 0;
    uint64_t atlasFrame_ = 0;  // the last frame mapped into it
    bool parallel_ = true;
    std::vector<Listed> listed_;
    std::vector<MapJob> jobs_;  // the strips of listed_[groupStart_...], as mapped now
    // listed_[groupStart_ + i] is jobs_[pieces_[i]] up to jobs_[pieces_[i + 1]]
    std::vector<size_t> pieces_;
    size_t groupStart_ = 0;
    std::vector<SDL_Vertex> copyVerts_;
    std::vector<int> copyIndices_;
    std::unique_ptr<MapPool> pool_;  // made on the first frame with two mapped quads
};

// Maps the parallelogram with screen corners p (top-left, top-right, bottom-right, bottom-left of the
// texture rectangle uv, in texels) into out (w x h pixels, starting at screen pixel ox, oy): each
// pixel whose centre falls inside takes its nearest texel, times col. Pixels outside are left alone.
void mapQuad(const TurnedCache::Texels& t, const Point p[4], const float uv[4][2], SDL_Color col,
             uint32_t* out, int w, int h, int pitch, int ox, int oy);
// Makes the sparse copy of t that mapping this quad reads, so that the mapping itself only reads t.
void prepareTexels(const TurnedCache::Texels& t, const Point p[4], const float uv[4][2]);

}  // namespace eng
