/*
 * The POSIX side of the file calls, working on plain descriptors carried in a Handle. A temporary
 * file is created only when its name is new, written in full, flushed with fsync and closed, then
 * renamed over the target in one step. Fsync on the folder afterwards makes that rename durable.
 */
#include "core/file/FileSystemCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelvaron::filesystem_calls {
namespace {

int descriptorOf(Handle handle) {
    return static_cast<int>(handle);
}

} // namespace

CreateResult createNew(const std::filesystem::path& path, Handle& handle) {
    // O_EXCL makes the open fail with EEXIST when the name is taken, which the caller reads as
    // Exists and retries with another name; the 0666 mode is narrowed by the umask.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
        handle = descriptor;
        return CreateResult::Created;
    }
    handle = kNoHandle;
    return errno == EEXIST ? CreateResult::Exists : CreateResult::Failed;
}

void copyPermissions(Handle handle, const std::filesystem::path& model) {
    struct stat existing {};
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits; a missing or non-regular model leaves the umask's mode.
    if (::stat(model.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(descriptorOf(handle), existing.st_mode & 07777);
}

bool writeAll(Handle handle, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptorOf(handle), bytes.data(), bytes.size());
        // An interrupted call is retried, a partial write drops only its written prefix and loops,
        // and a result of 0 counts as failure so the loop cannot spin.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool flushAndClose(Handle handle) {
    // Both calls run even when fsync fails, so the descriptor is closed in any case.
    const bool flushed = ::fsync(descriptorOf(handle)) == 0;
    const bool closed = ::close(descriptorOf(handle)) == 0;
    return flushed && closed;
}

void close(Handle handle) {
    ::close(descriptorOf(handle));
}

bool replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void remove(const std::filesystem::path& path) {
    ::unlink(path.c_str());
}

void flushFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

bool writeProtected(const std::filesystem::path& path) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0)
        return false;
    // A missing file or a non-folder path part gives false and is left to createNew to report; any
    // other refusal, such as EACCES or EROFS, counts as protected.
    return errno != ENOENT && errno != ENOTDIR;
}

std::uint64_t processId() {
    return static_cast<std::uint64_t>(::getpid());
}

} // namespace kelvaron::filesystem_calls
