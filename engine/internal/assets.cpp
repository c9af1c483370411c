#include "engine/internal/assets.h"
#include "engine/internal/textures.h"

#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/internal/text.h"
#include "engine/internal/turned_quads.h"

namespace eng {

namespace {

// Side of a picture placeholder: the scene stretches it to the size it asked for.
constexpr int kPlaceholderSide = 256;

Uint32 argb(Uint8 a, Uint8 r, Uint8 g, Uint8 b) {
    return (Uint32(a) << 24) | (Uint32(r) << 16) | (Uint32(g) << 8) | Uint32(b);
}

Uint32 hsv(float h, float s, float v) {
    const float c = v * s;
    const float hp = std::fmod(h, 360.0f) / 60.0f;
    const float x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    if (hp < 1) {
        r = c;
        g = x;
    } else if (hp < 2) {
        r = x;
        g = c;
    } else if (hp < 3) {
        g = c;
        b = x;
    } else if (hp < 4) {
        g = x;
        b = c;
    } else if (hp < 5) {
        r = x;
        b = c;
    } else {
        r = c;
        b = x;
    }
    const float m = v - c;
    auto byte = [&](float f) { return static_cast<Uint8>(std::lround((f + m) * 255)); };
    return argb(255, byte(r), byte(g), byte(b));
}

// Each missing file gets its own soft colour, so neighbouring placeholders can be told apart.
struct Palette {
    Uint32 fill, border, ink;
};

Palette paletteFor(const std::string& name) {
    Uint32 hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    const float hue = static_cast<float>(hash % 360);
    return {hsv(hue, 0.28f, 0.97f), hsv(hue, 0.55f, 0.62f), hsv(hue, 0.75f, 0.28f)};
}

// Lets a long file name wrap at its word joints ("buttons_|strip11|.png", "fon|Main|Menu|.jpg").
std::string breakable(const std::string& name) {
    static const std::string zwsp = "\xE2\x80\x8B";
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const char prev = i ? name[i - 1] : '\0';
        const bool camel =
            std::isupper(static_cast<unsigned char>(c)) && std::islower(static_cast<unsigned char>(prev));
        if (i && (c == '.' || camel)) out += zwsp;
        out += c;
        if (c == '_' || c == '-') out += zwsp;
    }
    return out;
}

void drawBox(SDL_Surface* s, SDL_Rect r, const Palette& p) {
    SDL_FillRect(s, &r, p.border);
    const int t = std::max(1, std::min(r.w, r.h) / 28);
    SDL_Rect inner{r.x + t, r.y + t, r.w - 2 * t, r.h - 2 * t};
    if (inner.w > 0 && inner.h > 0) SDL_FillRect(s, &inner, p.fill);
}

// Paints the coverage of a white text mask in `color`, centred in `area`.
void drawInk(SDL_Surface* dst, SDL_Surface* mask, SDL_Rect area, Uint32 color) {
    if (!mask) return;
    const int ox = area.x + (area.w - mask->w) / 2;
    const int oy = area.y + (area.h - mask->h) / 2;
    const Uint32 cr = (color >> 16) & 0xFF, cg = (color >> 8) & 0xFF, cb = color & 0xFF;
    SDL_LockSurface(dst);
    SDL_LockSurface(mask);
    for (int y = 0; y < mask->h; ++y) {
        const int ty = oy + y;
        if (ty < area.y || ty >= area.y + area.h) continue;
        const auto* m =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(mask->pixels) + y * mask->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < mask->w; ++x) {
            const int tx = ox + x;
            if (tx < area.x || tx >= area.x + area.w) continue;
            const Uint32 a = m[x] >> 24;
            if (!a) continue;
            const Uint32 px = d[tx];
            auto mix = [&](Uint32 from, Uint32 to) { return (from * (255 - a) + to * a + 127) / 255; };
            const Uint32 da = px >> 24;
            d[tx] = ((a + (da * (255 - a) + 127) / 255) << 24) | (mix((px >> 16) & 0xFF, cr) << 16) |
                    (mix((px >> 8) & 0xFF, cg) << 8) | mix(px & 0xFF, cb);
        }
    }
    SDL_UnlockSurface(mask);
    SDL_UnlockSurface(dst);
}

// The largest bold label that fits in w x h (wrapped to w); its size goes to `size`.
SDL_Surface* fitLabel(TextRenderer& text, const std::string& label, int w, int h, float* size = nullptr) {
    TextStyle style;
    style.bold = true;
    style.wrapWidth = std::max(1, w);
    style.size = std::clamp(std::min(w, h) * 0.6f, 6.0f, 160.0f);
    for (;;) {
        SDL_Surface* s = text.renderSurface(label, style);
        if (!s || (s->w <= w && s->h <= h) || style.size <= 6.0f) {
            if (size) *size = style.size;
            return s;
        }
        SDL_FreeSurface(s);
        style.size = std::max(6.0f, style.size * 0.85f);
    }
}

SDL_Surface* newSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

}  // namespace

Assets::Assets(SDL_Renderer* r, std::string assetsDir, std::function<void(const std::string&)> log)
    : renderer_(r),
      dir_(std::move(assetsDir)),
      log_(std::move(log)),
      largest_(largestSide(r)),
      turned_(r ? std::make_unique<TurnedCache>(r) : nullptr) {
    // A wrong --assets folder is said once by its name, before the files it lacks are listed.
    namespace fs = std::filesystem;
    std::error_code ec;
    const char* what = nullptr;
    if (!fs::is_directory(dir_, ec))
        what = "is missing";
    else if (fs::directory_iterator(dir_, ec) == fs::directory_iterator())
        what = "is empty";
    if (what && log_)
        log_("the assets folder \"" + dir_ + "\" " + what +
             ": pictures are placeholders and sounds are silent");
    // A folder without the note holds pictures at their base size. After the folder's factor, a line
    // "FILE FACTOR" names a picture kept at another one (a picture always shown small).
    const std::string notePath = dir_.empty() ? std::string("density.txt") : dir_ + "/density.txt";
    const char* fault = "is missing";
    if (SDL_RWops* f = SDL_RWFromFile(notePath.c_str(), "rb")) {
        std::string note(64 * 1024, '\0');
        note.resize(SDL_RWread(f, note.data(), 1, note.size()));
        SDL_RWclose(f);
        std::istringstream lines(note);
        std::string line;
        std::getline(lines, line);
        const int d = std::atoi(line.c_str());
        fault = "does not start with a factor from 1 to 4";
        if (d >= 1 && d <= 4) {
            fault = nullptr;
            density_ = d;
            while (std::getline(lines, line)) {
                std::istringstream words(line);
                std::string file;
                int factor = 0;
                if (words >> file >> factor && factor >= 1 && factor <= 4) densities_[file] = factor;
            }
        }
    }
    // Pictures built at twice their size and taken at base size come out twice as big and cut wrongly
    // from their sheets: a folder that has pictures says what it assumed. (A missing or empty folder
    // has said so above.)
    if (fault && !what && log_)
        log_("the density note \"" + notePath + "\" " + fault + ": pictures are taken at density " +
             std::to_string(density_));
}

int Assets::density(const std::string& file) const {
    auto it = densities_.find(file);
    return it == densities_.end() ? density_ : it->second;
}

Assets::~Assets() {
    // The workers write into their batches: they end before anything else goes.
    decoding_.clear();
    batches_.clear();
    turned_.reset();
    for (auto& [key, t] : gradients_) destroyTexture(t);
    for (auto* cache : {&pictures_, &sheets_})
        for (auto& [name, t] : *cache)
            if (t.sdl) destroyTexture(t.sdl);
}

const std::string& Assets::dir() const { return dir_; }

void Assets::setRenderer(SDL_Renderer* r) {
    if (r == renderer_) return;
    turned_ = r ? std::make_unique<TurnedCache>(r) : nullptr;
    for (auto& [key, t] : gradients_) destroyTexture(t);
    gradients_.clear();
    for (auto* cache : {&pictures_, &sheets_}) {
        for (auto& [name, t] : *cache) {
            if (t.sdl) destroyTexture(t.sdl);
            t = Texture{nullptr, 0, 0, false, t.file};
        }
    }
    renderer_ = r;
    largest_ = largestSide(r);
}

int Assets::largestSide(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (r && SDL_GetRendererInfo(r, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
        return std::min({kLargestSide, info.max_texture_width, info.max_texture_height});
    return kLargestSide;
}

SDL_Texture* Assets::gradient(uint32_t top, uint32_t bottom, int height, bool translucent) {
    if (!renderer_) return nullptr;
    height = std::clamp(height, 1, 4096);
    const bool opaque = (top >> 24) == 255 && (bottom >> 24) == 255;
    auto key = std::make_tuple(top, bottom, height, opaque && translucent);
    auto it = gradients_.find(key);
    if (it != gradients_.end()) return it->second;
    if (gradients_.size() >= 64) {  // a scene that animates its colours must not fill the memory
        for (auto& [k, t] : gradients_) destroyTexture(t);
        gradients_.clear();
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
        0, 1, height, 32, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < height; ++y) {
        // Each row takes the colour at its centre, as the per-vertex blend gives it.
        float f = height == 1 ? 0.5f : (y + 0.5f) / height;
        uint32_t px = 0;
        for (int shift : {24, 16, 8, 0}) {
            const float a = (top >> shift) & 0xFF, b = (bottom >> shift) & 0xFF;
            px |= static_cast<uint32_t>(a + (b - a) * f + 0.5f) << shift;
        }
        *reinterpret_cast<uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) = px;
    }
    SDL_Texture* t = textureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, opaque && !translucent ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    }
    gradients_[key] = t;
    return t;
}

TextRenderer& Assets::text() {
    if (!text_) text_ = std::make_unique<TextRenderer>(nullptr, log_);
    return *text_;
}

SDL_Texture* Assets::upload(SDL_Surface* s) {
    if (!s || !renderer_) return nullptr;
    SDL_Texture* t = textureFromSurface(renderer_, s);  // a static texture
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

void Assets::noteMissing(const std::string& file) {
    if (missing_.insert(file).second && log_) log_("missing picture: " + file);
}

namespace {
// Fully clear pixels take the colour of their visible neighbours (their alpha stays 0), so that a
// picture drawn scaled blends its edges with its own colour and not with black: no dark rims.
SDL_Surface* bleedEdges(SDL_Surface* loaded) {
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return loaded;
    SDL_FreeSurface(loaded);
    auto* px = static_cast<uint32_t*>(s->pixels);
    const int w = s->w, h = s->h, pitch = s->pitch / 4;
    // Only clear pixels next to a known one change, and most pictures have few (a photo has none):
    // whether a pixel has a known neighbour is found a row at a time, and only those pixels visit
    // their neighbours. A sheet of small pictures is mostly clear.
    const size_t n = static_cast<size_t>(w) * h;
    std::vector<uint8_t> known(n);
    bool anyClear = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t k = (px[y * pitch + x] >> 24) != 0;
            known[static_cast<size_t>(y) * w + x] = k;
            anyClear |= !k;
        }
    if (!anyClear) return s;
    // Rows of "a known pixel at x-1, x or x+1", for the row above, this one and the one below.
    std::vector<uint8_t> rows(static_cast<size_t>(w) * 3);
    auto across = [&](int y, uint8_t* a) {
        const uint8_t* k = &known[static_cast<size_t>(y) * w];
        for (int x = 0; x < w; ++x) a[x] = k[x] | (x > 0 ? k[x - 1] : 0) | (x + 1 < w ? k[x + 1] : 0);
    };
    std::vector<std::pair<size_t, uint32_t>> filled;
    for (int pass = 0; pass < 2; ++pass) {
        // A pass reads only pixels known before it, so what it fills is applied after it.
        filled.clear();
        uint8_t *up = &rows[0], *mid = &rows[static_cast<size_t>(w)],
                *down = &rows[2 * static_cast<size_t>(w)];
        across(0, mid);
        std::copy(mid, mid + w, up);
        for (int y = 0; y < h; ++y) {
            if (y + 1 < h)
                across(y + 1, down);
            else
                std::copy(mid, mid + w, down);
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                if (known[i] || !(up[x] | mid[x] | down[x])) continue;
                int r = 0, g = 0, b = 0, count = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h ||
                            !known[static_cast<size_t>(ny) * w + nx])
                            continue;
                        const uint32_t q = px[ny * pitch + nx];
                        r += (q >> 16) & 0xFF, g += (q >> 8) & 0xFF, b += q & 0xFF, ++count;
                    }
                filled.push_back(
                    {i, static_cast<uint32_t>((r / count) << 16 | (g / count) << 8 | (b / count))});
            }
            std::swap(up, mid);
            std::swap(mid, down);
        }
        if (filled.empty()) break;
        for (auto [i, c] : filled) {
            px[(i / w) * pitch + i % w] = c;
            known[i] = 1;
        }
    }
    return s;
}

// The size a PNG or JPEG says it has in its header, read without decoding it; false when the file
// is neither or its header is cut short.
bool headerSize(const std::string& path, long& w, long& h) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    auto byte = [f] { return std::fgetc(f); };
    auto big = [](const unsigned char* b, int n) {
        long v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | b[i];
        return v;
    };
    unsigned char b[24];
    bool ok = false;
    if (std::fread(b, 1, 2, f) == 2 && b[0] == 0x89 && b[1] == 'P') {
        // The signature, then the first chunk, IHDR: width and height, four bytes each.
        if (std::fread(b + 2, 1, 22, f) == 22 && std::memcmp(b + 12, "IHDR", 4) == 0) {
            w = big(b + 16, 4);
            h = big(b + 20, 4);
            ok = true;
        }
    } else if (b[0] == 0xFF && b[1] == 0xD8) {
        // Segments up to the first start of frame, which holds the height and the width.
        for (;;) {
            int c = byte();
            while (c != EOF && c != 0xFF) c = byte();
            while (c == 0xFF) c = byte();
            if (c == EOF || c == 0xD9 || c == 0xDA) break;
            if (c == 0x01 || (c >= 0xD0 && c <= 0xD7)) continue;  // markers without a segment
            unsigned char len[2];
            if (std::fread(len, 1, 2, f) != 2 || big(len, 2) < 2) break;
            if (c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC) {
                if (std::fread(b, 1, 5, f) != 5) break;
                h = big(b + 1, 2);
                w = big(b + 3, 2);
                ok = true;
                break;
            }
            if (std::fseek(f, big(len, 2) - 2, SEEK_CUR) != 0) break;
        }
    }
    std::fclose(f);
    return ok;
}

bool tooLarge(const std::string& path, int largest, long& w, long& h) {
    return headerSize(path, w, h) && (w > largest || h > largest);
}

// The file as it is uploaded, or null when it cannot be read or is larger than `largest` pixels
// either way. A picture too large is refused from its header: decoding it first would take seconds
// and gigabytes. Safe on any thread: it touches nothing but the file and the surfaces it makes.
SDL_Surface* decode(const std::string& path, int largest) {
    long w = 0, h = 0;
    if (tooLarge(path, largest, w, h)) return nullptr;
    SDL_Surface* s = IMG_Load(path.c_str());
    return s ? bleedEdges(s) : nullptr;
}
}  // namespace

// The files of one decodeAhead(), the surfaces its workers make and the workers. Only the Assets
// object holds it, so it is never freed on a worker.
struct Assets::Batch {
    std::vector<std::string> paths;
    std::vector<SDL_Surface*> surfaces;  // set when done; null when unreadable or already taken
    int largest = 0;                     // the largest side a picture may have
    std::vector<char> done;
    size_t taken = 0;
    std::atomic<size_t> next{0};
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::thread> workers;

    // Decodes the next file nobody has started; false when none is left.
    bool work() {
        const size_t i = next.fetch_add(1);
        if (i >= paths.size()) return false;
        SDL_Surface* s = decode(paths[i], largest);
        std::lock_guard<std::mutex> lock(m);
        surfaces[i] = s;
        done[i] = 1;
        cv.notify_all();
        return true;
    }

    void join() {
        for (auto& w : workers)
            if (w.joinable()) w.join();
        workers.clear();
    }

    ~Batch() {
        next.store(paths.size());  // nobody will take what is not started: the workers stop after their file
        join();
        for (SDL_Surface* s : surfaces)
            if (s) SDL_FreeSurface(s);
    }
};

void Assets::decodeAhead(const std::vector<std::string>& files) {
    std::vector<std::string> wanted;
    for (const std::string& f : files) {
        auto p = pictures_.find(f);
        if ((p != pictures_.end() && p->second.sdl) || missing_.count(f) || decoding_.count(f)) continue;
        if (std::find(wanted.begin(), wanted.end(), f) == wanted.end()) wanted.push_back(f);
    }
    startBatch(wanted, decoding_);
}

void Assets::maskAhead(const std::string& file) {
    if (masks_.count(file) || maskDecoding_.count(file) || missing_.count(file)) return;
    startBatch({file}, maskDecoding_);
}

void Assets::startBatch(const std::vector<std::string>& files, Decoding& into) {
    if (files.empty()) return;
    auto batch = std::make_shared<Batch>();
    for (const std::string& f : files) {
        into[f] = {batch, batch->paths.size()};
        batch->paths.push_back(dir_.empty() ? f : dir_ + "/" + f);
    }
    batch->surfaces.assign(batch->paths.size(), nullptr);
    batch->largest = largest_;
    batch->done.assign(batch->paths.size(), 0);
    // The decoders are set up here, once, before several threads use them.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const size_t threads =
        std::min<size_t>(batch->paths.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    Batch* b = batch.get();
    try {
        for (size_t i = 0; i < threads; ++i)
            batch->workers.emplace_back([b] {
                while (b->work()) {}
                SDL_TLSCleanup();  // SDL's per-thread error text, which a thread not made by SDL would leak
            });
    } catch (const std::system_error&) {
        // No thread to be had: what is left is decoded here, when it is asked for.
    }
    batches_.push_back(std::move(batch));
}

bool Assets::takeDecoded(Decoding& from, const std::string& file, SDL_Surface*& out) {
    auto it = from.find(file);
    if (it == from.end()) return false;
    std::shared_ptr<Batch> batch = it->second.first;
    const size_t i = it->second.second;
    from.erase(it);
    // Rather than wait idle, this thread decodes what no worker has started yet.
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(batch->m);
            if (batch->done[i]) break;
        }
        if (!batch->work()) break;
    }
    {
        std::unique_lock<std::mutex> lock(batch->m);
        batch->cv.wait(lock, [&] { return batch->done[i] != 0; });
        out = batch->surfaces[i];
        batch->surfaces[i] = nullptr;
    }
    if (++batch->taken == batch->paths.size()) {
        batch->join();
        batches_.erase(std::remove(batches_.begin(), batches_.end(), batch), batches_.end());
    }
    return true;
}

void Assets::preload(const std::vector<std::string>& files) {
    if (!renderer_) return;
    decodeAhead(files);
    for (const std::string& f : files) {
        Texture& t = pictures_[f];
        t.file = f;
        noteOwner(f);
        if (t.sdl || t.placeholder || missing_.count(f)) continue;
        if (!load(f, t)) noteMissing(f);
    }
}

bool Assets::load(const std::string& file, Texture& t) {
    const std::string path = dir_.empty() ? file : dir_ + "/" + file;
    SDL_Surface* s = nullptr;
    if (!takeDecoded(decoding_, file, s)) s = decode(path, largest_);
    long w = 0, h = 0;
    if (!s && tooLarge(path, largest_, w, h) && missing_.insert(file).second && log_)
        log_("picture too large, shown as a placeholder: " + file + " is " + std::to_string(w) + "x" +
             std::to_string(h) + ", the renderer takes at most " + std::to_string(largest_) +
             " pixels a side");
    return fromSurface(s, density(file), t);
}

bool Assets::fromSurface(SDL_Surface* s, int density, Texture& t) {
    if (!s) return false;
    SDL_Texture* tex = upload(s);
    const int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    if (!tex) return false;
    t.sdl = tex;
    t.w = (w + density / 2) / density;
    t.h = (h + density / 2) / density;
    t.placeholder = false;
    return true;
}

const AlphaMask* Assets::alphaMask(const std::string& file) {
    auto it = masks_.find(file);
    if (it != masks_.end()) return it->second.get();
    std::unique_ptr<AlphaMask> mask;
    SDL_Surface* raw = nullptr;
    if (!takeDecoded(maskDecoding_, file, raw) && !missing_.count(file))
        raw = decode(dir_.empty() ? file : dir_ + "/" + file, largest_);
    SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    if (s) {
        mask = std::make_unique<AlphaMask>();
        mask->w = s->w;
        mask->h = s->h;
        mask->alpha.resize(static_cast<size_t>(s->w) * s->h);
        const auto* px = static_cast<const uint32_t*>(s->pixels);
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                mask->alpha[static_cast<size_t>(y) * s->w + x] = px[y * (s->pitch / 4) + x] >> 24;
        SDL_FreeSurface(s);
    }
    return masks_.emplace(file, std::move(mask)).first->second.get();
}

void Assets::setCurrentOwner(std::function<std::string()> current) { currentOwner_ = std::move(current); }
void Assets::pushOwner(const std::string& scene) { ownerStack_.push_back(scene); }
void Assets::popOwner() {
    if (!ownerStack_.empty()) ownerStack_.pop_back();
}
void Assets::keep(const std::string& file) { kept_.insert(file); }

void Assets::noteOwner(const std::string& file) {
    // Asked for on every draw, so the common case (already noted) must stay cheap.
    std::string owner = !ownerStack_.empty() ? ownerStack_.back()
                        : currentOwner_      ? currentOwner_()
                                             : std::string();
    if (owner.empty()) {  // asked for outside every scene: the app's own, never released
        kept_.insert(file);
        return;
    }
    if (kept_.count(file)) return;
    holders_[file].insert(std::move(owner));
}

void Assets::releaseScene(const std::string& scene) {
    for (auto it = holders_.begin(); it != holders_.end();) {
        it->second.erase(scene);
        if (!it->second.empty() || kept_.count(it->first)) {
            ++it;
            continue;
        }
        auto p = pictures_.find(it->first);
        if (p != pictures_.end() && p->second.sdl && !p->second.placeholder) {
            destroyTexture(p->second.sdl);
            p->second = Texture{nullptr, 0, 0, false, p->second.file};
        }
        masks_.erase(it->first);
        if (auto m = maskDecoding_.find(it->first); m != maskDecoding_.end()) {
            // Its batch holds this file alone: dropping it stops or joins its worker.
            std::shared_ptr<Batch> batch = m->second.first;
            maskDecoding_.erase(m);
            batches_.erase(std::remove(batches_.begin(), batches_.end(), batch), batches_.end());
        }
        it = holders_.erase(it);
    }
}

int Assets::loadedCount() const {
    int n = 0;
    for (auto* cache : {&pictures_, &sheets_})
        for (auto& [name, t] : *cache) n += t.sdl ? 1 : 0;
    return n;
}

const Texture& Assets::picture(const std::string& file) {
    Texture& t = pictures_[file];
    if (renderer_) noteOwner(file);
    t.file = file;
    // A placeholder whose texture could not be made is not retried on every request.
    if (t.sdl || t.placeholder || !renderer_) return t;
    if (!missing_.count(file) && load(file, t)) return t;
    noteMissing(file);

    t.placeholder = true;
    t.w = t.h = kPlaceholderSide;
    if (SDL_Surface* s = newSurface(t.w, t.h)) {
        const Palette p = paletteFor(file);
        drawBox(s, SDL_Rect{0, 0, t.w, t.h}, p);
        const int pad = t.w / 12;
        SDL_Rect area{pad, pad, t.w - 2 * pad, t.h - 2 * pad};
        SDL_Surface* label = fitLabel(text(), breakable(file), area.w, area.h);
        drawInk(s, label, area, p.ink);
        if (label) SDL_FreeSurface(label);
        t.sdl = upload(s);
        SDL_FreeSurface(s);
    }
    return t;
}

const Texture& Assets::sheet(const std::string& file, int frameW, int frameH, int frameCount, int columns) {
    layouts_[file].insert({frameW, frameH, frameCount, columns});
    Texture& real = pictures_[file];
    if (renderer_) noteOwner(file);
    real.file = file;
    if (!renderer_) return real;
    const int fw = std::max(1, frameW), fh = std::max(1, frameH);
    const int count = std::max(1, frameCount), cols = std::max(1, columns);
    if ((real.sdl && !real.placeholder) || (!real.placeholder && !missing_.count(file) && load(file, real))) {
        // Frames are read row by row, as many to a row as the picture is wide. A picture too small for
        // them would be drawn with texture coordinates past its edge, which SDL refuses: it is shown
        // as the placeholder grid instead.
        const int perRow = real.w / fw;
        if (perRow >= 1 && (count + perRow - 1) / perRow * fh <= real.h) return real;
        const std::string layout =
            file + "|" + std::to_string(fw) + "x" + std::to_string(fh) + "x" + std::to_string(count);
        if (shortSheets_.insert(layout).second && log_)
            log_("sheet too small for its frames, shown as a placeholder: " + file + " is " +
                 std::to_string(real.w) + "x" + std::to_string(real.h) + ", " + std::to_string(count) +
                 " frames of " + std::to_string(fw) + "x" + std::to_string(fh) + " do not fit");
    } else {
        noteMissing(file);
    }

    const int rows = (count + cols - 1) / cols;
    const std::string key = file + "|" + std::to_string(fw) + "x" + std::to_string(fh) + "x" +
                            std::to_string(count) + "/" + std::to_string(cols);
    Texture& t = sheets_[key];
    t.file = file;
    if (t.sdl || t.placeholder) return t;

    t.placeholder = true;
    t.w = cols * fw;
    t.h = rows * fh;
    SDL_Surface* s = newSurface(t.w, t.h);
    if (!s) return t;
    const Palette p = paletteFor(file);
    const int pad = std::max(1, std::min(fw, fh) / 12);
    const int innerW = fw - 2 * pad, innerH = fh - 2 * pad;
    // The name on the upper part of each cell, the frame number large below it.
    const int nameH = innerH * 2 / 5;
    SDL_Surface* name = fitLabel(text(), breakable(file), innerW, nameH);
    float numberSize = 12;
    if (SDL_Surface* widest = fitLabel(text(), std::to_string(count), innerW, innerH - nameH, &numberSize))
        SDL_FreeSurface(widest);
    TextStyle numberStyle;
    numberStyle.bold = true;
    numberStyle.size = numberSize;
    for (int i = 0; i < count; ++i) {
        const int x = (i % cols) * fw, y = (i / cols) * fh;
        drawBox(s, SDL_Rect{x, y, fw, fh}, p);
        drawInk(s, name, SDL_Rect{x + pad, y + pad, innerW, nameH}, p.ink);
        SDL_Surface* number = text().renderSurface(std::to_string(i + 1), numberStyle);
        drawInk(s, number, SDL_Rect{x + pad, y + pad + nameH, innerW, innerH - nameH}, p.ink);
        if (number) SDL_FreeSurface(number);
    }
    if (name) SDL_FreeSurface(name);
    t.sdl = upload(s);
    SDL_FreeSurface(s);
    return t;
}

}  // namespace eng
