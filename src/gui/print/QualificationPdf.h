// The qualification report of `kelvaron-cli validate` as a PDF file: A4 portrait at 600 dpi, the pages of
// printQualificationReport.
#pragma once

#include "core/platform/PrinterDevice.h"
#include "core/validation/QualificationReport.h"

#include <filesystem>

namespace kelvaron::gui {

// Written atomically: on failure nothing is written. REQUIRES: a QGuiApplication exists (the fonts).
[[nodiscard]] PrintStatus writeQualificationPdf(const std::filesystem::path& path,
                                                const QualificationRecord& record);

} // namespace kelvaron::gui
