/*
 * Works out where the language file is read from. It builds the user's configuration folder from
 * the XDG or home variable, then picks that folder or the program's folder depending on whether
 * the language file exists in the user's folder.
 */
#include "core/i18n/LanguageFolder.h"

#include "core/i18n/Translator.h"

#include <system_error>

namespace kelvaron {
namespace {

// A null or relative value counts as unset, so a relative XDG_CONFIG_HOME falls through to HOME.
bool isAbsoluteFolder(const char* value) {
    return value != nullptr && std::filesystem::path(value).is_absolute();
}

} // namespace

std::filesystem::path userConfigFolder(const char* xdgConfigHome, const char* home) {
    if (isAbsoluteFolder(xdgConfigHome))
        return std::filesystem::path(xdgConfigHome) / "kelvaron";
    if (isAbsoluteFolder(home))
        return std::filesystem::path(home) / ".config" / "kelvaron";
    return {};
}

std::filesystem::path languageFolder(const std::filesystem::path& programDir,
                                     const std::filesystem::path& userFolder) {
    if (userFolder.empty())
        return programDir;
    std::error_code error;
    // symlink_status counts a dangling link as present. A failed query gives a status that
    // exists() rejects, so programDir is chosen.
    const auto status =
        std::filesystem::symlink_status(userFolder / std::filesystem::path(kLanguageFileName), error);
    return std::filesystem::exists(status) ? userFolder : programDir;
}

} // namespace kelvaron
