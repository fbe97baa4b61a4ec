#include "core/audit/AuditFiles.h"

#include "AuditRecords.h"
#include "core/audit/ListCsv.h"
#include "core/file/AtomicFile.h"
#include "core/text/PathText.h"
#include "support/FakePrompter.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace kelvaron {
namespace {

class AuditFiles : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("kelvaron-audit-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    [[nodiscard]] std::string read(const std::filesystem::path& path) const {
        return readWholeFile(path, 1 << 20).bytes;
    }
    std::filesystem::path folder;
};

// Makes and writes the files of `request`; the message of a refused table or an unwritable file goes to
// `prompter`.
bool makeAndWrite(const AuditFileRequest& request, const GenerationRecord& record,
                  test::FakePrompter& prompter) {
    auto files = makeAuditFiles(request, record, FormTable());
    if (const auto* refused = std::get_if<CatalogueMessage>(&files)) {
        prompter.error(refused->key);
        return false;
    }
    return writeAuditFiles(std::get<std::vector<AuditFile>>(files), prompter);
}

TEST_F(AuditFiles, WritesTheCsvAndTheRedcapTable) {
    const auto record = test::perCenterRecord();
    test::FakePrompter prompter;
    AuditFileRequest request;
    request.csv = folder / "list.csv";
    request.redcap = folder / "redcap.csv";
    EXPECT_TRUE(makeAndWrite(request, record, prompter));
    EXPECT_EQ(read(folder / "list.csv"), listCsv(record));
    EXPECT_EQ(read(folder / "redcap.csv"), std::get<std::string>(redcapTable(record)));
    EXPECT_TRUE(prompter.texts().empty());
}

// Every file is made before any is written: a refused REDCap table leaves the CSV table unwritten too.
TEST_F(AuditFiles, LeavesAnExistingFileAloneWhenTheRedcapTableIsRefused) {
    auto record = test::perCenterRecord();
    record.lists[0].centerNumber = "Nord";
    ASSERT_EQ(writeFileAtomically(folder / "redcap.csv", "earlier table"), WriteFileStatus::Written);
    const auto refused =
        makeAuditFiles({std::nullopt, folder / "list.csv", folder / "redcap.csv"}, record, FormTable());
    EXPECT_EQ(std::get<CatalogueMessage>(refused).key, "MessageRedcapCenterNumber");
    EXPECT_EQ(read(folder / "redcap.csv"), "earlier table");
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(AuditFiles, ReportsAFolderThatCannotTakeTheFile) {
    test::FakePrompter prompter;
    AuditFileRequest request;
    request.csv = folder / "missing" / "list.csv";
    EXPECT_FALSE(makeAndWrite(request, test::singleRecord(), prompter));
    EXPECT_EQ(prompter.texts(),
              std::vector<std::string>{cannotWriteMessage(folder / "missing" / "list.csv")});
}

} // namespace
} // namespace kelvaron
