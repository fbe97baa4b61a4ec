#include "core/engine/BlockRandomization.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <vector>

namespace kelvaron {
namespace {

using Sizes = std::vector<std::int32_t>;

// One list's plan and arms, collected block by block.
struct ListBlocks {
    bool planned = false;
    Sizes blockSizes;
    Sizes patientArms;
    Allocation allocation = Allocation::Complete;
    std::vector<std::map<std::int32_t, int>> armsPerBlock;
};

ListBlocks randomize(std::int32_t seed, const BlockParameters& parameters, std::int32_t n,
                     const Sizes& ratios) {
    TRandomGenerator generator;
    BlockRandomization blocks(parameters, n, ratios, generator, seed);
    ListBlocks list;
    list.planned = blocks.PlanBlocks();
    while (const auto block = blocks.AllocateArms()) {
        list.blockSizes.push_back(block->size);
        list.patientArms.insert(list.patientArms.end(), block->arms.begin(), block->arms.end());
        auto& counts = list.armsPerBlock.emplace_back();
        for (const std::int32_t arm : block->arms)
            ++counts[arm];
    }
    list.allocation = blocks.allocation();
    return list;
}

BlockParameters fixedBlocks(std::int32_t size, std::int32_t arms) {
    return {true, size, 0, 0, arms};
}
BlockParameters variableBlocks(std::int32_t min, std::int32_t max, std::int32_t arms) {
    return {false, 0, min, max, arms};
}

TEST(BlockRandomization, SeedSeventeenFixedBlocksOfTwo) {
    const ListBlocks list = randomize(17, fixedBlocks(2, 2), 4, {1, 1});
    ASSERT_TRUE(list.planned);
    EXPECT_EQ(list.blockSizes, (Sizes{2, 2}));
    EXPECT_EQ(list.allocation, Allocation::Complete);
    EXPECT_EQ(list.patientArms, (Sizes{2, 1, 2, 1}));
}

TEST(BlockRandomization, SeedSeventeenVariableBlocksFromTwoToSix) {
    const ListBlocks list = randomize(17, variableBlocks(2, 6, 2), 12, {1, 1});
    ASSERT_TRUE(list.planned);
    EXPECT_EQ(list.blockSizes, (Sizes{6, 4, 2}));
    EXPECT_EQ(list.allocation, Allocation::Complete);
    EXPECT_EQ(list.patientArms, (Sizes{1, 2, 2, 1, 1, 2, 1, 2, 1, 2, 1, 2}));
}

// The plan is drawn in full before the first arm, and drawn again block by block beside the allocation:
// the shared generator ends where drawing the plan and then every arm in one stream leaves it.
TEST(BlockRandomization, TheGeneratorEndsAfterThePlansDrawsAndThenTheArmsDraws) {
    TRandomGenerator generator;
    const Sizes ratios{1, 1};
    BlockRandomization blocks(variableBlocks(2, 6, 2), 12, ratios, generator, 17);
    ASSERT_TRUE(blocks.PlanBlocks());
    while (blocks.AllocateArms()) {
    }

    // Seed 17, blocks 6, 4, 2: the plan drew three candidates; the first arm's positions then took draws
    // in every block until it had its share.
    TRandomGenerator expected;
    ListStream stream(expected, 17);
    const std::int32_t planned[] = {6, 4, 2};
    for (int draw = 0; draw < 3; ++draw)
        static_cast<void>(stream.DrawIndex(3));
    for (const std::int32_t size : planned) {
        std::vector<bool> taken(static_cast<std::size_t>(size));
        for (int share = size / 2; share > 0;) {
            const auto position = static_cast<std::size_t>(stream.DrawIndex(size));
            if (!taken[position]) {
                taken[position] = true;
                --share;
            }
        }
    }
    EXPECT_EQ(generator.shuffleTable(), expected.shuffleTable());
    EXPECT_EQ(generator.lastOutput(), expected.lastOutput());
}

// A center's planned size may be 0 or negative when the user declined to cancel: no block, no patient.
TEST(BlockRandomization, NoPatientsOrANegativeCountGiveAnEmptyPlanAndList) {
    for (const std::int32_t n : {0, -1, -6, std::numeric_limits<std::int32_t>::min()}) {
        for (const auto& parameters : {fixedBlocks(4, 2), fixedBlocks(1, 1), variableBlocks(2, 6, 2)}) {
            const ListBlocks list = randomize(5, parameters, n, {1, 1});
            ASSERT_TRUE(list.planned) << n;
            EXPECT_TRUE(list.blockSizes.empty()) << n;
            EXPECT_EQ(list.allocation, Allocation::Complete) << n;
            EXPECT_TRUE(list.patientArms.empty()) << n;
        }
    }
}

TEST(BlockRandomization, EveryFixedBlockHoldsEachArmsShare) {
    struct Case {
        Sizes ratios;
        std::int32_t blockSize;
        std::map<std::int32_t, int> perBlock;
    };
    const Case cases[] = {
        {{1, 1}, 4, {{1, 2}, {2, 2}}},
        {{2, 1}, 6, {{1, 4}, {2, 2}}},
        {{1, 2, 3}, 12, {{1, 2}, {2, 4}, {3, 6}}},
    };
    for (const auto& c : cases) {
        const auto arms = static_cast<std::int32_t>(c.ratios.size());
        const ListBlocks list = randomize(4711, fixedBlocks(c.blockSize, arms), 10 * c.blockSize, c.ratios);
        ASSERT_TRUE(list.planned);
        ASSERT_EQ(list.allocation, Allocation::Complete);
        ASSERT_EQ(list.armsPerBlock.size(), 10u);
        for (const auto& counts : list.armsPerBlock)
            EXPECT_EQ(counts, c.perBlock);
    }
}

TEST(BlockRandomization, ACandidateThatCannotBePlacedAThousandTimesFailsThePlan) {
    // Every candidate is 4; after the first block, 4 would leave 2 < 4 patients.
    const ListBlocks cut = randomize(3, variableBlocks(4, 5, 2), 10, {1, 1});
    EXPECT_FALSE(cut.planned);
    EXPECT_TRUE(cut.blockSizes.empty()) << "no block of a failed plan is handed out";
    // Candidates 6 and 8 for 16 patients: an exact fit is rejected like a too-small rest.
    for (std::int32_t seed = 1; seed <= 20; ++seed)
        EXPECT_FALSE(randomize(seed, variableBlocks(6, 8, 2), 16, {1, 1}).planned) << seed;
}

// The 1001st rejected candidate in a row fails the plan, the 1000th does not: a plan that needs exactly
// 1000 rejections before its last block succeeds.
TEST(BlockRandomization, ThePlanFailsAtTheThousandAndFirstRejectionInARow) {
    BlockPlanner planner(variableBlocks(4, 5, 2), 10);
    TRandomGenerator generator;
    ListStream stream(generator, 3);
    EXPECT_EQ(planner.next(stream), 4);
    EXPECT_EQ(planner.next(stream), 0);
    EXPECT_TRUE(planner.failed());
    // 1 draw for the first block, then 1001 rejected candidates.
    TRandomGenerator expected;
    ListStream counted(expected, 3);
    for (int draw = 0; draw < 1 + 1001; ++draw)
        static_cast<void>(counted.DrawIndex(1));
    EXPECT_EQ(generator.shuffleTable(), expected.shuffleTable());
}

TEST(BlockRandomization, TheLastVariableBlockIsCutToTheRemainderAndItsRestGoesToTheLastArm) {
    bool sawSeven = false;
    for (std::int32_t seed = 1; seed <= 50; ++seed) {
        const ListBlocks list = randomize(seed, variableBlocks(4, 8, 2), 21, {1, 1});
        ASSERT_TRUE(list.planned);
        const auto& sizes = list.blockSizes;
        std::int32_t sum = 0;
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            sum += sizes[k];
            EXPECT_GE(sizes[k], 4);
            if (k + 1 < sizes.size()) {
                EXPECT_TRUE(sizes[k] == 4 || sizes[k] == 6 || sizes[k] == 8);
            }
        }
        EXPECT_EQ(sum, 21);
        ASSERT_EQ(list.allocation, Allocation::Complete);
        if (sizes.back() == 7) {
            sawSeven = true;
            EXPECT_EQ(list.armsPerBlock.back(), (std::map<std::int32_t, int>{{1, 3}, {2, 4}}));
        }
    }
    EXPECT_TRUE(sawSeven);
}

TEST(BlockRandomization, APositionBeyondTheListEndsTheAllocationIncomplete) {
    // A plan of one block of 6 for a list of 4: the first arm's draws can reach past the end.
    const ListBlocks list = randomize(17, fixedBlocks(6, 2), 4, {1, 1});
    ASSERT_TRUE(list.planned);
    EXPECT_EQ(list.blockSizes, (Sizes{6}));
    EXPECT_EQ(list.allocation, Allocation::Incomplete);
    EXPECT_EQ(list.patientArms.size(), 4u);
}

// Only the last fixed block can reach past the list: the blocks before it are whole, and it keeps its
// planned size while its positions inside the list are written.
TEST(BlockRandomization, ALastFixedBlockReachingPastTheListKeepsItsPlannedSize) {
    const ListBlocks list = randomize(3, fixedBlocks(4, 2), 10, {1, 1});
    EXPECT_EQ(list.blockSizes, (Sizes{4, 4, 4}));
    EXPECT_EQ(list.patientArms.size(), 10u);
    EXPECT_EQ(list.allocation, Allocation::Incomplete);
    const std::map<std::int32_t, int> half{{1, 2}, {2, 2}};
    EXPECT_EQ(list.armsPerBlock[0], half);
    EXPECT_EQ(list.armsPerBlock[1], half);
}

} // namespace
} // namespace kelvaron
