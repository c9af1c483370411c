// "piano": seven big coloured keys, DO to SI, along the bottom and seven melody buttons along the
// top. A pressed key grows, sounds its note and sends up a stream of tinted stars, balloons, hearts
// and notes; a finger slid along the row plays every key it enters; a melody button plays a tune on
// the keys by itself.
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/gesture.h"
#include "games/common/game_scene.h"
#include "games/common/sweep.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

struct Key : eng::Rect {
    using Rect::Rect;
    eng::SoundId sound = 0;
    int keyLit = 0;   // a lit key sends up one effect a frame
    int presses = 0;  // so that the delay of an earlier release leaves a key pressed again alone
};

struct MelodyButton : eng::Sprite {
    using Sprite::Sprite;
    const std::vector<int>* music = nullptr;
};

struct KeyLook {
    const char* name;
    eng::SoundId* sound;
    eng::Color top, bottom;
};
const KeyLook kKeys[7] = {
    {"DO", &sndDo, {0.98f, 0.8f, 0.59f}, {0.9f, 0.14f, 0.11f}},
    {"RE", &sndRe, {1, 0.89f, 0.14f}, {0.99f, 0.55f, 0.1f}},
    {"MI", &sndMi, {1, 0.97f, 0.57f}, {0.98f, 0.72f, 0.13f}},
    {"FA", &sndFa, {0.71f, 0.95f, 0.17f}, {0.22f, 0.59f, 0.09f}},
    {"SOL", &sndSol, {0.43f, 0.85f, 1}, {0.13f, 0.52f, 0.87f}},
    {"LA", &sndLa, {0.25f, 0.49f, 0.87f}, {0.02f, 0.17f, 0.57f}},
    {"SI", &sndSi, {0.88f, 0.76f, 0.92f}, {0.65f, 0.35f, 0.73f}},
};

// Steps of 12 frames: 1 to 7 play DO to SI, 0 is a rest.
const std::vector<int> kMelodies[7] = {
    {6, 3, 6, 3, 6, 5, 5, 0, 5, 3, 5, 3, 5, 6, 6, 0, 3, 6, 3, 6, 5, 5, 0, 5, 3, 5, 3, 5, 6},
    {1, 2, 3, 4, 0, 5, 5, 5, 0, 1, 2, 3, 4, 0, 5, 5, 5, 0, 4, 4, 4, 0, 3, 3, 3, 0, 2, 2, 2, 2, 0, 1, 1, 1},
    {1, 1, 2, 2, 3, 3, 4, 0, 5, 5, 6, 6, 7, 7, 1, 0, 1, 1, 7, 7, 6, 6, 5, 0, 4, 4, 3, 3, 2, 2, 1},
    {1, 4, 4, 1, 0, 1, 2, 2, 1, 0, 1, 3, 3, 0, 1, 2, 1, 0, 1, 3, 3, 3, 0, 1, 2, 1, 0, 1, 4, 4, 0, 1, 2, 1},
    {1, 1, 1, 1, 0, 2, 2, 2, 2, 0, 3, 4, 5, 1, 2, 3, 4, 2, 0,
     1, 1, 1, 1, 0, 2, 2, 2, 0, 3, 4, 5, 0, 1, 0, 2, 3, 0, 1},
    {1, 1, 2, 1, 4, 3, 0, 1, 1, 2, 1, 5, 4, 0, 1, 1, 1, 6, 4, 3, 2, 0, 6, 6, 6, 4, 5, 4},
    {6, 6, 5, 5, 4, 4, 4, 5, 0, 6, 6, 5, 5, 4, 4, 0, 3, 3, 2, 2, 1, 1, 1, 2, 0, 3, 3, 2, 2, 1, 1, 0},
};

constexpr int kStepFrames = 12;
constexpr int kMutedFrames = 5;  // the last frames of a step, with every key muted
constexpr double kUnlightMs = 600;
constexpr float kHeldScale = 1.5f;

// A melody button shows the still picture of its tune, "1" to "7".
const eng::SpriteKindRef melodyKind =
    eng::spriteKind({"PianoMusic_strip7.png", 150, 150, 7, 3}, eng::numberedFrames(7));

struct EffectLook {
    const char* file;
    float w, h;
};
const EffectLook kEffects[4] = {
    {"star.png", 100, 100}, {"balloon.png", 100, 185}, {"hart.png", 100, 100}, {"nota.png", 100, 100}};

class Piano final : public GameScene {
public:
    Piano() : GameScene({.music = "", .zoomBack = true, .multitouch = false}) {}

private:
    std::vector<Key*> keys;  // DO to SI, owned by the view for the scene's life
    std::vector<MelodyButton*> melodyButtons;
    float keyW = 0, keyH = 0;
    int melodyPlaying = 0;
    const std::vector<int>* currentMelody = nullptr;
    int stepIndex = 0;
    int stepCountdown = kStepFrames;

    void build() override {
        eng::Group& v = view();
        auto& bg = shell::newBackgroundRect(v);
        bg.setGradient({0.9f, 0.8f, 0.4f, 1}, {0.2f, 0.62f, 1, 1});

        auto& bed = v.add<eng::Rect>(realWIDTH, realHEIGHT / 2.9f, 12 * SCALE);
        bed.at(WIDTH * 0.5f, BOTTOM - realHEIGHT / 2.9f);
        bed.setGradient({0.31f, 0.27f, 0.32f, 1}, {0.36f, 0.38f, 0.49f, 1});
        bed.setStroke(3 * SCALE, {0.2f, 0.2f, 0.2f, 1});

        keyW = realWIDTH / 7;
        keyH = realHEIGHT / 2.5f;
        for (int i = 1; i <= 7; ++i) {
            const KeyLook& look = kKeys[i - 1];
            auto& k = v.add<Key>(keyW, keyH, 12 * SCALE);
            k.at(LEFT + (2 * i - 1) * keyW / 2, BOTTOM - keyH / 2);
            k.setGradient(look.top, look.bottom);
            k.setStroke(3 * SCALE, {0.2f, 0.2f, 0.2f, 1});
            k.name = look.name;
            k.sound = *look.sound;
            keys.push_back(&k);
        }

        for (int i = 1; i <= 7; ++i) {
            auto& b = v.add<MelodyButton>(melodyKind, std::to_string(i));
            b.at(i * realWIDTH / 8, TOP + 55 * SCALE)
                .restingScale(0.6f * SCALE)
                .named("btnMusic" + std::to_string(i));
            b.music = &kMelodies[i - 1];
            melodyButtons.push_back(&b);
        }
    }

    void start() override {
        for (MelodyButton* b : melodyButtons)
            b->onTouch([this](const eng::Touch& t) { return onMelodyButtonTouch(t); });
        for (Key* k : keys) k->onTouch([this](const eng::Touch& t) { return onKeyTouch(t); });
    }

    void onEnterFrame() override {
        if (pausePanelOpen != 0) return;
        if (melodyPlaying == 1) {
            --stepCountdown;
            if (stepCountdown <= 0) {
                ++stepIndex;
                if (stepIndex <= static_cast<int>(currentMelody->size())) {
                    stepCountdown = kStepFrames;
                    audio().stopAll();
                    audio().setMasterVolume(1);
                    const int step = (*currentMelody)[stepIndex - 1];
                    if (step >= 1 && step <= 7) {
                        Key& k = *keys[step - 1];
                        audio().play(k.sound);
                        k.keyLit = 1;
                        k.scale(kHeldScale);
                        k.toFront();
                    }
                }
            } else if (stepCountdown <= kMutedFrames) {
                muteKeys();
            }
        }
        for (Key* k : keys)
            if (k->keyLit == 1) newEffect(k->x, k->y - keyH / 2);
    }

    void onDestroy() override { audio().setMasterVolume(1); }  // it may leave with the keys muted

    bool onKeyTouch(const eng::Touch& t) {
        if (!t.target) return true;
        Key& k = static_cast<Key&>(*t.target);
        // A circle about the centre: a finger high on the tall key lets go at its first move.
        return eng::pressAndHold(k, t,
                                 {.enabled = pausePanelOpen == 0,
                                  .dragOff = keyW / 2,
                                  .onPress =
                                      [this, &k] {
                                          hold(k);
                                          audio().setMasterVolume(1);
                                          sound(k);
                                      },
                                  .onDragOff =
                                      [&k] {
                                          k.scale(1);
                                          k.keyLit = 0;
                                          audio().setMasterVolume(0);
                                      },
                                  .onRelease =
                                      [this, &k] {
                                          k.scale(1);
                                          timers().after(k, kUnlightMs, [this, &k, pressed = k.presses] {
                                              // Pressed again since: its own release decides.
                                              if (k.presses != pressed) return;
                                              k.keyLit = 0;
                                              audio().stopAll();
                                          });
                                      },
                                  // A finger slid onto this key from elsewhere plays it, panel open or not.
                                  .onSlideIn =
                                      [this, &k] {
                                          audio().stopAll();
                                          audio().setMasterVolume(1);
                                          sound(k);
                                      },
                                  .onMove = [this, &k](const eng::Touch&) { hold(k); }});
    }

    bool onMelodyButtonTouch(const eng::Touch& t) {
        if (!t.target) return true;
        if (t.phase == eng::Phase::Began && pausePanelOpen != 0) return true;
        auto& b = static_cast<MelodyButton&>(*t.target);
        return shell::pressEffect(b, t, {.growth = 0.1f, .scaledDistance = true, .sound = false}, [this, &b] {
            melodyPlaying = 1;
            currentMelody = b.music;
            stepIndex = 0;
        });
    }

    void newEffect(float x, float y) {
        const EffectLook& look = kEffects[RANDOM(4) - 1];
        auto& e = view().add<eng::Image>(look.file, look.w, look.h);
        e.at(static_cast<float>(RANDOM(x - realWIDTH / 14, x + realWIDTH / 14)), y);
        e.scale((0.1f + RANDOM(40) / 100.0f) * SCALE).named("Effect");
        randomColor(&e);
        transitions().to(e, {.y = TOP - 200 * SCALE}, RANDOM(1000) + 1000, {.removeOnEnd = true});
    }

    void muteKeys() {
        audio().setMasterVolume(0);
        for (Key* k : keys) {
            k->keyLit = 0;
            k->scale(1);
        }
    }

    void hold(Key& k) {
        k.scale(kHeldScale);
        k.toFront();
    }

    // The notes play whatever SOUND says.
    void sound(Key& k) {
        k.keyLit = 1;
        ++k.presses;
        audio().play(k.sound);
    }

    static eng::Audio& audio() { return shell::audio(); }
};

WOBBLE_SCENE("piano", Piano);

}  // namespace
}  // namespace games
