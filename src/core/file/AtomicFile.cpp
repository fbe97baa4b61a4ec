#include "core/file/AtomicFile.h"

#include "core/file/FileSystemCalls.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>

namespace kelvaron {
namespace {

namespace fs = std::filesystem;
namespace calls = filesystem_calls;

// The file that is finally replaced: a symbolic link is followed so that the link itself survives.
fs::path replacedFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error))
        return path;
    const fs::path resolved = fs::weakly_canonical(path, error);
    return error ? path : resolved;
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// A name that no other writer uses at the same time; creating the file only when it is new settles any
// remaining clash.
fs::path temporaryName(const fs::path& target, unsigned attempt) {
    static std::atomic<std::uint32_t> counter{0};
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::string suffix = "." + std::to_string(calls::processId()) + "-" + std::to_string(counter++) +
                               "-" + std::to_string((ticks + attempt) % 1000000) + ".tmp";
    // Joined as paths, not as narrow strings: on Windows the name may hold characters outside the code page.
    fs::path name(".");
    name += target.filename();
    name += suffix;
    return folderOf(target) / name;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const fs::path& path) : target_(replacedFile(path)) {
    if (calls::writeProtected(target_)) {
        fail(WriteFileStatus::Protected);
        return;
    }
    constexpr unsigned kAttempts = 16;
    for (unsigned attempt = 0; attempt < kAttempts && handle_ == calls::kNoHandle; ++attempt) {
        temporary_ = temporaryName(target_, attempt);
        if (calls::createNew(temporary_, handle_) == calls::CreateResult::Failed)
            break;
    }
    if (handle_ == calls::kNoHandle) {
        temporary_.clear();
        fail(WriteFileStatus::CannotCreate);
        return;
    }
    calls::copyPermissions(handle_, target_);
}

AtomicFileWriter::~AtomicFileWriter() {
    removeTemporary();
}

void AtomicFileWriter::write(std::string_view bytes) {
    if (!failure_ && !calls::writeAll(handle_, bytes))
        fail(WriteFileStatus::CannotWrite);
}

WriteFileStatus AtomicFileWriter::commit() {
    if (failure_)
        return *failure_;
    const bool stored = calls::flushAndClose(handle_);
    handle_ = calls::kNoHandle;
    if (!stored) {
        fail(WriteFileStatus::CannotWrite);
        return *failure_;
    }
    if (interruptBeforeReplace_) {
        temporary_.clear();
        failure_ = WriteFileStatus::CannotReplace;
        return *failure_;
    }
    if (!calls::replace(temporary_, target_)) {
        fail(WriteFileStatus::CannotReplace);
        return *failure_;
    }
    temporary_.clear();
    // The new content is in place; flushing the folder only makes the rename itself durable.
    calls::flushFolder(folderOf(target_));
    return WriteFileStatus::Written;
}

void AtomicFileWriter::abandon() {
    fail(WriteFileStatus::CannotWrite);
}

void AtomicFileWriter::fail(WriteFileStatus status) {
    if (!failure_)
        failure_ = status;
    removeTemporary();
}

void AtomicFileWriter::removeTemporary() {
    if (handle_ != calls::kNoHandle)
        calls::close(handle_);
    handle_ = calls::kNoHandle;
    if (!temporary_.empty())
        calls::remove(temporary_);
    temporary_.clear();
}

WriteFileStatus writeFileAtomically(const fs::path& path, std::string_view bytes) {
    AtomicFileWriter file(path);
    file.write(bytes);
    return file.commit();
}

ReadFileResult readWholeFile(const fs::path& path, std::size_t maxBytes) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return {ReadFileStatus::Missing, {}};
    if (error || status.type() != fs::file_type::regular)
        return {ReadFileStatus::Unreadable, {}};
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return {ReadFileStatus::Unreadable, {}};
    if (size > maxBytes)
        return {ReadFileStatus::TooLarge, {}};

    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {ReadFileStatus::Unreadable, {}};
    // Read to the end rather than trusting the size taken above: the file may have grown since.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    std::array<char, 64 * 1024> chunk{};
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > maxBytes)
            return {ReadFileStatus::TooLarge, {}};
    }
    if (in.bad())
        return {ReadFileStatus::Unreadable, {}};
    return {ReadFileStatus::Read, std::move(bytes)};
}

} // namespace kelvaron
