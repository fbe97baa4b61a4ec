// `kelvaron-cli print` runs in the program kelvaron-print beside the tool: only that program loads Qt for
// its fonts and PDF writer, so that every other command starts without it.
#pragma once

#include "cli/Cli.h"

#include <filesystem>

namespace kelvaron::cli {

// A PrintCommand that replaces this process by kelvaron-print in `programFolder`, given the arguments after
// "print". It returns only when that program cannot be started, with printNotAvailable().
[[nodiscard]] PrintCommand runningPrintProgramIn(std::filesystem::path programFolder);

} // namespace kelvaron::cli
