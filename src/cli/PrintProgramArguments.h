// The argument vector that starts kelvaron-print with the arguments of the print command, for execv and
// posix_spawn alike.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace kelvaron::cli {

class PrintProgramArguments {
public:
    explicit PrintProgramArguments(std::span<const std::string> args) : words_{"kelvaron-print"} {
        words_.insert(words_.end(), args.begin(), args.end());
        for (auto& word : words_)
            argv_.push_back(word.data());
        argv_.push_back(nullptr);
    }
    // argv_ points into words_: a copy would point into the original.
    PrintProgramArguments(const PrintProgramArguments&) = delete;
    PrintProgramArguments& operator=(const PrintProgramArguments&) = delete;

    // The program's name, then the arguments, then a null pointer.
    [[nodiscard]] char* const* argv() const { return argv_.data(); }

private:
    std::vector<std::string> words_;
    std::vector<char*> argv_;
};

} // namespace kelvaron::cli
