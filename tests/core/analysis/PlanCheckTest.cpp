#include "core/analysis/PlanCheck.h"

#include <gtest/gtest.h>

namespace kelvaron {
namespace {

PlanCheckInput fixedInput(std::int32_t blockSize, std::vector<std::int32_t> ratios,
                          std::vector<std::int32_t> lengths, std::int64_t patients) {
    PlanCheckInput input;
    input.blocks = {true, blockSize, 0, 0, static_cast<std::int32_t>(ratios.size())};
    input.armRatios = std::move(ratios);
    input.listLengths = std::move(lengths);
    input.patients = patients;
    return input;
}

struct SingleListCase {
    const char* name;
    PlanCheckInput input;
    ImbalanceDistribution expected; // numerators over the ratio sum
};

// One list stopped inside a block: the imbalance is that of the block's first patients.
// Blocks of 4, 42 patients: the last two are one of each arm (chance 2/3, imbalance 0) or two of one arm
// (imbalance 1 patient, numerator 2). Ratio 2:1 in blocks of 3, 31 patients: the last one is arm 1 (chance
// 2/3: counts 21 and 10, |21 * 3 - 31 * 2| = 1) or arm 2 (counts 20 and 11, numerator 2).
const SingleListCase kSingleListCases[] = {
    {"StopsAtABlockEnd", fixedInput(4, {1, 1}, {40}, 40), {0, 0, 0}},
    {"StopsInsideABlockOf4", fixedInput(4, {1, 1}, {40}, 42), {0, 2, 2}},
    {"BlocksOf2AndAnOddCount", fixedInput(2, {1, 1}, {40}, 39), {1, 1, 1}},
    {"UnequalRatioInsideABlock", fixedInput(3, {2, 1}, {30}, 31), {1, 2, 2}},
    {"NoPatients", fixedInput(4, {1, 1}, {40}, 0), {0, 0, 0}},
};

class SingleListPlanCheck : public testing::TestWithParam<SingleListCase> {};

TEST_P(SingleListPlanCheck, GivesTheImbalanceOfTheStoppedBlock) {
    const auto result = checkPlan(GetParam().input);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->runs, kPlanCheckRuns);
    ASSERT_EQ(result->lists.size(), 1u);
    EXPECT_EQ(result->lists[0], GetParam().expected);
    EXPECT_EQ(result->overall, GetParam().expected);
    EXPECT_EQ(result->ratioSum, GetParam().input.armRatios[0] + GetParam().input.armRatios[1]);
}

INSTANTIATE_TEST_SUITE_P(Stops, SingleListPlanCheck, testing::ValuesIn(kSingleListCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Sixteen strata of 8 patients, 64 patients in all: the patients fall unevenly, many lists stop inside a
// block, and the imbalances add up over the strata; with one list the same 64 patients end balanced.
TEST(PlanCheck, ManyStrataShowAnOverallImbalanceOneListDoesNot) {
    const auto strata = checkPlan(fixedInput(4, {1, 1}, std::vector<std::int32_t>(16, 8), 64));
    const auto single = checkPlan(fixedInput(4, {1, 1}, {64}, 64));
    ASSERT_TRUE(strata && single);
    EXPECT_EQ(strata->lists.size(), 16u);
    EXPECT_GT(strata->overall.percentile95, 0u);
    EXPECT_GE(strata->overall.maximum, strata->overall.percentile95);
    EXPECT_GE(strata->overall.percentile95, strata->overall.median);
    EXPECT_GT(strata->runsWithListOverrun, 0);
    EXPECT_EQ(single->overall, (ImbalanceDistribution{0, 0, 0}));
    EXPECT_EQ(single->runsWithListOverrun, 0);
}

TEST(PlanCheck, TheSameSeedGivesTheSameResultAnotherSeedAnother) {
    auto input = fixedInput(6, {1, 1}, std::vector<std::int32_t>(12, 12), 100);
    const auto first = checkPlan(input);
    const auto again = checkPlan(input);
    input.seed = 2;
    const auto other = checkPlan(input);
    ASSERT_TRUE(first && again && other);
    EXPECT_EQ(*first, *again);
    EXPECT_NE(*first, *other);
}

TEST(PlanCheck, RandomBlockSizesAreSimulatedToo) {
    PlanCheckInput input;
    input.blocks = {false, 0, 2, 8, 2};
    input.armRatios = {1, 1};
    input.listLengths = {100};
    input.patients = 100;
    const auto result = checkPlan(input);
    ASSERT_TRUE(result.has_value());
    // The list ends with a last block cut to the patients left, which may be out of balance.
    EXPECT_EQ(result->failedPlans, 0);
    EXPECT_LE(result->overall.maximum, 8u);
}

struct RunsCase {
    const char* name;
    std::int64_t patients;
    std::size_t lists;
    std::int32_t expected;
};

const RunsCase kRunsCases[] = {
    {"SmallTrial", 200, 1, kPlanCheckRuns},     {"MillionPatients", 1'000'000, 1, 20},
    {"TenMillionPatients", 10'000'000, 1, 2},   {"ManyStrata", 100, 65536, 61},
    {"NeverFewerThanOneRun", 50'000'000, 1, 1},
};

class PlanCheckRuns : public testing::TestWithParam<RunsCase> {};

TEST_P(PlanCheckRuns, BoundTheWork) {
    auto input = fixedInput(2, {1, 1}, std::vector<std::int32_t>(GetParam().lists, 2), GetParam().patients);
    EXPECT_EQ(planCheckRuns(input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlanCheckRuns, testing::ValuesIn(kRunsCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(PlanCheck, RefusesWhatCannotBeSimulated) {
    const auto valid = fixedInput(4, {1, 1}, {8, 8}, 16);
    auto noRuns = valid;
    noRuns.runs = 0;
    auto noLists = valid;
    noLists.listLengths.clear();
    auto negativePatients = valid;
    negativePatients.patients = -1;
    auto tooManyPatients = valid;
    tooManyPatients.patients = 10'000'001;
    auto nowhereToGo = valid;
    nowhereToGo.listLengths = {0, 0};
    auto negativeLength = valid;
    negativeLength.listLengths = {8, -1};
    auto badBlocks = valid;
    badBlocks.blocks.fixedBlockSize = 0;
    for (const auto* input :
         {&noRuns, &noLists, &negativePatients, &tooManyPatients, &nowhereToGo, &negativeLength, &badBlocks})
        EXPECT_FALSE(checkPlan(*input).has_value());
    EXPECT_TRUE(checkPlan(valid).has_value());
}

} // namespace
} // namespace kelvaron
