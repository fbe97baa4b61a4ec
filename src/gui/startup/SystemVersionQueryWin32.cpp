// The version check's question on Windows. GetVersionExW answers as the manifest allows (6.2 to a
// program that does not declare the newer systems); RtlGetVersion gives the system's true version.
#include "gui/startup/SystemVersionQuery.h"

#include <windows.h>

namespace kelvaron::gui {

std::optional<WindowsVersion> SystemVersionQuery::query() {
    using RtlGetVersionCall = LONG(WINAPI*)(OSVERSIONINFOW*);
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    if (ntdll == nullptr)
        return std::nullopt;
    // Through the generic function type, which GCC allows to be cast to any other.
    const auto call = reinterpret_cast<RtlGetVersionCall>(
        reinterpret_cast<void (*)()>(::GetProcAddress(ntdll, "RtlGetVersion")));
    if (call == nullptr)
        return std::nullopt;
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    if (call(&info) != 0 || info.dwMajorVersion == 0)
        return std::nullopt;
    return WindowsVersion{info.dwMajorVersion, info.dwMinorVersion};
}

} // namespace kelvaron::gui
