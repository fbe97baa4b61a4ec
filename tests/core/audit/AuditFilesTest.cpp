/*
 * Tests how the audit tables are made and written. makeAuditFiles builds every requested file in
 * memory or refuses with a catalogue message, and only after that does writeAuditFiles put the
 * files on disk. It reports an unwritable path through the prompter and reports rows written
 * through an optional Progress. Each test gets a fresh folder under the system temp directory,
 * removed again afterwards, and reads its files back whole.
 */
#include "core/audit/AuditFiles.h"

#include "AuditRecords.h"
#include "core/audit/ListCsv.h"
#include "core/file/AtomicFile.h"
#include "core/platform/Progress.h"
#include "core/text/PathText.h"
#include "core/text/Sha256.h"
#include "support/FakePrompter.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace kelvaron {
namespace {

class AuditFiles : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test runs apart, and removing first clears anything a
        // broken run left behind.
        folder = std::filesystem::temp_directory_path() / ("kelvaron-audit-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    [[nodiscard]] std::string read(const std::filesystem::path& path) const {
        // Reads at most 1 << 24 = 16,777,216 bytes.
        return readWholeFile(path, 1 << 24).bytes;
    }
    std::filesystem::path folder;
};

// Makes and writes the files of `request`; the message of a refused table or an unwritable file goes to
// `prompter`.
bool makeAndWrite(const AuditFileRequest& request, const GenerationRecord& record,
                  test::FakePrompter& prompter) {
    // A refusal stops before any file is written and reaches the prompter as its catalogue key.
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
    // This center number is one the REDCap table cannot take, so making the files is refused.
    record.lists[0].centerNumber = "Nord";
    // The earlier file shows that the refusal left existing files untouched.
    ASSERT_EQ(writeFileAtomically(folder / "redcap.csv", "earlier table"), WriteFileStatus::Written);
    const auto refused =
        makeAuditFiles({std::nullopt, folder / "list.csv", folder / "redcap.csv"}, record, FormTable());
    EXPECT_EQ(std::get<CatalogueMessage>(refused).key, "MessageRedcapCenterNumber");
    EXPECT_EQ(read(folder / "redcap.csv"), "earlier table");
    // The folder holds only that one file, so the CSV table was never created either.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

// Every step a command reports.
class RecordedProgress final : public Progress {
public:
    void advance(std::uint64_t done, std::uint64_t total) override { steps.emplace_back(done, total); }
    std::vector<std::pair<std::uint64_t, std::uint64_t>> steps;
};

struct LargeTables {
    const char* name;
    GenerationRecord (*base)();
    // The SHA-256 of each table as it was made in one string before the tables were streamed.
    const char* csvSha256;
    const char* redcapSha256;
};

// Tables of tens of thousands of rows go to their files in pieces, with the bytes of the whole table,
// and the progress counts their rows from 0 to the end, never backwards.
TEST_F(AuditFiles, LargeTablesAreStreamedWithTheBytesOfTheWholeTable) {
    const LargeTables cases[] = {
        {"single list", test::singleRecord,
         "b6041263479d303088db0963715e13fc624df4f348a4dd6cafe6d211fa6695ab",
         "349e3839c080ea8dad0b853b4ed63bbe1038d713738bbdf48eca8ec45fa0f5b2"},
        {"per center", test::perCenterRecord,
         "d999d505b2f93fa2151538f49d957a3918cda4609ecc4ef4d1e56a2dc248577d",
         "6de7851f2d7e2c5bc5bc6a251c603addb2e6a38f90a3c5d297c55098eb1166b1"},
    };
    for (const auto& tables : cases) {
        SCOPED_TRACE(tables.name);
        const auto record = test::largeRecord(tables.base());
        auto files =
            makeAuditFiles({std::nullopt, folder / "list.csv", folder / "redcap.csv"}, record, FormTable());
        test::FakePrompter prompter;
        RecordedProgress progress;
        ASSERT_TRUE(writeAuditFiles(std::get<std::vector<AuditFile>>(files), prompter, &progress));

        const std::string csv = read(folder / "list.csv");
        EXPECT_EQ(Sha256::hexOf(csv), tables.csvSha256);
        EXPECT_EQ(csv, listCsv(record));
        const std::string redcap = read(folder / "redcap.csv");
        EXPECT_EQ(Sha256::hexOf(redcap), tables.redcapSha256);
        EXPECT_EQ(redcap, std::get<std::string>(redcapTable(record)));

        // Progress counts the rows of both tables together: a header plus 30,001 rows per list,
        // for each of the two tables. One list gives 2 × 30,002 = 60,004; two centers give 2 × (1
        // + 60,002) = 120,006.
        const std::uint64_t rows = 2 * (1 + 30001 * record.lists.size());
        // More than ten steps show that the tables were written in pieces.
        ASSERT_GT(progress.steps.size(), 10U);
        EXPECT_EQ(progress.steps.front(), std::make_pair(std::uint64_t{0}, rows));
        EXPECT_EQ(progress.steps.back(), std::make_pair(rows, rows));
        // The done count never falls between steps, and the total never changes.
        for (std::size_t i = 1; i < progress.steps.size(); ++i) {
            EXPECT_GE(progress.steps[i].first, progress.steps[i - 1].first);
            EXPECT_EQ(progress.steps[i].second, rows);
        }
    }
}

TEST_F(AuditFiles, ReportsAFolderThatCannotTakeTheFile) {
    test::FakePrompter prompter;
    AuditFileRequest request;
    request.csv = folder / "missing" / "list.csv";
    // The missing subfolder makes the write fail, and the only message is the cannot-write text
    // for that full path.
    EXPECT_FALSE(makeAndWrite(request, test::singleRecord(), prompter));
    EXPECT_EQ(prompter.texts(),
              std::vector<std::string>{cannotWriteMessage(folder / "missing" / "list.csv")});
}

} // namespace
} // namespace kelvaron
