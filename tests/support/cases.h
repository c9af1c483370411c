// Set-ups that tables of cases share: a fresh app per case at the case's screen size, and seeds that
// make the shared generator draw a wanted value next.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/random.h"
#include "tests/support/harness.h"

// Runs `check` once per case on a fresh app showing `scene` at the case's screen size (fields w, h);
// a failure names the size and the case's distance (field `units`).
template <class Case, size_t N, class Check>
void onEachScreen(const char* scene, const Case (&cases)[N], Check check) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.units));
        Harness h(Harness::withLanguage(1, c.w, c.h));
        ASSERT_TRUE(h.goTo(scene));
        check(h, c);
    }
}

// A seed after which the shared generator's next draw from 1..n is `want` (0 when none is found).
inline uint32_t seedDrawing(int n, int want) {
    eng::Random r;
    for (uint32_t seed = 1; seed < 1000000; ++seed) {
        r.seed(seed);
        if (r(n) == want) return seed;
    }
    return 0;
}
