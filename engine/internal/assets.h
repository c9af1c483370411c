// Pictures loaded by file name from the asset folder and cached. A picture that cannot be read is
// replaced by a labelled placeholder, so a game without its art still runs and shows what is missing
// where.
//
// Density: the asset folder may hold its pictures at a multiple of their base size (a file named
// "density.txt" holding the factor, written by the build; a folder of pictures without a readable
// one is taken at factor 1, and the console says so once). Sizes are reported in base units, so a
// picture drawn at its base size on a screen at SCALE 2 is shown pixel for pixel. The note may keep
// a picture that is only ever shown small at a lower factor of its own.
//
// Lifetime: a picture remembers which scenes asked for it. When a scene is removed, the pictures that
// no other built scene asked for are freed (they load again if asked for later); pictures asked for
// outside every scene, or marked with keep(), stay for the life of the Assets object.
#pragma once
#include "engine/internal/engine_only.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

// The library's own types, named here only through pointers.
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace eng {

class TextRenderer;
class TurnedCache;

struct Texture {
    SDL_Texture* sdl = nullptr;  // null only while no renderer is set
    int w = 0, h = 0;            // in base units (the file's pixels divided by its density)
    bool placeholder = false;
    std::string file;
};

// The alpha of a picture's pixels, row by row, for hit tests by what is drawn.
struct AlphaMask {
    int w = 0, h = 0;
    std::vector<uint8_t> alpha;
};

class Assets {
public:
    Assets(SDL_Renderer* r, std::string assetsDir, std::function<void(const std::string&)> log);
    ~Assets();  // frees every texture
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    // A picture (PNG/JPG) by file name in the asset folder, loaded once and cached; the reference stays
    // valid for the life of this object. Missing, unreadable or truncated: a placeholder box with the
    // file name in it, and "missing picture: NAME" is logged once. A picture wider or taller than the
    // renderer's largest texture is refused from its header, before it is decoded, and said once.
    const Texture& picture(const std::string& file);
    // The same file used as an image sheet of frameCount frames of frameW x frameH, read row by row.
    // A real file that holds its frames is returned as it is. Missing, or too small for its frames
    // (said once): a placeholder of `columns` x rows cells of the frame size, each showing the file
    // name and its 1-based frame number.
    const Texture& sheet(const std::string& file, int frameW, int frameH, int frameCount, int columns);
    // Every layout each sheet was asked for with: {frame width, frame height, frame count, columns}.
    // The build's table gives each file one layout; this is what the code asked, to compare.
    using SheetLayout = std::array<int, 4>;
    const std::map<std::string, std::set<SheetLayout>>& sheetLayouts() const { return layouts_; }
    const std::string& dir() const;
    // Textures belong to one renderer: a change frees them all and they are made again on the next
    // request, in the same cache entries. While the renderer is null nothing is loaded.
    void setRenderer(SDL_Renderer* r);
    int density() const { return density_; }
    int density(const std::string& file) const;

    // Which scene is asking: the stage names the scene it builds (pushOwner/popOwner around its
    // create) and otherwise answers with the current scene through `current`.
    void setCurrentOwner(std::function<std::string()> current);
    void pushOwner(const std::string& scene);
    void popOwner();
    // The scene is gone: frees what only it asked for.
    void releaseScene(const std::string& scene);
    // Kept for the life of this object, whoever asks (the shared button sheet).
    void keep(const std::string& file);
    // Starts decoding these pictures on worker threads and returns at once: a later picture() or
    // sheet() of one of them waits for that file only and makes its texture here. For the first
    // screen, whose pictures can decode while start-up goes on.
    void decodeAhead(const std::vector<std::string>& files);
    // Decodes these pictures side by side and makes their textures now, so that a scene with many
    // pictures does not wait for each in turn; what is loaded already is skipped. A file that cannot
    // be read is reported once here, and picture() or sheet() gives its placeholder.
    void preload(const std::vector<std::string>& files);
    // Starts reading the alpha of a picture file on a worker thread, for an alphaMask() of it soon
    // after (a picture hit by its alpha is drawn before it is first touched); nothing when it is
    // read, started or missing.
    void maskAhead(const std::string& file);
    // A vertical two-colour gradient one pixel wide and `height` high (straight alpha), made once per
    // pair of colours and height: a stretched texture costs the software rasteriser a copy, where
    // colours interpolated per vertex cost it a blend per pixel. Opaque colours make a texture without
    // alpha, copied as it is, or blended by the alpha it is drawn with where `translucent`: the
    // rasteriser's blend of a picture with its own alpha channel is several times slower.
    SDL_Texture* gradient(uint32_t topArgb, uint32_t bottomArgb, int height, bool translucent);  // 0xAARRGGBB
    // Upright renders of turned pictures for this renderer (null while there is none).
    TurnedCache* turnedCache() { return turned_.get(); }
    // The alpha of a picture file, read from the file on the first ask and kept until the picture is
    // freed; null for a file that cannot be read (its placeholder is hit as a box).
    const AlphaMask* alphaMask(const std::string& file);
    // Pictures with a texture now (real or placeholder), for memory checks.
    int loadedCount() const;

private:
    struct Batch;
    bool load(const std::string& file, Texture& t);
    bool fromSurface(SDL_Surface* s, int density, Texture& t);
    using Decoding = std::map<std::string, std::pair<std::shared_ptr<Batch>, size_t>>;  // its batch and slot
    // Decodes the files on worker threads, each noted in `into`.
    void startBatch(const std::vector<std::string>& files, Decoding& into);
    // The decoded surface of a file a batch in `from` holds (waiting for it), or nothing to wait for.
    bool takeDecoded(Decoding& from, const std::string& file, SDL_Surface*& out);
    void noteMissing(const std::string& file);
    TextRenderer& text();
    SDL_Texture* upload(SDL_Surface* s);
    void noteOwner(const std::string& file);
    static int largestSide(SDL_Renderer* r);

    SDL_Renderer* renderer_;
    std::string dir_;
    std::function<void(const std::string&)> log_;
    std::map<std::string, Texture> pictures_;
    std::map<std::string, Texture> sheets_;  // placeholders only, by file and layout
    std::map<std::string, std::set<SheetLayout>> layouts_;
    std::map<std::string, std::unique_ptr<AlphaMask>> masks_;  // null: the file cannot be read
    std::set<std::string> missing_;
    std::set<std::string> shortSheets_;  // file and layout of each sheet refused, said once
    // The largest side of a picture: the renderer's largest texture, and never more than kLargestSide
    // (a gigabyte of pixels already; the software renderer names no limit of its own).
    static constexpr int kLargestSide = 16384;
    int largest_ = kLargestSide;
    int density_ = 1;
    std::map<std::string, int> densities_;  // the pictures at a factor of their own
    std::function<std::string()> currentOwner_;
    std::vector<std::string> ownerStack_;
    std::map<std::string, std::set<std::string>> holders_;  // picture -> scenes that asked for it
    std::set<std::string> kept_;
    std::unique_ptr<TextRenderer> text_;
    std::map<std::tuple<uint32_t, uint32_t, int, bool>, SDL_Texture*> gradients_;
    std::unique_ptr<TurnedCache> turned_;
    Decoding decoding_;                            // pictures decoded ahead
    Decoding maskDecoding_;                        // alpha masks read ahead, a batch of one file each
    std::vector<std::shared_ptr<Batch>> batches_;  // their threads are joined before this object goes
};

}  // namespace eng
