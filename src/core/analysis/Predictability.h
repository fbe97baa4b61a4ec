// How well someone who knows the past allocations and the block design can guess the next patient's arm.
//
// The guesser follows the convergence strategy of Blackwell and Hodges: always guess the arm that is most
// behind its ratio. With fixed blocks the guesser knows where every block ends and what it holds, so
// "most behind" is the arm with the most places left in the current block; the expected share of correct
// guesses is then computed exactly over the block's compositions. With block sizes drawn at random the
// guesser knows which sizes are possible but not which was drawn, and guesses the arm most behind its
// ratio since the last position at which all arms were in ratio; that share is estimated by generating
// lists with the design's own generator from a stated seed.
//
// A tie among k arms counts as 1/k of a correct guess when one of them comes next, which is what guessing
// one of them at random earns on average. The figure is set against 1 / number of arms, the share a guess
// earns when the allocation is fully random.
#pragma once

#include "core/engine/BlockRandomization.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kelvaron {

struct Predictability {
    double correctShare = 0.0; // the expected share of correct guesses, 0 ... 1
    double randomShare = 0.0;  // 1 / number of arms
    bool exact = false;        // computed exactly, or estimated by simulation
    std::int32_t seed = 0;     // the seed of the simulation; 0 when exact
    std::int64_t guesses = 0;  // the simulated patient positions; 0 when exact
    bool operator==(const Predictability&) const = default;
};

// The seed the simulation starts from unless the caller names another.
inline constexpr std::int32_t kPredictabilitySeed = 1;
// A simulation guesses this many patients (whole blocks, so a few more), or all there are.
inline constexpr std::int64_t kPredictabilityGuesses = 200'000;
// Fixed blocks whose compositions exceed this many are estimated by simulation instead.
inline constexpr std::int64_t kMaxExactStates = 2'000'000;

// The exact expected share of correct guesses in a fixed block of `blockSize` patients whose arms hold the
// allocation's quotas (ratio * blockSize / ratio sum, truncated; the last arm takes the rest), all
// arrangements equally likely. nullopt when the block has more than kMaxExactStates compositions, or the
// input is no valid design (block size < 1, no arm, a negative ratio, a ratio sum < 1).
[[nodiscard]] std::optional<double> exactFixedBlockPredictability(std::int32_t blockSize,
                                                                  std::span<const std::int32_t> armRatios);

// The predictability of a design whose lists are `listLength` patients long: exact for fixed blocks where
// it can be, otherwise simulated from `seed` over lists of that length (each from its own seed, drawn from
// `seed` as center seeds are) until kPredictabilityGuesses positions are guessed. nullopt for a design the
// allocation would refuse (see BlockRandomization), for a list length < 1, or when no list can be planned.
[[nodiscard]] std::optional<Predictability> designPredictability(const BlockParameters& blocks,
                                                                 std::span<const std::int32_t> armRatios,
                                                                 std::int32_t listLength,
                                                                 std::int32_t seed = kPredictabilitySeed);

// The same by simulation alone, also for fixed blocks (the tests check the exact values with it).
[[nodiscard]] std::optional<Predictability>
simulatedPredictability(const BlockParameters& blocks, std::span<const std::int32_t> armRatios,
                        std::int32_t listLength, std::int32_t seed,
                        std::int64_t guesses = kPredictabilityGuesses);

// A share with four decimals, rounded half away from zero, the same on every machine: 0.7083.
[[nodiscard]] std::string fourDecimals(double share);

} // namespace kelvaron
