#include "cli/CliCommon.h"

namespace kelvaron::cli {
namespace {

// The running program file, as the system names it.
constexpr std::string_view kProgramFile = "/proc/self/exe";

} // namespace

bool wantsHelp(std::span<const std::string> args) {
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h")
            return true;
    }
    return false;
}

int usageError(std::ostream& err, std::string_view problem) {
    err << "kelvaron-cli: " << problem << " (see 'kelvaron-cli --help')\n";
    return kExitUsage;
}

int printNotAvailable(std::ostream& err) {
    return usageError(err, "'print' is not available in this build");
}

ProgramIdentity cliProgramIdentity() {
    return programIdentity("kelvaron-cli", KELVARON_VERSION, std::filesystem::path(kProgramFile));
}

std::filesystem::path runningProgramFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink(kProgramFile, error);
    return error ? std::filesystem::path() : program.parent_path();
}

} // namespace kelvaron::cli
