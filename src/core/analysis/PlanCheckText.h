// The plan check of the lists a generation would make, as text: what `kelvaron-cli plan-check` prints and
// the window's "Planung prüfen" shows.
#pragma once

#include "core/design/GenerationLists.h"
#include "core/design/StudyDesign.h"

#include <array>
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

// The words of the check's text (UTF-8), in the tool's English unless the window gives them in the
// interface's language. Each line puts its values, colons and commas around them.
struct PlanCheckTexts {
    std::string seed = "Seed";
    std::string runs = "Runs";
    std::string of = "of";
    std::string runsReduced = "asked for: fewer keep the check short";
    std::string patients = "Patients";
    std::string spreadOver = "spread over";
    std::string oneList = "list";
    std::string lists = "lists in proportion to their planned lengths";
    std::string imbalance =
        "Imbalance: the largest |count - patients * ratio / ratio sum| over the arms, in patients";
    std::array<std::string, 6> columns{"list", "center", "planned", "median", "p95", "maximum"};
    std::string allLists = "all";
    std::string overrun =
        "Runs in which a list received more patients than planned (continued with further blocks)";
    std::string failedPlans = "Lists whose block plan could not be made (their patients left out)";
    std::string predictability = "Predictability";
    std::string notAvailable = "not available (no list of this design can be planned)";
    std::string exact = "exact";
    std::string simulatedSeed = "simulated (seed";
    std::string guesses = "guesses)";
    std::string randomShare = "fully random allocation";
};

// The patients a check of `working` with `request` simulates.
[[nodiscard]] std::int64_t planCheckPatients(const WorkingValues& working, const PlanCheckRequest& request);

// The check's result, the predictability of the design and how both were made, one line or table row each
// (UTF-8, line feeds); nullopt when the lists cannot be simulated with planCheckPatients() patients.
[[nodiscard]] std::optional<std::string>
planCheckText(const TStudyDesign& design, const WorkingValues& working, std::span<const GenerationList> lists,
              const PlanCheckRequest& request, const PlanCheckTexts& texts = {});

} // namespace kelvaron
