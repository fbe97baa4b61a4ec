/*
 * Renders print jobs into PDF through QPdfWriter. drawPdf runs the job on a QtPrinterDevice that
 * wraps a writer whose output goes into an in-memory buffer, then copies the finished bytes out.
 * printToPdf builds the failure message from the path, calls drawPdf and then writes the bytes to
 * disk in one atomic step. printListToPdf supplies the list printer as the job.
 */
#include "gui/print/PdfList.h"

#include "core/file/AtomicFile.h"
#include "core/text/PathText.h"
#include "gui/print/QtPrinterDevice.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageSize>
#include <QPdfWriter>

#include <string>

namespace kelvaron::gui {

QPageLayout a4PageLayout(QPageLayout::Orientation orientation) {
    constexpr qreal border = 10;
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(border, border, border, border),
                       QPageLayout::Point);
}

PrintStatus drawPdf(const PrintJob& job, const QPageLayout& layout, int dotsPerInch,
                    const std::string& cannotWrite, const QString& creator, std::string& bytes) {
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly))
        return PrintStatus::failure(cannotWrite);
    {
        // The writer and its device live only in this block, so both are gone, and all they
        // produce is in the buffer, before the buffer's data is read below. A failing job returns
        // from inside the block, leaving `bytes` untouched.
        QPdfWriter writer(&buffer);
        writer.setResolution(dotsPerInch);
        writer.setPageLayout(layout);
        if (!creator.isEmpty())
            writer.setCreator(creator);
        QtPrinterDevice device(writer, cannotWrite);
        if (PrintStatus status = job(device); !status.ok())
            return status;
    }
    const QByteArray& data = buffer.data();
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return PrintStatus::success();
}

PrintStatus printToPdf(const std::filesystem::path& path, const PrintJob& job, const QPageLayout& layout,
                       int dotsPerInch, const QString& creator) {
    const std::string cannotWrite = cannotWriteMessage(path);
    // The whole file is made in memory first, so that it reaches the disk in one atomic write.
    std::string bytes;
    if (PrintStatus status = drawPdf(job, layout, dotsPerInch, cannotWrite, creator, bytes); !status.ok())
        return status;
    // Any result other than Written fails with the same path-naming message as a buffer that could
    // not be opened.
    if (writeFileAtomically(path, bytes) != WriteFileStatus::Written)
        return PrintStatus::failure(cannotWrite);
    return PrintStatus::success();
}

} // namespace kelvaron::gui

namespace kelvaron::gui {

PrintStatus printListToPdf(const std::filesystem::path& path, const PrintSource& source,
                           std::string_view dateText, const QPageLayout& layout, int dotsPerInch) {
    return printToPdf(
        path, [&](PrinterDevice& device) { return printList(device, source, dateText); }, layout,
        dotsPerInch);
}

} // namespace kelvaron::gui
