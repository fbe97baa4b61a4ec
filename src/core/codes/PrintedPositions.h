// The positions of a generation as the printed forms of the codes show them (the site copy, the
// unblinding key, the sealed-envelope cards): per list its heading without seed, and per patient position
// its number, code, arm and the arm's description. Nothing here tells the blocks apart.
#pragma once

#include "core/audit/GenerationRecord.h"
#include "core/codes/CodeForms.h"
#include "core/codes/RandomisationCodes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvaron {

struct PrintedPosition {
    std::int32_t patient = 0;   // from 1, as the list numbers its patients
    std::string code;           // Windows-1252; empty for a design without codes
    std::int32_t arm = 0;       // from 1; 0 for a position the allocation left unassigned
    std::string armDescription; // Windows-1252; empty for arm 0
    bool operator==(const PrintedPosition&) const = default;
};

struct PrintedList {
    std::string heading; // siteCopyHeading: center or stratum, never the seed; empty for the study's list
    std::vector<PrintedPosition> positions;
    bool operator==(const PrintedList&) const = default;
};

// Every list of `record` in the order of the generation, with the codes of `codes` (nullptr: without
// codes). REQUIRES: `codes`, when given, were drawn for `record`.
[[nodiscard]] std::vector<PrintedList>
printedLists(const GenerationRecord& record, const RandomisationCodes* codes, const SiteCopyTexts& texts);

} // namespace kelvaron
