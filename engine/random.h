#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The one pseudo-random generator that every scene shares (RANDOM in the games).
// Fractional bounds are cut toward zero before use, so RANDOM(5.7) behaves as RANDOM(5).
class Random {
public:
    void seed(uint32_t s);
    // A whole number from 1 to n.
    int operator()(double n);
    // A whole number from a to b, both included; negative bounds are fine.
    int operator()(double a, double b);

private:
    std::mt19937 engine_;  // default-constructed: a fixed sequence until someone seeds it
};

Random& rng();

}  // namespace eng
