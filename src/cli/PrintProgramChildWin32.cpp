#include "cli/PrintProgram.h"
#include "cli/PrintProgramChild.h"

namespace kelvaron::cli {

// On Windows the print command already starts kelvaron-print.exe as a child and waits for it.
int runPrintProgramAndWait(const std::filesystem::path& program, std::span<const std::string> args,
                           std::ostream& out, std::ostream& err) {
    return runningPrintProgramIn(program.parent_path())(args, out, err, {});
}

} // namespace kelvaron::cli
