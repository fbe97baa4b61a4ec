// The print program kelvaron-print run as a child of the tool, which waits for it and goes on: `validate`
// has it write the report's PDF. One implementation per platform (PrintProgramChildPosix.cpp,
// PrintProgramChildWin32.cpp).
#pragma once

#include <filesystem>
#include <ostream>
#include <span>
#include <string>

namespace kelvaron::cli {

// Runs `program` with `args` (UTF-8) and the tool's standard streams; its exit status, or kExitUsage
// with printNotAvailable's message when it cannot be started.
[[nodiscard]] int runPrintProgramAndWait(const std::filesystem::path& program,
                                         std::span<const std::string> args, std::ostream& out,
                                         std::ostream& err);

} // namespace kelvaron::cli
