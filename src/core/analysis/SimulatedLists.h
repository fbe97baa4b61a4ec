// What the simulations of this folder share: whether the allocation accepts a design, and the seeds of
// the lists they generate, each drawn from the simulation's own stream as a center's seed is drawn from the
// study's.
#pragma once

#include "core/engine/BlockRandomization.h"
#include "core/engine/ListStream.h"

#include <cstdint>
#include <span>

namespace kelvaron {

// Whether BlockRandomization's preconditions hold for lists of up to `maxLength` patients: 1 to 65536 arms
// with ratios >= 0 summing to 1 ... 2^31 - 1, valid block sizes, and no product of a ratio and a block size
// (nor maxLength plus the largest block) beyond the signed 32-bit range.
[[nodiscard]] bool allocationAccepts(const BlockParameters& blocks, std::span<const std::int32_t> armRatios,
                                     std::int64_t maxLength);

// The seed of the next simulated list: one draw of `stream` times 2^31, truncated.
[[nodiscard]] std::int32_t nextListSeed(ListStream& stream);

// The quota of every arm in a block of `blockSize`, as the allocation gives them: ratio * size / ratio sum
// truncated for all arms but the last, which takes the rest.
void blockQuotas(std::int32_t blockSize, std::span<const std::int32_t> armRatios, std::int64_t ratioSum,
                 std::span<std::int64_t> quotas);

} // namespace kelvaron
