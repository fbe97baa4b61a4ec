// The icon, the version record, the manifest and the subsystem that Windows reads from each program file.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

struct Program {
    const char* name;
    WORD subsystem; // the window opens no console; the tool and the print program write to one
};

// kelvaron-cli.exe, and the window and the print program in builds with Qt, all in one folder.
std::vector<Program> programs() {
    std::vector<Program> found{{"kelvaron-cli.exe", IMAGE_SUBSYSTEM_WINDOWS_CUI}};
#ifdef KELVARON_QT_PROGRAMS
    found.push_back({"kelvaron.exe", IMAGE_SUBSYSTEM_WINDOWS_GUI});
    found.push_back({"kelvaron-print.exe", IMAGE_SUBSYSTEM_WINDOWS_CUI});
#endif
    return found;
}

std::filesystem::path programFile(const Program& program) {
    return std::filesystem::path(KELVARON_CLI_PROGRAM).parent_path() / program.name;
}

std::vector<char> versionRecord(const std::filesystem::path& file) {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(file.c_str(), &ignored);
    std::vector<char> record(size);
    if (size == 0 || ::GetFileVersionInfoW(file.c_str(), 0, size, record.data()) == 0)
        record.clear();
    return record;
}

std::wstring versionText(std::vector<char>& record, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040704B0\\") + name;
    if (::VerQueryValueW(record.data(), key.c_str(), &value, &length) == 0 || length == 0)
        return {};
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

TEST(WindowsResources, TheVersionRecordGivesFileVersion1_5_10_100AndProductVersion1_5) {
    for (const Program& program : programs()) {
        SCOPED_TRACE(program.name);
        auto record = versionRecord(programFile(program));
        ASSERT_FALSE(record.empty());
        void* value = nullptr;
        UINT length = 0;
        ASSERT_NE(::VerQueryValueW(record.data(), L"\\", &value, &length), 0);
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        EXPECT_EQ(fixed->dwFileVersionMS, (1u << 16) | 5u);
        EXPECT_EQ(fixed->dwFileVersionLS, (10u << 16) | 100u);
        EXPECT_EQ(versionText(record, L"FileVersion"), L"1.5.10.100");
        EXPECT_EQ(versionText(record, L"ProductVersion"), L"1.5");
    }
}

TEST(WindowsResources, TheManifestRunsAsInvokerWithPerMonitorScalingAndCommonControls6) {
    for (const Program& program : programs()) {
        SCOPED_TRACE(program.name);
        HMODULE module = ::LoadLibraryExW(programFile(program).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr);
        HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
        ASSERT_NE(found, nullptr);
        const auto* bytes = static_cast<const char*>(::LockResource(::LoadResource(module, found)));
        const std::string manifest(bytes, ::SizeofResource(module, found));
        ::FreeLibrary(module);
        EXPECT_NE(manifest.find(R"(level="asInvoker")"), std::string::npos);
        EXPECT_NE(manifest.find("<dpiAware>True/PM</dpiAware>"), std::string::npos);
        EXPECT_NE(manifest.find(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"),
                  std::string::npos);
        // Windows 7 to 10 (11 reports itself as 10.0) among the supported systems, so that the system
        // gives its true version.
        for (const char* id :
             {"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
              "{1f676c76-80e1-4239-95bb-83d0f6d0da78}", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
            EXPECT_NE(manifest.find(id), std::string::npos) << id;
    }
}

// Explorer, the Start-menu entry and the .kvd file type take the program file's first icon: Kelvaron's, in
// every size from 16 to 256 pixels (256 is written as 0 in the group).
TEST(WindowsResources, TheFirstIconGroupIsKelvaronsIconInEverySize) {
    for (const Program& program : programs()) {
        SCOPED_TRACE(program.name);
        const std::filesystem::path file = programFile(program);
        EXPECT_GE(::ExtractIconExW(file.c_str(), -1, nullptr, nullptr, 0), 1u);
        HMODULE module = ::LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr);
        HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
        ASSERT_NE(found, nullptr);
        const auto* bytes = static_cast<const unsigned char*>(::LockResource(::LoadResource(module, found)));
        const std::vector<unsigned char> group(bytes, bytes + ::SizeofResource(module, found));
        ::FreeLibrary(module);
        // The group's header (reserved, type 1, count) and 14 bytes per image, its width first.
        ASSERT_GE(group.size(), 6u);
        const std::size_t count = group[4] | (group[5] << 8);
        ASSERT_EQ(group.size(), 6 + 14 * count);
        std::vector<int> widths;
        for (std::size_t image = 0; image < count; ++image)
            widths.push_back(group[6 + 14 * image]);
        EXPECT_EQ(widths, (std::vector<int>{16, 24, 32, 48, 64, 128, 0}));
    }
}

// The subsystem in the program file's header: the window starts without a console.
TEST(WindowsResources, OnlyTheWindowIsAWindowsGuiProgram) {
    for (const Program& program : programs()) {
        SCOPED_TRACE(program.name);
        std::ifstream file(programFile(program), std::ios::binary);
        std::vector<char> head(4096);
        file.read(head.data(), static_cast<std::streamsize>(head.size()));
        IMAGE_DOS_HEADER dos{};
        ASSERT_GE(file.gcount(), static_cast<std::streamsize>(sizeof(dos)));
        std::memcpy(&dos, head.data(), sizeof(dos));
        IMAGE_NT_HEADERS64 nt{};
        ASSERT_GE(dos.e_lfanew, 0);
        ASSERT_LE(static_cast<std::size_t>(dos.e_lfanew) + sizeof(nt),
                  static_cast<std::size_t>(file.gcount()));
        std::memcpy(&nt, head.data() + dos.e_lfanew, sizeof(nt));
        EXPECT_EQ(nt.OptionalHeader.Subsystem, program.subsystem);
    }
}

} // namespace
