// Whole-file reads with a size bound, and writes that replace a file completely or not at all.
// Designs and exported lists are saved through writeFileAtomically, so a failed save never leaves a
// half-written file behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaron {

enum class [[nodiscard]] WriteFileStatus{
    Written,
    CannotCreate,  // no temporary file could be created next to the target (missing or read-only folder)
    CannotWrite,   // writing or flushing the temporary file failed (disk full, I/O error)
    CannotReplace, // the temporary file could not be renamed over the target (the target is a folder, ...)
    Protected,     // the target exists and this user may not write it (a read-only file): it is kept
};

// A file written in pieces that replaces its target completely or not at all. The pieces go to a new
// temporary file in the target's folder; commit() flushes it to the disk and renames it over the target.
// A symbolic link at the target stays a link: the file it points to is replaced. An existing target keeps
// its permissions. An existing target that this user may not write is not replaced, although the rename
// could go around its protection. Destroyed without a successful commit, the writer removes its temporary
// file and the target stays as it was.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::filesystem::path& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // The first failure so far, if any; the writer then writes nothing more.
    [[nodiscard]] const std::optional<WriteFileStatus>& failure() const { return failure_; }
    void write(std::string_view bytes);
    // Replaces the target with everything written; Written, or the first failure. REQUIRES: called once.
    WriteFileStatus commit();
    // Everything written is dropped and the target stays as it was; commit() then reports CannotWrite.
    void abandon();
    // For the validation's check of an interrupted save: the next commit stops where a process killed at
    // that moment would, with the temporary file flushed and closed but not yet renamed over the target.
    // It reports CannotReplace and leaves the temporary file behind, as the killed process would.
    void interruptBeforeReplace() { interruptBeforeReplace_ = true; }

private:
    void fail(WriteFileStatus status);
    void removeTemporary();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::intptr_t handle_ = -1; // the temporary file's, as FileSystemCalls gives it
    std::optional<WriteFileStatus> failure_;
    bool interruptBeforeReplace_ = false;
};

// Writes `bytes` as one piece through an AtomicFileWriter.
WriteFileStatus writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

enum class ReadFileStatus {
    Read,
    Missing,    // nothing exists at the path
    Unreadable, // it exists but is not a regular file, or it cannot be opened or read
    TooLarge,   // it holds more than the caller's maximum
};

struct ReadFileResult {
    ReadFileStatus status = ReadFileStatus::Missing;
    std::string bytes; // the whole content when status is Read, otherwise empty
};

// Reads the whole regular file at `path`, refusing it when it holds more than `maxBytes` bytes.
[[nodiscard]] ReadFileResult readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace kelvaron
