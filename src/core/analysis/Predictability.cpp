#include "core/analysis/Predictability.h"

#include "core/analysis/SimulatedLists.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace kelvaron {
namespace {

std::int64_t ratioSumOf(std::span<const std::int32_t> armRatios) {
    return std::accumulate(armRatios.begin(), armRatios.end(), std::int64_t{0});
}

// The credit of one guess: 1/k when the arm that came is one of the k arms the guesser ties between.
// `scores` holds each arm's claim to be guessed; the largest claims are the guess.
double credit(std::span<const std::int64_t> scores, std::int32_t cameArm) {
    const std::int64_t best = *std::max_element(scores.begin(), scores.end());
    if (scores[static_cast<std::size_t>(cameArm - 1)] != best)
        return 0.0;
    const auto tied = std::count(scores.begin(), scores.end(), best);
    return 1.0 / static_cast<double>(tied);
}

// Guesses inside fixed blocks: the arm with the most places left in its block.
class BlockGuesser {
public:
    BlockGuesser(std::span<const std::int32_t> armRatios)
        : ratios_(armRatios), ratioSum_(ratioSumOf(armRatios)), left_(armRatios.size(), 0) {}

    double guessBlock(std::int32_t blockSize, std::span<const std::int32_t> arms) {
        blockQuotas(blockSize, ratios_, ratioSum_, left_);
        double correct = 0.0;
        for (const std::int32_t arm : arms) {
            correct += credit(left_, arm);
            --left_[static_cast<std::size_t>(arm - 1)];
        }
        return correct;
    }

private:
    std::span<const std::int32_t> ratios_;
    std::int64_t ratioSum_;
    std::vector<std::int64_t> left_;
};

// Guesses without known block ends: the arm most behind its ratio since the last position at which every
// arm was in ratio. After j patients since then, arm a's claim for patient j + 1 is
// (j + 1) * ratio_a - ratioSum * count_a, how far it would fall behind if it did not come next.
class BalanceGuesser {
public:
    BalanceGuesser(std::span<const std::int32_t> armRatios)
        : ratios_(armRatios), ratioSum_(ratioSumOf(armRatios)), counts_(armRatios.size(), 0),
          scores_(armRatios.size(), 0) {}

    double guess(std::int32_t arm) {
        for (std::size_t a = 0; a < ratios_.size(); ++a)
            scores_[a] = (since_ + 1) * ratios_[a] - ratioSum_ * counts_[a];
        const double correct = credit(scores_, arm);
        ++counts_[static_cast<std::size_t>(arm - 1)];
        ++since_;
        bool inRatio = true;
        for (std::size_t a = 0; a < ratios_.size() && inRatio; ++a)
            inRatio = counts_[a] * ratioSum_ == since_ * ratios_[a];
        if (inRatio) {
            std::fill(counts_.begin(), counts_.end(), 0);
            since_ = 0;
        }
        return correct;
    }

private:
    std::span<const std::int32_t> ratios_;
    std::int64_t ratioSum_;
    std::vector<std::int64_t> counts_;
    std::vector<std::int64_t> scores_;
    std::int64_t since_ = 0;
};

} // namespace

std::optional<double> exactFixedBlockPredictability(std::int32_t blockSize,
                                                    std::span<const std::int32_t> armRatios) {
    const BlockParameters blocks{true, blockSize, 0, 0, static_cast<std::int32_t>(armRatios.size())};
    if (!allocationAccepts(blocks, armRatios, 0))
        return std::nullopt;
    std::vector<std::int64_t> quotas(armRatios.size(), 0);
    blockQuotas(blockSize, armRatios, ratioSumOf(armRatios), quotas);

    // A composition of what the block has left is a number in mixed radix: digit a, with radix
    // quota_a + 1, is the places arm a has left. Taking one place of arm a lowers the number by stride_a, so
    // walking the numbers downwards meets every composition after all those it can come from.
    std::vector<std::int64_t> stride(quotas.size(), 1);
    std::int64_t states = 1;
    for (std::size_t a = 0; a < quotas.size(); ++a) {
        stride[a] = states;
        states *= quotas[a] + 1;
        if (states > kMaxExactStates)
            return std::nullopt;
    }
    std::vector<double> probability(static_cast<std::size_t>(states), 0.0);
    probability.back() = 1.0;
    std::vector<std::int64_t> left = quotas;
    double expectedCorrect = 0.0;
    for (std::int64_t state = states - 1; state > 0; --state) {
        const double p = probability[static_cast<std::size_t>(state)];
        const std::int64_t total = std::accumulate(left.begin(), left.end(), std::int64_t{0});
        if (p > 0.0 && total > 0) {
            // The guess is right with the chance that the arm with the most places left comes next, the same
            // for every arm of a tie.
            expectedCorrect += p * static_cast<double>(*std::max_element(left.begin(), left.end())) /
                               static_cast<double>(total);
            for (std::size_t a = 0; a < left.size(); ++a) {
                if (left[a] > 0)
                    probability[static_cast<std::size_t>(state - stride[a])] +=
                        p * static_cast<double>(left[a]) / static_cast<double>(total);
            }
        }
        // The next lower number: count the digits down.
        for (std::size_t a = 0; a < left.size(); ++a) {
            if (left[a] > 0) {
                --left[a];
                break;
            }
            left[a] = quotas[a];
        }
    }
    return expectedCorrect / static_cast<double>(blockSize);
}

std::optional<Predictability> simulatedPredictability(const BlockParameters& blocks,
                                                      std::span<const std::int32_t> armRatios,
                                                      std::int32_t listLength, std::int32_t seed,
                                                      std::int64_t guesses) {
    if (listLength < 1 || !allocationAccepts(blocks, armRatios, listLength))
        return std::nullopt;
    TRandomGenerator seeds;
    ListStream seedStream(seeds, seed);
    TRandomGenerator lists;
    double correct = 0.0;
    std::int64_t guessed = 0;
    // A design whose plans fail again and again (block sizes that leave no room) gives up.
    constexpr int kMaxFailedPlansInARow = 100;
    int failedInARow = 0;
    while (guessed < guesses && failedInARow < kMaxFailedPlansInARow) {
        BlockRandomization list(blocks, listLength, armRatios, lists, nextListSeed(seedStream));
        if (!list.PlanBlocks()) {
            ++failedInARow;
            continue;
        }
        failedInARow = 0;
        BlockGuesser blockGuesser(armRatios);
        BalanceGuesser balanceGuesser(armRatios);
        // A list longer than the guesses still wanted is guessed only that far.
        while (guessed < guesses) {
            const auto block = list.AllocateArms();
            if (!block)
                break;
            // A block the allocation could not complete (a last fixed block reaching past the list) holds
            // unassigned places: nothing more to guess in this list.
            if (list.allocation() == Allocation::Incomplete)
                break;
            if (blocks.fixedBlocks) {
                correct += blockGuesser.guessBlock(block->size, block->arms);
            } else {
                for (const std::int32_t arm : block->arms)
                    correct += balanceGuesser.guess(arm);
            }
            guessed += static_cast<std::int64_t>(block->arms.size());
        }
    }
    if (guessed == 0)
        return std::nullopt;
    return Predictability{correct / static_cast<double>(guessed), 1.0 / static_cast<double>(armRatios.size()),
                          false, seed, guessed};
}

std::optional<Predictability> designPredictability(const BlockParameters& blocks,
                                                   std::span<const std::int32_t> armRatios,
                                                   std::int32_t listLength, std::int32_t seed) {
    if (listLength < 1 || !allocationAccepts(blocks, armRatios, listLength))
        return std::nullopt;
    if (blocks.fixedBlocks) {
        if (const auto exact = exactFixedBlockPredictability(blocks.fixedBlockSize, armRatios))
            return Predictability{*exact, 1.0 / static_cast<double>(armRatios.size()), true, 0, 0};
    }
    // Many arms make every guess slow: fewer guesses keep the time bounded.
    constexpr std::int64_t kArmGuessBudget = 100'000'000;
    const std::int64_t guesses = std::clamp<std::int64_t>(
        kArmGuessBudget / static_cast<std::int64_t>(armRatios.size()), 1'000, kPredictabilityGuesses);
    return simulatedPredictability(blocks, armRatios, listLength, seed, guesses);
}

std::string fourDecimals(double share) {
    const auto tenThousandths = static_cast<std::int64_t>(std::llround(std::fabs(share) * 10'000.0));
    std::string fraction = std::to_string(tenThousandths % 10'000);
    fraction.insert(0, 4 - fraction.size(), '0');
    return (share < 0 ? "-" : "") + std::to_string(tenThousandths / 10'000) + "." + fraction;
}

} // namespace kelvaron
