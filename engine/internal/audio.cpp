#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <memory>
#include <condition_variable>
#include <set>
#include <thread>

namespace eng {
namespace {

constexpr int kMixChannels = 32;

float clampVolume(float v) {
    if (!(v >= 0.0f)) return 0.0f;  // also catches NaN
    return v > 1.0f ? 1.0f : v;
}

// What the app gets when no audio device can be opened: every call succeeds and nothing sounds.
class SilentAudio : public Audio {
public:
    SoundId loadSound(const std::string&) override { return 0; }
    void releaseSound(SoundId) override {}
    int play(SoundId, int, Bus) override { return -1; }
    void stopChannel(int) override {}
    void stopAllExcept(int) override {}
    StreamId openStream(const std::string&) override { return 0; }
    void playStream(StreamId, int) override {}
    void releaseStream(StreamId) override {}
    void setMasterVolume(float v) override { volume_ = clampVolume(v); }
    float masterVolume() const override { return volume_; }
    std::string soundName(SoundId) const override { return {}; }

private:
    float volume_ = 1.0f;
};

class MixerAudio : public Audio {
public:
    MixerAudio(std::string assetsDir, std::function<void(const std::string&)> log)
        : assets_(std::move(assetsDir)), log_(std::move(log)) {
        if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
            say(std::string("no OGG decoder: ") + Mix_GetError());
        Mix_AllocateChannels(kMixChannels);
    }

    ~MixerAudio() override {
        for (auto& b : batches_)
            if (b->thread.joinable()) b->thread.join();
        for (auto& [id, s] : sounds_) ready(s, false);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [id, s] : sounds_)
            if (s.chunk) Mix_FreeChunk(s.chunk);
        for (auto& [id, s] : streams_) Mix_FreeMusic(s.music);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    SoundId loadSound(const std::string& file) override {
        if (auto it = byFile_.find(file); it != byFile_.end()) {
            sounds_[it->second].refs++;
            return it->second;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path(file).c_str());
        return add(file, chunk, chunk ? "" : Mix_GetError());
    }

    // Decoding is most of start-up's time, so a batch is decoded on a thread of its own while the
    // app goes on: every file that is there gets its id at once; a play of a sound not decoded yet
    // waits for it. A file that is there but cannot be decoded plays silently and is reported once,
    // on this thread, when found.
    std::vector<SoundId> loadSounds(const std::vector<std::string>& files) override {
        std::vector<SoundId> ids;
        auto batch = std::make_shared<Batch>();
        for (const auto& f : files) {
            if (auto it = byFile_.find(f); it != byFile_.end()) {
                sounds_[it->second].refs++;
                ids.push_back(it->second);
                continue;
            }
            std::error_code ec;
            if (!std::filesystem::is_regular_file(path(f), ec)) {
                ids.push_back(add(f, nullptr, "no such file"));  // missing: silent, said now
                continue;
            }
            const SoundId id = nextSound_++;
            sounds_[id] = {f, nullptr, 1, batch};
            byFile_[f] = id;
            batch->jobs.push_back({id, path(f), nullptr, false, {}});
            ids.push_back(id);
        }
        if (!batch->jobs.empty()) {
            // The first file decoded here sets up the decoders that the thread then shares.
            Batch::Job& first = batch->jobs.front();
            first.chunk = Mix_LoadWAV(first.path.c_str());
            if (!first.chunk) first.error = Mix_GetError();
            first.done = true;
            batch->thread = std::thread([batch] {
                for (size_t i = 1; i < batch->jobs.size(); ++i) {
                    Mix_Chunk* c = Mix_LoadWAV(batch->jobs[i].path.c_str());
                    // The decoder's error text belongs to this thread: it goes back with the result.
                    std::string error = c ? "" : Mix_GetError();
                    std::lock_guard<std::mutex> lock(batch->m);
                    batch->jobs[i].chunk = c;
                    batch->jobs[i].error = std::move(error);
                    batch->jobs[i].done = true;
                    batch->cv.notify_all();
                }
                SDL_TLSCleanup();  // SDL's per-thread error text, which a thread not made by SDL would leak
            });
            batches_.push_back(batch);
        }
        return ids;
    }

    // Loads of the same file share one chunk; it is freed when the last of them is released.
    void releaseSound(SoundId id) override {
        auto it = sounds_.find(id);
        if (it == sounds_.end()) return;
        if (--it->second.refs > 0) return;
        ready(it->second);
        if (it->second.chunk) Mix_FreeChunk(it->second.chunk);  // halts any channel still playing it
        byFile_.erase(it->second.file);
        sounds_.erase(it);
    }

    int play(SoundId id, int loops, Bus bus) override {
        auto it = sounds_.find(id);
        if (it == sounds_.end()) return -1;
        if (!ready(it->second)) return -1;
        // The channel is picked here so that its volume is set before it starts to sound.
        int channel = 0;
        while (channel < kMixChannels && Mix_Playing(channel)) ++channel;
        if (channel == kMixChannels) return -1;
        interface_[channel] = bus == Bus::Interface;
        Mix_Volume(channel, interface_[channel] ? MIX_MAX_VOLUME : mixVolume());
        return Mix_PlayChannel(channel, it->second.chunk, loops < 0 ? -1 : loops);
    }

    void stopChannel(int channel) override {
        // Mix_HaltChannel(-1) would halt every channel: a failed play's -1 must stop nothing.
        if (channel >= 0 && channel < kMixChannels) Mix_HaltChannel(channel);
    }

    void stopAllExcept(int spare) override {
        if (spare < 0 || spare >= kMixChannels) {
            Mix_HaltChannel(-1);
        } else {
            for (int c = 0; c < kMixChannels; ++c)
                if (c != spare) Mix_HaltChannel(c);
        }
        Mix_HaltMusic();
        playing_ = 0;
    }

    StreamId openStream(const std::string& file) override {
        Mix_Music* music = Mix_LoadMUS(path(file).c_str());
        if (!music) {
            missing(file, Mix_GetError());
            return 0;
        }
        const StreamId id = nextStream_++;
        streams_[id] = {file, music};
        return id;
    }

    void playStream(StreamId id, int loops) override {
        auto it = streams_.find(id);
        if (it == streams_.end()) return;
        // The mixer counts music in plays, not in repeats: 1 plays once, -1 for ever.
        const int plays = loops < 0 ? -1 : loops + 1;
        if (Mix_PlayMusic(it->second.music, plays) != 0) {
            say("cannot play " + it->second.file + ": " + Mix_GetError());
            return;
        }
        playing_ = id;
    }

    void releaseStream(StreamId id) override {
        auto it = streams_.find(id);
        if (it == streams_.end()) return;
        if (playing_ == id) {
            Mix_HaltMusic();
            playing_ = 0;
        }
        Mix_FreeMusic(it->second.music);
        streams_.erase(it);
    }

    void setMasterVolume(float v) override {
        volume_ = clampVolume(v);
        for (int ch = 0; ch < kMixChannels; ++ch)
            if (!interface_[ch]) Mix_Volume(ch, mixVolume());
        Mix_VolumeMusic(mixVolume());
    }

    float masterVolume() const override { return volume_; }

    std::string soundName(SoundId id) const override {
        auto it = sounds_.find(id);
        return it == sounds_.end() ? std::string() : it->second.file;
    }

private:
    struct Batch {
        struct Job {
            SoundId id;
            std::string path;
            Mix_Chunk* chunk;
            bool done;
            std::string error;  // why it gave no chunk
        };
        std::vector<Job> jobs;
        std::mutex m;
        std::condition_variable cv;
        std::thread thread;
    };
    struct Sound {
        std::string file;
        Mix_Chunk* chunk;
        int refs;
        std::shared_ptr<Batch> pending;  // set while its batch may still be decoding it
    };

    // Waits for the sound's decoding if it is still going; false when it gives nothing to play
    // (reported once).
    bool ready(Sound& s, bool report = true) {
        if (s.pending) {
            auto batch = std::move(s.pending);
            std::unique_lock<std::mutex> lock(batch->m);
            std::string why;
            for (auto& j : batch->jobs)
                if (j.path == path(s.file)) {
                    batch->cv.wait(lock, [&j] { return j.done; });
                    s.chunk = j.chunk;
                    j.chunk = nullptr;
                    why = j.error;
                }
            lock.unlock();
            if (!s.chunk && report) missing(s.file, why);
        }
        return s.chunk != nullptr;
    }
    struct Stream {
        std::string file;
        Mix_Music* music;
    };

    int mixVolume() const { return static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f); }
    std::string path(const std::string& file) const {
        return assets_.empty() ? file : (std::filesystem::path(assets_) / file).string();
    }
    void say(const std::string& line) {
        if (log_) log_(line);
    }
    // A missing sound is played as silence; one line per file is enough to notice it.
    SoundId add(const std::string& file, Mix_Chunk* chunk, const std::string& why) {
        if (!chunk) {
            missing(file, why);
            return 0;
        }
        const SoundId id = nextSound_++;
        sounds_[id] = {file, chunk, 1, nullptr};
        byFile_[file] = id;
        return id;
    }

    void missing(const std::string& file, const std::string& why) {
        if (reported_.insert(file).second)
            say("sound missing or unreadable, playing silent: " + file + " (" +
                (why.empty() ? "no reason given" : why) + ")");
    }

    std::string assets_;
    std::function<void(const std::string&)> log_;
    std::map<SoundId, Sound> sounds_;
    std::vector<std::shared_ptr<Batch>> batches_;
    std::map<std::string, SoundId> byFile_;
    std::map<StreamId, Stream> streams_;
    std::set<std::string> reported_;
    SoundId nextSound_ = 1;
    StreamId nextStream_ = 1;
    StreamId playing_ = 0;
    float volume_ = 1.0f;
    bool interface_[kMixChannels] = {};  // the channel plays an interface sound, deaf to the master volume
};

}  // namespace

std::unique_ptr<Audio> makeMixerAudio(std::string assetsDir, std::function<void(const std::string&)> log) {
    bool open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (open && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open = false;
    }
    if (!open) {
        if (log) log("no audio device: running silent");
        return std::make_unique<SilentAudio>();
    }
    return std::make_unique<MixerAudio>(std::move(assetsDir), std::move(log));
}

// ---- RecordingAudio ----

SoundId RecordingAudio::loadSound(const std::string& file) {
    asked.insert(file);
    if (auto it = ids_.find(file); it != ids_.end()) return it->second;
    const SoundId id = static_cast<SoundId>(ids_.size()) + 1;
    ids_[file] = id;
    names_[id] = file;
    return id;
}

int RecordingAudio::play(SoundId id, int loops, Bus bus) {
    auto it = names_.find(id);
    if (it == names_.end()) return -1;
    const int channel = nextChannel_;
    nextChannel_ = (nextChannel_ + 1) % kChannels;
    played.push_back(it->second);
    plays.push_back({it->second, loops, channel, bus == Bus::Interface ? 1.0f : volume_});
    channelsSounding.insert(channel);
    return channel;
}

void RecordingAudio::releaseSound(SoundId id) {
    auto it = names_.find(id);
    if (it == names_.end()) return;
    released.push_back(it->second);
    // A channel still sounding plays what it was given last.
    for (int channel : channelsSounding)
        for (auto p = plays.rbegin(); p != plays.rend(); ++p)
            if (p->channel == channel) {
                if (p->file == it->second) ++releasedWhilePlaying;
                break;
            }
}

void RecordingAudio::stopChannel(int channel) {
    if (channel >= 0) stoppedChannels.push_back(channel);
    channelsSounding.erase(channel);
}

void RecordingAudio::stopAllExcept(int spare) {
    stopAllCount++;
    bool keep = channelsSounding.count(spare) > 0;
    channelsSounding.clear();
    if (keep) channelsSounding.insert(spare);
    streamPlaying.clear();
    playingStream_ = 0;
}

StreamId RecordingAudio::openStream(const std::string& file) {
    asked.insert(file);
    const StreamId id = nextStream_++;
    streams_[id] = file;
    return id;
}

void RecordingAudio::playStream(StreamId id, int) {
    auto it = streams_.find(id);
    if (it == streams_.end()) return;
    playingStream_ = id;
    streamPlaying = it->second;
    streamsStarted.push_back(it->second);
}

void RecordingAudio::releaseStream(StreamId id) {
    if (playingStream_ == id) {
        playingStream_ = 0;
        streamPlaying.clear();
    }
    streams_.erase(id);
}

void RecordingAudio::setMasterVolume(float v) { volume_ = clampVolume(v); }

std::string RecordingAudio::soundName(SoundId id) const {
    auto it = names_.find(id);
    return it == names_.end() ? std::string() : it->second;
}

bool RecordingAudio::wasPlayed(const std::string& file) const {
    return std::find(played.begin(), played.end(), file) != played.end();
}

void RecordingAudio::clear() {
    played.clear();
    plays.clear();
    streamsStarted.clear();
    released.clear();
    stoppedChannels.clear();
    stopAllCount = 0;
    releasedWhilePlaying = 0;
}

}  // namespace eng
