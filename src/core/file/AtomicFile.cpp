#include "core/file/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

// The standard library cannot flush a file to the disk, so the write uses the POSIX file calls.

namespace kelvaron {
namespace {

namespace fs = std::filesystem;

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

// A name that no other writer uses at the same time; creation with O_EXCL settles any remaining clash.
fs::path temporaryName(const fs::path& target, unsigned attempt) {
    static std::atomic<std::uint32_t> counter{0};
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::string suffix = "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                               std::to_string((ticks + attempt) % 1000000) + ".tmp";
    return folderOf(target) / ("." + target.filename().string() + suffix);
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// After the rename the new content is in place; flushing the folder only makes the rename itself durable,
// so its failure is not reported.
void flushFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

// True when `target` exists and the effective user may not write it in place. A missing target, or a path
// through something that is not a folder, is left to the creation of the temporary file to report.
bool writeProtected(const fs::path& target) {
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0)
        return false;
    return errno != ENOENT && errno != ENOTDIR;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const fs::path& path) : target_(replacedFile(path)) {
    if (writeProtected(target_)) {
        fail(WriteFileStatus::Protected);
        return;
    }
    constexpr unsigned kAttempts = 16;
    for (unsigned attempt = 0; attempt < kAttempts && descriptor_ < 0; ++attempt) {
        temporary_ = temporaryName(target_, attempt);
        descriptor_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0 && errno != EEXIST)
            break;
    }
    if (descriptor_ < 0) {
        temporary_.clear();
        fail(WriteFileStatus::CannotCreate);
        return;
    }
    struct stat existing {};
    if (::stat(target_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(descriptor_, existing.st_mode & 07777);
}

AtomicFileWriter::~AtomicFileWriter() {
    removeTemporary();
}

void AtomicFileWriter::write(std::string_view bytes) {
    if (!failure_ && !writeAll(descriptor_, bytes))
        fail(WriteFileStatus::CannotWrite);
}

WriteFileStatus AtomicFileWriter::commit() {
    if (failure_)
        return *failure_;
    const bool flushed = ::fsync(descriptor_) == 0;
    const bool closed = ::close(descriptor_) == 0;
    descriptor_ = -1;
    if (!flushed || !closed) {
        fail(WriteFileStatus::CannotWrite);
        return *failure_;
    }
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail(WriteFileStatus::CannotReplace);
        return *failure_;
    }
    temporary_.clear();
    flushFolder(folderOf(target_));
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
    if (descriptor_ >= 0)
        ::close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.empty())
        ::unlink(temporary_.c_str());
    temporary_.clear();
}

} // namespace kelvaron
