// "paint": a blank page on which the child paints with a stamp. A touch stamps the brush shape where
// it begins and again each time the finger has moved more than 5 units past the last stamp. Tools at
// the left edge pick the page and brush colours from a palette, step through 25 brush shapes and
// clear the picture.
#include <memory>
#include <optional>
#include <string>

#include "engine/canvas.h"
#include "engine/gesture.h"
#include "games/common/game_scene.h"
#include "shell/globals.h"
#include "shell/helpers.h"

namespace games {
namespace {

constexpr int kBrushes = 25;
constexpr float kStampStepSquared = 25;  // the finger moves on more than 5 units

const eng::SpriteKindRef brushKind = eng::spriteKind({"brush_strip25.png", 102, 102, kBrushes, 5},
                                                     {{.name = "play", .start = 1, .count = kBrushes}});

class Paint final : public GameScene {
public:
    Paint() : GameScene({.music = "", .zoomBack = false, .multitouch = false}) {}

    eng::Color brushColor{1, 1, 1, 1};
    eng::Color pageColor{1, 1, 1, 1};
    int brush = 1;                        // the frame of the brush sheet, 1 to 25
    std::optional<eng::Point> lastStamp;  // in canvas coordinates; none while no stroke is in progress
    std::string mode = "brush";           // what the palette picks: "brush" or "list"

private:
    eng::Ref<eng::Rect> page, palettePanel;
    eng::Ref<eng::Canvas> paintCanvas;
    eng::Ref<eng::Image> btnColorBrush, btnBrushRamka, btnList, btnRezinka, palitra;
    eng::Ref<eng::Sprite> icoBrush, btnClosePalitra;

    eng::Image& tool(const char* file, float x, float y, float scale) {
        auto& t = view().add<eng::Image>(file);
        t.at(x, y).scale(scale * SCALE).named(std::string(file).substr(0, std::string(file).size() - 4));
        return t;
    }

    void build() override {
        eng::Group& v = view();
        auto& p = shell::newBackgroundRect(v);
        page = &p;
        auto& c = v.add<eng::Canvas>(realWIDTH, realHEIGHT).at(WIDTH / 2, HEIGHT / 2);
        paintCanvas = &c;

        btnColorBrush = &tool("btnColorBrush.png", LEFT + 50 * SCALE, TOP + 160 * SCALE, 0.4f);
        btnBrushRamka = &tool("btnColorRamka.png", LEFT + 50 * SCALE, TOP + 270 * SCALE, 0.4f);
        btnBrushRamka->name = "btnBrushRamka";
        auto& ico = v.add<eng::Sprite>(brushKind, "play");
        ico.at(btnBrushRamka->x, btnBrushRamka->y).scale(0.8f * SCALE).named("icoBrush");
        icoBrush = &ico;
        btnList = &tool("btnList.png", LEFT + 50 * SCALE, TOP + 50 * SCALE, 0.4f);
        btnRezinka = &tool("btnRezinka.png", LEFT + 160 * SCALE, TOP + 50 * SCALE, 0.4f);

        auto& panel = v.add<eng::Rect>(430, 350, 12).at(WIDTH / 2, HEIGHT / 2).scale(0.8f * SCALE);
        panel.setFill(0.23f, 0.65f, 1).setStroke(1 * SCALE, {0, 0, 0, 1});
        panel.isVisible = false;
        palettePanel = &panel;
        auto& close = shell::newSheetButton(v, "btnExit");
        close.at(panel.x + 170 * SCALE, panel.y - 140 * SCALE).scale(0.5f * SCALE).named("btnClosePalitra");
        close.isVisible = false;
        btnClosePalitra = &close;
        palitra = &tool("palitra.png", WIDTH / 2, HEIGHT / 2, 1);
        palitra->isVisible = false;

        setBrush(RANDOM(kBrushes));
    }

    void start() override {
        if (page) page->onTouch([this](const eng::Touch& t) { return onPageTouch(t); });
        for (eng::DisplayObject* o : {static_cast<eng::DisplayObject*>(btnColorBrush.get()),
                                      static_cast<eng::DisplayObject*>(btnBrushRamka.get()),
                                      static_cast<eng::DisplayObject*>(btnList.get()),
                                      static_cast<eng::DisplayObject*>(btnRezinka.get()),
                                      static_cast<eng::DisplayObject*>(palitra.get()),
                                      static_cast<eng::DisplayObject*>(btnClosePalitra.get())})
            if (o) o->onTouch([this](const eng::Touch& t) { return onToolTouch(t); });
    }

    // The brush shape with its look: frame 1 is shown inverted; frames 1 and 12 paint a soft blue,
    // every other frame white, dropping a colour picked before.
    void setBrush(int frame) {
        brush = frame;
        if (icoBrush) {
            icoBrush->setFrame(frame);
            icoBrush->inverted = frame == 1;
        }
        brushColor = (frame == 1 || frame == 12) ? eng::Color{0.5f, 0.5f, 0.9f, 1} : eng::Color{1, 1, 1, 1};
        if (btnColorBrush) btnColorBrush->tint = brushColor;
    }

    void stampBrush(float x, float y) {
        if (!paintCanvas) return;
        auto s = std::make_shared<eng::Sprite>(brushKind, "play");
        s->setFrame(brush);
        s->at(x, y).scale(0.6f * SCALE);
        s->tint = brushColor;
        s->rotation = static_cast<float>(RANDOM(360));
        paintCanvas->stamp(std::move(s));
    }

    bool paletteOpen() const { return palitra && palitra->isVisible; }

    bool onPageTouch(const eng::Touch& t) {
        if (pausePanelOpen != 0 || paletteOpen() || !paintCanvas) return false;
        const eng::Point p{t.x - paintCanvas->x, t.y - paintCanvas->y};
        switch (t.phase) {
            case eng::Phase::Began:
                lastStamp = p;
                stampBrush(p.x, p.y);
                break;
            case eng::Phase::Moved: {
                // A finger that slid in from elsewhere starts its stroke here.
                const float dx = lastStamp ? p.x - lastStamp->x : 0, dy = lastStamp ? p.y - lastStamp->y : 0;
                if (!lastStamp || dx * dx + dy * dy > kStampStepSquared) {
                    stampBrush(p.x, p.y);
                    lastStamp = p;
                }
                break;
            }
            case eng::Phase::Ended:
            case eng::Phase::Cancelled:
                lastStamp.reset();
                break;
        }
        return false;  // the page lets the touch through
    }

    bool onToolTouch(const eng::Touch& t) {
        eng::DisplayObject* tool = t.target;
        if (!tool) return true;
        // A finger sliding over the palette picks at every move, held or not.
        if (t.phase == eng::Phase::Moved && tool == palitra.get()) pickColor(t.x, t.y);
        eng::Ref<eng::DisplayObject> ref(tool);
        return eng::pressAndHold(*tool, t,
                                 {.dragOff = tool->width() / 2,
                                  .onPress = [] { shell::playSound(sndButton); },
                                  .onRelease =
                                      [this, ref, x = t.x, y = t.y] {
                                          if (ref) onToolRelease(ref->name, x, y);
                                      }});
    }

    void onToolRelease(const std::string& name, float x, float y) {
        if (name == "btnColorBrush" || name == "btnList") {
            showPalette(true);
            mode = name == "btnColorBrush" ? "brush" : "list";
        } else if (name == "btnBrushRamka") {
            setBrush(brush % kBrushes + 1);
        } else if (name == "btnRezinka") {
            if (paintCanvas) paintCanvas->clear();
        } else if (name == "btnClosePalitra") {
            showPalette(false);
        } else if (name == "palitra") {
            pickColor(x, y);
        }
    }

    void showPalette(bool shown) {
        for (eng::DisplayObject* o : {static_cast<eng::DisplayObject*>(palettePanel.get()),
                                      static_cast<eng::DisplayObject*>(btnClosePalitra.get()),
                                      static_cast<eng::DisplayObject*>(palitra.get())})
            if (o) o->isVisible = shown;
    }

    // The colour of the screen under the finger, as drawn; it arrives after this frame.
    void pickColor(float x, float y) {
        if (!palitra) return;
        eng::stage().readColor(*palitra, x, y, [this](eng::Color c) {
            c.a = 1;
            if (mode == "brush") {
                brushColor = c;
                if (btnColorBrush) btnColorBrush->tint = c;
            } else {
                pageColor = c;
                if (page) page->tint = c;
                if (btnList) btnList->tint = c;
            }
        });
    }
};

WOBBLE_SCENE("paint", Paint);

}  // namespace
}  // namespace games
