// The command-line tool as a function, so that tests run its commands in-process: the dispatcher from
// the command's name to the command.
#pragma once

#include "cli/CliCommon.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <span>
#include <string>

namespace kelvaron::cli {

// `print`, which lays the list out with Qt, lives outside this library so that the other commands start
// without loading Qt: a function given the arguments after "print", returning the exit status.
using PrintCommand = std::function<int(std::span<const std::string> args, std::ostream& out,
                                       std::ostream& err, const std::filesystem::path& languageDir)>;

// args excludes the program name. Everything the tool prints goes to out and err. The language file is
// looked for in languageDir (the folder languageFolder() chooses); an empty path means none. Without
// `print`, the command answers that it is not available in this build.
[[nodiscard]] int runCli(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                         const std::filesystem::path& languageDir = {}, const PrintCommand& print = {});

} // namespace kelvaron::cli
