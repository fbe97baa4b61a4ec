// Permuted-block randomization of one list: PlanBlocks decides the block sizes, AllocateArms gives every
// position of every block its arm. Both draw from the list's stream, the whole plan first, then the blocks'
// arms in order; that order of draws is part of every list.
//
// The plan is not kept. PlanBlocks draws it once, to know whether it can be made and to bring the stream to
// where the allocation starts; AllocateArms then draws it again from a copy of the generator taken at the
// list's start, one block at a time, beside the allocation's own draws. A list of any length is so handed
// out block by block, in memory for one block.
#pragma once

#include "core/engine/ListStream.h"
#include "core/engine/TRandomGenerator.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kelvaron {

struct BlockParameters {
    bool fixedBlocks = true;
    std::int32_t fixedBlockSize = 0;
    std::int32_t minBlockSize = 0;
    std::int32_t maxBlockSize = 0;
    std::int32_t armCount = 0;
};

enum class Allocation { Complete, Incomplete };

// The block sizes of a plan in the order it draws them.
class BlockPlanner {
public:
    static constexpr int kMaxConsecutiveRejections = 1000;

    // REQUIRES fixed mode: fixedBlockSize >= 1. Variable mode: 1 <= armCount <= minBlockSize < maxBlockSize,
    // and n + maxBlockSize within the signed 32-bit range.
    BlockPlanner(const BlockParameters& parameters, std::int32_t n);

    // The next block's size, or 0 once the blocks cover the n patients (at once for n <= 0) or the
    // variable mode has drawn 1001 candidates in a row that cannot be placed (failed()).
    [[nodiscard]] std::int32_t next(ListStream& stream);
    [[nodiscard]] bool failed() const { return failed_; }
    // The size drawn for the block next() returned last: larger than that block when the variable mode
    // cut the last block to the patients left.
    [[nodiscard]] std::int32_t drawnSize() const { return drawn_; }

private:
    [[nodiscard]] std::int32_t nextVariable(ListStream& stream);

    BlockParameters parameters_;
    std::int32_t n_;
    // Variable mode: the number of candidate sizes and the smallest candidate's multiple of the arm count.
    std::int32_t choices_ = 0;
    std::int32_t base_ = 0;
    // 64-bit, so that no fixed block size can make the sum wrap; in the variable mode it never passes n.
    std::int64_t covered_ = 0;
    std::int32_t drawn_ = 0;
    bool failed_ = false;
};

// One block of the plan with the arms of its positions inside the list.
struct AllocatedBlock {
    // As planned: a last fixed block may reach past the end of the list.
    std::int32_t size = 0;
    // The size drawn for the block: larger than `size` for a last variable block cut to the patients left.
    std::int32_t drawnSize = 0;
    // The arm of every position of the block inside the list, 1-based; 0 = left unassigned.
    std::span<const std::int32_t> arms;
};

class BlockRandomization {
public:
    // A list of n patients whose draws start from `seed` on the shared `generator`. The generation's
    // guards guarantee these preconditions before anything is planned.
    // REQUIRES: the planner's preconditions; 1 to 65536 entries in armRatios, all >= 0 with a
    // sum from 1 to 2^31 - 1, and every ratio times every planned block size within the signed 32-bit range.
    BlockRandomization(const BlockParameters& parameters, std::int32_t n,
                       std::span<const std::int32_t> armRatios, TRandomGenerator& generator,
                       std::int32_t seed);
    BlockRandomization(const BlockRandomization&) = delete;
    BlockRandomization& operator=(const BlockRandomization&) = delete;

    // Draws the whole plan. False when the variable mode draws 1001 candidates in a row that cannot be
    // placed; then no block is handed out.
    [[nodiscard]] bool PlanBlocks();

    // The next block of the plan with its arms; nullopt after the last. Once a drawn position lies at or
    // beyond n the allocation is incomplete: the positions of that block not reached, and of every later
    // block, stay 0, and no more draws are made.
    // REQUIRES: PlanBlocks() returned true.
    [[nodiscard]] std::optional<AllocatedBlock> AllocateArms();
    [[nodiscard]] Allocation allocation() const { return allocation_; }

private:
    // Gives the block of `blockSize` starting at start_ its arms in arms_.
    void allocateBlock(std::int32_t blockSize);

    BlockParameters parameters_;
    std::int32_t n_;
    std::span<const std::int32_t> armRatios_;
    std::int32_t ratioSum_ = 0;
    TRandomGenerator replayGenerator_; // the generator as the list started, for drawing the plan again
    ListStream stream_;
    ListStream replayStream_;
    BlockPlanner replay_;
    bool planned_ = false;
    std::int64_t start_ = 0; // the list position of the next block
    Allocation allocation_ = Allocation::Complete;
    std::vector<std::int32_t> arms_;
    std::vector<std::int32_t> armQuota_;
};

} // namespace kelvaron
