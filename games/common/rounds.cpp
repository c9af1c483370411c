/*
 * Counts frames down to the next round and looks up the named tints. A solved round arms the
 * countdown, and the step that finds it at 0 or below builds the next round and parks it again.
 */
#include "games/common/rounds.h"

namespace games {

bool RoundCountdown::step(const std::function<void()>& buildRound) {
    if (frames <= 0) {
        if (buildRound) buildRound();
        // Parking comes after the build, so a pause armed inside buildRound is overwritten. After
        // arm(2), two steps count down to 0 and the third builds.
        frames = countdownIdle;
        return true;
    }
    if (frames < countdownIdle) --frames;
    return false;
}

bool armWhenSolved(int& slotsToFill, RoundCountdown& countdown, int pause) {
    if (slotsToFill != 0) return false;
    slotsToFill = -5;
    countdown.arm(pause);
    return true;
}

const std::vector<NamedTint>& namedTints() {
    static const std::vector<NamedTint> table = {
        {"red", {1, 0, 0, 1}},         {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}},      {"purple", {0.58f, 0.2f, 0.8f, 1}},
        {"lblue", {0.2f, 0.8f, 1, 1}},
    };
    return table;
}

eng::Color namedTint(int index) {
    const auto& t = namedTints();
    if (index < 1 || index > static_cast<int>(t.size())) return {1, 1, 1, 1};
    // Indices start at 1, so 3 reads t[2], yellow.
    return t[index - 1].tint;
}

const std::string& namedTintName(int index) {
    static const std::string none;
    const auto& t = namedTints();
    if (index < 1 || index > static_cast<int>(t.size())) return none;
    return t[index - 1].name;
}

std::optional<eng::Color> namedTint(const std::string& name) {
    for (const auto& e : namedTints())
        if (e.name == name) return e.tint;
    return std::nullopt;
}

std::vector<std::string> namedTintNames() {
    std::vector<std::string> out;
    for (const auto& e : namedTints()) out.push_back(e.name);
    return out;
}

}  // namespace games
