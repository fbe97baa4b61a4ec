/*
 * Collects the host name, the kernel's uname fields with the distribution's pretty name in front,
 * and the versions of libstdc++ and of the GNU C library.
 */
#include "cli/SystemFacts.h"

#include <array>
#include <fstream>
#include <gnu/libc-version.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace kelvaron::cli {
namespace {

// PRETTY_NAME of /etc/os-release without its quotes: "Debian GNU/Linux 12 (bookworm)".
std::string distribution() {
    std::ifstream in("/etc/os-release");
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("PRETTY_NAME="))
            continue;
        // 12 is the length of "PRETTY_NAME="; double quotes are dropped only when they stand at
        // both ends.
        std::string value = line.substr(12);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value;
    }
    // Without the file or the key the name is empty, and the operating system text then has no
    // prefix.
    return {};
}

} // namespace

SystemFacts systemFacts() {
    SystemFacts facts;
    std::array<char, 256> host{};
    // One byte is held back in the zero-filled array, so the name stays terminated even if
    // gethostname truncates it without a terminator.
    if (gethostname(host.data(), host.size() - 1) == 0)
        facts.machine = host.data();
    utsname system{};
    if (uname(&system) == 0)
        facts.operatingSystem =
            std::string(system.sysname) + " " + system.release + " " + system.version + " " + system.machine;
    if (const std::string name = distribution(); !name.empty())
        facts.operatingSystem = name + ", " + facts.operatingSystem;
    // _GLIBCXX_RELEASE and __GLIBCXX__ are fixed at compile time, while gnu_get_libc_version
    // reports the C library loaded at run time.
    facts.cppRuntime = "libstdc++ of GCC " + std::to_string(_GLIBCXX_RELEASE) + " (" +
                       std::to_string(__GLIBCXX__) + "), GNU C library " + gnu_get_libc_version();
    return facts;
}

} // namespace kelvaron::cli
