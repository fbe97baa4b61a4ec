// The lists a generation would make, planned after the checks it runs and without generating anything:
// what the tool's `strata` and `plan-check` and the window's "Planung prüfen" work on.
#pragma once

#include "core/design/GenerationChecks.h"
#include "core/design/GenerationLists.h"

#include <optional>
#include <vector>

namespace kelvaron {

struct CheckedLists {
    // The working values as the checks read them, and the page of a fault they found.
    CheckedDesign checked;
    // None when a check stopped or a center's planned size cannot be read, after the message that says so.
    std::optional<std::vector<GenerationList>> lists;
};

// Runs the checks of a generation on `working`, the values the design page stored, then plans the lists
// with their seeds.
[[nodiscard]] CheckedLists checkAndPlanLists(const GenerationCheckContext& context,
                                             const WorkingValues& working);

} // namespace kelvaron
