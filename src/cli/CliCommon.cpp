/*
 * Helpers the commands share: a scan of the arguments for the help option, the usage message with
 * its exit status, and the program's identity and folder, both drawn from the running program
 * file.
 */
#include "cli/CliCommon.h"

#include "cli/ThisProcess.h"

namespace kelvaron::cli {

bool wantsHelp(std::span<const std::string> args) {
    for (const auto& arg : args) {
        // Any position counts, so a help option after other arguments still asks for help.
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
    return programIdentity("kelvaron-cli", KELVARON_VERSION, runningProgramFile());
}

std::filesystem::path runningProgramFolder() {
    return runningProgramFile().parent_path();
}

} // namespace kelvaron::cli
