/*
 * Turns a qualification report into a PDF file. It checks that there are exactly two arguments,
 * then reads the report (64 MiB at most) and parses it. It then sets up a QGuiApplication for the
 * fonts, drawing offscreen unless a platform is already chosen, and has the PDF writer lay the
 * record out. Every failure gives kExitUsage with one line on the error stream.
 */
#include "cli/print/QualificationPdfCommand.h"

#include "cli/CliCommon.h"
#include "core/file/AtomicFile.h"
#include "core/text/CodePage.h"
#include "core/validation/QualificationReport.h"
#include "gui/print/QualificationPdf.h"

#include <QGuiApplication>

#include <filesystem>
#include <iostream>

namespace kelvaron::cli {
namespace {

// Qt's notes about the environment (no runtime folder, say) are not the tool's messages.
void keepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Warnings and notes are dropped; only critical and fatal text reaches standard error, one
    // message per line.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << text.toStdString() << '\n';
}

// The arguments are UTF-8, and going through a u8string keeps non-ASCII file names intact instead
// of leaving them to the platform's narrow encoding.
std::filesystem::path pathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

} // namespace

int runQualificationPdf(std::span<const std::string> args, std::ostream& err) {
    if (args.size() != 2)
        return usageError(err,
                          "'" + std::string(kQualificationPdfOption) + "' needs the report and the PDF file");
    // 64u << 20 is 67,108,864 bytes, the cap passed to readWholeFile.
    constexpr std::size_t kMaxReportBytes = 64u << 20;
    const ReadFileResult read = readWholeFile(pathOf(args[0]), kMaxReportBytes);
    // A file that cannot be read and one that does not parse both end as nullopt, so both give the
    // same message.
    const auto record =
        read.status == ReadFileStatus::Read ? parseQualificationReport(read.bytes) : std::nullopt;
    if (!record) {
        err << "kelvaron-print: " << args[0] << " is no qualification report\n";
        return kExitUsage;
    }
    // The fonts need an application object; no window is shown, so no display is needed.
    qInstallMessageHandler(keepOnlyCriticalMessages);
    // This must come before the application object is made, because that is when Qt picks its
    // platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    char programName[] = "kelvaron-print";
    char* argv[] = {programName, nullptr};
    int argc = 1;
    // argc and argv are locals that outlive the application, which is destroyed when the function
    // returns; the PDF is written while it exists.
    const QGuiApplication application(argc, argv);
    const PrintStatus status = gui::writeQualificationPdf(pathOf(args[1]), *record);
    if (!status.ok()) {
        // The writer's message is CP1252 and is converted so the error stream stays UTF-8.
        err << utf8FromCp1252(status.message()) << '\n';
        return kExitUsage;
    }
    return 0;
}

} // namespace kelvaron::cli
