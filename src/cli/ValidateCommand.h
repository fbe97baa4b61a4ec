// `kelvaron-cli validate`: the installation and operational qualification of this copy of the program,
// written as a dated qualification report.
#pragma once

#include "core/engine/Selftest.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

namespace kelvaron::cli {

// Exit codes of `validate` besides kExitUsage (no report written).
inline constexpr int kExitQualified = 0;    // every test ran and passed
inline constexpr int kExitNotQualified = 1; // a test failed
inline constexpr int kExitIncomplete = 3;   // no test failed, but a test could not run

struct ValidateOptions {
    std::filesystem::path outDir = ".";
};

// Parses the arguments after "validate"; nullopt (with a message on err) for a usage error.
[[nodiscard]] std::optional<ValidateOptions> parseValidateOptions(std::span<const std::string> args,
                                                                  std::ostream& err);

// Where a validation run finds what it checks.
struct ValidationPlaces {
    std::filesystem::path toolFile;      // the running kelvaron-cli, whose digest the report names
    std::filesystem::path windowProgram; // kelvaron, checked against the digest file beside it
    std::filesystem::path prefix;        // the installation's prefix, which the manifest's paths start from
    std::filesystem::path manifest;      // the list of the installed files with their SHA-256
    std::filesystem::path referenceDesigns;
    // kelvaron-print, which writes the report's PDF; empty in a build without it.
    std::filesystem::path printProgram;
};

// The places of the installation that holds `toolFile`. Where no reference designs are installed beside
// it (a build tree), those of the source tree the tool was built from.
[[nodiscard]] ValidationPlaces installedPlaces(const std::filesystem::path& toolFile);

// Runs every test, writes the report into options.outDir, with its PDF beside it when there is a print
// program, and prints the summary on out. `selftest` holds
// the self-test's stored sums; tests hand other ones in to see the run fail.
[[nodiscard]] int runValidate(const ValidateOptions& options, const ValidationPlaces& places,
                              std::ostream& out, std::ostream& err,
                              std::span<const SelftestVector> selftest = kSelftestVectors);

} // namespace kelvaron::cli
