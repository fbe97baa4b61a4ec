// The version record and the manifest that Windows reads from kelvaron-cli.exe.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace {

const std::filesystem::path kProgram = KELVARON_CLI_PROGRAM;

std::vector<char> versionRecord() {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(kProgram.c_str(), &ignored);
    std::vector<char> record(size);
    if (size == 0 || ::GetFileVersionInfoW(kProgram.c_str(), 0, size, record.data()) == 0)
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
    auto record = versionRecord();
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

TEST(WindowsResources, TheManifestRunsAsInvokerWithPerMonitorScalingAndCommonControls6) {
    HMODULE program = ::LoadLibraryExW(kProgram.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    HRSRC found = ::FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr);
    const auto* bytes = static_cast<const char*>(::LockResource(::LoadResource(program, found)));
    const std::string manifest(bytes, ::SizeofResource(program, found));
    ::FreeLibrary(program);
    EXPECT_NE(manifest.find(R"(level="asInvoker")"), std::string::npos);
    EXPECT_NE(manifest.find("<dpiAware>True/PM</dpiAware>"), std::string::npos);
    EXPECT_NE(manifest.find(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"),
              std::string::npos);
    // Windows 10 (and 11, which reports itself as 10.0) among the supported systems.
    EXPECT_NE(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"), std::string::npos);
}

} // namespace
