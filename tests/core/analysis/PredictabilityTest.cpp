#include "core/analysis/Predictability.h"

#include <gtest/gtest.h>
#include <vector>

namespace kelvaron {
namespace {

struct ExactCase {
    const char* name;
    std::int32_t blockSize;
    std::vector<std::int32_t> ratios;
    double expected;
};

// Two arms, blocks of 2m: Blackwell and Hodges' m + (2^2m / C(2m, m) - 1) / 2 correct guesses per block.
// Ratio 2:1 in blocks of 3: 2/3, then 1/2 or 1 (chances 2/3 and 1/3), then 1: 7/9.
const ExactCase kExactCases[] = {
    {"TwoArmsBlocksOf2", 2, {1, 1}, 0.75},
    {"TwoArmsBlocksOf4", 4, {1, 1}, 17.0 / 24.0},
    {"TwoArmsBlocksOf6", 6, {1, 1}, (3.0 + (64.0 / 20.0 - 1.0) / 2.0) / 6.0},
    {"Ratio2To1BlocksOf3", 3, {2, 1}, 7.0 / 9.0},
    {"ThreeArmsBlocksOf3", 3, {1, 1, 1}, (1.0 / 3.0 + 1.0 / 2.0 + 1.0) / 3.0},
    // One arm: every guess is right.
    {"OneArm", 5, {1}, 1.0},
    // Block size 3 with two equal arms: quotas 1 and 2 (the last arm takes the rest), guessed as 2:1.
    {"BlockNotAMultipleOfTheRatioSum", 3, {1, 1}, 7.0 / 9.0},
};

class ExactPredictability : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactPredictability, MatchesTheValueDerivedByHand) {
    const auto value = exactFixedBlockPredictability(GetParam().blockSize, GetParam().ratios);
    ASSERT_TRUE(value.has_value());
    EXPECT_NEAR(*value, GetParam().expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Blocks, ExactPredictability, testing::ValuesIn(kExactCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct SimulationCase {
    const char* name;
    std::int32_t blockSize;
    std::vector<std::int32_t> ratios;
};

const SimulationCase kSimulationCases[] = {
    {"TwoArmsBlocksOf4", 4, {1, 1}},
    {"Ratio2To1BlocksOf6", 6, {2, 1}},
    {"ThreeArmsBlocksOf6", 6, {1, 1, 1}},
};

class SimulatedAgainstExact : public testing::TestWithParam<SimulationCase> {};

// The lists the design's generator makes agree with the exact value over the uniform arrangements (200,000
// guesses: a standard error near 0.001).
TEST_P(SimulatedAgainstExact, TheGeneratorsListsAgreeWithTheExactValue) {
    const auto& param = GetParam();
    const BlockParameters blocks{true, param.blockSize, 0, 0, static_cast<std::int32_t>(param.ratios.size())};
    const auto exact = exactFixedBlockPredictability(param.blockSize, param.ratios);
    const auto simulated = simulatedPredictability(blocks, param.ratios, param.blockSize * 50, 17);
    ASSERT_TRUE(exact && simulated);
    EXPECT_NEAR(simulated->correctShare, *exact, 0.005);
    EXPECT_GE(simulated->guesses, kPredictabilityGuesses);
    EXPECT_FALSE(simulated->exact);
    EXPECT_EQ(simulated->seed, 17);
}

INSTANTIATE_TEST_SUITE_P(Blocks, SimulatedAgainstExact, testing::ValuesIn(kSimulationCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(DesignPredictability, FixedBlocksAreExactAndSetAgainstOneOverTheArms) {
    const std::vector<std::int32_t> ratios{1, 1};
    const auto value = designPredictability({true, 4, 0, 0, 2}, ratios, 40);
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(value->exact);
    EXPECT_NEAR(value->correctShare, 17.0 / 24.0, 1e-12);
    EXPECT_DOUBLE_EQ(value->randomShare, 0.5);
    EXPECT_EQ(value->guesses, 0);
}

TEST(DesignPredictability, RandomBlockSizesAreSimulatedReproduciblyAndLessPredictable) {
    const std::vector<std::int32_t> ratios{1, 1};
    const BlockParameters variable{false, 0, 2, 6, 2};
    const auto first = designPredictability(variable, ratios, 120, 5);
    const auto again = designPredictability(variable, ratios, 120, 5);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(*first, *again);
    EXPECT_FALSE(first->exact);
    EXPECT_EQ(first->seed, 5);
    // Sizes 2, 4 and 6 at random: less predictable than fixed blocks of 2, more than chance.
    EXPECT_LT(first->correctShare, 0.75);
    EXPECT_GT(first->correctShare, 0.6);
}

// Blocks so large or arms so many that the compositions are too many: the design's figure is simulated.
TEST(DesignPredictability, TooManyCompositionsFallBackToTheSimulation) {
    const std::vector<std::int32_t> ratios(8, 1);
    EXPECT_FALSE(exactFixedBlockPredictability(64, ratios).has_value());
    const auto value = designPredictability({true, 64, 0, 0, 8}, ratios, 640);
    ASSERT_TRUE(value.has_value());
    EXPECT_FALSE(value->exact);
    EXPECT_EQ(value->seed, kPredictabilitySeed);
    EXPECT_GT(value->correctShare, 0.125);
}

TEST(DesignPredictability, RefusesWhatTheAllocationRefuses) {
    const std::vector<std::int32_t> two{1, 1};
    const std::vector<std::int32_t> negative{2, -1};
    const std::vector<std::int32_t> zeros{0, 0};
    EXPECT_FALSE(designPredictability({true, 4, 0, 0, 2}, two, 0));
    EXPECT_FALSE(designPredictability({true, 0, 0, 0, 2}, two, 8));
    EXPECT_FALSE(designPredictability({true, 4, 0, 0, 2}, negative, 8));
    EXPECT_FALSE(designPredictability({true, 4, 0, 0, 2}, zeros, 8));
    EXPECT_FALSE(designPredictability({false, 0, 1, 4, 2}, two, 8)); // smallest block below the arms
    EXPECT_FALSE(designPredictability({false, 0, 4, 4, 2}, two, 8)); // no range of sizes
    EXPECT_FALSE(designPredictability({true, 4, 0, 0, 3}, two, 8));  // arm count and ratios disagree
    // Every plan fails (sizes 4 only, 10 patients): nothing to guess.
    EXPECT_FALSE(designPredictability({false, 0, 4, 5, 2}, two, 10));
}

} // namespace
} // namespace kelvaron
