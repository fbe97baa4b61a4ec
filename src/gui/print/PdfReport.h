// The generation report as a PDF document: the report's items, the predictability and the charts of every
// list, drawn as vectors on A4 pages by the page model.
#pragma once

#include "core/analysis/ReportDocument.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvaron::gui {

// Lays the document out on portrait A4 pages at 600 dots per inch into `bytes`, the PDF file that is to be
// written to `path` (named by the message of a failure). REQUIRES: a QGuiApplication exists (the fonts).
[[nodiscard]] PrintStatus reportPdf(const ReportDocumentInput& input, std::string_view dateText,
                                    const std::filesystem::path& path, std::string& bytes);

} // namespace kelvaron::gui
