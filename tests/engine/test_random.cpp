/*
 * Pins down the generator's ranges: one argument n gives 1 to n, two give a to b with both ends
 * included, and fractional bounds are cut toward zero. A table of bounds drives one parameterised
 * test, and the others check evenness, repeatability, empty ranges and the shared instance. Fixed
 * seeds keep the statistical checks from varying between runs.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/random.h"

namespace {

struct Bounds {
    const char* what;
    bool oneArg;
    double a, b;  // b unused for the one-argument form
    int lo, hi;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Bounds.
void PrintTo(const Bounds& c, std::ostream* os) { *os << c.what; }

class RandomBounds : public ::testing::TestWithParam<Bounds> {};

TEST_P(RandomBounds, StaysInRangeAndHitsEveryValue) {
    const Bounds& c = GetParam();
    eng::Random r;
    r.seed(7);
    std::map<int, int> seen;
    // The widest range has six values, about 333 draws each, so missing one by chance is
    // practically impossible.
    for (int i = 0; i < 2000; ++i) {
        const int v = c.oneArg ? r(c.a) : r(c.a, c.b);
        ASSERT_GE(v, c.lo) << c.what;
        ASSERT_LE(v, c.hi) << c.what;
        seen[v]++;
    }
    // With every draw already inside the limits, the count of distinct values proves full
    // coverage: -3 to 2 needs 2 + 3 + 1 = 6.
    EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomBounds,
                         ::testing::Values(Bounds{"RANDOM(5.7)", true, 5.7, 0, 1, 5},
                                           Bounds{"RANDOM(1)", true, 1, 0, 1, 1},
                                           Bounds{"RANDOM(-3,2)", false, -3, 2, -3, 2},
                                           Bounds{"RANDOM(2.9,3.1)", false, 2.9, 3.1, 2, 3},
                                           // toward zero, not down: -2.5 is -2 and -0.5 is 0
                                           Bounds{"RANDOM(-2.5,-0.5)", false, -2.5, -0.5, -2, 0},
                                           Bounds{"RANDOM(4,4)", false, 4, 4, 4, 4}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Random, ValuesAreEquallyLikely) {
    eng::Random r;
    r.seed(12345);
    std::map<int, int> counts;
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) counts[r(6)]++;
    ASSERT_EQ(counts.size(), 6u);
    for (auto [value, n] : counts) {
        // Expects 10000 of each value, give or take 1000.
        EXPECT_NEAR(n, draws / 6, draws / 60) << "value " << value;
    }
}

TEST(Random, SeedingRepeatsTheSequence) {
    auto draw = [](eng::Random& r) {
        std::vector<int> out;
        for (int i = 0; i < 50; ++i) out.push_back(r(1000));
        return out;
    };
    eng::Random r;
    r.seed(42);
    const auto first = draw(r);
    r.seed(42);
    EXPECT_EQ(draw(r), first);
    r.seed(43);
    EXPECT_NE(draw(r), first);

    // Without a seed every run starts from the same point.
    eng::Random fresh1, fresh2;
    EXPECT_EQ(draw(fresh1), draw(fresh2));
}

TEST(Random, EmptyRangeGivesTheLowerBoundInsteadOfUndefinedBehaviour) {
    eng::Random r;
    EXPECT_EQ(r(0), 1);
    // 0.4 is cut to 0, leaving the empty range 1 to 0, which gives 1.
    EXPECT_EQ(r(0.4), 1);
    EXPECT_EQ(r(3, 1), 3);
}

TEST(Random, SharedGeneratorIsOneObject) { EXPECT_EQ(&eng::rng(), &eng::rng()); }

}  // namespace
