// kelvaron-print: the `print` command of kelvaron-cli, which runs this program for it with the arguments
// after "print"; `generate` with a PDF report, which it runs with "generate" and the arguments after it;
// and `validate`, which runs it with --qualification-pdf for the report's PDF.
#include "cli/CliCommon.h"
#include "cli/ThisProcess.h"
#include "cli/print/PrintCommand.h"
#include "cli/print/QualificationPdfCommand.h"
#include "cli/print/ReportPdfCommand.h"
#include "core/i18n/LanguageFolder.h"

#include <iostream>
#include <span>
#include <vector>

int main(int argc, char** argv) {
    kelvaron::cli::useBinaryStandardStreams();
    const std::vector<std::string> args = kelvaron::cli::utf8Arguments(argc, argv);
    if (!args.empty() && args.front() == kelvaron::cli::kQualificationPdfOption)
        return kelvaron::cli::runQualificationPdf(std::span(args).subspan(1), std::cerr);
    const auto languageDir = kelvaron::languageFolder(kelvaron::cli::runningProgramFolder(),
                                                      kelvaron::userConfigFolderOfThisProcess());
    if (!args.empty() && args.front() == "generate")
        return kelvaron::cli::runGenerateWithReportPdf(std::span(args).subspan(1), std::cout, std::cerr,
                                                       languageDir);
    return kelvaron::cli::runPrintCommand(args, std::cout, std::cerr, languageDir);
}
