// What the qualification report records about the system the tool runs on: the machine's name, the
// operating system with its version, and the C++ runtime. One implementation per platform
// (SystemFactsPosix.cpp, SystemFactsWin32.cpp).
#pragma once

#include <string>

namespace kelvaron::cli {

struct SystemFacts {
    std::string machine;
    std::string operatingSystem;
    std::string cppRuntime;
};

[[nodiscard]] SystemFacts systemFacts();

} // namespace kelvaron::cli
