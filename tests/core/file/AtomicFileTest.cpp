/*
 * Checks writeFileAtomically, AtomicFileWriter and readWholeFile against a real file system. Every
 * test works in its own ScratchFolder and ends by checking the target's bytes and folder.names(),
 * so a temporary file left behind shows up as an extra name. The failures are real ones: a missing
 * folder, a file where a folder is expected, a folder at the target, a read-only file written by
 * an unprivileged child process, and a lowered file-size limit. The writer tests show that the old
 * content stays readable until commit() and that abandon() or a missing commit leaves it
 * untouched.
 */
#include "core/file/AtomicFile.h"

#include "support/OrdinaryUser.h"
#include "support/ScratchFolder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace kelvaron {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::ScratchFolder;
using test::writeBytes;

using Names = std::vector<std::string>;

TEST(WriteFileAtomically, CreatesTheFileWithExactlyTheBytes) {
    const ScratchFolder folder;
    // The length 6 is given explicitly so that the NUL byte is kept; the bytes also hold CR LF and
    // 0xFF.
    const std::string bytes("a\r\nb\x00\xFF", 6);
    EXPECT_EQ(writeFileAtomically(folder / "new.kvd", bytes), WriteFileStatus::Written);
    EXPECT_EQ(readBytes(folder / "new.kvd"), bytes);
    EXPECT_EQ(folder.names(), Names{"new.kvd"});
}

TEST(WriteFileAtomically, ReplacesAnExistingFileAndKeepsItsPermissions) {
    const ScratchFolder folder;
    // The old content is longer than "new", so a tail left from the old file would show in the
    // read-back.
    writeBytes(folder / "design.kvd", "old content that is longer");
    // Mode owner read/write plus group read, which the replaced file must still have afterwards.
    fs::permissions(folder / "design.kvd",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(writeFileAtomically(folder / "design.kvd", "new"), WriteFileStatus::Written);
    EXPECT_EQ(readBytes(folder / "design.kvd"), "new");
    EXPECT_EQ(fs::status(folder / "design.kvd").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(folder.names(), Names{"design.kvd"});
}

TEST(WriteFileAtomically, WritesThroughASymbolicLink) {
    const ScratchFolder folder;
    writeBytes(folder / "real.kvd", "old");
    // A relative link. The link must stay a link, the bytes must land in real.kvd, and only these
    // two names may remain.
    fs::create_symlink("real.kvd", folder / "link.kvd");
    EXPECT_EQ(writeFileAtomically(folder / "link.kvd", "new"), WriteFileStatus::Written);
    EXPECT_TRUE(fs::is_symlink(folder / "link.kvd"));
    EXPECT_EQ(readBytes(folder / "real.kvd"), "new");
    EXPECT_EQ(folder.names(), (Names{"link.kvd", "real.kvd"}));
}

TEST(WriteFileAtomically, MissingFolderCreatesNothing) {
    const ScratchFolder folder;
    EXPECT_EQ(writeFileAtomically(folder / "absent" / "design.kvd", "x"), WriteFileStatus::CannotCreate);
    EXPECT_TRUE(folder.names().empty());
}

TEST(WriteFileAtomically, FileInPlaceOfTheFolderStaysUnchanged) {
    const ScratchFolder folder;
    writeBytes(folder / "plain", "content");
    // The folder part of the path is a regular file. Its content must survive and no other name
    // may appear.
    EXPECT_EQ(writeFileAtomically(folder / "plain" / "design.kvd", "x"), WriteFileStatus::CannotCreate);
    EXPECT_EQ(readBytes(folder / "plain"), "content");
    EXPECT_EQ(folder.names(), Names{"plain"});
}

TEST(WriteFileAtomically, FolderInPlaceOfTheTargetIsNotReplaced) {
    const ScratchFolder folder;
    fs::create_directory(folder / "design.kvd");
    writeBytes(folder / "design.kvd" / "inside", "kept");
    // A directory at the target is reported as CannotReplace, and its contents stay in place.
    EXPECT_EQ(writeFileAtomically(folder / "design.kvd", "x"), WriteFileStatus::CannotReplace);
    EXPECT_EQ(readBytes(folder / "design.kvd" / "inside"), "kept");
    EXPECT_EQ(folder.names(), Names{"design.kvd"});
}

// The rename into the folder would go around the file's own protection; an ordinary user gets the file kept.
// A writable file beside it shows that the folder itself lets the user replace files.
TEST(WriteFileAtomically, AWriteProtectedFileIsKeptForAnOrdinaryUser) {
    const ScratchFolder folder;
    // Opens the folder to everyone, so the ordinary user can create files in it.
    fs::permissions(folder.path(), fs::perms::all);
    writeBytes(folder / "protected.txt", "old");
    // Read-only for owner, group and others.
    fs::permissions(folder / "protected.txt",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    writeBytes(folder / "open.txt", "old");
    // Read and write for everyone, with no execute bits.
    fs::permissions(folder / "open.txt", fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec |
                                                            fs::perms::others_exec));

    // Both statuses are turned into integers joined by a space, because the result comes back from
    // the ordinary-user run as one string.
    const auto statuses = test::asOrdinaryUser([&] {
        const auto status = [](WriteFileStatus s) { return std::to_string(static_cast<int>(s)); };
        return status(writeFileAtomically(folder / "protected.txt", "new")) + " " +
               status(writeFileAtomically(folder / "open.txt", "new"));
    });
    // An empty result means no child could be run. The test is then skipped, not failed.
    if (!statuses)
        GTEST_SKIP() << "this process cannot run a child as an ordinary user";
    EXPECT_EQ(*statuses, std::to_string(static_cast<int>(WriteFileStatus::Protected)) + " " +
                             std::to_string(static_cast<int>(WriteFileStatus::Written)));
    EXPECT_EQ(readBytes(folder / "protected.txt"), "old");
    EXPECT_EQ(readBytes(folder / "open.txt"), "new");
    EXPECT_EQ(folder.names(), (Names{"open.txt", "protected.txt"}));
}

// Lowers the largest file this process may write, so that a write fails as on a full disk.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored before the limit is lowered, so a write past the limit fails with an
    // error instead of ending the process. Only the soft limit (rlim_cur) is changed.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // Restores the saved limit first, then the earlier signal handler.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    // The limit read at construction, restored by the destructor.
    rlimit saved_{};
    // The SIGXFSZ handler replaced by SIG_IGN, put back on destruction.
    void (*previousHandler_)(int) = nullptr;
};

TEST(WriteFileAtomically, FailedWriteLeavesTheTargetByteIdentical) {
    const ScratchFolder folder;
    const std::string old = "[Design]\r\nName=old\r\n";
    writeBytes(folder / "design.kvd", old);
    WriteFileStatus status = WriteFileStatus::Written;
    {
        // 1024 bytes is below the 4096 to be written. The inner scope ends the limit before the
        // checks read the folder.
        const FileSizeLimit limit(1024);
        status = writeFileAtomically(folder / "design.kvd", std::string(4096, 'x'));
    }
    // The failed write is CannotWrite, the old bytes stay identical, and no temporary file is
    // left.
    EXPECT_EQ(status, WriteFileStatus::CannotWrite);
    EXPECT_EQ(readBytes(folder / "design.kvd"), old);
    EXPECT_EQ(folder.names(), Names{"design.kvd"});
}

// A file written in pieces, as a long list is streamed into its export file: the target keeps its old
// content until the commit, and only a committed writer replaces it.
TEST(AtomicFileWriter, PiecesReplaceTheTargetOnlyWhenCommitted) {
    const ScratchFolder folder;
    writeBytes(folder / "liste.txt", "old");
    {
        AtomicFileWriter file(folder / "liste.txt");
        file.write("first ");
        file.write(std::string(100000, 'x'));
        file.write(" last");
        EXPECT_EQ(readBytes(folder / "liste.txt"), "old");
        // While writing, the folder holds two names: the target and its temporary file.
        EXPECT_EQ(folder.names().size(), 2u) << "the temporary file beside the target";
        EXPECT_EQ(file.commit(), WriteFileStatus::Written);
    }
    EXPECT_EQ(readBytes(folder / "liste.txt"), "first " + std::string(100000, 'x') + " last");
    EXPECT_EQ(folder.names(), Names{"liste.txt"});
}

TEST(AtomicFileWriter, AnAbandonedOrUncommittedWriterLeavesTheTargetAsItWas) {
    const ScratchFolder folder;
    writeBytes(folder / "liste.txt", "old");
    {
        AtomicFileWriter abandoned(folder / "liste.txt");
        abandoned.write("new");
        abandoned.abandon();
        abandoned.write("more");
        // After abandon() the later write() has no effect, and commit() reports CannotWrite.
        EXPECT_EQ(abandoned.commit(), WriteFileStatus::CannotWrite);
    }
    {
        AtomicFileWriter uncommitted(folder / "liste.txt");
        // The writer goes out of scope without commit(), which must leave the target as it was.
        uncommitted.write("new");
    }
    {
        AtomicFileWriter missing(folder / "absent" / "liste.txt");
        missing.write("new");
        // failure() already reports CannotCreate before commit(), and commit() returns the same
        // status.
        EXPECT_EQ(missing.failure(), WriteFileStatus::CannotCreate);
        EXPECT_EQ(missing.commit(), WriteFileStatus::CannotCreate);
    }
    EXPECT_EQ(readBytes(folder / "liste.txt"), "old");
    EXPECT_EQ(folder.names(), Names{"liste.txt"});
}

TEST(ReadWholeFile, ReadsTheWholeContent) {
    const ScratchFolder folder;
    const std::string bytes = std::string(200000, 'a') + std::string("\x00\r\n", 3);
    writeBytes(folder / "f", bytes);
    // The limit equals the file's size of 200003 bytes, and that is still read in full.
    const ReadFileResult read = readWholeFile(folder / "f", bytes.size());
    EXPECT_EQ(read.status, ReadFileStatus::Read);
    EXPECT_EQ(read.bytes, bytes);
}

TEST(ReadWholeFile, ReportsWhyNothingWasRead) {
    const ScratchFolder folder;
    writeBytes(folder / "f", "12345");
    fs::create_directory(folder / "d");
    EXPECT_EQ(readWholeFile(folder / "absent", 10).status, ReadFileStatus::Missing);
    // Five bytes over a limit of 4 gives TooLarge with empty bytes.
    EXPECT_EQ(readWholeFile(folder / "f", 4).status, ReadFileStatus::TooLarge);
    EXPECT_EQ(readWholeFile(folder / "f", 4).bytes, "");
    // A directory is Unreadable, not Missing.
    EXPECT_EQ(readWholeFile(folder / "d", 10).status, ReadFileStatus::Unreadable);
    // A path below a regular file counts as Missing, not Unreadable.
    EXPECT_EQ(readWholeFile(folder / "f" / "below", 10).status, ReadFileStatus::Missing);
}

} // namespace
} // namespace kelvaron
