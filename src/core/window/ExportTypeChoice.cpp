#include "core/window/ExportTypeChoice.h"

#include "core/text/Cp1252Text.h"
#include "core/text/PathText.h"

namespace kelvaron {

ExportType exportTypeOf(ExportType filterType, const std::filesystem::path& path) {
    const std::string extension = foldedCp1252(pathText(path.extension()));
    if (extension == ".txt")
        return ExportType::Text;
    if (extension == ".csv")
        return filterType == ExportType::Redcap ? ExportType::Redcap : ExportType::Csv;
    return filterType;
}

} // namespace kelvaron
