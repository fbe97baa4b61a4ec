// The plan check of the lists a generation would make, as text: what `kelvaron-cli plan-check` prints and
// the window's "Planung prüfen" shows.
#pragma once

#include "core/design/GenerationLists.h"
#include "core/design/StudyDesign.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kelvaron {

struct PlanCheckRequest {
    std::optional<std::int64_t>
        expected;                     // the patients the trial stops after; the planned count when not given
    std::optional<std::int32_t> seed; // kPlanCheckSeed when not given
    std::optional<std::int32_t> runs; // kPlanCheckRuns when not given
};

// The patients a check of `working` with `request` simulates.
[[nodiscard]] std::int64_t planCheckPatients(const WorkingValues& working, const PlanCheckRequest& request);

// The check's result, the predictability of the design and how both were made, one line or table row each
// (UTF-8, line feeds); nullopt when the lists cannot be simulated with planCheckPatients() patients.
[[nodiscard]] std::optional<std::string> planCheckText(const TStudyDesign& design,
                                                       const WorkingValues& working,
                                                       std::span<const GenerationList> lists,
                                                       const PlanCheckRequest& request);

} // namespace kelvaron
