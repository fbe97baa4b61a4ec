// `kelvaron-cli generate --report-pdf` end to end: the tool hands the run to the print program, which
// writes the report document beside the text report; poppler reads the document back.
#include "PdfText.h"
#include "cli/Cli.h"
#include "cli/print/ReportPdfCommand.h"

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

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string withoutBlanks(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\f' && c != '\r')
            result.push_back(c);
    }
    return result;
}

struct DocumentCase {
    const char* design;
    int chartPages;
    const char* predictability;      // as the document's row shows it
    const char* otherFile = nullptr; // a form of the codes written in the same run, which the report names
};

const DocumentCase kDocumentCases[] = {
    {"examples/multicenter.kvd", 3, "0.7083 (exakt)"},
    {"examples/stratified.kvd", 12, "0.7083 (exakt)"},
    {"examples/variable-blocks.kvd", 1, "0.6822 (simuliert, Seed 1, 200000 geratene Patienten)"},
    {"examples/multicenter-codes.kvd", 3, "0.7083 (exakt)", "--unblinding-key"},
};

class ReportPdf : public testing::TestWithParam<DocumentCase> {
protected:
    QTemporaryDir folder;
    [[nodiscard]] fs::path file(const char* name) const { return folder.filePath(name).toStdString(); }
};

// The text layer carries every item of the text report, label and value, in the report's order (blanks
// aside, since the document breaks long values over rows), then the predictability; a page of charts
// follows for every list.
TEST_P(ReportPdf, CarriesTheTextReportsItemsInOrderAndOneChartPagePerList) {
    const fs::path report = file("bericht.txt");
    const fs::path pdf = file("bericht.pdf");
    const std::string otherFile = GetParam().otherFile
                                      ? std::string(" ") + GetParam().otherFile + " " +
                                            test::shellQuoted(file("schluessel.csv").string())
                                      : std::string();
    const test::CommandResult run = test::runCommand(
        "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY " + test::shellQuoted(KELVARON_CLI) +
        " generate " + GetParam().design + " -o " + test::shellQuoted(file("liste.txt").string()) +
        " --report " + test::shellQuoted(report.string()) + " --report-pdf " +
        test::shellQuoted(pdf.string()) + otherFile + " 2>&1");
    ASSERT_EQ(run.status, cli::kExitGenerated) << run.output;
    EXPECT_EQ(run.output, "");

    const test::CommandResult text =
        test::runCommand("pdftotext -layout " + test::shellQuoted(pdf.string()) + " -");
    ASSERT_EQ(text.status, 0) << text.output;
    const std::string document = withoutBlanks(text.output);
    std::istringstream lines(readFile(report));
    std::size_t at = 0;
    std::size_t items = 0;
    for (std::string line; std::getline(lines, line); ++items) {
        const std::size_t colon = line.find(": ");
        const std::string item =
            colon == std::string::npos ? line : line.substr(0, colon) + line.substr(colon + 2);
        const std::size_t found = document.find(withoutBlanks(item), at);
        ASSERT_NE(found, std::string::npos) << "item " << items << ": " << line;
        at = found + 1;
    }
    EXPECT_GT(items, 30u);
    // A report that names the run's files (here the unblinding key, with its digest) carries them in the
    // document as well: the loop above found them there.
    if (GetParam().otherFile) {
        EXPECT_NE(readFile(report).find("schluessel.csv"), std::string::npos);
    }
    EXPECT_NE(document.find(withoutBlanks(GetParam().predictability), at), std::string::npos);
    EXPECT_NE(document.find("0.5000", at), std::string::npos);

    const int pages = test::pdfPageCount(pdf);
    for (int page = pages - GetParam().chartPages + 1; page <= pages; ++page) {
        const std::string chart = withoutBlanks([&] {
            std::string joined;
            for (const auto& pageLine : test::pdfPageLines(pdf, page))
                joined += pageLine;
            return joined;
        }());
        EXPECT_NE(chart.find("LaufendeAbweichungvomVerh\xC3\xA4ltnis"), std::string::npos) << "page " << page;
        EXPECT_NE(chart.find("VerwendeteBlockgr\xC3\xB6\xC3\x9F"
                             "en"),
                  std::string::npos)
            << "page " << page;
    }
    EXPECT_EQ(test::pdfInfo(pdf, "Page size"), "595 x 842 pts (A4)");
}

INSTANTIATE_TEST_SUITE_P(Examples, ReportPdf, testing::ValuesIn(kDocumentCases), [](const auto& caseInfo) {
    std::string name = fs::path(caseInfo.param.design).stem().string();
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

class ReportPdfFailures : public testing::Test {
protected:
    QTemporaryDir folder;
    [[nodiscard]] fs::path file(const char* name) const { return folder.filePath(name).toStdString(); }
};

// In the process of the tool itself, the command finds the print program or says that it is missing.
TEST_F(ReportPdfFailures, WithoutThePrintProgramTheToolSaysItIsNotAvailable) {
    const std::vector<std::string> args{"generate", "examples/studie-x.kvd", "--report-pdf",
                                        file("b.pdf").string()};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(cli::runCli(args, out, err), cli::kExitUsage);
    EXPECT_NE(err.str().find("not available"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(file("b.pdf")));
}

// A document that cannot be written: the message names it, the exit status is 2, no file is left half
// written; a stopped generation writes no document at all.
TEST_F(ReportPdfFailures, AnUnwritableDocumentOrAStoppedRunLeavesNoDocument) {
    const fs::path missingFolder = file("fehlt") / "b.pdf";
    const cli::PrintCommand print = [](std::span<const std::string> args, std::ostream& out,
                                       std::ostream& err, const fs::path& languageDir) {
        return cli::runGenerateWithReportPdf(args.subspan(1), out, err, languageDir);
    };
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> unwritable{"generate", "examples/studie-x.kvd", "--report-pdf",
                                              missingFolder.string()};
    EXPECT_EQ(cli::runCli(unwritable, out, err, {}, print), cli::kExitUsage);
    EXPECT_NE(err.str().find("b.pdf"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(missingFolder));

    // Three arms that the ratios cannot share 4 patients between: answering yes cancels the run.
    const fs::path design = file("stop.kvd");
    std::ofstream(design, std::ios::binary)
        << "[Design]\r\nName=Stop\r\nArme=3\r\nFallzahl=4\r\nMulticenter=0\r\n[Arme]\r\nAnzahl=3\r\n"
           "Ratio1=1\r\nRatio2=1\r\nRatio3=1\r\n[Zentren]\r\nAnzahl=0\r\n[Bloecke]\r\nFix=1\r\nGroesse=3\r\n"
           "[Zufall]\r\nSeed=5\r\n";
    std::ostringstream stoppedOut;
    std::ostringstream stoppedErr;
    const std::vector<std::string> stopped{"generate", design.string(), "--report-pdf",
                                           file("s.pdf").string()};
    EXPECT_EQ(cli::runCli(stopped, stoppedOut, stoppedErr, {}, print), cli::kExitStopped) << stoppedErr.str();
    EXPECT_FALSE(fs::exists(file("s.pdf")));
}

} // namespace
} // namespace kelvaron
