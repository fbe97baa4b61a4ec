// `kelvaron-cli print --site-copy / --unblinding-key / --cards` end to end on the multicenter example with
// codes, read back with pdftotext and compared with the unblinding key the tool writes as CSV.
#include "PdfText.h"
#include "cli/Cli.h"
#include "cli/print/PrintCommand.h"
#include "support/ScratchFolder.h"

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace kelvaron {
namespace {

namespace fs = std::filesystem;
using test::pdfPageCount;
using test::pdfPageLines;
using test::wordsOf;
using Words = std::vector<std::string>;

// A relative path, like the golden key path below, so the tests must run from the folder that
// holds examples/ and tests/.
const char* const kExample = "examples/multicenter-codes.kvd";

struct CliRun {
    int exitCode;
    std::string err;
};

// Runs the print subcommand in process through runCli. Only the exit code and stderr are kept;
// stdout is discarded.
CliRun runPrint(std::vector<std::string> args) {
    args.insert(args.begin(), "print");
    std::ostringstream out;
    std::ostringstream err;
    const int code = cli::runCli(args, out, err, {}, cli::runPrintCommand);
    return {code, err.str()};
}

// One position of the unblinding key.
struct KeyRow {
    std::string code;
    std::string center;
    std::string patient;
    std::string arm;
    std::string armDescription;
};

// The golden unblinding key of the example (its descriptions have no comma or quote).
std::vector<KeyRow> goldenKey() {
    // Each line is split at every comma, which is why the descriptions must not contain one.
    // Column 2 is skipped; columns 0, 1, 3, 4 and 5 become code, center, patient, arm and arm
    // description.
    std::istringstream csv(test::readBytes("tests/cli/golden/multicenter-codes/unblinding-key.csv"));
    std::vector<KeyRow> rows;
    std::string line;
    // Skips the header line.
    std::getline(csv, line);
    while (std::getline(csv, line)) {
        // getline leaves the CR of a CRLF line end in place, so it is removed here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, ',');)
            fields.push_back(field);
        // at() throws on a row with fewer than six fields, which fails the test instead of reading
        // past the vector.
        rows.push_back({fields.at(0), fields.at(1), fields.at(3), fields.at(4), fields.at(5)});
    }
    return rows;
}

// Accepts ASCII digits only; an empty word is not a number.
bool isNumber(const std::string& word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The rows of the tables on every page: the lines that start with a patient number.
std::vector<Words> tableRows(const fs::path& pdf) {
    std::vector<Words> rows;
    // pdfPageCount is evaluated on each iteration, so pdfinfo runs once per page.
    for (int page = 1; page <= pdfPageCount(pdf); ++page) {
        for (const std::string& line : pdfPageLines(pdf, page)) {
            Words words = wordsOf(line);
            // A leading all-digit word plus at least one more word keeps headings, column titles
            // and lone numbers out of the rows.
            if (words.size() >= 2 && isNumber(words[0]))
                rows.push_back(std::move(words));
        }
    }
    return rows;
}

bool anyWordHas(const fs::path& pdf, std::string_view text) {
    for (int page = 1; page <= pdfPageCount(pdf); ++page) {
        for (const std::string& line : pdfPageLines(pdf, page)) {
            // Matches a substring of the whole laid-out line, so text of several words, such as
            // "Patient 24", is found only with the single spacing pdftotext gives it.
            if (line.find(text) != std::string::npos)
                return true;
        }
    }
    return false;
}

class PrintCodeForms : public ::testing::Test {
protected:
    // QTemporaryDir deletes the folder and its contents when the fixture is destroyed, so each
    // test starts with an empty folder.
    QTemporaryDir folder;

    [[nodiscard]] fs::path file(const char* name) const { return folder.filePath(name).toStdString(); }
    // The example with "Offen" set to `open`.
    [[nodiscard]] fs::path example(bool open) const {
        // Replaces the first "Offen=0" in the example, whose length is 7. For open == false the
        // result is an unchanged copy saved under another name.
        std::string text = test::readBytes(kExample);
        const auto at = text.find("Offen=0");
        text.replace(at, 7, open ? "Offen=1" : "Offen=0");
        const fs::path path = file(open ? "open.kvd" : "blinded.kvd");
        // Binary mode writes the bytes unchanged. The temporary stream is flushed and closed at
        // the end of the statement, before the path is passed to the CLI.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(PrintCodeForms, TheKeyAgreesWithTheListForEveryPositionWithASignatureLineOnEveryPage) {
    const fs::path pdf = file("key.pdf");
    const CliRun run = runPrint({kExample, "--unblinding-key", "--pdf", pdf.string()});
    // ASSERT ends the test when no PDF was generated, because every later check reads it.
    ASSERT_EQ(run.exitCode, cli::kExitGenerated) << run.err;
    EXPECT_EQ(run.err, "");

    const std::vector<KeyRow> key = goldenKey();
    const std::vector<Words> rows = tableRows(pdf);
    // There must be one table row per key position across all pages, and the index loop below
    // relies on the counts matching.
    ASSERT_EQ(rows.size(), key.size());
    for (std::size_t i = 0; i < key.size(); ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        ASSERT_GE(rows[i].size(), 4u);
        // Compares patient, code, arm and description. This holds only while each description is a
        // single word, because wordsOf splits at spaces.
        EXPECT_EQ((Words{rows[i][0], rows[i][1], rows[i][2], rows[i][3]}),
                  (Words{key[i].patient, key[i].code, key[i].arm, key[i].armDescription}));
    }
    ASSERT_EQ(pdfPageCount(pdf), 3);
    for (int page = 1; page <= 3; ++page) {
        const std::vector<std::string> lines = pdfPageLines(pdf, page);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [](const std::string& line) {
                                    // The signature line must consist of exactly these three words
                                    // and must be present on every page.
                                    return wordsOf(line) == Words{"Unterschrift", "/", "Datum:"};
                                }))
            << "page " << page;
        // The page's first line must begin with the form's heading word.
        EXPECT_EQ(wordsOf(lines.front()).front(), "Entblindungsschl\xC3\xBCssel") << "page " << page;
    }
}

struct SiteCopyCase {
    // name becomes the suffix of the test name, and open selects the "Offen" setting written by
    // example().
    const char* name;
    bool open;
};

class PrintSiteCopy : public PrintCodeForms, public ::testing::WithParamInterface<SiteCopyCase> {};

TEST_P(PrintSiteCopy, ShowsPatientsAndCodesButNoSeedAndNoBlocks) {
    const bool open = GetParam().open;
    const fs::path pdf = file("site.pdf");
    const CliRun run = runPrint({example(open).string(), "--site-copy", "--pdf", pdf.string()});
    ASSERT_EQ(run.exitCode, cli::kExitGenerated) << run.err;

    const std::vector<KeyRow> key = goldenKey();
    const std::vector<Words> rows = tableRows(pdf);
    ASSERT_EQ(rows.size(), key.size());
    for (std::size_t i = 0; i < key.size(); ++i) {
        // The site copy shows patient and code; the arm description column appears only in the
        // open design, so a blinded row has exactly two words.
        Words expected{key[i].patient, key[i].code};
        if (open)
            expected.push_back(key[i].armDescription);
        EXPECT_EQ(rows[i], expected) << "position " << i;
    }
    EXPECT_EQ(pdfPageCount(pdf), 3);
    // Neither the seed or block labels, nor the dashes of a block separator, nor the seed value
    // that the plain list prints for center 101 may appear anywhere.
    for (const char* hidden : {"Seed", "Block", "-------", "1982386304"})
        EXPECT_FALSE(anyWordHas(pdf, hidden)) << hidden;
    const std::vector<std::string> first = pdfPageLines(pdf, 1);
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](const std::string& line) {
        // The column titles include "Studienarm" only when the design is open.
        return wordsOf(line) ==
               (open ? Words{"ID", "Code", "Studienarm", "Patient", "Geb.-Dat.", "Datum", "K\xC3\xBCrzel"}
                     : Words{"ID", "Code", "Patient", "Geb.-Dat.", "Datum", "K\xC3\xBCrzel"});
    }));
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const std::string& line) {
        // The center heading appears without the seed part that the plain list adds.
        return wordsOf(line) == Words{"Zentrum", "101", "Uni-Klinik", "Nord"};
    }));
}

// The lambda turns each case's name into the test-name suffix, for example
// Designs/PrintSiteCopy.ShowsPatientsAndCodesButNoSeedAndNoBlocks/Blinded.
INSTANTIATE_TEST_SUITE_P(Designs, PrintSiteCopy,
                         ::testing::Values(SiteCopyCase{"Blinded", false}, SiteCopyCase{"OpenLabel", true}),
                         [](const auto& param) { return std::string(param.param.name); });

// Reading order of a page of cards is row after row, left card first: the codes and arms follow the list.
TEST_F(PrintCodeForms, TheCardsAgreeWithTheListForEveryPosition) {
    const fs::path pdf = file("cards.pdf");
    const CliRun run = runPrint({kExample, "--cards", "--pdf", pdf.string()});
    ASSERT_EQ(run.exitCode, cli::kExitGenerated) << run.err;

    const std::vector<KeyRow> key = goldenKey();
    // 24, 24 and 12 cards at 8 to a page, every center from a new page.
    ASSERT_EQ(pdfPageCount(pdf), 8);
    std::vector<std::string> codes;
    std::vector<std::string> arms;
    // Cards stand side by side, so one layout line can hold the labels of several cards; scanning
    // every word pair collects them all in reading order.
    for (int page = 1; page <= 8; ++page) {
        std::size_t titles = 0;
        for (const std::string& line : pdfPageLines(pdf, page)) {
            const Words words = wordsOf(line);
            // The condition i + 1 < size guarantees that words[i + 1] exists for every label
            // found.
            for (std::size_t i = 0; i + 1 < words.size(); ++i) {
                if (words[i] == "Code")
                    codes.push_back(words[i + 1]);
                // An "Arm" that is followed by a non-number is not a card's arm value and is
                // skipped.
                if (words[i] == "Arm" && isNumber(words[i + 1]))
                    arms.push_back(words[i + 1]);
            }
            // Counts every occurrence of the title on the line, because each card on the line
            // carries it.
            for (std::size_t at = line.find("Multizentrische Studie Beispiel"); at != std::string::npos;
                 at = line.find("Multizentrische Studie Beispiel", at + 1))
                ++titles;
        }
        // Centers of 24, 24 and 12 cards at 8 per page, each starting on a new page, fill pages 1
        // to 7 and leave 4 cards on page 8.
        EXPECT_EQ(titles, page == 8 ? 4u : 8u) << "page " << page;
    }
    // ASSERT because the loop below indexes codes and arms by key position.
    ASSERT_EQ(codes.size(), key.size());
    ASSERT_EQ(arms.size(), key.size());
    for (std::size_t i = 0; i < key.size(); ++i) {
        EXPECT_EQ(codes[i], key[i].code) << "position " << i;
        EXPECT_EQ(arms[i], key[i].arm) << "position " << i;
    }
}

// A test list's forms carry its mark on every page and every card, and its codes begin with TEST-.
TEST_F(PrintCodeForms, ATestListsPagesAndCardsCarryItsMark) {
    // The exact mark text, matched as UTF-8 bytes against pdftotext's output.
    const std::string mark = "TEST \xE2\x80\x93 nicht zur Randomisierung von Patienten";
    struct Case {
        const char* option;
        int pages;
        bool cards; // the mark on every card, else at least once on every page
    };
    for (const Case& c :
         {Case{"--site-copy", 3, false}, Case{"--unblinding-key", 3, false}, Case{"--cards", 8, true}}) {
        SCOPED_TRACE(c.option);
        // Every case writes to the same file; each run overwrites the previous PDF.
        const fs::path pdf = file("test.pdf");
        const CliRun run = runPrint({kExample, "--test", c.option, "--pdf", pdf.string()});
        ASSERT_EQ(run.exitCode, cli::kExitGenerated) << run.err;
        ASSERT_EQ(pdfPageCount(pdf), c.pages);
        std::size_t codes = 0;
        for (int page = 1; page <= c.pages; ++page) {
            std::size_t marks = 0;
            for (const std::string& line : pdfPageLines(pdf, page)) {
                // Counts every occurrence, since several cards on one line each carry the mark.
                for (auto at = line.find(mark); at != std::string::npos; at = line.find(mark, at + 1))
                    ++marks;
                const Words words = wordsOf(line);
                for (std::size_t i = 0; i + 1 < words.size(); ++i) {
                    // On cards the code follows the word "Code". In tables it is the second word
                    // of a row that starts with a number, and i == 0 limits this to one check per
                    // row.
                    if (c.cards ? words[i] == "Code" : i == 0 && isNumber(words[0])) {
                        // rfind at position 0 is a prefix test: the code must start with "TEST-".
                        EXPECT_EQ(words[i + 1].rfind("TEST-", 0), 0u) << line;
                        // Whole, never shortened to its column: the widest characters measured, not the
                        // count.
                        EXPECT_EQ(words[i + 1].find("\xE2\x80\xA6"), std::string::npos) << line;
                        ++codes;
                    }
                }
            }
            // Cards must carry the mark once each (8 per page, 4 on page 8); table pages need it
            // at least once.
            if (c.cards)
                EXPECT_EQ(marks, page == 8 ? 4u : 8u) << "page " << page;
            else
                EXPECT_GE(marks, 1u) << "page " << page;
        }
        // 24 + 24 + 12 = 60 codes for every form, so no position is missing or counted twice.
        EXPECT_EQ(codes, 60u);
    }
}

TEST_F(PrintCodeForms, WithoutCodesTheTablesAreRefusedAndTheCardsHaveNoCode) {
    for (const char* form : {"--site-copy", "--unblinding-key"}) {
        const fs::path pdf = file("refused.pdf");
        // This example design has no randomisation codes.
        const CliRun run = runPrint({"examples/multicenter.kvd", form, "--pdf", pdf.string()});
        EXPECT_EQ(run.exitCode, cli::kExitUsage) << form;
        EXPECT_EQ(run.err,
                  "Es wurde nichts geschrieben: Zentrumsliste und Entblindungsschl\xC3\xBCssel brauchen ein "
                  "Design mit Randomisierungscodes.\n");
        // A refused form must leave no file behind, not even an empty one.
        EXPECT_FALSE(fs::exists(pdf)) << form;
    }
    const fs::path cards = file("cards.pdf");
    const CliRun run = runPrint({"examples/multicenter.kvd", "--cards", "--pdf", cards.string()});
    ASSERT_EQ(run.exitCode, cli::kExitGenerated) << run.err;
    // Without codes the cards keep the same 8-page layout as the example with codes.
    EXPECT_EQ(pdfPageCount(cards), 8);
    EXPECT_FALSE(anyWordHas(cards, "Code"));
    // The last patient of the larger centers is numbered 24, which shows the cards still carry the
    // patient numbers.
    EXPECT_TRUE(anyWordHas(cards, "Patient 24"));
}

} // namespace
} // namespace kelvaron
