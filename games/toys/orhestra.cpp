// "orhestra": ten instruments on a stage behind a curtain. Once the scene has appeared the curtain
// opens; a tap on an instrument plays its animation and one of its two sounds, in turn, and
// silences the instrument tapped before.
#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/gesture.h"
#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

struct Instrument : eng::Sprite {
    using Sprite::Sprite;
    int sound = 1;  // the one of its two sounds that plays at its next tap
    float xScale0 = 1, yScale0 = 1;
    eng::SoundId sounds[2] = {0, 0};
};

struct InstrumentSpec {
    const char* name;
    int w, h, columns;
    double passMs;
    int loops;
    const char* sound1;
    const char* sound2;
};
const InstrumentSpec kInstruments[10] = {
    {"skripka", 220, 290, 4, 1000, 2, "Skripka1.ogg", "Skripka2.ogg"},
    {"garmon", 280, 200, 3, 500, 3, "Garmon1.ogg", "Garmon2.ogg"},
    {"buben", 245, 245, 3, 500, 4, "Buben1.ogg", "Buben2.ogg"},
    {"arfa", 195, 270, 4, 800, 3, "Arfa1.ogg", "Arfa2.ogg"},
    {"gitar", 250, 245, 3, 800, 3, "Gitara1.ogg", "Gitara2.ogg"},
    {"xylophone", 245, 175, 3, 500, 4, "Xylophone1.ogg", "Xylophone2.ogg"},
    {"sax", 220, 265, 4, 700, 3, "Sax1.ogg", "Sax2.ogg"},
    {"baraban", 245, 190, 3, 600, 3, "Baraban1.ogg", "Baraban2.ogg"},
    {"truba", 245, 145, 4, 800, 2, "Truba1.ogg", "Truba2.ogg"},
    {"piano", 200, 246, 3, 500, 4, "Piano1.ogg", "Piano2.ogg"},
};
// Each instrument's sheet with its one "play", passed over its loops.
const eng::SpriteKindRef& instrumentKind(int index) {
    static const auto kinds = [] {
        std::array<eng::SpriteKindRef, std::size(kInstruments)> out;
        for (size_t i = 0; i < out.size(); ++i) {
            const InstrumentSpec& k = kInstruments[i];
            out[i] = eng::spriteKind({std::string(k.name) + "_strip12.png", k.w, k.h, 12, k.columns},
                                     {{"play", 1, 12, {}, k.passMs, k.loops}});
        }
        return out;
    }();
    return kinds[index];
}

// Top row left to right, then the bottom row; "buben" is the small one.
constexpr float kBaseScales[10] = {0.5f, 0.5f, 0.3f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};

constexpr double kCurtainMs = 1500;

class Orchestra final : public GameScene {
public:
    Orchestra() : GameScene({.music = "", .zoomBack = true, .multitouch = false}) {}

private:
    std::vector<Instrument*> instruments;  // owned by the view for the scene's life
    eng::Ref<Instrument> currentInstrument;
    eng::Ref<eng::Image> curtainLeft, curtainRight;

    void build() override {
        eng::Group& v = view();
        std::vector<std::string> pictures{"fonOrhestra.jpg", "zanaves.png"};
        for (int i = 0; i < 10; ++i) pictures.push_back(instrumentKind(i)->sheet.file);
        shell::preloadPictures(pictures);
        shell::newBackground(v, "fonOrhestra.jpg");
        const float cx = WIDTH * 0.5f, cy = HEIGHT * 0.5f;
        for (int i = 0; i < 10; ++i) {
            const float x = cx + (i % 5 - 2) * 150 * SCALE;
            const float y = i < 5 ? cy - 110 * SCALE : cy + 90 * SCALE;
            instruments.push_back(&newInstrument(x, y, kBaseScales[i], i, v));
        }
        for (bool left : {true, false}) {
            auto& half = v.add<eng::Image>("zanaves.png", realWIDTH / 2, realHEIGHT);
            half.at(left ? cx - realWIDTH / 4 : cx + realWIDTH / 4, TOP + realHEIGHT / 2);
            half.name = left ? "curtainLeft" : "curtainRight";
            (left ? curtainLeft : curtainRight) = &half;
        }
    }

    // Before the frame's steps: the curtain opens, then the instruments answer.
    void beforeShow() override {
        transitions().to(*curtainLeft, {.x = LEFT - 400 * SCALE}, kCurtainMs);
        transitions().to(*curtainRight, {.x = RIGHT + 400 * SCALE}, kCurtainMs);
        for (Instrument* i : instruments)
            i->onTouch([this](const eng::Touch& t) { return onInstrumentTouch(t); });
    }

    // The press holds to the end of its touch; the instrument keeps its grown scale and plays on.
    bool onInstrumentTouch(const eng::Touch& t) {
        if (!t.target) return true;
        auto& tapped = static_cast<Instrument&>(*t.target);
        return eng::pressAndHold(tapped, t, {.enabled = pausePanelOpen == 0, .onPress = [this, &tapped] {
                                                 playInstrument(tapped);
                                             }});
    }

    // Silences the instrument played before and plays this one.
    void playInstrument(Instrument& tapped) {
        if (Instrument* before = currentInstrument.get()) {
            before->pause();
            before->setFrame(1);
            before->scale(before->xScale0, before->yScale0);
            shell::audio().stopAll();
        }
        currentInstrument = &tapped;
        tapped.setSequence("play");
        tapped.play();
        tapped.scale(tapped.xScale0 + 0.1f * SCALE, tapped.yScale0 + 0.1f * SCALE);
        if (SOUND == 1) {
            shell::audio().play(tapped.sounds[tapped.sound - 1]);
            tapped.sound = tapped.sound == 1 ? 2 : 1;
        }
    }

    Instrument& newInstrument(float x, float y, float baseScale, int index, eng::Group& group) {
        const InstrumentSpec& info = kInstruments[index];
        auto& inst = group.add<Instrument>(instrumentKind(index), "play");
        inst.named(info.name).at(x, y).restingScale(baseScale * SCALE);
        inst.xScale0 = inst.yScale0 = inst.startScale;
        inst.sound = 1;
        inst.setSequence("play");
        inst.sounds[0] = loadOwnSound(info.sound1);
        inst.sounds[1] = loadOwnSound(info.sound2);
        return inst;
    }
};

WOBBLE_SCENE("orhestra", Orchestra);

}  // namespace
}  // namespace games
