/*
 * Chooses a test seed by replaying the block allocation for the study seed and for each candidate,
 * and comparing arms position by position. listsOf plans a seed's lists with a fresh generator.
 * ArmSequence streams one list's arms block by block, and sameArms walks two sequences in step, so
 * no list is held whole.
 */
#include "core/generation/TestSeed.h"

#include "core/design/GenerationLists.h"
#include "core/engine/BlockRandomization.h"
#include "core/engine/TRandomGenerator.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace kelvaron {
namespace {

// The arms of one list's positions in order, handed out block by block, from a generator of its own.
class ArmSequence {
public:
    // The member order is required here: generator_ must exist before blocks_ takes it, and
    // planned_ must be set before more_ copies it. A failed plan leaves no blocks to hand out.
    ArmSequence(const BlockParameters& parameters, const GenerationList& list,
                const std::vector<std::int32_t>& armRatios)
        : blocks_(parameters, list.length, armRatios, generator_, list.seed), planned_(blocks_.PlanBlocks()),
          more_(planned_) {}

    [[nodiscard]] bool planned() const { return planned_; }

    // The arms not yet compared; empty once the list has none left.
    std::span<const std::int32_t> pending() {
        // Refills only when the current block is used up. An allocation that yields no block ends
        // the sequence, while a block with no arms just loops on to the next.
        while (next_ == arms_.size() && more_) {
            const auto block = blocks_.AllocateArms();
            if (!block) {
                more_ = false;
                break;
            }
            arms_.assign(block->arms.begin(), block->arms.end());
            next_ = 0;
        }
        return std::span<const std::int32_t>(arms_).subspan(next_);
    }
    void consume(std::size_t count) { next_ += count; }

private:
    TRandomGenerator generator_;
    BlockRandomization blocks_;
    bool planned_;
    bool more_; // blocks left to hand out
    std::vector<std::int32_t> arms_;
    std::size_t next_ = 0;
};

// A planned list never matches an unplanned one. Each pass compares the shorter remainder. For
// blocks of 4 and 6, the first 4 arms are compared and consumed from both lists; the second list's
// last 2 arms are then compared with the first list's next block.
bool sameArms(ArmSequence& first, ArmSequence& second) {
    if (first.planned() != second.planned())
        return false;
    for (;;) {
        const auto a = first.pending();
        const auto b = second.pending();
        if (a.empty() || b.empty())
            return a.empty() && b.empty();
        const std::size_t common = std::min(a.size(), b.size());
        if (!std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(common), b.begin()))
            return false;
        first.consume(common);
        second.consume(common);
    }
}

// Takes the working values by value so the seed can be set without touching the caller's. It uses
// a generator of its own, so the caller's generator is not drawn from.
std::optional<std::vector<GenerationList>> listsOf(const TStudyDesign& design, WorkingValues working,
                                                   std::int32_t seed) {
    working.listSeed = seed;
    TRandomGenerator generator;
    return planGenerationLists(design, working, generator);
}

} // namespace

bool sameAllocation(const TStudyDesign& design, const WorkingValues& working, std::int32_t seed,
                    std::int32_t otherSeed) {
    const auto lists = listsOf(design, working, seed);
    const auto otherLists = listsOf(design, working, otherSeed);
    if (!lists || !otherLists || lists->size() != otherLists->size())
        return lists.has_value() == otherLists.has_value();
    const BlockParameters parameters{working.fixedBlocks, working.fixedBlockSize, working.minBlockSize,
                                     working.maxBlockSize, working.armCount};
    for (std::size_t l = 0; l < lists->size(); ++l) {
        ArmSequence arms(parameters, (*lists)[l], working.armRatios);
        ArmSequence otherArms(parameters, (*otherLists)[l], working.armRatios);
        if (!sameArms(arms, otherArms))
            return false;
    }
    return true;
}

TestSeed chooseTestSeed(const TStudyDesign& design, const WorkingValues& working) {
    for (std::int32_t k = 1; k <= kTestSeedCandidates; ++k) {
        const std::int32_t candidate = testSeedCandidate(working.listSeed, k);
        if (!sameAllocation(design, working, working.listSeed, candidate))
            return {candidate, false};
    }
    return {testSeedCandidate(working.listSeed, 1), true};
}

} // namespace kelvaron
