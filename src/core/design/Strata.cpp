/*
 * Checks and converts the stratification part of a design, and keeps its lists in step with the
 * typed counts. checkStrata drives the checks in a fixed order: the factor count
 * (convertFactorCount), then for each factor its own rules (checkFactor), then whether its
 * variable names a table column, then whether it repeats an earlier factor's variable, and
 * "Patienten je Stratum" last. `working` is assigned only after every check has passed.
 * bringStrataToCounts resizes the stored lists, and levelCombinations multiplies the converted
 * level counts. The lookups return the shared kNoText for positions the design does not hold, so
 * callers never handle a missing entry.
 */
#include "core/design/Strata.h"

#include "core/design/Limits.h"
#include "core/text/Cp1252Text.h"
#include "core/text/NumberConversion.h"

#include <algorithm>
#include <array>
#include <set>

namespace kelvaron {
namespace {

// A static empty string, so the lookups can return a reference that stays valid after they return,
// even when the design lacks the entry.
const std::string kNoText;

// The columns the tables name themselves (the CSV and REDCap tables, the unblinding key, the site copy);
// a factor's column beside them must differ.
constexpr std::array<std::string_view, 11> kTableColumns{
    "center_number", "center_description", "patient", "arm",  "arm_description", "block",
    "block_size",    "position_in_block",  "stratum", "code", "test_list"};
// REDCap keeps every name with this beginning for itself.
constexpr std::string_view kRedcapPrefix = "redcap_";

// Only plain ASCII letters count: a byte above 127, such as an accented Windows-1252 letter, is no
// letter here, so isVariableName refuses it.
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The factor's name, or its position when it has none, to follow a message.
std::string factorDetail(const TStudyDesign& design, std::int32_t factor) {
    const std::string& name = factorName(design, factor);
    return name.empty() ? std::to_string(factor) : name;
}

StrataFinding finding(std::string_view key, const TStudyDesign& design, std::int32_t factor,
                      std::int32_t level = 0) {
    return {key, factorDetail(design, factor), factor, level};
}

// The variable is folded with foldedCp1252 first, and the folded text is then matched against the
// REDCap prefix and each reserved column name.
bool namesATableColumn(std::string_view variable) {
    const std::string folded = foldedCp1252(variable);
    return folded.starts_with(kRedcapPrefix) ||
           std::ranges::find(kTableColumns, folded) != kTableColumns.end();
}

// Null unless both the factor and the level are stored, so callers can treat an unstored entry as
// one with empty texts.
const TStratumLevel* levelAt(const TStudyDesign& design, std::int32_t factor, std::int32_t level) {
    if (!design.factors.contains(factor) || !design.factors.at(factor).levels.contains(level))
        return nullptr;
    return &design.factors.at(factor).levels.at(level);
}

} // namespace

// The first character must be a letter and the rest letters, digits or underscores. For example,
// "sex_2" passes, while "2sex", "sex-2" and the empty text fail.
bool isVariableName(std::string_view text) {
    return !text.empty() && isAsciiLetter(text.front()) && std::ranges::all_of(text, [](char c) {
        return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_';
    });
}

// On a finding `count` is left as it was. The finding carries no detail and factor 0, because it
// concerns the count as a whole. For example, "9" fails because it exceeds kMaxFactors of 8.
std::optional<StrataFinding> convertFactorCount(const TStudyDesign& design, std::int32_t& count) {
    const auto converted = strictInt32(design.factorCount);
    if (!converted || *converted < 0 || *converted > limits::kMaxFactors)
        return StrataFinding{"MessageFactorCount", std::string(), 0, 0};
    count = *converted;
    return std::nullopt;
}

// The level count is checked before any code, so "1" gives MessageFactorLevelCount at once. The
// levels are converted in order, and `codes` is assigned only when all of them pass. For example,
// the codes 0, 1 and 1 are reported at level 3 as MessageLevelCodeTwice.
std::optional<StrataFinding> checkFactor(const TStudyDesign& design, std::int32_t factor,
                                         std::vector<std::int32_t>& codes) {
    if (!isVariableName(factorVariable(design, factor)))
        return finding("MessageFactorVariable", design, factor);
    const std::string& levelCountText =
        design.factors.contains(factor) ? design.factors.at(factor).levelCount : kNoText;
    const auto levelCount = strictInt32(levelCountText);
    if (!levelCount || *levelCount < limits::kMinLevels || *levelCount > limits::kMaxLevels)
        return finding("MessageFactorLevelCount", design, factor);
    std::vector<std::int32_t> converted;
    std::set<std::int32_t> seen;
    for (std::int32_t level = 1; level <= *levelCount; ++level) {
        // Levels up to the typed count are looked up even when fewer are stored. A missing one is
        // converted from an empty view.
        const TStratumLevel* entry = levelAt(design, factor, level);
        const auto code = strictInt32(entry ? std::string_view(entry->code) : std::string_view());
        if (!code || *code < 0)
            return finding("MessageLevelCode", design, factor, level);
        if (!seen.insert(*code).second)
            return finding("MessageLevelCodeTwice", design, factor, level);
        converted.push_back(*code);
    }
    codes = std::move(converted);
    return std::nullopt;
}

std::optional<StrataFinding> checkStrata(const TStudyDesign& design, WorkingValues& working) {
    if (!design.moreStrata) {
        working.levelCodes.clear();
        working.patientsPerStratum = 0;
        return std::nullopt;
    }
    std::int32_t count = 0;
    if (auto problem = convertFactorCount(design, count))
        return problem;
    if (count == 0) {
        // No factor: the lists are those of an unstratified design.
        working.levelCodes.clear();
        working.patientsPerStratum = 0;
        return std::nullopt;
    }
    std::vector<std::vector<std::int32_t>> levelCodes;
    std::set<std::string> variables;
    // `variables` holds folded names, so a repeat is reported at the later factor. For example, if
    // factors 1 and 3 both use "sex", the finding names factor 3.
    for (std::int32_t factor = 1; factor <= count; ++factor) {
        std::vector<std::int32_t> codes;
        if (auto problem = checkFactor(design, factor, codes))
            return problem;
        const std::string& variable = factorVariable(design, factor);
        if (namesATableColumn(variable))
            return finding("MessageFactorVariableReserved", design, factor);
        if (!variables.insert(foldedCp1252(variable)).second)
            return finding("MessageFactorVariableTwice", design, factor);
        levelCodes.push_back(std::move(codes));
    }
    // An empty field keeps 0, which means each stratum's list takes the length of its center's
    // list or of the study's list.
    std::int32_t perStratum = 0;
    if (!design.patientsPerStratum.empty()) {
        const auto converted = strictInt32(design.patientsPerStratum);
        if (!converted || *converted < 1)
            return StrataFinding{"MessagePatientsPerStratum", std::string(), 0, 0};
        perStratum = *converted;
    }
    // Reached only when nothing was found, which is what leaves `working` unchanged on any
    // finding.
    working.levelCodes = std::move(levelCodes);
    working.patientsPerStratum = perStratum;
    return std::nullopt;
}

// An unconvertible factor count changes nothing. A level count from 0 to 26 is accepted here, so a
// count of "1" still resizes its levels even though checkFactor refuses it. Only levels within the
// count are touched: for example, an empty code at position 2 becomes "2".
void bringStrataToCounts(TStudyDesign& design) {
    std::int32_t count = 0;
    if (convertFactorCount(design, count))
        return;
    design.factors.setLength(count);
    for (auto& factor : design.factors.visible()) {
        const auto levelCount = strictInt32(factor.levelCount);
        if (!levelCount || *levelCount < 0 || *levelCount > limits::kMaxLevels)
            continue;
        factor.levels.setLength(*levelCount);
        std::int32_t position = 0;
        for (auto& level : factor.levels.visible()) {
            ++position;
            if (level.code.empty())
                level.code = std::to_string(position);
        }
    }
}

// The result is the product of the level counts, so 2 and 3 levels give 6, and no factors give 1.
// At most 8 factors of 26 levels give 26^8, about 2.1e11, which fits in int64 but not in int32.
std::int64_t levelCombinations(const WorkingValues& working) {
    std::int64_t combinations = 1;
    for (const auto& codes : working.levelCodes)
        combinations *= static_cast<std::int64_t>(codes.size());
    return combinations;
}

const std::string& factorName(const TStudyDesign& design, std::int32_t factor) {
    return design.factors.contains(factor) ? design.factors.at(factor).name : kNoText;
}

const std::string& factorVariable(const TStudyDesign& design, std::int32_t factor) {
    return design.factors.contains(factor) ? design.factors.at(factor).variable : kNoText;
}

const std::string& levelLabel(const TStudyDesign& design, std::int32_t factor, std::int32_t level) {
    const TStratumLevel* entry = levelAt(design, factor, level);
    return entry ? entry->label : kNoText;
}

} // namespace kelvaron
