// What the tool asks of the system about its own process: its program file, its arguments as UTF-8 and
// standard output that passes bytes unchanged. One implementation per platform (ThisProcessPosix.cpp,
// ThisProcessWin32.cpp).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelvaron::cli {

// The running program file, as the system names it; empty when the system does not tell.
[[nodiscard]] std::filesystem::path runningProgramFile();

// The arguments after the program name, in UTF-8 whatever the system's code page.
[[nodiscard]] std::vector<std::string> utf8Arguments(int argc, char** argv);

// Standard output and error write the bytes they are given: no line-end translation.
void useBinaryStandardStreams();

} // namespace kelvaron::cli
