/*
 * Checks that random numbers repeat under a fixed seed and stay in range, and that the seed can be
 * read from the command line. The first tests use separate generators. The later ones fix the seed
 * of the whole run, which resets state shared by every source, so they end by returning to a clock
 * seed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/base/Random.h"
#include "engine/base/RunSeed.h"

namespace {

TEST(Random, SameSeedSameStreamAndRangesHold) {
    engine::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int32_t x = a.nextInt(-3, 3);
        EXPECT_EQ(x, b.nextInt(-3, 3));
        // Once a difference is found, c is no longer drawn; one difference is enough.
        differs = differs || x != c.nextInt(-3, 3);
        EXPECT_GE(x, -3);
        EXPECT_LE(x, 3);
    }
    EXPECT_TRUE(differs);
}

TEST(Random, EveryValueOfASmallRangeAppearsAndExtremesWork) {
    engine::Random r(7);
    std::set<int32_t> seen;
    // The seed is fixed, so this loop gives the same draws on every run.
    for (int i = 0; i < 1000; ++i) {
        seen.insert(r.nextInt(0, 1));
    }
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1}));
    EXPECT_EQ(r.nextInt(5, 5), 5);
    // With the bounds reversed, the first argument comes back.
    EXPECT_EQ(r.nextInt(9, 2), 9);
    int32_t wide = r.nextInt(INT32_MIN, INT32_MAX);  // a span of 2^32 must not overflow
    (void)wide;
    double d = r.nextDouble();
    EXPECT_TRUE(d >= 0 && d < 1);
}

TEST(RunSeed, FixedSeedRepeatsEverySource) {
    // Several of these sources advance with each draw, so the seed must be fixed again before a
    // second draw can match.
    auto draw = [] {
        return std::make_tuple(engine::randomInt(0, 1000000), lrand48(), engine::seedFor("names"),
                               engine::seedFor("wash"), engine::nextSeedFor("wash"),
                               engine::nextSeedFor("wash"));
    };
    engine::fixRunSeed(1234);
    auto first = draw();
    engine::fixRunSeed(1234);
    EXPECT_EQ(draw(), first);
    // Different names give different seeds within the same run.
    EXPECT_NE(std::get<2>(first), std::get<3>(first));
    EXPECT_NE(std::get<4>(first), std::get<5>(first)) << "each round its own wash";
    engine::fixRunSeed(1235);
    EXPECT_NE(draw(), first);
    EXPECT_EQ(engine::fixedRunSeed(), 1235u);
    engine::seedRunFromClock();
    EXPECT_FALSE(engine::fixedRunSeed());
}

TEST(RunSeed, ParsesOnlyAWholeNumber) {
    struct Case {
        std::vector<const char*> args;
        std::optional<uint64_t> expected;
    };
    // Zero is a valid seed, so "no seed" needs an empty optional. Trailing letters, a sign or an
    // empty value reject the option as a whole.
    const Case cases[] = {
        {{"game", "--seed", "77"}, 77},
        {{"game", "--headless", "--seed", "0"}, 0},
        {{"game", "--seed", "12x"}, std::nullopt},
        {{"game", "--seed", ""}, std::nullopt},
        {{"game", "--seed", "-5"}, std::nullopt},
        {{"game", "--seed"}, std::nullopt},
        {{"game"}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The array has no closing null pointer, so the parser must stop at the count, above all
        // when --seed comes last.
        EXPECT_EQ(engine::parseSeedOption(static_cast<int>(c.args.size()), c.args.data()),
                  c.expected);
    }
}

}  // namespace
