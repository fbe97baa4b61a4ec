// The file calls on Windows. A file that is still open cannot be replaced or deleted there, so
// flushAndClose() comes before replace(), which renames with MoveFileExW: that replaces the target in one
// step. Paths go to the system as UTF-16, so names outside the ANSI code page (umlauts on any system) work.
#include "core/file/FileSystemCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

namespace kelvaron::filesystem_calls {
namespace {

int descriptorOf(Handle handle) {
    return static_cast<int>(handle);
}

} // namespace

CreateResult createNew(const std::filesystem::path& path, Handle& handle) {
    const int descriptor = ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                    _S_IREAD | _S_IWRITE);
    if (descriptor >= 0) {
        handle = descriptor;
        return CreateResult::Created;
    }
    handle = kNoHandle;
    return errno == EEXIST ? CreateResult::Exists : CreateResult::Failed;
}

// The one permission a Windows file carries in its attributes is read-only, and a read-only target is
// refused before any temporary file is made; the new file keeps the folder's inherited security.
void copyPermissions(Handle, const std::filesystem::path&) {}

bool writeAll(Handle handle, std::string_view bytes) {
    constexpr std::size_t kMaxChunk = 1u << 30; // _write takes an unsigned count and returns an int
    while (!bytes.empty()) {
        const auto chunk = static_cast<unsigned>(bytes.size() < kMaxChunk ? bytes.size() : kMaxChunk);
        const int written = ::_write(descriptorOf(handle), bytes.data(), chunk);
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool flushAndClose(Handle handle) {
    const bool flushed = ::_commit(descriptorOf(handle)) == 0;
    const bool closed = ::_close(descriptorOf(handle)) == 0;
    return flushed && closed;
}

void close(Handle handle) {
    ::_close(descriptorOf(handle));
}

// The rename replaces a file but never a folder, and fails while another program holds the target open
// without allowing its deletion, as a program does that is still writing it. (ReplaceFileW would keep
// the target's security too, but when it fails it can leave its own backup file beside the target.)
bool replace(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void remove(const std::filesystem::path& path) {
    ::DeleteFileW(path.c_str());
}

// MOVEFILE_WRITE_THROUGH already returns only once the rename is on the disk.
void flushFolder(const std::filesystem::path&) {}

// The read-only attribute. A target held open by another program is refused later, when the system will
// not replace it.
bool writeProtected(const std::filesystem::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

std::uint64_t processId() {
    return static_cast<std::uint64_t>(::GetCurrentProcessId());
}

} // namespace kelvaron::filesystem_calls
