#include "cli/ThisProcess.h"

#include <system_error>

namespace kelvaron::cli {

std::filesystem::path runningProgramFile() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
}

// The arguments are the bytes the caller gave, which on these systems are UTF-8 file names and texts.
std::vector<std::string> utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

// Standard output already passes bytes unchanged.
void useBinaryStandardStreams() {}

} // namespace kelvaron::cli
