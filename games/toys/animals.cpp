// "animals": ten forest and zoo animals stand on a picture; a touch on one plays its short animation
// and its call, over looping music.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/gesture.h"
#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

struct AnimalKind {
    const char* name;
    int frameW, frameH, columns;
    double playMs;     // one pass of "play"
    const char* call;  // its voice
    float dx, dy;      // from the picture's centre, times SCALE
    float size;        // times SCALE: its resting scale
};

// In the order they are put into the view: the frog lies on top.
constexpr std::array<AnimalKind, 10> kAnimals{{
    {"volf", 245, 280, 4, 800, "Volk.ogg", -380, 0, 0.3f},
    {"kaban", 285, 235, 3, 600, "Kaban.ogg", 110, -10, 0.3f},
    {"koza", 205, 260, 4, 600, "Koza.ogg", 60, -140, 0.3f},
    {"bear", 210, 285, 4, 600, "Medved.ogg", -200, 40, 0.5f},
    {"monkey", 205, 275, 4, 600, "Obezyana.ogg", 380, -170, 0.3f},
    {"osel", 235, 265, 4, 600, "Osel.ogg", -30, 120, 0.5f},
    {"sova", 235, 235, 4, 600, "Sova.ogg", -190, -100, 0.3f},
    {"tiger", 245, 220, 4, 600, "Tigr.ogg", 370, 50, 0.5f},
    {"slon", 270, 230, 3, 600, "Slon.ogg", 220, 130, 0.6f},
    {"frog", 210, 240, 4, 600, "Zhaba.ogg", -350, 130, 0.3f},
}};

// The order in which they start to answer touches.
constexpr std::array<const char*, 10> kListenOrder{"volf",   "kaban", "koza", "frog", "bear",
                                                   "monkey", "osel",  "slon", "sova", "tiger"};

// Each animal's sheet with its one "play", played once over its time.
const eng::SpriteKindRef& animalKind(size_t index) {
    static const auto kinds = [] {
        std::array<eng::SpriteKindRef, kAnimals.size()> out;
        for (size_t i = 0; i < kAnimals.size(); ++i) {
            const AnimalKind& k = kAnimals[i];
            out[i] =
                eng::spriteKind({std::string(k.name) + "_strip12.png", k.frameW, k.frameH, 12, k.columns},
                                {{"play", 1, 12, {}, k.playMs, 1}});
        }
        return out;
    }();
    return kinds[index];
}

struct Animal : eng::Sprite {
    using Sprite::Sprite;
    eng::SoundId call = 0;
};

class Animals final : public GameScene {
public:
    Animals() : GameScene({.music = "fon_ogg.ogg", .zoomBack = false, .multitouch = false}) {
        for (size_t i = 0; i < kAnimals.size(); ++i) calls[i] = loadOwnSound(kAnimals[i].call);
    }

private:
    std::array<eng::SoundId, kAnimals.size()> calls{};
    std::vector<eng::Ref<Animal>> animals;  // in the order of kAnimals

    void build() override {
        eng::Group& v = view();
        std::vector<std::string> pictures{"fonAnimals.jpg"};
        for (size_t i = 0; i < kAnimals.size(); ++i) pictures.push_back(animalKind(i)->sheet.file);
        shell::preloadPictures(pictures);
        shell::newBackground(v, "fonAnimals.jpg");
        const float cx = WIDTH * 0.5f, cy = HEIGHT * 0.5f;
        for (size_t i = 0; i < kAnimals.size(); ++i) {
            const AnimalKind& k = kAnimals[i];
            Animal& a = newAnimal(cx + k.dx * SCALE, cy + k.dy * SCALE, i, v);
            a.call = calls[i];
            animals.emplace_back(a);
        }
    }

    // The animals answer before the scene they replace is removed.
    void beforeShow() override {
        for (const char* name : kListenOrder)
            for (auto& r : animals)
                if (r && r->name == name)
                    r->onTouch([this](const eng::Touch& t) { return onAnimalTouch(t); });
    }

    bool onAnimalTouch(const eng::Touch& t) {
        auto* a = dynamic_cast<Animal*>(t.target);
        if (!a) return true;
        return eng::pressAndHold(
            *a, t,
            {.enabled = pausePanelOpen == 0,
             .onPress =
                 [a] {
                     a->setSequence("play");
                     a->play();
                     a->scale(a->startScale + 0.1f);
                     shell::playSound(a->call);
                 },
             // Grown only while held, so it does not stay large for the rest of the visit.
             .onRelease = [a] { a->scale(a->startScale); }});
    }

    Animal& newAnimal(float x, float y, size_t index, eng::Group& group) {
        const AnimalKind& k = kAnimals[index];
        Animal& a = group.add<Animal>(animalKind(index), "play");
        a.at(x, y).named(k.name).restingScale(k.size * SCALE);
        // Set but not playing: it rests on frame 1 until first touched.
        return a;
    }
};

WOBBLE_SCENE("animals", Animals);

}  // namespace
}  // namespace games
