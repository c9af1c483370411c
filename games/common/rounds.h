// Helpers of the games that play endless rounds: the countdown to the next round counted in frames,
// bags that give every key once before any comes again, one-pass decks, and the named tints that
// pieces and targets are matched by.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/display.h"
#include "shell/globals.h"

namespace games {

// A countdown at or above this is parked: it neither counts nor acts until it is armed.
inline constexpr int countdownIdle = 5000;

// Frames until the next round, stepped once a frame by the scene's per-frame handler.
struct RoundCountdown {
    explicit RoundCountdown(int start) : frames(start) {}
    int frames;

    void arm(int pause) { frames = pause; }
    bool parked() const { return frames >= countdownIdle; }
    // Due (0 or less): builds the round, then parks. Counting: lowers by 1. Returns whether it built.
    bool step(const std::function<void()>& buildRound);
};

// A solved round (no targets left open) arms the countdown with the pause, once: the count becomes -5,
// which later drops only lower, so it cannot reach 0 again before the next round sets it.
bool armWhenSolved(int& slotsToFill, RoundCountdown& countdown, int pause);

// The countdown step of a game whose round ends when slotsToFill reaches 0.
inline bool countdownStep(int& slotsToFill, RoundCountdown& countdown, int pause,
                          const std::function<void()>& buildRound) {
    armWhenSolved(slotsToFill, countdown, pause);
    return countdown.step(buildRound);
}

// Keys drawn at a random place without repeats; refilled in the first order once the last key is
// drawn (AfterLast), or when a draw finds it empty (WhenEmpty). Either way each pass gives every key once.
template <class Key>
class Bag {
public:
    enum class Refill { AfterLast, WhenEmpty };
    explicit Bag(std::vector<Key> keys, Refill refill = Refill::AfterLast)
        : all_(std::move(keys)), left_(all_), refill_(refill) {}

    Key draw() {
        if (left_.empty()) left_ = all_;
        int i = RANDOM(static_cast<double>(left_.size())) - 1;
        Key k = left_[i];
        left_.erase(left_.begin() + i);
        if (left_.empty() && refill_ == Refill::AfterLast) left_ = all_;
        return k;
    }
    const std::vector<Key>& left() const { return left_; }
    const std::vector<Key>& all() const { return all_; }

private:
    std::vector<Key> all_;
    std::vector<Key> left_;
    Refill refill_;
};

template <class Key>
Key drawFromBag(Bag<Key>& bag) {
    return bag.draw();
}

// Keys dealt once: the round fills the deck before it deals, and nothing refills it behind its back.
template <class Key>
class Deck {
public:
    Deck() = default;
    explicit Deck(std::vector<Key> keys) : left_(std::move(keys)) {}

    void fill(std::vector<Key> keys) { left_ = std::move(keys); }
    // A key from a random place, taken out; none when the deck is empty.
    std::optional<Key> draw() {
        if (left_.empty()) return std::nullopt;
        int i = RANDOM(static_cast<double>(left_.size())) - 1;
        Key k = left_[i];
        left_.erase(left_.begin() + i);
        return k;
    }
    // Takes a chosen key out; false when it is not in the deck.
    bool take(const Key& key) {
        for (auto it = left_.begin(); it != left_.end(); ++it)
            if (*it == key) {
                left_.erase(it);
                return true;
            }
        return false;
    }
    bool empty() const { return left_.empty(); }
    const std::vector<Key>& left() const { return left_; }

private:
    std::vector<Key> left_;
};

// Deals one piece to each place in turn, each with a key drawn from the deck (a row, a hand of cards).
// A deck that runs out deals no further pieces.
template <class Key>
void dealFromDeck(Deck<Key>& deck, const std::vector<eng::Point>& places,
                  const std::function<void(const Key& key, eng::Point place)>& deal) {
    for (eng::Point p : places)
        if (std::optional<Key> k = deck.draw()) deal(*k, p);
}

// The digits 1 to 10 on one sheet, shown by the sequences "1" to "10".
inline const eng::SpriteKindRef numberKind =
    eng::spriteKind({"numbers_strip10.png", 150, 150, 10, 2}, eng::numberedFrames(10));

// Colour names with their tints, in index order 1 to 5: red, blue, yellow, purple, lblue.
struct NamedTint {
    std::string name;
    eng::Color tint;
};
const std::vector<NamedTint>& namedTints();
// By index 1 to 5 (out of range: white).
eng::Color namedTint(int index);
const std::string& namedTintName(int index);
// By name; none for a name that is not in the table.
std::optional<eng::Color> namedTint(const std::string& name);
// The names in index order: a deck of the colours.
std::vector<std::string> namedTintNames();

}  // namespace games
