// `kelvaron-cli print` end to end: the PDF files it writes, read back with poppler's pdftotext.
#include "cli/print/PrintCommand.h"

#include "PdfText.h"
#include "cli/Cli.h"
#include "core/text/CodePage.h"
#include "gui/print/ShortDate.h"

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

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Unlike the other test file, this one keeps stdout too, so help and usage output can be checked.
CliRun runPrint(std::vector<std::string> args) {
    args.insert(args.begin(), "print");
    std::ostringstream out;
    std::ostringstream err;
    const int code = cli::runCli(args, out, err, {}, cli::runPrintCommand);
    return {code, out.str(), err.str()};
}

class PrintCommand : public ::testing::Test {
protected:
    QTemporaryDir folder;

    [[nodiscard]] fs::path file(const char* name) const { return folder.filePath(name).toStdString(); }
    // Writes each line followed by CRLF. The stream closes when the function returns, so the file
    // is complete before the caller uses the path.
    [[nodiscard]] fs::path design(const char* name, std::initializer_list<const char*> lines) const {
        const fs::path path = file(name);
        std::ofstream out(path, std::ios::binary);
        for (const char* line : lines)
            out << line << "\r\n";
        return path;
    }
    // File names only, sorted, so a test can compare the folder's entire contents with an exact
    // list whatever order the directory returns.
    [[nodiscard]] std::vector<fs::path> filesInFolder() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder.path().toStdString()))
            found.push_back(entry.path().filename());
        std::sort(found.begin(), found.end());
        return found;
    }
};

bool isNumber(const std::string& word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The table rows of a page: patient lines (number, arm, description, ...) and block separators.
struct PageRows {
    std::vector<Words> patients;
    int separators = 0;
};

// A separator is a line of exactly these three words. A patient line needs at least three words
// with the first two numeric (number and arm), which rules out titles, headings and footers.
PageRows rowsOf(const std::vector<std::string>& lines) {
    PageRows rows;
    for (const std::string& line : lines) {
        const Words words = wordsOf(line);
        if (words == Words{"-------", "Block", "------"})
            ++rows.separators;
        else if (words.size() >= 3 && isNumber(words[0]) && isNumber(words[1]))
            rows.patients.push_back(words);
    }
    return rows;
}

// Compares word lists, so the width of the layout's padding does not matter, but the line must
// hold exactly these words.
bool hasLine(const std::vector<std::string>& lines, const Words& words) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return wordsOf(line) == words; });
}

const Words kColumnTitles{"ID", "Arm", "Studienarm", "Zentrum", "Patient", "Geb.-Dat.", "Datum"};
const Words kTitle{"Multizentrische", "Studie", "Beispiel"};

// The bundled example has three centers of 24, 24 and 12 patients in blocks of 4: with a separator after
// every block their tables have 30, 30 and 15 rows. A4 portrait at 600 dpi holds 31 rows, so each center
// fills one page.
TEST_F(PrintCommand, TheMultiCenterExamplePrintsOnePagePerCenter) {
    const fs::path pdf = file("multicenter.pdf");
    // The tool itself, without a display or a platform chosen: it must draw offscreen on its own.
    const test::CommandResult run = test::runCommand(
        "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY " + test::shellQuoted(KELVARON_CLI) +
        " print examples/multicenter.kvd --pdf " + test::shellQuoted(pdf.string()) + " 2>&1");
    // Because of 2>&1 the output includes stderr, and both must be empty.
    ASSERT_EQ(run.status, cli::kExitGenerated) << run.output;
    EXPECT_EQ(run.output, "");
    ASSERT_EQ(pdfPageCount(pdf), 3);
    EXPECT_EQ(test::pdfInfo(pdf, "Title"), "Morvex Kelvaron Version 1.5");
    // 595 x 842 points is A4 portrait as pdfinfo reports it.
    EXPECT_EQ(test::pdfInfo(pdf, "Page size"), "595 x 842 pts (A4)");

    struct Center {
        Words heading;
        Words name; // in the footer: the description up to its first "-"
        Words cell; // the same in the "Zentrum" column, shortened with "…" where it is wider
        std::size_t patients;
        int blocks;
    };
    // The centers have 24, 24 and 12 patients in blocks of 4, giving 6, 6 and 3 separators; only
    // the third center's text is cut in the narrow Zentrum column.
    const Center centers[] = {
        {{"Zentrum", "101", "Uni-Klinik", "Nord", "-", "Seed:", "(1982386304)"}, {"Uni"}, {"Uni"}, 24, 6},
        {{"Zentrum", "102", "Klinikum",
          "S\xC3\xBC"
          "d",
          "-", "Seed:", "(715426880)"},
         {"Klinikum", "S\xC3\xBC"
                      "d"},
         {"Klinikum", "S\xC3\xBC"
                      "d"},
         24,
         6},
        {{"Zentrum", "103", "Praxis", "am", "Marktplatz", "-", "Seed:", "(424962144)"},
         {"Praxis", "am", "Marktplatz"},
         {"Praxis", "am", "Ma\xE2\x80\xA6"},
         12,
         3},
    };
    // todayShortDate gives CP1252 text, and converting it allows a comparison with pdftotext's
    // UTF-8 output.
    const std::string today = utf8FromCp1252(gui::todayShortDate());
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const Center& center = centers[page - 1];
        const std::vector<std::string> lines = pdfPageLines(pdf, page);
        ASSERT_GT(lines.size(), 5u);

        // The page's first line is the print date.
        EXPECT_EQ(wordsOf(lines.front()), wordsOf(today));
        EXPECT_TRUE(hasLine(lines, kTitle));
        EXPECT_TRUE(hasLine(lines, center.heading));
        EXPECT_TRUE(hasLine(lines, kColumnTitles));

        const PageRows rows = rowsOf(lines);
        // ASSERT because the loop indexes rows by position and compares exact counts.
        ASSERT_EQ(rows.patients.size(), center.patients);
        EXPECT_EQ(rows.separators, center.blocks);
        for (std::size_t i = 0; i < rows.patients.size(); ++i) {
            const Words& row = rows.patients[i];
            // Numbering restarts for each center: row i shows patient i + 1.
            EXPECT_EQ(row[0], std::to_string(i + 1));
            EXPECT_TRUE(row[1] == "1" || row[1] == "2") << row[1];
            // Words from the fourth onward are the Zentrum cell: number, arm and a one-word
            // description come first. This assumes the description has no space.
            const Words zentrum(row.begin() + 3, row.end());
            EXPECT_EQ(zentrum, center.cell);
        }

        // Footer: the title on the left, label and name in the middle, the page number on the right.
        Words footer = kTitle;
        // Adds "Zentrum" and the ID, then appends a colon to the ID. Page 1 expects:
        // Multizentrische Studie Beispiel Zentrum 101: Uni 1.
        footer.insert(footer.end(), center.heading.begin(), center.heading.begin() + 2);
        footer.back() += ":";
        footer.insert(footer.end(), center.name.begin(), center.name.end());
        footer.push_back(std::to_string(page));
        EXPECT_EQ(wordsOf(lines.back()), footer);
    }
}

// Landscape A4 holds 13 rows: the tables of 30, 30 and 15 rows take 3, 3 and 2 pages, each page with the
// column titles, and the page numbers run on through the job. Of a center's 13 + 13 + 4 rows, 11, 10 and
// 3 are patients.
TEST_F(PrintCommand, LandscapeTablesContinueOnFurtherPages) {
    const fs::path pdf = file("quer.pdf");
    const CliRun run = runPrint({"examples/multicenter.kvd", "--pdf", pdf.string(), "--landscape"});
    ASSERT_EQ(run.exitCode, cli::kExitGenerated) << run.err;
    // Landscape swaps pdfinfo's width and height.
    EXPECT_EQ(test::pdfInfo(pdf, "Page size"), "842 x 595 pts (A4)");
    ASSERT_EQ(pdfPageCount(pdf), 8);

    // For the third center, 15 rows split into 13 and 2: 11 patients on page 7, then patient 12
    // and its separator on page 8.
    const std::size_t patientsPerPage[] = {11, 10, 3, 11, 10, 3, 11, 1};
    const char* labels[] = {"101", "101", "101", "102", "102", "102", "103", "103"};
    int firstPatient = 1;
    for (int page = 1; page <= 8; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        const std::vector<std::string> lines = pdfPageLines(pdf, page);
        ASSERT_FALSE(lines.empty());
        EXPECT_TRUE(hasLine(lines, kColumnTitles));
        const PageRows rows = rowsOf(lines);
        ASSERT_EQ(rows.patients.size(), patientsPerPage[page - 1]);
        // Pages 1, 4 and 7 begin a new center, where numbering restarts at 1; on other pages it
        // continues from the previous page.
        if (page == 1 || page == 4 || page == 7)
            firstPatient = 1;
        EXPECT_EQ(rows.patients.front()[0], std::to_string(firstPatient));
        firstPatient += static_cast<int>(rows.patients.size());
        const Words footer = wordsOf(lines.back());
        EXPECT_EQ(footer.back(), std::to_string(page));
        // Index 4 follows the three title words and "Zentrum", which puts the center ID with its
        // colon there.
        EXPECT_EQ(footer[4], std::string(labels[page - 1]) + ":");
    }
}

// Long titles, center texts and arm descriptions are shortened to the room they have, with "…": no word
// of the form leaves the page or lies over another, and every center's seed stays on its page whole.
TEST_F(PrintCommand, LongTextsStayOnThePageAndNeverLoseTheSeed) {
    // Long enough that it cannot fit on the page in either orientation.
    const char* longTitle =
        "Name=Langtext-Studie LT-05: Wirksamkeit und Vertr\xE4glichkeit von Pr\xE4parat X bei "
        "\xE4lteren Patienten mit chronischer Herzinsuffizienz und Niereninsuffizienz";
    const char* longArm1 = "Beschr1=Pr\xE4parat X 10 mg einmal t\xE4glich morgens zum Fr\xFChst\xFC"
                           "ck mit einem gro\xDF"
                           "en Glas Wasser";
    const char* longArm2 = "Beschr2=Placebo in identischer Darreichungsform einmal t\xE4glich morgens";
    struct PrintCase {
        const char* name;
        std::vector<const char*> lines;
        // Each entry is compared with a whole word box, parentheses included.
        std::vector<std::string> seeds; // the seed shown on each page, in page order
    };
    const PrintCase cases[] = {
        {"centers.kvd",
         {"[Design]",
          longTitle,
          "Arme=2",
          "Fallzahl=24",
          "Multicenter=1",
          "Zentren=3",
          "[Arme]",
          "Anzahl=2",
          "Ratio1=1",
          "Ratio2=1",
          longArm1,
          longArm2,
          "[Zentren]",
          "Anzahl=3",
          "ID1=101",
          "Beschr1=Gemeinschaftspraxis f\xFCr Allgemeinmedizin und Innere Medizin am Marktplatz",
          "Fallzahl1=8",
          "ID2=102-Nord-Ost-S\xFC"
          "d-West-Zentralklinikum-Verbund-Standort-Eins",
          "Beschr2=Universit\xE4tsklinikum mit einer sehr langen Bezeichnung ohne jeden Bindestrich darin "
          "und "
          "noch mehr Text",
          "Fallzahl2=8",
          "ID3=103",
          "Beschr3=Kurz",
          "Fallzahl3=8",
          "[Bloecke]",
          "Fix=1",
          "Groesse=4",
          "[Zufall]",
          "Seed=12345"},
         {"(1982386304)", "(715426880)", "(424962144)"}},
        {"single.kvd",
         {"[Design]", longTitle, "Arme=2", "Fallzahl=8", "[Arme]", "Anzahl=2", "Ratio1=1", "Ratio2=1",
          longArm1, longArm2, "[Bloecke]", "Fix=1", "Groesse=4", "[Zufall]", "Seed=2147483647"},
         {"(2147483647)"}},
    };
    // Boxes count as overlapping only when they share more than 0.5 points both across and down.
    // Boxes from 10 to 20 and from 19.8 to 30 share just 0.2 across, so they do not overlap.
    const auto overlap = [](const test::PdfWord& a, const test::PdfWord& b) {
        const double across = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
        const double down = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
        return across > 0.5 && down > 0.5;
    };
    // Two designs, each printed in both orientations, give four runs.
    for (const PrintCase& printCase : cases) {
        for (const bool landscape : {false, true}) {
            SCOPED_TRACE(std::string(printCase.name) + (landscape ? " landscape" : " portrait"));
            const fs::path kvd = file(printCase.name);
            {
                std::ofstream out(kvd, std::ios::binary);
                for (const char* line : printCase.lines)
                    out << line << "\r\n";
            }
            const fs::path pdf = file("long.pdf");
            std::vector<std::string> args{kvd.string(), "--pdf", pdf.string()};
            if (landscape)
                args.push_back("--landscape");
            const CliRun run = runPrint(args);
            ASSERT_EQ(run.exitCode, cli::kExitGenerated) << run.err;

            const std::vector<test::PdfPage> pages = test::pdfWordBoxes(pdf);
            // One page per seed: each center fits on one page, and the single-center design fills
            // one page, in both orientations.
            ASSERT_EQ(pages.size(), printCase.seeds.size());
            for (std::size_t page = 0; page < pages.size(); ++page) {
                SCOPED_TRACE("page " + std::to_string(page + 1));
                const auto& words = pages[page].words;
                bool shortened = false;
                // Each pair of words is checked once, with j > i.
                for (std::size_t i = 0; i < words.size(); ++i) {
                    const test::PdfWord& word = words[i];
                    // Every word box must lie inside the page's width and height.
                    EXPECT_GE(word.xMin, 0.0) << word.text;
                    EXPECT_GE(word.yMin, 0.0) << word.text;
                    EXPECT_LE(word.xMax, pages[page].width) << word.text;
                    EXPECT_LE(word.yMax, pages[page].height) << word.text;
                    // At least one word on every page must end in the ellipsis, which shows the
                    // shortening took effect there.
                    shortened = shortened || word.text.ends_with("\xE2\x80\xA6");
                    for (std::size_t j = i + 1; j < words.size(); ++j)
                        EXPECT_FALSE(overlap(word, words[j])) << word.text << " / " << words[j].text;
                }
                EXPECT_TRUE(shortened);
                // The seed must survive as one word box, never shortened or split.
                EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const test::PdfWord& word) {
                    return word.text == printCase.seeds[page];
                })) << printCase.seeds[page];
            }
        }
    }
}

// The English language file reaches the printed form's column titles.
TEST_F(PrintCommand, TheColumnTitlesFollowTheLanguageFile) {
    const fs::path pdf = file("english.pdf");
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args{"print", "examples/studie-x.kvd", "--pdf", pdf.string()};
    // Passing "lang/en" as runCli's fourth argument selects the English texts; the other tests
    // pass {}.
    ASSERT_EQ(cli::runCli(args, out, err, "lang/en", cli::runPrintCommand), cli::kExitGenerated) << err.str();
    // The column titles of two words, such as "Study arm" and "Birth date", appear as separate
    // words.
    EXPECT_TRUE(hasLine(pdfPageLines(pdf, 1),
                        {"ID", "Arm", "Study", "arm", "Center", "Patient", "Birth", "date", "Date"}));
}

TEST_F(PrintCommand, ExitsAsGenerateDoesAndWritesNoPdfWhenTheGenerationStops) {
    // A design whose ratios the generation rejects with the question below.
    const fs::path frage = design("frage.kvd", {"[Design]", "Name=Frage", "Arme=3", "Fallzahl=120", "[Arme]",
                                                "Anzahl=3", "Ratio1=2", "Ratio2=1", "Ratio3=1", "[Bloecke]",
                                                "Fix=1", "Groesse=6", "[Zufall]", "Seed=5"});
    const std::string question =
        "Die verwendeten Ratios der Studienarme passen nicht zur angegebenen Fallzahl. Abbrechen?";

    const fs::path cancelled = file("cancelled.pdf");
    // Without --answer the default answer, shown as "[yes]", is taken: the run ends with
    // kExitStopped and no PDF is written.
    const CliRun stopped = runPrint({frage.string(), "--pdf", cancelled.string()});
    EXPECT_EQ(stopped.exitCode, cli::kExitStopped);
    EXPECT_EQ(stopped.out, "");
    EXPECT_EQ(stopped.err, question + " [yes]\n");
    EXPECT_FALSE(fs::exists(cancelled));

    const fs::path printed = file("printed.pdf");
    // The answer "no" continues the generation. The run ends with kExitWithMessages but still
    // prints the list.
    const CliRun goneOn = runPrint({frage.string(), "--answer", "no", "--pdf", printed.string()});
    EXPECT_EQ(goneOn.exitCode, cli::kExitWithMessages);
    EXPECT_EQ(goneOn.err, question + " [no]\n");
    const std::vector<std::string> page = pdfPageLines(printed, 1);
    EXPECT_TRUE(hasLine(page, {"Frage"}));
    // The seed is printed as "Seed:" followed by the value in parentheses.
    EXPECT_TRUE(hasLine(page, {"Seed:", "(5)"}));

    // The list options reach the print: no block separators.
    const fs::path plain = file("plain.pdf");
    const CliRun noMarks =
        runPrint({"examples/studie-x.kvd", "--pdf", plain.string(), "--no-seed", "--no-block-marks"});
    EXPECT_EQ(noMarks.exitCode, cli::kExitGenerated) << noMarks.err;
    const PageRows rows = rowsOf(pdfPageLines(plain, 1));
    // This example has 4 patients; with --no-block-marks the rows have no separators.
    EXPECT_EQ(rows.patients.size(), 4u);
    EXPECT_EQ(rows.separators, 0);
}

TEST_F(PrintCommand, APdfThatCannotBeWrittenLeavesNothingBehind) {
    // The target is a folder: the file is made, but cannot take the folder's place.
    const fs::path taken = file("taken.pdf");
    // A folder with the target's name blocks the path.
    fs::create_directory(taken);
    const CliRun onFolder = runPrint({"examples/studie-x.kvd", "--pdf", taken.string()});
    EXPECT_EQ(onFolder.exitCode, cli::kExitUsage);
    EXPECT_EQ(onFolder.err, "In " + taken.string() + " kann nicht geschrieben werden\n");
    EXPECT_TRUE(fs::is_directory(taken));
    // Only the folder remains, so no temporary or partial file is left next to it.
    EXPECT_EQ(filesInFolder(), std::vector<fs::path>{"taken.pdf"});

    // Writing fails when the parent folder does not exist.
    const fs::path missing = file("no-such-folder/list.pdf");
    const CliRun inMissing = runPrint({"examples/studie-x.kvd", "--pdf", missing.string()});
    EXPECT_EQ(inMissing.exitCode, cli::kExitUsage);
    EXPECT_EQ(inMissing.err, "In " + missing.string() + " kann nicht geschrieben werden\n");
}

TEST_F(PrintCommand, UsageErrors) {
    // Each case is a usage error: no arguments, no --pdf, --pdf without a value or with an empty
    // one, a second output, an unknown answer, two designs, or more than one form.
    const std::vector<std::string> cases[] = {
        {},
        {"examples/studie-x.kvd"},
        {"examples/studie-x.kvd", "--pdf"},
        {"examples/studie-x.kvd", "--pdf", ""},
        {"examples/studie-x.kvd", "--pdf", "x.pdf", "-o", "y.txt"},
        {"examples/studie-x.kvd", "--pdf", "x.pdf", "--answer", "vielleicht"},
        {"examples/studie-x.kvd", "examples/multicenter.kvd", "--pdf", "x.pdf"},
        // One form at a time.
        {"examples/multicenter-codes.kvd", "--pdf", "x.pdf", "--cards", "--site-copy"},
        {"examples/multicenter-codes.kvd", "--pdf", "x.pdf", "--unblinding-key", "--cards"},
        {"examples/multicenter-codes.kvd", "--pdf", "x.pdf", "--site-copy", "--site-copy"},
    };
    for (const auto& args : cases) {
        const CliRun run = runPrint(args);
        EXPECT_EQ(run.exitCode, cli::kExitUsage) << ::testing::PrintToString(args);
        // Every usage error starts with the subcommand's prefix somewhere in stderr.
        EXPECT_NE(run.err.find("kelvaron-cli print: "), std::string::npos) << run.err;
    }
    // x.pdf is relative to the working directory, and no rejected case may create it.
    EXPECT_FALSE(fs::exists("x.pdf"));

    // A design file that does not exist is also a usage error and writes nothing.
    const CliRun missing = runPrint({"no-such-design.kvd", "--pdf", file("x.pdf").string()});
    EXPECT_EQ(missing.exitCode, cli::kExitUsage);
    EXPECT_FALSE(fs::exists(file("x.pdf")));

    const CliRun help = runPrint({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // rfind at position 0 checks that stdout begins with the usage line.
    EXPECT_EQ(help.out.rfind("Usage: kelvaron-cli print DESIGN.kvd --pdf FILE", 0), 0u);
}

} // namespace
} // namespace kelvaron
