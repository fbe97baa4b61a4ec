/*
 * Checks that saves through AtomicFileWriter are all-or-nothing, working on one scratch file.
 * First an old text is written. Then a save is abandoned halfway, and another is interrupted after
 * writing but before its replace. Each time the target must still hold the old text. A last normal
 * save must replace it with the new text. The steps depend on one another: if the first write
 * fails, OQ-FILE-01 and OQ-FILE-02 are reported not run and no OQ-FILE-03 is produced.
 */
#include "core/validation/InterruptedWrite.h"

#include "core/file/AtomicFile.h"

#include <string>

namespace kelvaron {
namespace {

// A 1 MiB cap, well above the size of the 18893-byte texts compared here.
constexpr std::size_t kMaxBytes = 1 << 20;

std::string contentOf(const std::filesystem::path& file) {
    const ReadFileResult read = readWholeFile(file, kMaxBytes);
    // An unreadable file yields "(unreadable)", which never equals the old text, so the test that
    // reads it fails.
    return read.status == ReadFileStatus::Read ? read.bytes : "(unreadable)";
}

// A text of many lines, so that an interruption falls inside it.
std::string listLike(const std::string& arm) {
    std::string text;
    // Both texts are 2000 lines of equal length: 6893 digits plus 6 other characters per line
    // gives 18893 bytes each. Since the sizes match, only a comparison of the content can tell old
    // from new.
    for (int patient = 1; patient <= 2000; ++patient)
        text += std::to_string(patient) + "\t" + arm + "\r\n";
    return text;
}

} // namespace

std::vector<QualificationTest> interruptedWriteTests(const std::filesystem::path& scratchFolder) {
    const auto target = scratchFolder / "liste.txt";
    const std::string old = listLike("1\tA");
    const std::string replacement = listLike("2\tB");
    const std::string expected = "the old file whole (" + std::to_string(old.size()) + " bytes)";
    auto describe = [&](const std::string& content) {
        if (content == old)
            return expected;
        return std::string("a file of ") + std::to_string(content.size()) + " bytes that is not the old one";
    };
    std::vector<QualificationTest> tests;
    if (writeFileAtomically(target, old) != WriteFileStatus::Written) {
        const std::string reason = "the scratch file could not be written";
        tests.push_back(notRunTest("OQ-FILE-01", "A save interrupted while writing keeps the old file",
                                   expected, reason));
        tests.push_back(notRunTest("OQ-FILE-02", "A save interrupted before its rename keeps the old file",
                                   expected, reason));
        return tests;
    }
    {
        // Half of the new text written, then the save ends without its commit.
        AtomicFileWriter writer(target);
        writer.write(std::string_view(replacement).substr(0, replacement.size() / 2));
    }
    tests.push_back(comparedTest("OQ-FILE-01", "A save interrupted while writing keeps the old file",
                                 expected, describe(contentOf(target))));
    {
        AtomicFileWriter writer(target);
        writer.write(replacement);
        // The writer is told to stop before its replace step, then asked to commit.
        writer.interruptBeforeReplace();
        const WriteFileStatus status = writer.commit();
        std::string observed = describe(contentOf(target));
        // A commit that claims success while interrupted fails the test even if the old text
        // survived.
        if (status == WriteFileStatus::Written)
            observed = "the interrupted save reported success";
        tests.push_back(comparedTest(
            "OQ-FILE-02", "A save interrupted after writing, before its rename, keeps the old file", expected,
            observed));
    }
    // Both the reported status and the content must match for OQ-FILE-03 to pass.
    const bool saved = writeFileAtomically(target, replacement) == WriteFileStatus::Written;
    const std::string content = contentOf(target);
    tests.push_back(comparedTest("OQ-FILE-03",
                                 "The next save after the interruptions replaces the file completely",
                                 "the new file whole (" + std::to_string(replacement.size()) + " bytes)",
                                 saved && content == replacement
                                     ? "the new file whole (" + std::to_string(replacement.size()) + " bytes)"
                                     : "a file of " + std::to_string(content.size()) + " bytes"));
    return tests;
}

} // namespace kelvaron
