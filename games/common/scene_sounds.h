// Sounds that a game loads for itself (an animal's call, an instrument): loaded whole when the
// scene is made and released when it is removed, so they do not outlive the visit. GameScene keeps
// one set for its game (loadOwnSound) and releases it with the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"

namespace games {

class SceneSounds {
public:
    // A missing file gives a silent sound (0), as every sound of the app.
    eng::SoundId load(const std::string& file);
    // Called when the scene is removed; loading again afterwards starts a new set.
    void releaseAll();

private:
    std::vector<eng::SoundId> loaded_;
};

}  // namespace games
