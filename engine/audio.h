// Sound: the Audio interface that the shell and the games play through, the mixer's implementation
// of it (engine/internal/audio.cpp) and a recording one for tests.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace eng {

using SoundId = int;   // 0 = none / missing (plays silently)
using StreamId = int;  // 0 = none

// What a sound answers to: the game's sounds and the music follow the master volume; the
// interface's clicks always sound, so a game that mutes its own notes still has its buttons heard.
enum class Bus { Game, Interface };

class Audio {
public:
    virtual ~Audio() = default;
    // Decoded whole, from the asset folder; cached per file. A missing or unreadable file gives 0
    // (silent) and is reported once.
    virtual SoundId loadSound(const std::string& file) = 0;
    // The same for several files, in their order; an implementation may decode them side by side.
    virtual std::vector<SoundId> loadSounds(const std::vector<std::string>& files) {
        std::vector<SoundId> ids;
        for (const auto& f : files) ids.push_back(loadSound(f));
        return ids;
    }
    virtual void releaseSound(SoundId) = 0;
    // loops: 0 once, n = n more times, -1 for ever. Returns the channel, or -1 when nothing plays
    // (silent sound, or every channel busy).
    virtual int play(SoundId, int loops = 0, Bus bus = Bus::Game) = 0;
    virtual void stopChannel(int channel) = 0;
    // Effects and music; stopAllExcept spares one effect channel (-1: none), such as the click of
    // the tap that makes a scene leave.
    void stopAll() { stopAllExcept(-1); }
    virtual void stopAllExcept(int channel) = 0;
    // Played from the file as it goes, never decoded whole; 0 when it cannot be opened.
    virtual StreamId openStream(const std::string& file) = 0;
    virtual void playStream(StreamId, int loops = -1) = 0;
    virtual void releaseStream(StreamId) = 0;  // stops it if playing
    // 0..1 for the music and the game's effects, those playing and those played later.
    virtual void setMasterVolume(float v) = 0;
    virtual float masterVolume() const = 0;
    virtual std::string soundName(SoundId) const = 0;
};

// Opens the audio device; without one, returns an Audio that stays silent and says so once.
std::unique_ptr<Audio> makeMixerAudio(std::string assetsDir, std::function<void(const std::string&)> log);

// For tests: no device. Records what is played, in order, and which stream is playing.
class RecordingAudio : public Audio {
public:
    static constexpr int kChannels = 32;
    struct Play {
        std::string file;
        int loops;
        int channel;
        float volume;  // what it sounds at: the master volume, or 1 on the interface's bus
    };

    SoundId loadSound(const std::string& file) override;
    // Recorded in `released`; the id stays valid for the checks of a test.
    void releaseSound(SoundId) override;
    int play(SoundId, int loops = 0, Bus bus = Bus::Game) override;
    void stopChannel(int channel) override;
    void stopAllExcept(int channel) override;
    StreamId openStream(const std::string& file) override;
    void playStream(StreamId, int loops = -1) override;
    void releaseStream(StreamId) override;
    void setMasterVolume(float v) override;
    float masterVolume() const override { return volume_; }
    std::string soundName(SoundId) const override;

    bool wasPlayed(const std::string& file) const;
    int openStreams() const { return static_cast<int>(streams_.size()); }  // opened and not yet released
    void clear();  // forget what was recorded; loaded sounds keep their ids

    std::set<std::string> asked;      // every file loaded or opened as a stream, never cleared
    std::vector<std::string> played;  // file of each play, in order
    std::vector<Play> plays;          // the same with loops and channel
    std::vector<std::string> streamsStarted;
    std::vector<std::string> released;  // file of each sound released, in order
    std::vector<int> stoppedChannels;
    std::string streamPlaying;  // file of the stream playing now, "" for none
    int stopAllCount = 0;
    // Channels played and not stopped since (a recording has no end of a sound).
    std::set<int> channelsSounding;
    // Releases of a sound that a channel may still be playing: played and not stopped since.
    int releasedWhilePlaying = 0;

private:
    std::map<std::string, SoundId> ids_;
    std::map<SoundId, std::string> names_;
    std::map<StreamId, std::string> streams_;
    StreamId playingStream_ = 0;
    StreamId nextStream_ = 1;
    int nextChannel_ = 0;
    float volume_ = 1.0f;
};

}  // namespace eng
