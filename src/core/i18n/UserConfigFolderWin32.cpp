#include "core/i18n/LanguageFolder.h"

#include <cstdlib>

namespace kelvaron {

// The roaming application-data folder, read as UTF-16 so that a user name with umlauts survives.
std::filesystem::path userConfigFolderOfThisProcess() {
    const wchar_t* appData = ::_wgetenv(L"APPDATA");
    if (appData == nullptr || *appData == L'\0')
        return {};
    const std::filesystem::path folder(appData);
    return folder.is_absolute() ? folder / L"Kelvaron" : std::filesystem::path();
}

} // namespace kelvaron
