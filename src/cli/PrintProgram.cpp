#include "cli/PrintProgram.h"

#include <string>
#include <unistd.h>
#include <vector>

namespace kelvaron::cli {

PrintCommand runningPrintProgramIn(std::filesystem::path programFolder) {
    return [folder = std::move(programFolder)](std::span<const std::string> args, std::ostream& out,
                                               std::ostream& err, const std::filesystem::path&) {
        const std::filesystem::path program = folder / "kelvaron-print";
        std::vector<std::string> words{"kelvaron-print"};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        // What this process has printed so far must not be lost with it.
        out.flush();
        err.flush();
        ::execv(program.c_str(), argv.data());
        return printNotAvailable(err);
    };
}

} // namespace kelvaron::cli
