/*
 * Estimates by repeated simulation how far the arms drift from their ratio when a trial stops
 * after N patients. checkPlan validates the input and bounds the run count. In each run,
 * PlanSimulation spreads the patients over the lists, generates every list that got patients from
 * a seed of its own and counts the arms of its first patients. It records per-list and overall
 * imbalances, then reduces them to nearest-rank quantiles. One generator drives the spread and the
 * list seeds; a second drives the lists' own draws.
 */
#include "core/analysis/PlanCheck.h"

#include "core/analysis/SimulatedLists.h"
#include "core/design/Limits.h"

#include <algorithm>
#include <numeric>

namespace kelvaron {
namespace {

// max over the arms of |count_a * ratioSum - patients * ratio_a|.
std::uint64_t imbalanceOf(std::span<const std::int64_t> counts, std::span<const std::int32_t> ratios,
                          std::int64_t ratioSum) {
    // For example, ratio 1:1 (sum 2) with counts 7 and 3: there are 10 patients, the gaps are
    // 14-10 = 4 and 6-10 = -4, and the result is 4, which is 2 patients over ratioSum.
    const std::int64_t patients = std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
    std::uint64_t largest = 0;
    for (std::size_t a = 0; a < ratios.size(); ++a) {
        const std::int64_t gap = counts[a] * ratioSum - patients * ratios[a];
        largest = std::max(largest, static_cast<std::uint64_t>(gap < 0 ? -gap : gap));
    }
    return largest;
}

// Sorts the values in place, and needs at least one of them; planCheckRuns gives at least one run.
// Nearest rank: for 2,000 runs the median is index (100,000+99)/100-1 = 999 and p95 is index
// 1,899.
ImbalanceDistribution distributionOf(std::vector<std::uint64_t>& values) {
    std::sort(values.begin(), values.end());
    const auto runs = static_cast<std::int64_t>(values.size());
    auto rank = [&](std::int64_t percent) {
        return values[static_cast<std::size_t>((runs * percent + 99) / 100 - 1)];
    };
    return {rank(50), rank(95), values.back()};
}

// The length a list is generated with to hold `patients`: its planned length, or, when more patients came,
// that many (whole fixed blocks, so that every one of them is allocated).
std::int32_t generatedLength(const BlockParameters& blocks, std::int32_t planned, std::int64_t patients) {
    // For example, fixed blocks of 4, planned 10 and 13 patients give (13+3)/4*4 = 16.
    if (patients <= planned)
        return planned;
    if (!blocks.fixedBlocks)
        return static_cast<std::int32_t>(patients);
    const std::int64_t size = blocks.fixedBlockSize;
    return static_cast<std::int32_t>((patients + size - 1) / size * size);
}

class PlanSimulation {
public:
    // ends_ holds cumulative lengths: lengths 10 and 30 give 10 and 40.
    PlanSimulation(const PlanCheckInput& input, std::int32_t runs)
        : input_(input), runs_(runs), seedStream_(seeds_, input.seed),
          ratioSum_(std::accumulate(input.armRatios.begin(), input.armRatios.end(), std::int64_t{0})),
          counts_(input.armRatios.size(), 0), totals_(input.armRatios.size(), 0),
          patientsOf_(input.listLengths.size(), 0) {
        std::int64_t sum = 0;
        for (const std::int32_t length : input.listLengths)
            ends_.push_back(sum += length);
        perList_.assign(input.listLengths.size(), {});
        for (auto& values : perList_)
            values.reserve(static_cast<std::size_t>(runs));
        overall_.reserve(static_cast<std::size_t>(runs));
    }

    // Rvalue-qualified: run once on a temporary, because distributionOf sorts the collected
    // vectors in place.
    PlanCheckResult run() && {
        PlanCheckResult result;
        result.ratioSum = ratioSum_;
        result.runs = runs_;
        for (std::int32_t run = 0; run < runs_; ++run) {
            // Each run draws from the seed stream in a fixed order: the spread first, then one
            // seed per list that got patients. This keeps a given seed reproducible.
            if (spreadPatients())
                ++result.runsWithListOverrun;
            // totals_ sums the arms of every list in this run, so it is reset per run and not per
            // list.
            std::fill(totals_.begin(), totals_.end(), 0);
            for (std::size_t list = 0; list < patientsOf_.size(); ++list)
                perList_[list].push_back(allocateList(list, result.failedPlans));
            overall_.push_back(imbalanceOf(totals_, input_.armRatios, ratioSum_));
        }
        for (auto& values : perList_)
            result.lists.push_back(distributionOf(values));
        result.overall = distributionOf(overall_);
        return result;
    }

private:
    // Gives every patient a list, in proportion to the planned lengths; true when a list got more patients
    // than planned.
    bool spreadPatients() {
        std::fill(patientsOf_.begin(), patientsOf_.end(), 0);
        // A single list takes every patient without any draw.
        if (patientsOf_.size() == 1) {
            patientsOf_[0] = input_.patients;
        } else {
            const auto places = static_cast<std::int32_t>(ends_.back());
            for (std::int64_t patient = 0; patient < input_.patients; ++patient) {
                const std::int64_t place = seedStream_.DrawIndex(places);
                // upper_bound finds the first end above the place. With ends 10 and 40, place 9
                // falls in list 0 and place 10 in list 1.
                const auto list = std::upper_bound(ends_.begin(), ends_.end(), place) - ends_.begin();
                ++patientsOf_[static_cast<std::size_t>(list)];
            }
        }
        for (std::size_t list = 0; list < patientsOf_.size(); ++list) {
            if (patientsOf_[list] > input_.listLengths[list])
                return true;
        }
        return false;
    }

    // Generates list `list` from a seed of its own far enough for its patients; their arms are added to the
    // totals. Its imbalance.
    std::uint64_t allocateList(std::size_t list, std::int64_t& failedPlans) {
        const std::int64_t patients = patientsOf_[list];
        std::fill(counts_.begin(), counts_.end(), 0);
        // A list without patients draws no seed, so it does not shift the seeds of later lists.
        if (patients == 0)
            return 0;
        const std::int32_t length = generatedLength(input_.blocks, input_.listLengths[list], patients);
        BlockRandomization blocks(input_.blocks, length, input_.armRatios, lists_, nextListSeed(seedStream_));
        // A list whose block plan fails is counted; it adds no arms and an imbalance of 0.
        if (!blocks.PlanBlocks()) {
            ++failedPlans;
            return 0;
        }
        std::int64_t taken = 0;
        // The last block may be used only in part. An arm number outside 1…arms still uses up a
        // patient but is not counted.
        while (taken < patients) {
            const auto block = blocks.AllocateArms();
            if (!block)
                break;
            for (const std::int32_t arm : block->arms) {
                if (taken == patients)
                    break;
                ++taken;
                if (arm >= 1 && arm <= static_cast<std::int32_t>(counts_.size())) {
                    ++counts_[static_cast<std::size_t>(arm - 1)];
                    ++totals_[static_cast<std::size_t>(arm - 1)];
                }
            }
        }
        return imbalanceOf(counts_, input_.armRatios, ratioSum_);
    }

    const PlanCheckInput& input_;
    std::int32_t runs_;
    TRandomGenerator seeds_; // the simulation's own stream: the spread of the patients, the lists' seeds
    ListStream seedStream_;
    TRandomGenerator lists_; // the lists' draws
    std::int64_t ratioSum_;
    std::vector<std::int64_t> ends_; // the cumulated planned lengths
    std::vector<std::int64_t> counts_;
    std::vector<std::int64_t> totals_;
    std::vector<std::int64_t> patientsOf_;
    std::vector<std::vector<std::uint64_t>> perList_;
    std::vector<std::uint64_t> overall_;
};

// Rejects input that would make the simulation draw from no places or exceed the patient limit.
// reach is the longest a list may have to grow: its planned length or all N patients, plus one
// more fixed block for rounding up. For example, longest 50, 60 patients and blocks of 4 give 64.
bool simulable(const PlanCheckInput& input) {
    if (input.runs < 1 || input.listLengths.empty() || input.patients < 0 ||
        input.patients > limits::kMaxPatientLines)
        return false;
    std::int64_t places = 0;
    std::int32_t longest = 0;
    for (const std::int32_t length : input.listLengths) {
        if (length < 0)
            return false;
        places += length;
        longest = std::max(longest, length);
    }
    if (places > limits::kMaxPatientLines ||
        (input.patients > 0 && input.listLengths.size() > 1 && places == 0))
        return false;
    // A list may have to hold every patient, as whole blocks.
    const std::int64_t reach = std::max<std::int64_t>(longest, input.patients) +
                               (input.blocks.fixedBlocks ? std::max(input.blocks.fixedBlockSize, 0) : 0);
    return allocationAccepts(input.blocks, input.armRatios, reach);
}

} // namespace

std::int32_t planCheckRuns(const PlanCheckInput& input) {
    // For example, 100,000 patients give 20,000,000/100,000 = 200 runs, and 5,000 lists give 800.
    // With 2,000 asked for, the minimum is 200; the result is never below 1.
    const std::int64_t byAllocations = kPlanCheckMaxAllocations / std::max<std::int64_t>(input.patients, 1);
    const std::int64_t byImbalances =
        kPlanCheckMaxImbalances /
        std::max<std::int64_t>(static_cast<std::int64_t>(input.listLengths.size()), 1);
    return static_cast<std::int32_t>(
        std::max<std::int64_t>(std::min({std::int64_t{input.runs}, byAllocations, byImbalances}), 1));
}

std::optional<PlanCheckResult> checkPlan(const PlanCheckInput& input) {
    if (!simulable(input))
        return std::nullopt;
    return PlanSimulation(input, planCheckRuns(input)).run();
}

} // namespace kelvaron
