/*
 * Renders the report document into PDF bytes in memory: portrait A4, the shared PDF resolution and
 * the program named as creator. `path` only names the file in a failure message; nothing is
 * written to disk here.
 */
#include "gui/print/PdfReport.h"

#include "core/text/PathText.h"
#include "gui/print/PdfList.h"

namespace kelvaron::gui {

PrintStatus reportPdf(const ReportDocumentInput& input, std::string_view dateText,
                      const std::filesystem::path& path, std::string& bytes) {
    return drawPdf([&](PrinterDevice& device) { return printReportDocument(device, input, dateText); },
                   a4PageLayout(QPageLayout::Portrait), kPdfDotsPerInch, cannotWriteMessage(path),
                   QStringLiteral("Kelvaron"), bytes);
}

} // namespace kelvaron::gui
