/*
 * Reads XDG_CONFIG_HOME and HOME from the process environment for userConfigFolder.
 */
#include "core/i18n/LanguageFolder.h"

#include <cstdlib>

namespace kelvaron {

std::filesystem::path userConfigFolderOfThisProcess() {
    return userConfigFolder(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

} // namespace kelvaron
