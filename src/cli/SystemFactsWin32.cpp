/*
 * Gathers, on Windows, the facts a qualification report states about the machine. The computer
 * name is converted from UTF-16 to UTF-8. The system version comes from RtlGetVersion, looked up
 * at run time in ntdll. The runtime is described by text fixed from the libstdc++ macros.
 */
#include "cli/SystemFacts.h"

#include <array>
#include <windows.h>

namespace kelvaron::cli {
namespace {

using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);

// The version the system reports of itself, which no compatibility setting of the program changes.
std::string windowsVersion() {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto query = ntdll ? reinterpret_cast<RtlGetVersionFunction>(
                                   reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
                             : nullptr;
    // A missing entry point or any nonzero result gives a fixed text rather than a version of
    // zeros.
    if (!query || query(&info) != 0)
        return "Windows (version unknown)";
    return "Windows " + std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion) +
           " build " + std::to_string(info.dwBuildNumber);
}

} // namespace

SystemFacts systemFacts() {
    SystemFacts facts;
    std::array<wchar_t, MAX_COMPUTERNAME_LENGTH + 1> name{};
    // On entry this is the buffer's capacity in wide characters. On success GetComputerNameW sets
    // it to the name's length without the terminating zero, so the conversion below passes that
    // length and writes no zero.
    DWORD size = static_cast<DWORD>(name.size());
    if (GetComputerNameW(name.data(), &size) && size > 0) {
        // Four bytes per wide character is more than any UTF-8 conversion of a name that fits the
        // wide buffer needs.
        std::array<char, 4 * (MAX_COMPUTERNAME_LENGTH + 1)> utf8{};
        const int length = WideCharToMultiByte(CP_UTF8, 0, name.data(), static_cast<int>(size), utf8.data(),
                                               static_cast<int>(utf8.size()), nullptr, nullptr);
        // WideCharToMultiByte returns 0 on failure, which leaves the machine name empty.
        facts.machine.assign(utf8.data(), static_cast<std::size_t>(length > 0 ? length : 0));
    }
    facts.operatingSystem = windowsVersion();
    // Built from macros at compile time, so it names the libstdc++ the program was compiled
    // against.
    facts.cppRuntime = "libstdc++ of GCC " + std::to_string(_GLIBCXX_RELEASE) + " (" +
                       std::to_string(__GLIBCXX__) + "), MinGW-w64, linked into the program";
    return facts;
}

} // namespace kelvaron::cli
