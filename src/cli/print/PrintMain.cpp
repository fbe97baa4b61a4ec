// kelvaron-print: the `print` command of kelvaron-cli, which runs this program for it. The arguments are
// those after "print".
#include "cli/CliCommon.h"
#include "cli/ThisProcess.h"
#include "cli/print/PrintCommand.h"
#include "core/i18n/LanguageFolder.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    kelvaron::cli::useBinaryStandardStreams();
    const std::vector<std::string> args = kelvaron::cli::utf8Arguments(argc, argv);
    return kelvaron::cli::runPrintCommand(
        args, std::cout, std::cerr,
        kelvaron::languageFolder(kelvaron::cli::runningProgramFolder(),
                                 kelvaron::userConfigFolderOfThisProcess()));
}
