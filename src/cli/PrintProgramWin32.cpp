// On Windows a process cannot be replaced by another: the tool starts kelvaron-print.exe with the same
// standard streams, waits for it and ends with its exit status.
#include "cli/PrintProgram.h"

#include <string>
#include <windows.h>

namespace kelvaron::cli {
namespace {

std::wstring wideOf(const std::string& utf8) {
    if (utf8.empty())
        return {};
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), length);
    return text;
}

// One argument quoted so that the C runtime of the started program splits it back into the same word:
// backslashes are doubled only before a quote, quotes are escaped.
void appendQuoted(std::wstring& line, const std::wstring& word) {
    line += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : word) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        line.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, L'\\');
    line += L'"';
}

} // namespace

PrintCommand runningPrintProgramIn(std::filesystem::path programFolder) {
    return [folder = std::move(programFolder)](std::span<const std::string> args, std::ostream& out,
                                               std::ostream& err, const std::filesystem::path&) {
        const std::filesystem::path program = folder / L"kelvaron-print.exe";
        std::wstring line;
        appendQuoted(line, program.wstring());
        for (const auto& arg : args) {
            line += L' ';
            appendQuoted(line, wideOf(arg));
        }
        // What this process has printed so far comes before the print program's output.
        out.flush();
        err.flush();
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (::CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                             &startup, &process) == 0)
            return printNotAvailable(err);
        ::WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 1;
        ::GetExitCodeProcess(process.hProcess, &status);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
        return static_cast<int>(status);
    };
}

} // namespace kelvaron::cli
