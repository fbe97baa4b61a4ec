// The stratification factors of a design: the rules their texts must meet, their conversion into the
// working values, and the number of strata they make.
#pragma once

#include "core/design/StudyDesign.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaron {

// What is wrong with the strata: the catalogue entry to show, the text shown after it (the factor's name,
// or its position when it has none; empty for the strata as a whole), and where the user corrects it.
struct StrataFinding {
    std::string_view messageKey;
    std::string detail;
    std::int32_t factor = 0; // 1-based; 0 for the factor count or "Patienten je Stratum"
    std::int32_t level = 0;  // 1-based; 0 for the factor as a whole
    bool operator==(const StrataFinding&) const = default;
};

// A variable name for data-capture systems: letters, digits and underscores, starting with a letter
// (ASCII only, as REDCap and the statistics packages take them).
[[nodiscard]] bool isVariableName(std::string_view text);

// The factor count's text converted: a whole number from 0 to limits::kMaxFactors
// (MessageFactorCount otherwise).
[[nodiscard]] std::optional<StrataFinding> convertFactorCount(const TStudyDesign& design,
                                                              std::int32_t& count);

// Checks factor `factor` (1-based) as the levels grid shows it: its variable name, its level count from 2
// to 26 and the codes of its levels (whole numbers from 0, none twice), which `codes` receives in level
// order. A level the list does not hold counts as one with empty texts.
[[nodiscard]] std::optional<StrataFinding> checkFactor(const TStudyDesign& design, std::int32_t factor,
                                                       std::vector<std::int32_t>& codes);

// The whole strata part of the design: with "Weitere Strata" off, nothing is checked and the working
// values hold no factor. Otherwise the factor count (with 0 factors nothing more is checked), every
// factor (checkFactor), variable names that occur once and name none of the tables' own columns, and
// "Patienten je Stratum" (empty, or a whole number from 1). On success `working` receives levelCodes and
// patientsPerStratum; on a finding it is unchanged.
[[nodiscard]] std::optional<StrataFinding> checkStrata(const TStudyDesign& design, WorkingValues& working);

// Brings the factors list to the factor count and every factor's levels to its level count, as leaving
// the design page does for the centers: counts that are no number or out of range leave their list as
// it is; entries past a count stay stored. A level without a code gets its position as code.
void bringStrataToCounts(TStudyDesign& design);

// The number of level combinations of the converted factors (1 without factors).
[[nodiscard]] std::int64_t levelCombinations(const WorkingValues& working);

// The level texts of a factor or level the design may not hold: the empty text then.
[[nodiscard]] const std::string& factorName(const TStudyDesign& design, std::int32_t factor);
[[nodiscard]] const std::string& factorVariable(const TStudyDesign& design, std::int32_t factor);
[[nodiscard]] const std::string& levelLabel(const TStudyDesign& design, std::int32_t factor,
                                            std::int32_t level);

} // namespace kelvaron
