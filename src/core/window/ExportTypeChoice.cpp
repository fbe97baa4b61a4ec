/*
 * Chooses the export type from the dialog's filter and the typed name's extension, and tells
 * whether a report name asks for PDF; both compare the extension after case folding.
 */
#include "core/window/ExportTypeChoice.h"

#include "core/text/Cp1252Text.h"
#include "core/text/PathText.h"

namespace kelvaron {

ExportType exportTypeOf(ExportType filterType, const std::filesystem::path& path) {
    const std::string extension = foldedCp1252(pathText(path.extension()));
    const bool siteCopy = filterType == ExportType::SiteCopyText || filterType == ExportType::SiteCopyCsv;
    if (extension == ".txt")
        return siteCopy ? ExportType::SiteCopyText : ExportType::Text;
    if (extension == ".csv") {
        if (filterType == ExportType::Text)
            return ExportType::Csv;
        // Any filter but Text and SiteCopyText keeps its own type for a ".csv" name; SiteCopyText
        // turns into SiteCopyCsv.
        return filterType == ExportType::SiteCopyText ? ExportType::SiteCopyCsv : filterType;
    }
    return filterType;
}

bool reportIsPdf(const std::filesystem::path& path) {
    return foldedCp1252(pathText(path.extension())) == ".pdf";
}

} // namespace kelvaron
