// The printed list as a PDF file, laid out as on a printer with the same page and resolution.
#pragma once

#include "core/platform/PrinterDevice.h"
#include "core/print/TFormDruck.h"

#include <QPageLayout>
#include <QString>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kelvaron::gui {

// The page of the command line's PDF files: A4 in `orientation`, less a border of 10 points on every
// side, Qt's own border for PDF output, so that it matches a PDF printed from the print dialog.
[[nodiscard]] QPageLayout a4PageLayout(QPageLayout::Orientation orientation);
inline constexpr int kPdfDotsPerInch = 600;

// One print job laid out on the device it is given.
using PrintJob = std::function<PrintStatus(PrinterDevice& device)>;

// Runs `job` on pages of `layout` at `dotsPerInch` and puts the PDF file's bytes into `bytes`; a failure
// says `cannotWrite` or the job's own message. A non-empty `creator` names the program in the file.
// REQUIRES: a QGuiApplication exists (the fonts).
[[nodiscard]] PrintStatus drawPdf(const PrintJob& job, const QPageLayout& layout, int dotsPerInch,
                                  const std::string& cannotWrite, const QString& creator, std::string& bytes);

// Runs `job` on pages of `layout` at `dotsPerInch` and writes the pages to `path` as a PDF file,
// atomically: on failure nothing is written and an existing file at `path` is left as it was.
// REQUIRES: a QGuiApplication exists (the fonts).
[[nodiscard]] PrintStatus printToPdf(const std::filesystem::path& path, const PrintJob& job,
                                     const QPageLayout& layout, int dotsPerInch, const QString& creator = {});

// Lays `source` out as the print command does on pages of `layout` at `dotsPerInch` and writes them to
// `path` as a PDF file. The file is written atomically: on failure nothing is written and an existing
// file at `path` is left as it was. REQUIRES: a QGuiApplication exists (the fonts).
[[nodiscard]] PrintStatus printListToPdf(const std::filesystem::path& path, const PrintSource& source,
                                         std::string_view dateText, const QPageLayout& layout,
                                         int dotsPerInch);

} // namespace kelvaron::gui
