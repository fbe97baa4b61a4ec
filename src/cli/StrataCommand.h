// `kelvaron-cli strata`: the lists a design's generation would make, in their order, before generating.
#pragma once

#include "cli/GenerateCommand.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace kelvaron::cli {

// Parses the arguments after "strata" (a design file and --answer); nullopt with a message on err.
[[nodiscard]] std::optional<GenerateOptions> parseStrataOptions(std::span<const std::string> args,
                                                                std::ostream& err);

// Runs the checks a generation runs and prints, tab-separated in UTF-8, a header and one line per list
// in list order: its number, its center's number (empty without per-center lists), the label and code of
// each factor's level, its seed and its length. kExitGenerated, kExitWithMessages when the checks showed
// messages, kExitStopped when they stop, kExitUsage for an unreadable design.
[[nodiscard]] int runStrata(const GenerateOptions& options, const std::filesystem::path& languageDir,
                            std::ostream& out, std::ostream& err);

} // namespace kelvaron::cli
