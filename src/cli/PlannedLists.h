// The lists a generation of a design would make, in their order, after the checks a generation runs and
// without generating: what `strata` prints and what `plan-check` simulates.
#pragma once

#include "cli/CliCommon.h"
#include "core/design/GenerationLists.h"
#include "core/design/StudyDesign.h"

#include <filesystem>
#include <ostream>
#include <vector>

namespace kelvaron::cli {

class CliPrompter;

struct PlannedLists {
    // kExitGenerated when the lists were planned; kExitUsage for an unreadable design, kExitStopped when the
    // checks stopped (their messages went to the prompter).
    int exitCode = kExitGenerated;
    TStudyDesign design;
    WorkingValues working; // as the checks converted them
    std::vector<GenerationList> lists;
};

// Loads the design, leaves the design page as the window does (a proposed seed is reported on err) and runs
// the checks of a generation; questions are answered by `prompter`.
[[nodiscard]] PlannedLists planListsOf(const std::filesystem::path& design,
                                       const std::filesystem::path& languageDir, CliPrompter& prompter,
                                       std::ostream& err);

} // namespace kelvaron::cli
