/*
 * Turns the status of an atomic write or commit into true or false, showing the platform's error
 * message through the Prompter when writing failed.
 */
#include "core/platform/FileWriting.h"

#include "core/platform/Prompter.h"
#include "core/text/PathText.h"

namespace kelvaron {

bool writtenOrSaid(WriteFileStatus status, const std::filesystem::path& path, Prompter& prompter) {
    if (status == WriteFileStatus::Written)
        return true;
    // Every status other than Written gives this same message naming the path.
    prompter.error(cannotWriteMessage(path));
    return false;
}

bool writeFile(const std::filesystem::path& path, std::string_view bytes, Prompter& prompter) {
    return writtenOrSaid(writeFileAtomically(path, bytes), path, prompter);
}

bool commitFile(AtomicFileWriter& file, const std::filesystem::path& path, Prompter& prompter) {
    return writtenOrSaid(file.commit(), path, prompter);
}

} // namespace kelvaron
