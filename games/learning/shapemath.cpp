// "shapemath": adding and taking away with shapes. An equation of circles, rectangles and triangles
// fades in with one to three empty answer slots; the child drags shapes from the palette below into
// the slots that ask for them, and the next exercise follows once every slot is filled.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/common/drag.h"
#include "games/common/game_scene.h"
#include "games/common/rounds.h"
#include "games/common/sweep.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

struct Symbol : Piece<eng::Sprite> {
    using Piece::Piece;
    int success = 0;  // a slot that has been filled
};

const eng::SpriteKindRef symbolKind = [] {
    const char* names[8] = {"circle", "rect", "triangle", "plus", "minus", "neravno", "ravno", "target"};
    std::vector<eng::SequenceData> v;
    for (int i = 0; i < 8; ++i) v.push_back({names[i], i + 1, 1, {}, 0, 0});
    return eng::spriteKind({"math_strip8.png", 150, 150, 8, 4}, std::move(v));
}();

const std::vector<std::string> kShapes = {"circle", "rect", "triangle"};

std::string randomShape() { return kShapes[RANDOM(3) - 1]; }

// Takes the entry at a random place out of the list.
std::string takeRandom(std::vector<std::string>& list) {
    int i = RANDOM(static_cast<double>(list.size())) - 1;
    std::string s = list[i];
    list.erase(list.begin() + i);
    return s;
}

// An exercise: the equation and the slots, as (name, x offset times SCALE) from left to right.
struct Exercise {
    std::vector<std::pair<std::string, float>> equation, slots;
};

// The exercises run in six kinds, each three times over 1 to 18; the shapes are drawn P, Q, R, then
// the ones taken away.
Exercise makeExercise(int number) {
    const int kind = number <= 6    ? (number % 2 == 1 ? 1 : 2)
                     : number <= 12 ? (number % 2 == 1 ? 3 : 4)
                                    : (number % 2 == 1 ? 5 : 6);
    switch (kind) {
        case 1: {  // two shapes joined
            std::string p = randomShape(), q = randomShape();
            return {{{p, -210}, {"plus", -130}, {q, -50}, {"ravno", 30}}, {{p, 110}, {q, 210}}};
        }
        case 2: {  // one of two taken away
            std::string p = randomShape(), q = randomShape();
            std::vector<std::string> group = {p, q};
            std::string x = takeRandom(group);
            return {{{p, -210}, {q, -110}, {"minus", -30}, {x, 50}, {"ravno", 130}}, {{group[0], 210}}};
        }
        case 3: {  // two shapes and one joined
            std::string p = randomShape(), q = randomShape(), r = randomShape();
            return {{{p, -310}, {q, -210}, {"plus", -130}, {r, -50}, {"ravno", 30}},
                    {{p, 110}, {q, 210}, {r, 310}}};
        }
        case 4: {  // one shape and two joined
            std::string p = randomShape(), q = randomShape(), r = randomShape();
            return {{{p, -310}, {"plus", -230}, {q, -150}, {r, -50}, {"ravno", 30}},
                    {{p, 110}, {q, 210}, {r, 310}}};
        }
        case 5: {  // one of three different shapes taken away
            std::vector<std::string> all = kShapes;
            std::string p = takeRandom(all), q = takeRandom(all), r = all[0];
            std::vector<std::string> group = {p, q, r};
            std::string x = takeRandom(group);
            return {{{p, -310}, {q, -210}, {r, -110}, {"minus", -30}, {x, 50}, {"ravno", 130}},
                    {{group[0], 210}, {group[1], 310}}};
        }
        default: {  // two of three taken away
            std::string p = randomShape(), q = randomShape(), r = randomShape();
            std::vector<std::string> group = {p, q, r};
            std::string x = takeRandom(group);
            std::string y = takeRandom(group);
            return {{{p, -310}, {q, -210}, {r, -110}, {"minus", -30}, {x, 50}, {y, 150}, {"ravno", 230}},
                    {{group[0], 310}}};
        }
    }
}

bool isShape(const std::string& name) { return name == "circle" || name == "rect" || name == "triangle"; }

class ShapeMath final : public GameScene {
public:
    ShapeMath() : GameScene(GameOptions{.music = "", .zoomBack = true, .multitouch = false}) {
        shell::seedRandomFromClock();
    }

private:
    int slotsToFill = 1;
    int exerciseNumber = 0;
    RoundCountdown roundCountdown{10};
    PaletteRefill palette;  // the shape just used, made anew in the next frame
    PieceDrag drag{*this, pausePanelOpen};
    eng::Group* slotRow = nullptr;
    eng::Group* equationRow = nullptr;
    eng::Group* paletteGroup = nullptr;

    void build() override {
        eng::Group& v = view();
        shell::newBackground(v, "fonShapemath.jpg");
        slotRow = &v.add<eng::Group>().named("slotRow");
        equationRow = &v.add<eng::Group>().named("equationRow");
        paletteGroup = &v.add<eng::Group>().named("palette");

        drag.rules.targets = targetsIn(*slotRow);
        drag.rules.matches = [](eng::DisplayObject& piece, eng::DisplayObject& target) {
            auto* slot = dynamic_cast<Symbol*>(&target);
            return slot && slot->success != 1 && piece.name == slot->name;
        };
        drag.rules.dropRadius = 60 * SCALE;
        drag.rules.growth = 0.1f;
        drag.rules.onGrab = [](eng::DisplayObject& piece) { piece.toFront(); };
        drag.rules.onHit = [this](eng::DisplayObject& piece, eng::DisplayObject& target) {
            auto& slot = static_cast<Symbol&>(target);
            slot.setSequence(slot.name);
            slot.success = 1;
            palette.used(piece.name);
            --slotsToFill;
        };
    }

    // The board is empty during the effect back to the chooser.
    void stop() override {
        for (eng::Group* g : {paletteGroup, slotRow, equationRow})
            for (eng::DisplayObject* c : g->childList()) c->removeSelf();
    }

    void onEnterFrame() override {
        countdownStep(slotsToFill, roundCountdown, 20, [this] { newExercise(); });
        drag.follow();
        sweepKilled(*equationRow);
        palette.refill([this](const std::string& shape) { newPaletteShape(shape); });
        sweepKilled(*paletteGroup);
        sweepKilled(*slotRow);
    }

    void newMathSymbol(float x, float y, const std::string& name, float factor, eng::Group& group) {
        auto& s = group.add<Symbol>(symbolKind);
        s.rest(name, x, y, factor * SCALE);
        if (&group == paletteGroup) {
            s.setSequence(name);
            s.onTouch(drag.handler());
            flyHome(transitions(), s, {WIDTH / 2, BOTTOM + 300 * SCALE}, 500);
            return;
        }
        s.setSequence(&group == slotRow ? "target" : name);
        s.alpha = 0;
        transitions().to(s, {.alpha = 1}, 1000);
    }

    void newPaletteShape(const std::string& shape) {
        const float dx = shape == "circle" ? -200 : shape == "rect" ? 0 : 200;
        newMathSymbol(WIDTH / 2 + dx * SCALE, HEIGHT / 2 + 110 * SCALE, shape, 0.7f, *paletteGroup);
    }

    void newExercise() {
        exerciseNumber = exerciseNumber % 18 + 1;
        for (eng::Group* g : {paletteGroup, slotRow, equationRow})
            for (eng::DisplayObject* c : g->childList()) c->KILL = 1;

        Exercise e = makeExercise(exerciseNumber);
        const float y = HEIGHT / 2 - 130 * SCALE;
        for (auto& [name, dx] : e.equation)
            newMathSymbol(WIDTH / 2 + dx * SCALE, y, name, isShape(name) ? 0.6f : 0.3f, *equationRow);
        for (auto& [name, dx] : e.slots) newMathSymbol(WIDTH / 2 + dx * SCALE, y, name, 0.6f, *slotRow);
        slotsToFill = static_cast<int>(e.slots.size());
        for (const std::string& shape : kShapes) newPaletteShape(shape);
    }
};

WOBBLE_SCENE("shapemath", ShapeMath);

}  // namespace
}  // namespace games
