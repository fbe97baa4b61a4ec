#include "gui/print/PdfReport.h"

#include "core/text/PathText.h"
#include "gui/print/PdfList.h"
#include "gui/print/QtPrinterDevice.h"

#include <QBuffer>
#include <QPdfWriter>

namespace kelvaron::gui {

PrintStatus reportPdf(const ReportDocumentInput& input, std::string_view dateText,
                      const std::filesystem::path& path, std::string& bytes) {
    const std::string cannotWrite = cannotWriteMessage(path);
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly))
        return PrintStatus::failure(cannotWrite);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfDotsPerInch);
        writer.setPageLayout(a4PageLayout(QPageLayout::Portrait));
        writer.setCreator(QStringLiteral("Kelvaron"));
        QtPrinterDevice device(writer, cannotWrite);
        if (PrintStatus status = printReportDocument(device, input, dateText); !status.ok())
            return status;
    }
    const QByteArray& data = buffer.data();
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return PrintStatus::success();
}

} // namespace kelvaron::gui
