/*
 * Checks whether a design's allocation parameters fit the limits of block randomisation, and gives
 * the simulations their list seeds and the arm quotas within a block.
 */
#include "core/analysis/SimulatedLists.h"

#include "core/design/Limits.h"

#include <algorithm>
#include <limits>

namespace kelvaron {

bool allocationAccepts(const BlockParameters& blocks, std::span<const std::int32_t> armRatios,
                       std::int64_t maxLength) {
    constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
    if (armRatios.empty() || static_cast<std::int64_t>(armRatios.size()) > limits::kMaxArms ||
        blocks.armCount != static_cast<std::int32_t>(armRatios.size()) || maxLength < 0 ||
        maxLength > kInt32Max)
        return false;
    std::int64_t ratioSum = 0;
    std::int64_t largestRatio = 0;
    for (const std::int32_t ratio : armRatios) {
        if (ratio < 0)
            return false;
        ratioSum += ratio;
        largestRatio = std::max<std::int64_t>(largestRatio, ratio);
    }
    // The ratios are summed in 64 bits, so a sum beyond the 32-bit range is caught and never
    // wraps.
    if (ratioSum < 1 || ratioSum > kInt32Max)
        return false;
    std::int64_t largestBlock = 0;
    if (blocks.fixedBlocks) {
        if (blocks.fixedBlockSize < 1)
            return false;
        largestBlock = blocks.fixedBlockSize;
    } else {
        // Variable blocks need at least one place per arm in the smallest block and a real range
        // of sizes: 3 arms with sizes 2 to 6 are refused, and so are sizes 4 to 4.
        if (blocks.armCount > blocks.minBlockSize || blocks.minBlockSize >= blocks.maxBlockSize)
            return false;
        largestBlock = blocks.maxBlockSize;
    }
    // Only the largest ratio and the largest block are checked, since every other product of a
    // ratio and a block size is smaller.
    return largestRatio * largestBlock <= kInt32Max && maxLength + largestBlock <= kInt32Max;
}

std::int32_t nextListSeed(ListStream& stream) {
    // The product is formed in 64 bits because 2^31 itself does not fit in int32_t.
    return static_cast<std::int32_t>(truncatedProduct(stream.Draw(), std::int64_t{1} << 31));
}

void blockQuotas(std::int32_t blockSize, std::span<const std::int32_t> armRatios, std::int64_t ratioSum,
                 std::span<std::int64_t> quotas) {
    std::int64_t given = 0;
    for (std::size_t a = 0; a + 1 < armRatios.size(); ++a) {
        // For example, size 5 with ratios 1, 1, 1 (sum 3) gives 1 and 1, and the last arm takes 3;
        // `quotas` must hold at least one entry per arm.
        quotas[a] = std::int64_t{armRatios[a]} * blockSize / ratioSum;
        given += quotas[a];
    }
    quotas[armRatios.size() - 1] = blockSize - given;
}

} // namespace kelvaron
