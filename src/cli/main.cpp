/*
 * Entry point of kelvaron-cli. It sets binary standard streams, takes the arguments as UTF-8, and
 * runs the command line with the language folder and the print program found from the program's
 * folder.
 */
#include "cli/Cli.h"
#include "cli/PrintProgram.h"
#include "cli/ThisProcess.h"
#include "core/i18n/LanguageFolder.h"

#include <iostream>
#include <vector>

int main(int argc, char** argv) {
    kelvaron::cli::useBinaryStandardStreams();
    const std::vector<std::string> args = kelvaron::cli::utf8Arguments(argc, argv);
    const auto programFolder = kelvaron::cli::runningProgramFolder();
    return kelvaron::cli::runCli(
        args, std::cout, std::cerr,
        kelvaron::languageFolder(programFolder, kelvaron::userConfigFolderOfThisProcess()),
        kelvaron::cli::runningPrintProgramIn(programFolder));
}
