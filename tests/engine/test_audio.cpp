#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace fs = std::filesystem;

namespace {

TEST(RecordingAudio, RecordsPlaysStreamsAndStops) {
    eng::RecordingAudio a;
    const eng::SoundId coin = a.loadSound("sndCoin.ogg");
    EXPECT_NE(coin, 0);
    EXPECT_EQ(a.loadSound("sndCoin.ogg"), coin);
    const eng::SoundId bell = a.loadSound("sndBell.ogg");
    EXPECT_NE(bell, coin);
    EXPECT_EQ(a.soundName(bell), "sndBell.ogg");

    EXPECT_GE(a.play(bell), 0);
    EXPECT_GE(a.play(coin, -1), 0);
    EXPECT_EQ(a.play(0), -1);  // none plays silently and leaves no trace
    EXPECT_EQ(a.played, (std::vector<std::string>{"sndBell.ogg", "sndCoin.ogg"}));
    EXPECT_EQ(a.plays[1].loops, -1);
    EXPECT_TRUE(a.wasPlayed("sndCoin.ogg"));
    EXPECT_FALSE(a.wasPlayed("sndGudok.ogg"));

    const eng::StreamId music = a.openStream("music.ogg");
    a.playStream(music);
    EXPECT_EQ(a.streamPlaying, "music.ogg");
    EXPECT_EQ(a.openStreams(), 1);
    a.stopAll();
    EXPECT_EQ(a.streamPlaying, "");
    EXPECT_EQ(a.stopAllCount, 1);
    a.releaseStream(music);
    EXPECT_EQ(a.openStreams(), 0);

    const eng::StreamId fon = a.openStream("fon_ogg.ogg");
    a.playStream(fon);
    a.releaseStream(fon);  // releasing a playing stream stops it
    EXPECT_EQ(a.streamPlaying, "");
    EXPECT_EQ(a.streamsStarted, (std::vector<std::string>{"music.ogg", "fon_ogg.ogg"}));

    a.setMasterVolume(3.0f);
    EXPECT_EQ(a.masterVolume(), 1.0f);
    a.setMasterVolume(-1.0f);
    EXPECT_EQ(a.masterVolume(), 0.0f);

    a.clear();
    EXPECT_TRUE(a.played.empty());
    EXPECT_EQ(a.stopAllCount, 0);
    EXPECT_EQ(a.soundName(coin), "sndCoin.ogg");  // ids survive a clear
}

// A tenth of a second of silence as a 16-bit mono WAV, which the mixer decodes without OGG.
void writeWav(const fs::path& p) {
    const uint32_t rate = 22050, samples = rate / 10, dataBytes = samples * 2;
    std::ofstream f(p, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f << "RIFF";
    u32(36 + dataBytes);
    f << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f << "data";
    u32(dataBytes);
    f << std::string(dataBytes, '\0');
}

class MixerAudio : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string tmpl = (fs::path(::testing::TempDir()) / "audio-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
        writeWav(dir / "tone.wav");
        std::ofstream(dir / "empty.ogg");
        std::ofstream(dir / "corrupt.ogg", std::ios::binary) << "OggS" << std::string(500, '\x7f');
        std::ofstream(dir / "truncated.wav", std::ios::binary) << "RIFF\x24\x10\x00\x00WAVEfmt ";
        audio = eng::makeMixerAudio(dir.string(), [this](const std::string& l) { logs.push_back(l); });
        ASSERT_TRUE(audio);
    }
    void TearDown() override {
        audio.reset();
        fs::remove_all(dir);
    }
    int logsMentioning(const std::string& file) const {
        int n = 0;
        for (const auto& l : logs) n += l.find(file) != std::string::npos;
        return n;
    }

    fs::path dir;
    std::vector<std::string> logs;
    std::unique_ptr<eng::Audio> audio;
};

TEST_F(MixerAudio, MissingOrBrokenFilesAreSilentAndReportedOnce) {
    for (const char* file : {"nowhere.ogg", "empty.ogg", "corrupt.ogg", "truncated.wav"}) {
        EXPECT_EQ(audio->loadSound(file), 0) << file;
        EXPECT_EQ(audio->loadSound(file), 0) << file;
        EXPECT_EQ(logsMentioning(file), 1) << file;
        EXPECT_EQ(audio->play(0), -1);
    }
    EXPECT_EQ(audio->openStream("nowhere-music.ogg"), 0);
    audio->playStream(0);
    audio->releaseStream(0);
    EXPECT_EQ(logsMentioning("nowhere-music.ogg"), 1);
}

// Start-up's effects are decoded while the app goes on: a file that is not there is silent and said
// at once; one that is there but will not decode plays silently and is said once, when it is played.
TEST_F(MixerAudio, ABatchLoadDecodesBehindAndPlaysWhatDecoded) {
    auto ids = audio->loadSounds({"tone.wav", "nowhere.ogg", "corrupt.ogg", "tone.wav", "empty.ogg"});
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_NE(ids[0], 0);
    EXPECT_EQ(ids[3], ids[0]);
    EXPECT_EQ(ids[1], 0);
    EXPECT_EQ(logsMentioning("nowhere.ogg"), 1);
    EXPECT_EQ(audio->loadSound("tone.wav"), ids[0]);
    EXPECT_GE(audio->play(ids[0]), 0);
    for (int i : {2, 4}) {
        EXPECT_EQ(audio->play(ids[i]), -1);
        EXPECT_EQ(audio->play(ids[i]), -1);
    }
    for (const char* f : {"corrupt.ogg", "empty.ogg"}) EXPECT_EQ(logsMentioning(f), 1) << f;
    // A second batch of files already loaded shares them.
    auto again = audio->loadSounds({"tone.wav"});
    EXPECT_EQ(again[0], ids[0]);
}

// A file decoded behind says why it will not play, as one loaded at once does, though the decoder's
// error text belongs to the thread that decoded it.
TEST_F(MixerAudio, AFileDecodedBehindIsReportedWithTheDecodersReason) {
    const std::vector<std::string> broken = {"corrupt.ogg", "empty.ogg", "truncated.wav"};
    auto reasons = [&] {
        std::map<std::string, std::string> out;
        for (const auto& l : logs)
            for (const auto& f : broken)
                if (l.find(f) != std::string::npos && l.find('(') != std::string::npos)
                    out[f] = l.substr(l.find('(') + 1, l.rfind(')') - l.find('(') - 1);
        return out;
    };
    std::vector<std::string> batch = {"tone.wav"};  // the first is decoded here, the rest behind
    batch.insert(batch.end(), broken.begin(), broken.end());
    auto ids = audio->loadSounds(batch);
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_EQ(audio->play(ids[i]), -1);
    const auto behind = reasons();

    audio.reset();
    logs.clear();
    audio = eng::makeMixerAudio(dir.string(), [this](const std::string& l) { logs.push_back(l); });
    for (const auto& f : broken) EXPECT_EQ(audio->loadSound(f), 0);
    const auto here = reasons();
    for (const auto& f : broken) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(behind.count(f) && here.count(f));
        EXPECT_NE(here.at(f), "");
        EXPECT_EQ(behind.at(f), here.at(f));
    }
}

// Sounds of a batch released or left at the end before they were ever played are freed cleanly.
TEST_F(MixerAudio, ABatchLeftUnplayedIsFreed) {
    auto ids = audio->loadSounds({"tone.wav", "corrupt.ogg"});
    audio->releaseSound(ids[1]);
    audio.reset();
}

TEST_F(MixerAudio, ThirtyTwoChannelsThenSilentlyNone) {
    const eng::SoundId tone = audio->loadSound("tone.wav");
    ASSERT_NE(tone, 0) << (logs.empty() ? "" : logs.back());
    EXPECT_EQ(audio->loadSound("tone.wav"), tone);
    EXPECT_EQ(audio->soundName(tone), "tone.wav");

    std::set<int> channels;
    for (int i = 0; i < 32; ++i) {
        const int ch = audio->play(tone, -1);
        ASSERT_GE(ch, 0) << "play " << i;
        channels.insert(ch);
    }
    EXPECT_EQ(channels.size(), 32u);
    EXPECT_EQ(audio->play(tone, -1), -1);  // pool exhausted

    audio->stopChannel(-1);  // the result of a failed play: must not stop everything
    EXPECT_EQ(audio->play(tone, -1), -1);

    audio->stopChannel(5);
    EXPECT_EQ(audio->play(tone, -1), 5);

    audio->stopAll();
    EXPECT_GE(audio->play(tone), 0);
}

TEST_F(MixerAudio, SharedSoundLivesUntilItsLastRelease) {
    const eng::SoundId a = audio->loadSound("tone.wav");
    const eng::SoundId b = audio->loadSound("tone.wav");
    ASSERT_EQ(a, b);
    audio->releaseSound(a);
    EXPECT_GE(audio->play(b, 0), 0);
    audio->releaseSound(b);
    EXPECT_EQ(audio->play(b, 0), -1);
    EXPECT_EQ(audio->soundName(b), "");
}

TEST_F(MixerAudio, StreamsOpenPlayAndRelease) {
    const eng::StreamId s = audio->openStream("tone.wav");
    ASSERT_NE(s, 0) << (logs.empty() ? "" : logs.back());
    audio->playStream(s);
    audio->setMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(audio->masterVolume(), 0.5f);
    audio->releaseStream(s);  // while playing
    audio->releaseStream(s);  // twice is harmless
    const eng::StreamId t = audio->openStream("tone.wav");
    EXPECT_NE(t, 0);
    audio->playStream(t, 0);
    audio->stopAll();
    audio->releaseStream(t);
}

}  // namespace
