// "choose": thirty picture tiles in a strip that scrolls sideways; a tap opens a game, the back
// button leads to the menu.
#include <string>
#include <vector>

#include "engine/platform.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "shell/chooser_tiles.h"
#include "shell/globals.h"
#include "shell/helpers.h"
#include "shell/shell_scene.h"

namespace {

// Builds the strip and the back button in create(), then attaches the touch handlers in didShow(),
// once the scene is up. A tap finds its scene by looking the tile's name up in
// shell::kChooserTiles and hands over only if that scene is registered. The channel of the tap's
// click is kept in a member, because leave() needs it to tell the click from the music.
class Chooser final : public shell::ShellScene {
public:
    void create() override {
        const float S = SCALE;
        eng::Group& v = view();
        shell::newBackground(v, "fonMainMenu.jpg");

        tileStrip_ = &v.add<eng::ScrollView>(realWIDTH, realHEIGHT);
        tileStrip_->at(WIDTH / 2, HEIGHT / 2).named("tileStrip");
        for (int n = 1; n <= 30; ++n) tiles_.push_back(&newTile(tileStrip_->content(), n));

        auto& back = shell::newSheetButton(v, "btnBack");
        back.at(LEFT + 45 * S, BOTTOM - 45 * S).restingScale(0.6f * S).named("btnBack");
        btnBack_ = &back;
    }

    void didShow() override {
        eng::stage().removeScene(eng::stage().previousName());
        // Coming from the menu its music plays on; coming back from a game it starts again.
        if (MenuLoad == 0) shell::startMusic("music.ogg");
        // Cleared only after the test above has read it, so one arrival from the menu spares the
        // music just once.
        MenuLoad = 0;
        setKeyListener([](const eng::KeyEvent& k) { return k.name == "back"; });
        for (eng::DisplayObject* tile : tiles_)
            tile->onTap([this, tile](const eng::Tap&) { return onTileTap(*tile); });
        btnBack_->onTouch([this](const eng::Touch& t) { return onChooserButtonTouch(t); });
    }

    void leave() override {
        shell::stopMusic(clickChannel_);  // the music goes, the click of the chosen tile plays out
    }

private:
    static eng::DisplayObject& newTile(eng::Group& strip, int n) {
        const float S = SCALE;
        auto& tile = strip.add<eng::Image>("room" + std::to_string(n) + ".png", 130, 130);
        int column = (n + 2) / 3;  // n / 3 rounded up
        // Tiles fill each column from top to bottom before the next one starts: tile 5 gets column
        // 2 and row 1, so its centre lies at 4/9 of realHEIGHT.
        int row = (n - 1) % 3;
        tile.at(LEFT + 150 * S * column, realHEIGHT / 9 * (2 + 2 * row));
        tile.restingScale(0.7f * S).named(shell::kChooserTiles[n - 1].name);
        return tile;
    }

    bool onTileTap(const eng::DisplayObject& tile) {
        // Once a choice is made, further taps are swallowed, so a second tile tapped during the
        // fade can't start another hand-over.
        if (choiceMade_ != 0) return true;
        const char* scene = nullptr;
        // Stays null when no entry carries the tile's name, which the check below catches.
        for (const shell::TileEntry& e : shell::kChooserTiles)
            if (tile.name == e.name) scene = e.scene;
        clickChannel_ = shell::playButtonSound();
        if (!scene || !eng::SceneRegistry::all().count(scene)) {
            shell::platform().log(std::string("chooser: the game \"") + (scene ? scene : tile.name.c_str()) +
                                  "\" is not in this build");
            return true;
        }
        // Set only after the registry check, so a tile without a scene leaves the others usable.
        choiceMade_ = 1;
        shell::handOver(scene, eng::Effect::Fade, 500);
        return true;
    }

    bool onChooserButtonTouch(const eng::Touch& t) {
        return shell::pressEffect(*btnBack_, t, {0.1f, true},
                                  [] { shell::handOver("menu", eng::Effect::Fade, 500); });
    }

    eng::ScrollView* tileStrip_ = nullptr;
    std::vector<eng::DisplayObject*> tiles_;
    eng::DisplayObject* btnBack_ = nullptr;
    int choiceMade_ = 0;
    // Stays -1 until a tile is tapped, so leaving by the back button passes -1 to stopMusic.
    int clickChannel_ = -1;
};

WOBBLE_SCENE("choose", Chooser);

}  // namespace
