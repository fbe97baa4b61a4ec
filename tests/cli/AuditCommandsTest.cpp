// The tool's audit commands: --version, the report and tables beside a generated list, and verify.
#include "RunCli.h"
#include "cli/Cli.h"
#include "cli/ThisProcess.h"
#include "core/text/Sha256.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace kelvaron::cli {
namespace {

namespace fs = std::filesystem;

using Result = CliRun;

// Runs the tool through runTool with `args` and passes `languageDir` on unchanged. It is empty by
// default.
Result run(const std::vector<std::string>& args, const fs::path& languageDir = {}) {
    return runTool(args, languageDir);
}

// The folder of the expected outputs, given by the build as a macro. Each golden design has its
// own subfolder in it.
const fs::path kGoldenDir = KELVARON_AUDIT_GOLDEN_DIR;

// The report with what varies from run to run or machine to machine replaced by "*": the program's
// digest, the time, the user and the design file's path.
std::string masked(const std::string& report) {
    // A line starting with any of these labels is cut after the label, so "Benutzer: x" becomes
    // "Benutzer: *". Each replacement keeps the label, so a later label still sees the same start.
    // Every line is re-terminated with "\n", so a report without a final line feed gains one
    // before the comparison.
    static const std::vector<std::string> kVarying = {
        "SHA-256 des Programms: ", "Zeitpunkt: ", "Benutzer: ", "Designdatei: ", "Datei: "};
    std::istringstream lines(report);
    std::string result;
    for (std::string line; std::getline(lines, line);) {
        for (const auto& label : kVarying) {
            if (line.starts_with(label))
                line = label + "*";
        }
        result.append(line).append("\n");
    }
    return result;
}

// The value of the report's line that starts with `label`.
std::string reportValue(const std::string& report, const std::string& label) {
    // Searches for the label right after a line feed, so it never matches the report's first line
    // or text in the middle of a line. An absent label gives an empty string. Example: in
    // "...\nStatus: ok\n" with label "Status: ", start points at "ok" and the substring runs to
    // the next line feed. With no later line feed, npos minus start makes substr take the rest.
    const auto at = report.find("\n" + label);
    if (at == std::string::npos)
        return {};
    const auto start = at + 1 + label.size();
    return report.substr(start, report.find('\n', start) - start);
}

// The digest is of the running test program's own file, whose stem is cli_tests, since the tool
// runs inside it. Any argument after --version is a usage error.
TEST(AuditCommands, VersionNamesTheProgramItsVersionAndTheDigestOfItsFile) {
    const auto result = run({"--version"});
    EXPECT_EQ(result.exitCode, 0);
    const auto program = runningProgramFile();
    EXPECT_EQ(program.stem(), "cli_tests");
    const std::string digest = Sha256::hexOf(test::readBytes(program));
    EXPECT_EQ(result.out, "kelvaron-cli 1.5.10\nSHA-256: " + digest + "\n");
    EXPECT_EQ(run({"--version", "extra"}).exitCode, kExitUsage);
}

// `name` is the subfolder under the golden directory and the key for the test's name. `design` is
// the example design file to generate from.
struct GoldenDesign {
    const char* name;
    const char* design;
};

class AuditGolden : public ::testing::TestWithParam<GoldenDesign> {};

// One generation writes the list, the report, the CSV table and the --redcap table. The report is
// compared after masking and the tables byte for byte. The report's own digests of the list and
// the design file, and its absolute design path, are then checked against the files themselves.
TEST_P(AuditGolden, ReportAndTablesMatchTheGoldenFilesAndTheReportConfirmsTheExport) {
    test::ScratchFolder dir;
    const auto list = dir / "liste.txt";
    const auto report = dir / "bericht.txt";
    const auto csv = dir / "liste.csv";
    const auto redcap = dir / "redcap.csv";
    const auto result = run({"generate", GetParam().design, "-o", list.string(), "--report", report.string(),
                             "--csv", csv.string(), "--redcap", redcap.string()});
    ASSERT_EQ(result.exitCode, kExitGenerated) << result.err;
    const fs::path golden = kGoldenDir / GetParam().name;
    EXPECT_EQ(masked(test::readBytes(report)), test::readBytes(golden / "report.txt"));
    EXPECT_EQ(test::readBytes(csv), test::readBytes(golden / "list.csv"));
    EXPECT_EQ(test::readBytes(redcap), test::readBytes(golden / "redcap.csv"));
    const std::string reportText = test::readBytes(report);
    EXPECT_EQ(reportValue(reportText, "SHA-256 der exportierten Liste: "),
              Sha256::hexOf(test::readBytes(list)));
    EXPECT_EQ(reportValue(reportText, "Designdatei: "), fs::absolute(GetParam().design).string());
    EXPECT_EQ(reportValue(reportText, "SHA-256 der Designdatei: "),
              Sha256::hexOf(test::readBytes(GetParam().design)));
    // The same files beside the list on standard output.
    EXPECT_EQ(run({"generate", GetParam().design, "--csv", (dir / "zwei.csv").string()}).exitCode,
              kExitGenerated);
    EXPECT_EQ(test::readBytes(dir / "zwei.csv"), test::readBytes(csv));
}

// The rows of a CSV table (CR LF), the header first.
std::vector<std::string> csvRows(const std::string& table) {
    // Splits on CR LF. A trailing CR LF yields no empty last row, because start then equals the
    // size. A last row without CR LF is kept whole: find gives npos and substr takes the rest.
    // Example: "a\r\nb\r\n" gives {"a", "b"}, while a lone "\n" stays inside its row.
    std::vector<std::string> rows;
    for (std::size_t start = 0; start < table.size();) {
        const auto end = table.find("\r\n", start);
        rows.push_back(table.substr(start, end - start));
        start = end == std::string::npos ? table.size() : end + 2;
    }
    return rows;
}

// The first field of a CSV row whose first field needs no quotes.
std::string firstField(const std::string& row) {
    // A row without a comma is returned whole.
    return row.substr(0, row.find(','));
}

// Every file the report names ("Datei: ") with the SHA-256 it states ("SHA-256 der Datei: ").
std::vector<std::pair<std::string, std::string>> reportedFiles(const std::string& report) {
    // Pairs each "Datei: " line with the next "SHA-256 der Datei: " line; 7 and 19 are the lengths
    // of those two labels. A digest line before any file line is skipped, and a file without a
    // digest line keeps an empty digest. Only line starts are matched, so "Designdatei: " is never
    // taken as a file.
    std::vector<std::pair<std::string, std::string>> files;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Datei: "))
            files.emplace_back(line.substr(7), "");
        else if (line.starts_with("SHA-256 der Datei: ") && !files.empty())
            files.back().second = line.substr(19);
    }
    return files;
}

// One generation with every output the codes example allows. The four code forms, the CSV list and
// the masked report must match their golden files. The --redcap table must equal the plain
// multicenter example's, so adding codes leaves it unchanged.
TEST(AuditCommands, TheFormsOfTheCodesExampleMatchTheGoldenFilesAndItsTablesAreTheExamplesWithTheirCodes) {
    test::ScratchFolder dir;
    const auto result =
        run({"generate", "examples/multicenter-codes.kvd", "-o", (dir / "liste.txt").string(), "--csv",
             (dir / "liste.csv").string(), "--redcap", (dir / "redcap.csv").string(), "--unblinding-key",
             (dir / "unblinding-key.csv").string(), "--site-copy", (dir / "site-copy.txt").string(),
             "--site-copy-csv", (dir / "site-copy.csv").string(), "--redcap-blinded",
             (dir / "redcap-blinded.csv").string(), "--report", (dir / "bericht.txt").string()});
    ASSERT_EQ(result.exitCode, kExitGenerated) << result.err;
    const fs::path golden = kGoldenDir / "multicenter-codes";
    for (const char* form : {"unblinding-key.csv", "site-copy.txt", "site-copy.csv", "redcap-blinded.csv"})
        EXPECT_EQ(test::readBytes(dir / form), test::readBytes(golden / form)) << form;
    EXPECT_EQ(test::readBytes(dir / "liste.csv"), test::readBytes(golden / "list.csv"));
    EXPECT_EQ(masked(test::readBytes(dir / "bericht.txt")), test::readBytes(golden / "report.txt"));
    EXPECT_EQ(test::readBytes(dir / "redcap.csv"),
              test::readBytes(kGoldenDir / "multicenter" / "redcap.csv"));
    // The CSV table is the example's without codes, with each position's code from the key appended.
    const auto withCodes = csvRows(test::readBytes(dir / "liste.csv"));
    const auto withoutCodes = csvRows(test::readBytes(kGoldenDir / "multicenter" / "list.csv"));
    const auto key = csvRows(test::readBytes(dir / "unblinding-key.csv"));
    ASSERT_EQ(withCodes.size(), withoutCodes.size());
    ASSERT_EQ(key.size(), withCodes.size());
    // The header gains a "code" column. Each later row gains the first field of the key's row at
    // the same index, so the key's rows must come in the list's order.
    EXPECT_EQ(withCodes[0], withoutCodes[0] + ",code");
    for (std::size_t row = 1; row < withCodes.size(); ++row)
        EXPECT_EQ(withCodes[row], withoutCodes[row] + "," + firstField(key[row])) << row;
    // The report names every other file of the run with the digest of its bytes, the list first.
    const auto files = reportedFiles(test::readBytes(dir / "bericht.txt"));
    // Seven files: the list and the six other outputs, the report itself not counted. The list
    // comes first, as an absolute path. Each stated digest is recomputed from the bytes at the
    // stated path.
    ASSERT_EQ(files.size(), 7U);
    EXPECT_EQ(files[0].first, fs::absolute(dir / "liste.txt").string());
    for (const auto& [path, digest] : files)
        EXPECT_EQ(digest, Sha256::hexOf(test::readBytes(path))) << path;
}

// The mark of a test list in UTF-8, as the tables and the report hold it.
const std::string kMark = "TEST \xE2\x80\x93 nicht zur Randomisierung von Patienten";

// Every form of one run of the codes example, real or test list.
struct CodesRun {
    test::ScratchFolder dir;
    CliRun result;

    // Runs one generation that writes all eight outputs into `dir`; `testList` adds --test. The
    // exit code is kept but not checked here, so each test asserts it before reading the files.
    explicit CodesRun(bool testList) {
        std::vector<std::string> args = {"generate",
                                         "examples/multicenter-codes.kvd",
                                         "-o",
                                         (dir / "liste.txt").string(),
                                         "--report",
                                         (dir / "bericht.txt").string(),
                                         "--csv",
                                         (dir / "liste.csv").string(),
                                         "--redcap",
                                         (dir / "redcap.csv").string(),
                                         "--unblinding-key",
                                         (dir / "key.csv").string(),
                                         "--site-copy",
                                         (dir / "site-copy.txt").string(),
                                         "--site-copy-csv",
                                         (dir / "site-copy.csv").string(),
                                         "--redcap-blinded",
                                         (dir / "redcap-blinded.csv").string()};
        if (testList)
            args.push_back("--test");
        result = run(args);
    }
    // Reads one output of the run by file name; rows() splits such a file as a CSV table.
    [[nodiscard]] std::string bytes(const char* name) const { return test::readBytes(dir / name); }
    [[nodiscard]] std::vector<std::string> rows(const char* name) const { return csvRows(bytes(name)); }
};

TEST(TestList, EveryOutputOfATestRunCarriesTheMarkAndTheListDiffersFromTheRealOne) {
    const CodesRun real(false);
    const CodesRun test(true);
    ASSERT_EQ(real.result.exitCode, kExitGenerated) << real.result.err;
    ASSERT_EQ(test.result.exitCode, kExitGenerated) << test.result.err;
    // The list's title (Windows-1252 in the export), the site copy's and the report's begin with the mark.
    EXPECT_TRUE(test.bytes("liste.txt")
                    .starts_with("TEST \x96 nicht zur Randomisierung von Patienten: "
                                 "Multizentrische Studie Beispiel\r\n"));
    // The site copy holds the mark in UTF-8, unlike the export's title checked above.
    EXPECT_TRUE(test.bytes("site-copy.txt").starts_with(kMark + ": Multizentrische Studie Beispiel - "));
    const std::string report = test.bytes("bericht.txt");
    EXPECT_TRUE(report.starts_with(kMark + ": Kelvaron-Generierungsbericht\n")) << report;
    EXPECT_NE(report.find("\nStatus: " + kMark + "\n"), std::string::npos);
    // The test list gets its own seed, reported beside the study's seed 12345, which stays the
    // design's. The real run's status says it is no test list.
    const std::string testSeed = reportValue(report, "Seed der Testliste: ");
    EXPECT_FALSE(testSeed.empty());
    EXPECT_NE(testSeed, "12345");
    EXPECT_EQ(reportValue(report, "Seed der Studie: "), "12345");
    EXPECT_NE(reportValue(real.bytes("bericht.txt"), "Status: ").find("keine Testliste"), std::string::npos);
    // Every row of the CSV tables ends with the mark; every code begins with TEST-.
    for (const char* table : {"liste.csv", "key.csv", "site-copy.csv"}) {
        const auto rows = test.rows(table);
        // 61 rows: the header and 60 positions. Each test header is the real header with a
        // test_list column appended.
        ASSERT_EQ(rows.size(), 61U) << table;
        EXPECT_EQ(rows[0], real.rows(table)[0] + ",test_list") << table;
        for (std::size_t row = 1; row < rows.size(); ++row)
            EXPECT_TRUE(rows[row].ends_with("," + kMark)) << table << " " << rows[row];
    }
    // Every key row except the header starts with TEST- and one of the example's center numbers:
    // 101, 102 or 103.
    for (const auto& row : test.rows("key.csv"))
        EXPECT_TRUE(row == test.rows("key.csv")[0] || row.starts_with("TEST-101-") ||
                    row.starts_with("TEST-102-") || row.starts_with("TEST-103-"))
            << row;
    // The REDCap tables keep the columns REDCap imports; the blinded one's numbers are the marked codes.
    for (const char* table : {"redcap.csv", "redcap-blinded.csv"})
        EXPECT_EQ(test.rows(table)[0], real.rows(table)[0]) << table;
    // The --redcap headers equal the real run's, so neither table gains a test_list column. Every
    // row of the blinded table after the header starts with a marked code.
    const auto blinded = test.rows("redcap-blinded.csv");
    for (std::size_t row = 1; row < blinded.size(); ++row)
        EXPECT_TRUE(blinded[row].starts_with("TEST-")) << blinded[row];
    // The allocation differs from the real list's (the CSV rows without their codes and mark).
    std::vector<std::string> realArms;
    std::vector<std::string> testArms;
    // Rows 1 to 60 are the patients. Real rows lose their last field, the code. Test rows lose
    // their last two, code and mark: for "x,y,C,M" the inner rfind starts before the mark's comma,
    // finds the comma before the code and leaves "x,y".
    for (std::size_t row = 1; row < 61; ++row) {
        realArms.push_back(real.rows("liste.csv")[row].substr(0, real.rows("liste.csv")[row].rfind(',')));
        const std::string testRow = test.rows("liste.csv")[row];
        testArms.push_back(testRow.substr(0, testRow.rfind(',', testRow.rfind(',') - 1)));
    }
    EXPECT_NE(testArms, realArms);
    // On standard output the title line is marked too.
    const auto shown = run({"generate", "examples/multicenter.kvd", "--test"});
    EXPECT_EQ(shown.exitCode, kExitGenerated);
    EXPECT_TRUE(shown.out.starts_with(kMark + ": Multizentrische Studie Beispiel\nZentrum 101\t"))
        << shown.out;
}

TEST(Verify, TheCsvTableOfADesignWithCodesIsComparedWithItsCodes) {
    const CodesRun real(false);
    const auto csv = real.dir / "liste.csv";
    EXPECT_EQ(run({"verify", "examples/multicenter-codes.kvd", csv.string()}).exitCode, kExitIdentical);
    std::string changed = real.bytes("liste.csv");
    const auto rows = csvRows(changed);
    const std::string code = rows[2].substr(rows[2].rfind(',') + 1);
    const std::string other = code.substr(0, code.size() - 1) + (code.back() == 'A' ? "C" : "A");
    changed.replace(changed.find(code), code.size(), other);
    real.dir.write("liste.csv", changed);
    const auto result = run({"verify", "examples/multicenter-codes.kvd", csv.string()});
    EXPECT_EQ(result.exitCode, kExitDifferent);
    EXPECT_EQ(result.err, "different: line 3\nexpected: " + rows[2] +
                              "\nfound:    " + rows[2].substr(0, rows[2].rfind(',') + 1) + other + "\n");
}

// The design's prefix setting changes from 2 to 1 with the text "K N"; 31 is the length of the
// replaced search text. With --csv the run then stops with the prefix error. No file is written,
// so only the design remains in the folder. Without --csv no codes are needed and the list is
// generated.
TEST(AuditCommands, ACsvTableWhoseCodesCannotBeDrawnIsRefusedAndNothingIsWritten) {
    test::ScratchFolder dir;
    std::string design = test::readBytes("examples/multicenter-codes.kvd");
    design.replace(design.find("CodePraefix=2\r\nCodePraefixText="), 31,
                   "CodePraefix=1\r\nCodePraefixText=K N");
    const auto kvd = dir.write("studie.kvd", design);
    const auto result = run({"generate", kvd.string(), "-o", (dir / "liste.txt").string(), "--csv",
                             (dir / "liste.csv").string(), "--report", (dir / "bericht.txt").string()});
    EXPECT_EQ(result.exitCode, kExitUsage);
    EXPECT_TRUE(result.err.starts_with("Es wurde nichts geschrieben: Das Pr\xC3\xA4"
                                       "fix der Randomisierungscodes"))
        << result.err;
    EXPECT_EQ(dir.names(), std::vector<std::string>{"studie.kvd"});
    // The list alone needs no codes.
    EXPECT_EQ(run({"generate", kvd.string(), "-o", (dir / "liste.txt").string()}).exitCode, kExitGenerated);
}

// A test list verifies as identical only with --test. Without it the first line differs in both
// forms: the marked title of the export and the CSV header with its added column.
TEST(Verify, ATestListIsConfirmedWithTestAndNeverAsTheRealList) {
    const CodesRun test(true);
    for (const char* file : {"liste.txt", "liste.csv"}) {
        const auto path = (test.dir / file).string();
        EXPECT_EQ(run({"verify", "examples/multicenter-codes.kvd", path, "--test"}).exitCode, kExitIdentical)
            << file;
        const auto asReal = run({"verify", "examples/multicenter-codes.kvd", path});
        EXPECT_EQ(asReal.exitCode, kExitDifferent) << file;
        EXPECT_TRUE(asReal.err.starts_with("different: line 1\n")) << asReal.err;
    }
}

// The test names: SingleList, PerCenterLists, and StratifiedPerCenterLists for any other name.
INSTANTIATE_TEST_SUITE_P(Designs, AuditGolden,
                         ::testing::Values(GoldenDesign{"studie-x", "examples/studie-x.kvd"},
                                           GoldenDesign{"multicenter", "examples/multicenter.kvd"},
                                           GoldenDesign{"stratified", "examples/stratified.kvd"}),
                         [](const auto& testInfo) {
                             const std::string name = testInfo.param.name;
                             if (name == "studie-x")
                                 return std::string("SingleList");
                             return std::string(name == "multicenter" ? "PerCenterLists"
                                                                      : "StratifiedPerCenterLists");
                         });

// The stratified example must verify as identical both as the export and as the CSV table.
TEST(Verify, ConfirmsAStratifiedListAsExportAndAsCsv) {
    test::ScratchFolder dir;
    const auto exported = dir / "liste.txt";
    const auto csv = dir / "liste.csv";
    ASSERT_EQ(
        run({"generate", "examples/stratified.kvd", "-o", exported.string(), "--csv", csv.string()}).exitCode,
        kExitGenerated);
    for (const auto& file : {exported, csv}) {
        const auto result = run({"verify", "examples/stratified.kvd", file.string()});
        EXPECT_EQ(result.exitCode, kExitIdentical) << file << ": " << result.err;
    }
}

// strata prints a tab-separated header and one line per list without generating: 13 line feeds,
// one for the header and one for each of 12 lists. The second stratum's seed 1659940736 must
// appear in the generated list's heading. strata takes exactly the design file: none, or an added
// -o, is a usage error.
TEST(Strata, PrintsTheListsInOrderWithSeedsAndLengthsWithoutGenerating) {
    const auto result = run({"strata", "examples/stratified.kvd"});
    ASSERT_EQ(result.exitCode, kExitGenerated) << result.err;
    EXPECT_TRUE(
        result.out.starts_with("stratum\tcenter\tGeschlecht\tAltersgruppe\tseed\tpatients\n"
                               "1\t101\tm\xc3\xa4nnlich (1)\tunter 65 (1)\t773724032\t16\n"
                               "2\t101\tm\xc3\xa4nnlich (1)\t65 und \xc3\xa4lter (2)\t1659940736\t16\n"))
        << result.out;
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 13);
    // The seeds are the heads of the generated lists.
    const auto list = run({"generate", "examples/stratified.kvd"});
    EXPECT_NE(list.out.find("Altersgruppe: 65 und \xc3\xa4lter - Seed: (1659940736)\n"), std::string::npos);
    EXPECT_EQ(run({"strata"}).exitCode, kExitUsage);
    EXPECT_EQ(run({"strata", "examples/stratified.kvd", "-o", "x"}).exitCode, kExitUsage);
}

// The multicenter example's list, generated once per form.
struct VerifyFiles {
    test::ScratchFolder dir;
    fs::path exported = dir / "liste.txt";
    fs::path printed = dir / "ausgabe.txt";
    fs::path csv = dir / "liste.csv";

    // Writes the export and the CSV table with -o, and saves the standard-output listing as
    // ausgabe.txt, all from one design. A constructor cannot leave the test, so EXPECT stands here
    // where a test body would use ASSERT.
    VerifyFiles() {
        EXPECT_EQ(
            run({"generate", "examples/multicenter.kvd", "-o", exported.string(), "--csv", csv.string()})
                .exitCode,
            kExitGenerated);
        dir.write("ausgabe.txt", run({"generate", "examples/multicenter.kvd"}).out);
    }
};

// Each of the three forms, export, printed listing and CSV, must verify as identical.
TEST(Verify, ConfirmsTheListInEachOfItsThreeForms) {
    const VerifyFiles files;
    for (const auto& file : {files.exported, files.printed, files.csv}) {
        const auto result = run({"verify", "examples/multicenter.kvd", file.string()});
        EXPECT_EQ(result.exitCode, kExitIdentical) << file << ": " << result.err;
    }
}

// `alter` takes the export's bytes and returns the changed bytes. `expectedErr` is verify's whole
// error output for them.
struct Alteration {
    const char* name;
    std::string (*alter)(std::string);
    std::string expectedErr;
};

class VerifyAltered : public ::testing::TestWithParam<Alteration> {};

// The export's line 3 is "1\t2\tPlacebo", the first patient of center 101; it has 79 lines (title, three
// headings, 60 patients and 15 block separators).
TEST_P(VerifyAltered, NamesTheFirstDifferingLine) {
    // Overwrites the export with its altered bytes, then verifies that same path against the
    // design.
    const VerifyFiles files;
    files.dir.write("liste.txt", GetParam().alter(test::readBytes(files.exported)));
    const auto result = run({"verify", "examples/multicenter.kvd", files.exported.string()});
    EXPECT_EQ(result.exitCode, kExitDifferent);
    EXPECT_EQ(result.err, GetParam().expectedErr);
}

// Replaces the 11 characters of the first patient's line, keeping its line end.
std::string oneArmChanged(std::string list) {
    return list.replace(list.find("1\t2\tPlacebo"), 11, "1\t1\tVerum");
}
std::string oneLineMissing(std::string list) {
    const auto start = list.find("1\t2\tPlacebo");
    return list.erase(start, list.find('\n', start) + 1 - start);
}
std::string oneLineExtra(std::string list) {
    return list + "61\t1\tVerum\r\n";
}

// In each expected error the values after "expected: " and "found:    " start in the same column.
INSTANTIATE_TEST_SUITE_P(
    Lists, VerifyAltered,
    ::testing::Values(Alteration{"OneArmChanged", oneArmChanged,
                                 "different: line 3\nexpected: 1\t2\tPlacebo\nfound:    1\t1\tVerum\n"},
                      Alteration{"OneLineMissing", oneLineMissing,
                                 "different: line 3\nexpected: 1\t2\tPlacebo\nfound:    2\t2\tPlacebo\n"},
                      Alteration{"OneLineExtra", oneLineExtra,
                                 "different: line 80\nexpected: (no line)\nfound:    61\t1\tVerum\n"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A usage exit for no arguments, a design without a list, an extra argument, a missing list file
// and a missing design. A file mixing CR LF and LF line ends also counts as no list file. --help
// prints the usage text from the first character.
TEST(Verify, UsageErrorsAndUnreadableFilesExitWithTwo) {
    const VerifyFiles files;
    EXPECT_EQ(run({"verify"}).exitCode, kExitUsage);
    EXPECT_EQ(run({"verify", "examples/multicenter.kvd"}).exitCode, kExitUsage);
    EXPECT_EQ(run({"verify", "examples/multicenter.kvd", files.csv.string(), "extra"}).exitCode, kExitUsage);
    EXPECT_EQ(run({"verify", "examples/multicenter.kvd", (files.dir / "fehlt.txt").string()}).exitCode,
              kExitUsage);
    EXPECT_EQ(run({"verify", "gibt-es-nicht.kvd", files.exported.string()}).exitCode, kExitUsage);
    // Line ends of both kinds make no list file of ours.
    files.dir.write("gemischt.txt", "Titel\r\nSeed: (1)\n");
    const auto mixed = run({"verify", "examples/multicenter.kvd", (files.dir / "gemischt.txt").string()});
    EXPECT_EQ(mixed.exitCode, kExitUsage);
    EXPECT_EQ(run({"verify", "--help"}).out.find("Usage: kelvaron-cli verify"), 0U);
}

// Center ID "A1" is no whole number from 1, so the --redcap table is refused. The whole run then
// writes nothing, neither list, report nor CSV. On standard output the refused run prints nothing
// either and gives the same error.
TEST(AuditCommands, ARefusedRedcapTableLeavesEveryFileUnwritten) {
    test::ScratchFolder dir;
    std::string design = test::readBytes("examples/multicenter.kvd");
    design.replace(design.find("ID1=101"), 7, "ID1=A1");
    const auto kvd = dir.write("studie.kvd", design);
    const auto result = run({"generate", kvd.string(), "-o", (dir / "liste.txt").string(), "--report",
                             (dir / "bericht.txt").string(), "--csv", (dir / "liste.csv").string(),
                             "--redcap", (dir / "redcap.csv").string()});
    EXPECT_EQ(result.exitCode, kExitUsage);
    EXPECT_EQ(result.err,
              "Die REDCap-Tabelle wurde nicht geschrieben: Die Zentrumsnummer mu\xC3\x9F eine ganze "
              "Zahl ab 1 sein. Zentrum \"A1\" Uni-Klinik Nord\n");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"studie.kvd"});
    // On standard output the refused run prints no line of the list either.
    const auto shown = run({"generate", kvd.string(), "--csv", (dir / "liste.csv").string(), "--redcap",
                            (dir / "redcap.csv").string()});
    EXPECT_EQ(shown.exitCode, kExitUsage);
    EXPECT_EQ(shown.out, "");
    EXPECT_EQ(shown.err, result.err);
    EXPECT_EQ(dir.names(), std::vector<std::string>{"studie.kvd"});
}

// A missing design stops generation before any report file is created.
TEST(AuditCommands, AStoppedGenerationWritesNoReport) {
    test::ScratchFolder dir;
    const auto report = dir / "bericht.txt";
    const auto result = run({"generate", "gibt-es-nicht.kvd", "--report", report.string()});
    EXPECT_EQ(result.exitCode, kExitUsage);
    EXPECT_FALSE(fs::exists(report));
}

} // namespace
} // namespace kelvaron::cli
