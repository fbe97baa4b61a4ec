// `kelvaron-cli plan-check`: how unbalanced the arms may end when the trial stops after N patients,
// simulated with the design's own allocation before any list is made; and how predictable its blocks are.
#pragma once

#include "cli/GenerateCommand.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace kelvaron::cli {

struct PlanCheckOptions {
    GenerateOptions design;               // the design file and --answer
    std::optional<std::int64_t> expected; // N; the planned patient count when not given
    std::optional<std::int32_t> seed;     // the simulation's seed; its default when not given
    std::optional<std::int32_t> runs;     // the runs asked for; the default when not given
};

// Parses the arguments after "plan-check"; nullopt with a message on err.
[[nodiscard]] std::optional<PlanCheckOptions> parsePlanCheckOptions(std::span<const std::string> args,
                                                                    std::ostream& err);

// Runs the checks a generation runs, simulates the trial and prints the distribution of the imbalance per
// list and overall, and the predictability of the design. kExitGenerated, kExitWithMessages when the
// checks showed messages, kExitStopped when they stop, kExitUsage for an unreadable design or one that
// cannot be simulated.
[[nodiscard]] int runPlanCheck(const PlanCheckOptions& options, const std::filesystem::path& languageDir,
                               std::ostream& out, std::ostream& err);

} // namespace kelvaron::cli
