// The atomic writer on Windows. A file that is still open cannot be replaced or deleted there, so the
// temporary file is flushed and closed before the system renames it over the target (MoveFileExW, which
// replaces the file in one step). Paths go to the system as UTF-16, so names outside the ANSI code page
// (umlauts on any system) work.
#include "core/file/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <sys/stat.h>
#include <windows.h>

namespace kelvaron {
namespace {

namespace fs = std::filesystem;

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(L".");
}

// A name that no other writer uses at the same time; creation with _O_EXCL settles any remaining clash.
fs::path temporaryName(const fs::path& target, unsigned attempt) {
    static std::atomic<std::uint32_t> counter{0};
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::wstring suffix = L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                                std::to_wstring(counter++) + L"-" +
                                std::to_wstring((ticks + attempt) % 1000000) + L".tmp";
    return folderOf(target) / (L"." + target.filename().wstring() + suffix);
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto chunk = static_cast<unsigned>(bytes.size() < (1u << 30) ? bytes.size() : (1u << 30));
        const int written = ::_write(descriptor, bytes.data(), chunk);
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// True when `target` exists as a file this user may not write in place: the read-only attribute.
// A target held open by another program is refused later, when the system will not replace it.
bool writeProtected(const fs::path& target) {
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// The rename replaces a file but never a folder, and fails while another program holds the target open
// without allowing its deletion, as a program does that is still writing it. (ReplaceFileW would keep
// the target's security too, but when it fails it can leave its own backup file beside the target.)
bool replaceWith(const fs::path& temporary, const fs::path& target) {
    return ::MoveFileExW(temporary.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const fs::path& path) : target_(path) {
    if (writeProtected(target_)) {
        fail(WriteFileStatus::Protected);
        return;
    }
    constexpr unsigned kAttempts = 16;
    for (unsigned attempt = 0; attempt < kAttempts && descriptor_ < 0; ++attempt) {
        temporary_ = temporaryName(target_, attempt);
        descriptor_ = ::_wopen(temporary_.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                               _S_IREAD | _S_IWRITE);
        if (descriptor_ < 0 && errno != EEXIST)
            break;
    }
    if (descriptor_ < 0) {
        temporary_.clear();
        fail(WriteFileStatus::CannotCreate);
    }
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
    const bool flushed = ::_commit(descriptor_) == 0;
    const bool closed = ::_close(descriptor_) == 0;
    descriptor_ = -1;
    if (!flushed || !closed) {
        fail(WriteFileStatus::CannotWrite);
        return *failure_;
    }
    if (!replaceWith(temporary_, target_)) {
        fail(WriteFileStatus::CannotReplace);
        return *failure_;
    }
    temporary_.clear();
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
        ::_close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.empty())
        ::DeleteFileW(temporary_.c_str());
    temporary_.clear();
}

} // namespace kelvaron
