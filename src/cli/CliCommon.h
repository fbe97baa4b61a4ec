// What the commands of kelvaron-cli and the print program kelvaron-print share: the exit codes, the help
// option, the usage message, the program's identity and folder.
#pragma once

#include "core/audit/ReportCircumstances.h"

#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace kelvaron::cli {

// Exit codes of `generate`.
inline constexpr int kExitGenerated = 0;    // the list was generated and no message was shown
inline constexpr int kExitStopped = 1;      // the generation stopped before any patient line
inline constexpr int kExitUsage = 2;        // usage error, or the design file cannot be read
inline constexpr int kExitWithMessages = 3; // a list was generated, but messages were shown

// Exit codes of `verify`.
inline constexpr int kExitIdentical = 0; // the file holds the regenerated list
inline constexpr int kExitDifferent = 1; // the file differs; the first differing line is named

// Whether the arguments of a command ask for its help (--help or -h).
[[nodiscard]] bool wantsHelp(std::span<const std::string> args);

// A usage error: `problem` with a pointer to the help on err, and the usage exit status.
[[nodiscard]] int usageError(std::ostream& err, std::string_view problem);

// The answer to `print` in a build without it: the message on err, and the usage exit status.
[[nodiscard]] int printNotAvailable(std::ostream& err);

// This program: its name, the project's version and the digest of the running program file.
[[nodiscard]] ProgramIdentity cliProgramIdentity();

// The folder of the running program file; empty when the system does not tell.
[[nodiscard]] std::filesystem::path runningProgramFolder();

} // namespace kelvaron::cli
