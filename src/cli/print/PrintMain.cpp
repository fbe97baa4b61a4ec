// kelvaron-print: the `print` command of kelvaron-cli, which runs this program for it. The arguments are
// those after "print"; `validate` runs it with --qualification-pdf for the report's PDF.
#include "cli/CliCommon.h"
#include "cli/ThisProcess.h"
#include "cli/print/PrintCommand.h"
#include "cli/print/QualificationPdfCommand.h"
#include "core/i18n/LanguageFolder.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    kelvaron::cli::useBinaryStandardStreams();
    const std::vector<std::string> args = kelvaron::cli::utf8Arguments(argc, argv);
    if (!args.empty() && args.front() == kelvaron::cli::kQualificationPdfOption)
        return kelvaron::cli::runQualificationPdf(std::span(args).subspan(1), std::cerr);
    return kelvaron::cli::runPrintCommand(
        args, std::cout, std::cerr,
        kelvaron::languageFolder(kelvaron::cli::runningProgramFolder(),
                                 kelvaron::userConfigFolderOfThisProcess()));
}
