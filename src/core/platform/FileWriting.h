// Writing a file, or saying why not: every file the program writes is replaced completely or left as it
// was (AtomicFile), and when it cannot be written the user is told so in the platform's words.
#pragma once

#include "core/file/AtomicFile.h"

#include <filesystem>
#include <string_view>

namespace kelvaron {

class Prompter;

// True when `status` says the file was written; otherwise shows the platform's message that `path`
// cannot be written and returns false.
[[nodiscard]] bool writtenOrSaid(WriteFileStatus status, const std::filesystem::path& path,
                                 Prompter& prompter);

// Writes `bytes` to `path`, all or nothing.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view bytes, Prompter& prompter);

// Replaces `path` by what `file` holds.
[[nodiscard]] bool commitFile(AtomicFileWriter& file, const std::filesystem::path& path, Prompter& prompter);

} // namespace kelvaron
