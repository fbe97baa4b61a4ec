// The plan check: how far from their ratio the arms may end when a trial stops after N patients, before
// any list is made. The trial is run many times with the design's own allocation: each run spreads the N
// patients over the lists at random, in proportion to the lists' planned lengths (every patient falls into
// list j with chance length_j / sum of lengths, independently), generates every list that receives
// patients from its own seed and takes its first patients. A list that receives more patients than planned
// is continued with further blocks of the same design, and the runs in which that happens are counted.
//
// The imbalance of m patients with arm counts c_a is the largest |c_a - m * ratio_a / ratioSum| over the
// arms, in patients (for two arms of equal ratio, half the difference of their counts). It is kept as the
// exact numerator over ratioSum. Per list it counts the list's own patients; overall, the patients of all
// lists together.
#pragma once

#include "core/engine/BlockRandomization.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kelvaron {

inline constexpr std::int32_t kPlanCheckSeed = 1;
inline constexpr std::int32_t kPlanCheckRuns = 2'000;
// Bounds on one check's work: runs times patients allocated, and runs times lists remembered. A check
// beyond them makes fewer runs (at least one) and says so.
inline constexpr std::int64_t kPlanCheckMaxAllocations = 20'000'000;
inline constexpr std::int64_t kPlanCheckMaxImbalances = 4'000'000;

struct PlanCheckInput {
    BlockParameters blocks;
    std::vector<std::int32_t> armRatios;
    std::vector<std::int32_t> listLengths; // the planned length of every list, in list order
    std::int64_t patients = 0;             // N, the patients the trial stops after
    std::int32_t seed = kPlanCheckSeed;
    std::int32_t runs = kPlanCheckRuns;
};

// The distribution of an imbalance over the runs, each value a numerator over ratioSum. The quantiles are
// nearest-rank: the median is the ceil(runs / 2)-th smallest value, the 95th percentile the
// ceil(0.95 * runs)-th.
struct ImbalanceDistribution {
    std::uint64_t median = 0;
    std::uint64_t percentile95 = 0;
    std::uint64_t maximum = 0;
    bool operator==(const ImbalanceDistribution&) const = default;
};

struct PlanCheckResult {
    std::int64_t ratioSum = 1;
    std::int32_t runs = 0; // the runs made: those asked for, or fewer within the bounds above
    std::vector<ImbalanceDistribution> lists;
    ImbalanceDistribution overall;
    std::int64_t runsWithListOverrun = 0; // runs in which some list received more patients than planned
    std::int64_t failedPlans = 0; // lists whose block plan could not be made (their patients left out)
    bool operator==(const PlanCheckResult&) const = default;
};

// The runs a check makes for `input`: input.runs, or fewer within the bounds on its work.
[[nodiscard]] std::int32_t planCheckRuns(const PlanCheckInput& input);

// nullopt when the input cannot be simulated: runs < 1, no list, a negative length or patient count, more
// than 10,000,000 patients or planned list places, patients but no planned place to spread them over, or a
// design the allocation refuses (see BlockRandomization).
[[nodiscard]] std::optional<PlanCheckResult> checkPlan(const PlanCheckInput& input);

} // namespace kelvaron
