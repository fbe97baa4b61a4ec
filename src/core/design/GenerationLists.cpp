/*
 * Turns checked working values into the generation's list plan and into the heading text of each
 * list. planGenerationLists lays out every list in order, centers outermost and then the level
 * combinations. It then fills every seed from one ListStream started on the study's seed.
 * generationListCount gives the same count for reserving space and for the limit checks.
 * stratumLevelsText and listHeading only read a list that has already been planned.
 */
#include "core/design/GenerationLists.h"

#include "core/design/GenerationChecks.h"
#include "core/design/Strata.h"
#include "core/engine/ListStream.h"
#include "core/engine/TRandomGenerator.h"
#include "core/i18n/FixedTexts.h"
#include "core/text/NumberConversion.h"

#include <algorithm>

namespace kelvaron {
namespace {

// A list's seed is one draw of the study's stream times 2^31: 0 ... 2^31 - 1.
constexpr std::int64_t kListSeedRange = std::int64_t{1} << 31;

// Every combination of the factors' levels in stratum order, the last factor changing fastest.
std::vector<std::vector<std::int32_t>> levelCombinationsInOrder(const WorkingValues& working) {
    // Starting from one empty combination makes a design without factors yield exactly one
    // combination with no levels. Each factor multiplies the count: factors with 2 and 3 levels
    // give {1,1}, {1,2}, {1,3}, {2,1}, {2,2}, {2,3}.
    std::vector<std::vector<std::int32_t>> combinations{{}};
    for (const auto& codes : working.levelCodes) {
        std::vector<std::vector<std::int32_t>> extended;
        extended.reserve(combinations.size() * codes.size());
        for (const auto& combination : combinations) {
            // Levels are numbered 1 to the factor's level count, by position in levelCodes, not by
            // the codes themselves.
            for (std::int32_t level = 1; level <= static_cast<std::int32_t>(codes.size()); ++level) {
                extended.push_back(combination);
                extended.back().push_back(level);
            }
        }
        // A factor with no levels leaves no combinations, so no lists are planned.
        combinations = std::move(extended);
    }
    return combinations;
}

} // namespace

std::int64_t generationListCount(const TStudyDesign& design, const WorkingValues& working) {
    // A negative center count counts as 0, so the product is never negative; 3 centers times 6
    // combinations give 18.
    const std::int64_t centers = design.perCenterLists ? std::max(working.centerCount, 0) : 1;
    return centers * levelCombinations(working);
}

std::optional<std::vector<GenerationList>>
planGenerationLists(const TStudyDesign& design, const WorkingValues& working, TRandomGenerator& generator) {
    std::vector<GenerationList> lists;
    // The single list takes the study's seed as it is, and the generator is never drawn from.
    if (!design.perCenterLists && !isStratified(working)) {
        lists.push_back({0, {}, working.listSeed, working.patientCount});
        return lists;
    }
    const auto combinations = levelCombinationsInOrder(working);
    // Without per-center lists this is 0, so the loop below adds nothing.
    const std::int32_t centers = design.perCenterLists ? working.centerCount : 0;
    // The count is clamped at 0 before the cast to size_t.
    lists.reserve(static_cast<std::size_t>(std::max<std::int64_t>(generationListCount(design, working), 0)));
    const auto addLists = [&](std::int32_t center, std::int32_t plannedLength) {
        const std::int32_t length =
            working.patientsPerStratum > 0 ? working.patientsPerStratum : plannedLength;
        for (const auto& levels : combinations)
            lists.push_back({center, levels, 0, length});
    };
    if (!design.perCenterLists)
        addLists(0, working.patientCount);
    for (std::int32_t center = 1; center <= centers; ++center) {
        const auto size = strictInt32(plannedSizeText(design, center));
        // A planned size that is not a strict 32-bit integer drops the whole plan, including the
        // lists already added.
        if (!size)
            return std::nullopt;
        addLists(center, *size);
    }
    // All seeds come first, so a list's seed does not depend on how many lists follow.
    ListStream study(generator, working.listSeed);
    for (auto& list : lists)
        list.seed = static_cast<std::int32_t>(truncatedProduct(study.Draw(), kListSeedRange));
    return lists;
}

std::string stratumLevelsText(const TStudyDesign& design, const GenerationList& list) {
    std::string text;
    // Factor numbers count from 1 by the level's index in `levels`.
    for (std::size_t f = 0; f < list.levels.size(); ++f) {
        const auto factor = static_cast<std::int32_t>(f + 1);
        if (f > 0)
            text.append(", ");
        text.append(factorName(design, factor))
            .append(": ")
            .append(levelLabel(design, factor, list.levels[f]));
    }
    return text;
}

std::string listHeading(const TStudyDesign& design, const WorkingValues& working, const GenerationList& list,
                        std::int64_t number, const HeadingTexts& texts) {
    std::string heading;
    const auto appendSeed = [&](std::string_view prefix) {
        if (texts.printSeed)
            heading.append(prefix).append(std::to_string(list.seed)).append(fixed::kSeedSuffix);
    };
    if (list.center > 0) {
        const auto& centers = design.centers;
        // A center missing from the table keeps the prefix and the tab but leaves its number and
        // description empty.
        const bool listed = centers.contains(list.center);
        heading.append(texts.centerLinePrefix)
            .append(" ")
            .append(listed ? centers.at(list.center).number : std::string())
            .append("\t")
            .append(listed ? centers.at(list.center).description : std::string());
        if (isStratified(working))
            heading.append(" - ").append(stratumLevelsText(design, list));
    } else if (isStratified(working)) {
        heading.append(texts.stratumLinePrefix)
            .append(" ")
            .append(std::to_string(number))
            .append("\t")
            .append(stratumLevelsText(design, list));
    } else {
        // The single list's heading is only its seed line, or empty without printSeed.
        appendSeed(fixed::kSeedLinePrefix);
        return heading;
    }
    // Center and stratum headings get the seed after their text, behind their own prefix.
    appendSeed(fixed::kCenterSeedPrefix);
    return heading;
}

} // namespace kelvaron
