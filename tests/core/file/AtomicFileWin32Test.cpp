// The atomic writer on Windows, where an open file cannot be replaced and names are UTF-16.
#include "core/file/AtomicFile.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace kelvaron {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::ScratchFolder;
using test::writeBytes;

using Names = std::vector<std::string>;

// "Studienübersicht Ärzte.kvd": outside ASCII, and on purpose named through UTF-8.
const fs::path kUmlautName = fs::path(u8"Studien\u00fcbersicht \u00c4rzte.kvd");

// A handle on the file as another program holds it: reading and writing allowed to others, deleting not.
class OpenElsewhere {
public:
    // Sharing allows read and write but not FILE_SHARE_DELETE, so renaming over or deleting the
    // file fails while this handle is open.
    explicit OpenElsewhere(const fs::path& file)
        : handle_(::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    OpenElsewhere(const OpenElsewhere&) = delete;
    OpenElsewhere& operator=(const OpenElsewhere&) = delete;
    ~OpenElsewhere() {
        // Only a valid handle is closed; a failed CreateFileW leaves INVALID_HANDLE_VALUE.
        if (isOpen())
            ::CloseHandle(handle_);
    }
    [[nodiscard]] bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

TEST(WriteFileAtomicallyOnWindows, CreatesAFileWithAnUmlautNameAndExactlyTheBytes) {
    const ScratchFolder folder;
    // CR LF, a bare LF, NUL and 0xFF; the length 8 keeps the NUL. All must come back unchanged,
    // with no line-end conversion.
    const std::string bytes("a\r\nb\nc\x00\xFF", 8);
    EXPECT_EQ(writeFileAtomically(folder.path() / kUmlautName, bytes), WriteFileStatus::Written);
    EXPECT_EQ(readBytes(folder.path() / kUmlautName), bytes);
    // Exactly one entry must exist, so no temporary file is left next to it.
    ASSERT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    // The name read back is compared as an fs::path with the one built from UTF-8, so the
    // non-ASCII name must come back the same through the wide-character path.
    EXPECT_EQ(fs::directory_iterator(folder.path())->path().filename(), kUmlautName);
}

TEST(WriteFileAtomicallyOnWindows, ReplacesAnExistingFile) {
    const ScratchFolder folder;
    // The old content is longer than "neu", so a leftover tail would show.
    writeBytes(folder / "design.kvd", "old content that is longer");
    EXPECT_EQ(writeFileAtomically(folder / "design.kvd", "new"), WriteFileStatus::Written);
    EXPECT_EQ(readBytes(folder / "design.kvd"), "new");
    EXPECT_EQ(folder.names(), Names{"design.kvd"});
}

TEST(WriteFileAtomicallyOnWindows, AReadOnlyTargetIsKept) {
    const ScratchFolder folder;
    writeBytes(folder / "liste.txt", "alte Liste");
    // ASSERT stops the test if the attribute cannot be set. The attribute is set back to normal
    // after the checks.
    ASSERT_NE(::SetFileAttributesW((folder / "liste.txt").c_str(), FILE_ATTRIBUTE_READONLY), 0);
    // A read-only target gives Protected, and its old text and the single name remain.
    EXPECT_EQ(writeFileAtomically(folder / "liste.txt", "neu"), WriteFileStatus::Protected);
    EXPECT_EQ(readBytes(folder / "liste.txt"), "alte Liste");
    EXPECT_EQ(folder.names(), Names{"liste.txt"});
    ::SetFileAttributesW((folder / "liste.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WriteFileAtomicallyOnWindows, ATargetOpenInAnotherProgramIsKeptAndNoTemporaryFileRemains) {
    const ScratchFolder folder;
    writeBytes(folder / "liste.txt", "alte Liste");
    const OpenElsewhere open(folder / "liste.txt");
    // The test needs the handle to be open; otherwise the case below would not be exercised.
    ASSERT_TRUE(open.isOpen());
    // The open handle blocks the replacement, so the result is CannotReplace. The temporary file
    // is gone afterwards.
    EXPECT_EQ(writeFileAtomically(folder / "liste.txt", "neu"), WriteFileStatus::CannotReplace);
    EXPECT_EQ(readBytes(folder / "liste.txt"), "alte Liste");
    EXPECT_EQ(folder.names(), Names{"liste.txt"});
}

TEST(WriteFileAtomicallyOnWindows, AFolderInPlaceOfTheTargetStaysAndNoTemporaryFileRemains) {
    const ScratchFolder folder;
    fs::create_directory(folder / "liste.txt");
    // As in the POSIX test, a directory at the target is CannotReplace, and it stays a directory.
    EXPECT_EQ(writeFileAtomically(folder / "liste.txt", "neu"), WriteFileStatus::CannotReplace);
    EXPECT_TRUE(fs::is_directory(folder / "liste.txt"));
    EXPECT_EQ(folder.names(), Names{"liste.txt"});
}

TEST(WriteFileAtomicallyOnWindows, AMissingFolderCreatesNothing) {
    const ScratchFolder folder;
    // A missing parent folder gives CannotCreate, and no name appears in the scratch folder.
    EXPECT_EQ(writeFileAtomically(folder / "absent" / "design.kvd", "x"), WriteFileStatus::CannotCreate);
    EXPECT_TRUE(folder.names().empty());
}

TEST(AtomicFileWriterOnWindows, AnAbandonedWriteLeavesTheTargetAsItWas) {
    const ScratchFolder folder;
    writeBytes(folder / "design.kvd", "old");
    {
        AtomicFileWriter writer(folder / "design.kvd");
        writer.write("half of the new");
        writer.abandon();
        // After abandon(), commit() fails with CannotWrite and the old content and single name
        // stay.
        EXPECT_EQ(writer.commit(), WriteFileStatus::CannotWrite);
    }
    EXPECT_EQ(readBytes(folder / "design.kvd"), "old");
    EXPECT_EQ(folder.names(), Names{"design.kvd"});
}

TEST(ReadWholeFileOnWindows, ReadsAFileWithAnUmlautName) {
    const ScratchFolder folder;
    writeBytes(folder.path() / kUmlautName, "Zeile\r\n");
    // The limit of 100 is above the 7 bytes of "Zeile\r\n".
    const ReadFileResult file = readWholeFile(folder.path() / kUmlautName, 100);
    EXPECT_EQ(file.status, ReadFileStatus::Read);
    EXPECT_EQ(file.bytes, "Zeile\r\n");
}

} // namespace
} // namespace kelvaron
