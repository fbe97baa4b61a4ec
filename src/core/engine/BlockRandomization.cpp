#include "core/engine/BlockRandomization.h"

#include <algorithm>

namespace kelvaron {

BlockPlanner::BlockPlanner(const BlockParameters& parameters, std::int32_t n)
    : parameters_(parameters), n_(n) {
    if (!parameters.fixedBlocks) {
        choices_ = (parameters.maxBlockSize - parameters.minBlockSize) / parameters.armCount + 1;
        base_ = parameters.minBlockSize / parameters.armCount;
    }
}

std::int32_t BlockPlanner::next(ListStream& stream) {
    drawn_ = 0;
    if (failed_ || covered_ >= n_)
        return 0;
    if (!parameters_.fixedBlocks)
        return nextVariable(stream);
    covered_ += parameters_.fixedBlockSize;
    drawn_ = parameters_.fixedBlockSize;
    return parameters_.fixedBlockSize;
}

std::int32_t BlockPlanner::nextVariable(ListStream& stream) {
    const auto covered = static_cast<std::int32_t>(covered_);
    for (int rejected = 1; rejected <= kMaxConsecutiveRejections + 1; ++rejected) {
        const std::int32_t candidate = parameters_.armCount * (stream.DrawIndex(choices_) + base_);
        const std::int32_t end = covered + candidate;
        drawn_ = candidate;
        if (end > n_) {
            // The last block is cut to the remainder, so it need not be a multiple of the arm count.
            covered_ = n_;
            return n_ - covered;
        }
        // A candidate that would leave a rest smaller than the smallest block (an exact fit included) is
        // drawn again.
        if (n_ - end >= parameters_.minBlockSize) {
            covered_ = end;
            return candidate;
        }
    }
    failed_ = true;
    drawn_ = 0;
    return 0;
}

BlockRandomization::BlockRandomization(const BlockParameters& parameters, std::int32_t n,
                                       std::span<const std::int32_t> armRatios, TRandomGenerator& generator,
                                       std::int32_t seed)
    : parameters_(parameters), n_(n), armRatios_(armRatios), replayGenerator_(generator),
      stream_(generator, seed), replayStream_(replayGenerator_, seed), replay_(parameters, n),
      armQuota_(armRatios.size(), 0) {
    for (const std::int32_t ratio : armRatios)
        ratioSum_ += ratio;
}

bool BlockRandomization::PlanBlocks() {
    BlockPlanner plan(parameters_, n_);
    while (plan.next(stream_) > 0) {
    }
    planned_ = !plan.failed();
    return planned_;
}

std::optional<AllocatedBlock> BlockRandomization::AllocateArms() {
    if (!planned_)
        return std::nullopt;
    const std::int32_t size = replay_.next(replayStream_);
    if (size == 0)
        return std::nullopt;
    // Every block starts inside the list; only the last fixed block can reach past its end.
    arms_.assign(static_cast<std::size_t>(std::min<std::int64_t>(size, n_ - start_)), 0);
    if (allocation_ == Allocation::Complete)
        allocateBlock(size);
    start_ += size;
    return AllocatedBlock{size, replay_.drawnSize(), arms_};
}

void BlockRandomization::allocateBlock(std::int32_t blockSize) {
    const auto armCount = static_cast<std::int32_t>(armRatios_.size());
    for (std::size_t k = 0; k < armRatios_.size(); ++k)
        armQuota_[k] = armRatios_[k] * blockSize / ratioSum_;
    const std::int64_t inside = n_ - start_;
    for (std::int32_t k = 0; k + 1 < armCount; ++k) {
        auto& quota = armQuota_[static_cast<std::size_t>(k)];
        while (quota > 0) {
            // A position already taken is drawn again; the rejected draw has advanced the generator.
            const std::int32_t position = stream_.DrawIndex(blockSize);
            if (position >= inside) {
                allocation_ = Allocation::Incomplete;
                return;
            }
            auto& arm = arms_[static_cast<std::size_t>(position)];
            if (arm == 0) {
                arm = k + 1;
                --quota;
            }
        }
    }
    // The last arm takes whatever the block has left, so the truncated shares' rest goes to it.
    for (auto& arm : arms_) {
        if (arm == 0)
            arm = armCount;
    }
    if (blockSize > inside)
        allocation_ = Allocation::Incomplete;
}

} // namespace kelvaron
