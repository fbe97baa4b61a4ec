/*
 * Writes the qualification pages for `record`'s facts and tests to `path` through printToPdf:
 * portrait A4, the shared PDF resolution, the program named as creator.
 */
#include "gui/print/QualificationPdf.h"

#include "core/validation/QualificationPages.h"
#include "gui/print/PdfList.h"

namespace kelvaron::gui {

PrintStatus writeQualificationPdf(const std::filesystem::path& path, const QualificationRecord& record) {
    return printToPdf(
        path,
        [&](PrinterDevice& device) { return printQualificationReport(device, record.facts, record.tests); },
        a4PageLayout(QPageLayout::Portrait), kPdfDotsPerInch, QStringLiteral("Kelvaron"));
}

} // namespace kelvaron::gui
