#include "cli/CliCommon.h"
#include "cli/PrintProgramArguments.h"
#include "cli/PrintProgramChild.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace kelvaron::cli {

int runPrintProgramAndWait(const std::filesystem::path& program, std::span<const std::string> args,
                           std::ostream& out, std::ostream& err) {
    const PrintProgramArguments arguments(args);
    out.flush();
    err.flush();
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.argv(), environ) != 0)
        return printNotAvailable(err);
    int status = 0;
    // Waits again only when a signal interrupted the wait; any other failure would repeat for ever.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return printNotAvailable(err);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : printNotAvailable(err);
}

} // namespace kelvaron::cli
