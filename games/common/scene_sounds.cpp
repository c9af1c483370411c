/*
 * Remembers each sound it loads, leaving out the silent 0, so that the whole set can be released
 * together.
 */
#include "games/common/scene_sounds.h"

#include "shell/helpers.h"

namespace games {

eng::SoundId SceneSounds::load(const std::string& file) {
    eng::SoundId id = shell::audio().loadSound(file);
    if (id != 0) loaded_.push_back(id);
    return id;
}

void SceneSounds::releaseAll() {
    for (eng::SoundId id : loaded_) shell::audio().releaseSound(id);
    loaded_.clear();
}

}  // namespace games
