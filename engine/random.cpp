#include "engine/random.h"

#include <cmath>

namespace eng {

void Random::seed(uint32_t s) { engine_.seed(s); }

int Random::operator()(double n) { return (*this)(1.0, n); }

int Random::operator()(double a, double b) {
    const int lo = static_cast<int>(std::trunc(a));
    const int hi = static_cast<int>(std::trunc(b));
    // Callers are meant never to ask for an empty range (RANDOM(0), RANDOM(3, 1));
    // a distribution over one is undefined, so answer the lower bound instead.
    if (hi < lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

Random& rng() {
    static Random shared;
    return shared;
}

}  // namespace eng
