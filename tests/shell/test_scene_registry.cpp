// The scene registry: one scene to a name, and every tile of the chooser leads to a scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/stage.h"
#include "shell/chooser_tiles.h"

namespace {

// The chooser's scenes that are not built yet, one to a line. Delete a name here when its scene is
// registered.
const std::vector<std::string> kNotBuiltYet = {};

struct Blank : eng::Scene {};
struct Other : eng::Scene {};

}  // namespace

TEST(SceneRegistry, ATakenNameIsRefusedAndTheFirstSceneStays) {
    const std::string name = "registry_probe";
    EXPECT_TRUE(eng::SceneRegistry::add(name, [] { return std::make_unique<Blank>(); }));
    EXPECT_FALSE(eng::SceneRegistry::add(name, [] { return std::make_unique<Other>(); }));
    auto made = eng::SceneRegistry::all().at(name)();
    EXPECT_NE(dynamic_cast<Blank*>(made.get()), nullptr);
    eng::SceneRegistry::all().erase(name);
}

TEST(SceneRegistry, NoTwoScenesOfTheAppShareAName) {
    for (const std::string& clash : eng::SceneRegistry::clashes()) ADD_FAILURE() << clash;
}

TEST(SceneRegistry, EveryChooserTileNamesARegisteredSceneOrOneNotBuiltYet) {
    const auto& reg = eng::SceneRegistry::all();
    for (const shell::TileEntry& tile : shell::kChooserTiles) {
        SCOPED_TRACE(tile.name);
        const bool listed = std::count(kNotBuiltYet.begin(), kNotBuiltYet.end(), tile.scene) > 0;
        if (reg.count(tile.scene))
            EXPECT_FALSE(listed) << "\"" << tile.scene
                                 << "\" is registered: take it off the list of scenes not built yet";
        else
            EXPECT_TRUE(listed) << "no scene is registered as \"" << tile.scene << "\"";
    }
    for (const std::string& name : kNotBuiltYet) {
        bool onATile = std::any_of(std::begin(shell::kChooserTiles), std::end(shell::kChooserTiles),
                                   [&](const shell::TileEntry& t) { return name == t.scene; });
        EXPECT_TRUE(onATile) << "\"" << name << "\" is on no tile";
    }
}
