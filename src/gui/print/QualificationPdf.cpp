#include "gui/print/QualificationPdf.h"

#include "core/file/AtomicFile.h"
#include "core/text/PathText.h"
#include "core/validation/QualificationPages.h"
#include "gui/print/PdfList.h"
#include "gui/print/QtPrinterDevice.h"

#include <QBuffer>
#include <QPdfWriter>

namespace kelvaron::gui {

PrintStatus writeQualificationPdf(const std::filesystem::path& path, const QualificationRecord& record) {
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
        if (PrintStatus status = printQualificationReport(device, record.facts, record.tests); !status.ok())
            return status;
    }
    const QByteArray& bytes = buffer.data();
    if (writeFileAtomically(path,
                            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) !=
        WriteFileStatus::Written)
        return PrintStatus::failure(cannotWrite);
    return PrintStatus::success();
}

} // namespace kelvaron::gui
