/*
 * Runs `generate` with its report also written as a PDF. Options are parsed first, so a usage
 * error returns before Qt is touched. The message silencer and the application object then stay
 * alive for the whole generation. The generation receives a maker that lays each record's report
 * out as a PDF at the given path and fills `bytes`.
 */
#include "cli/print/ReportPdfCommand.h"

#include "cli/GenerateCommand.h"
#include "cli/print/QtForCommands.h"
#include "core/analysis/ReportDocument.h"
#include "gui/print/PdfReport.h"
#include "gui/print/ShortDate.h"

namespace kelvaron::cli {

int runGenerateWithReportPdf(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                             const std::filesystem::path& languageDir) {
    const auto options = parseGenerateOptions(args, err);
    if (!options)
        return kExitUsage;
    // Both objects are declared before runGenerate and live until the return, so every PDF is made
    // while they exist; they are destroyed in reverse order.
    const QtNotesSilenced silenced;
    const FontApplication application;
    const ReportPdfMaker document = [](const GenerationRecord& record, const std::string& reportUtf8,
                                       const FormTable& formLang, const std::filesystem::path& path,
                                       std::string& bytes) {
        const ReportDocumentInput input{record, reportUtf8, formLang, recordPredictability(record)};
        // Each document is stamped with today's date in the short form, taken when the maker is
        // called.
        return gui::reportPdf(input, gui::todayShortDate(), path, bytes);
    };
    return runGenerate(*options, languageDir, out, err, document);
}

} // namespace kelvaron::cli
