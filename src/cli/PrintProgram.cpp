#include "cli/PrintProgram.h"

#include "cli/PrintProgramArguments.h"

#include <unistd.h>

namespace kelvaron::cli {

PrintCommand runningPrintProgramIn(std::filesystem::path programFolder) {
    return [folder = std::move(programFolder)](std::span<const std::string> args, std::ostream& out,
                                               std::ostream& err, const std::filesystem::path&) {
        const std::filesystem::path program = folder / "kelvaron-print";
        const PrintProgramArguments arguments(args);
        // What this process has printed so far must not be lost with it.
        out.flush();
        err.flush();
        ::execv(program.c_str(), arguments.argv());
        return printNotAvailable(err);
    };
}

} // namespace kelvaron::cli
