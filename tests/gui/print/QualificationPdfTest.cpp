// `kelvaron-cli validate` writes its report as a PDF through kelvaron-print: the PDF's text carries the
// text report's title block, result and every test with its values, and the two signature fields.
#include "PdfText.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace kelvaron {
namespace {

namespace fs = std::filesystem;

fs::path onlyFileWith(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == extension)
            found.push_back(entry.path());
    EXPECT_EQ(found.size(), 1u) << extension;
    return found.empty() ? fs::path() : found.front();
}

// The report's lines that a page shows as they are: the title block, the result, each test's heading and
// values (the values of one line on the page; the longest are wrapped).
std::vector<std::string> linesToFind(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("Result: ") || line.starts_with("Executed by") ||
            line.starts_with("Reviewed by"))
            lines.push_back(line.substr(0, line.find(':') == 6 ? std::string::npos : line.find(':')));
        else if ((line.starts_with("IQ-") || line.starts_with("OQ-")) && line.ends_with("]"))
            lines.push_back(line.substr(0, line.find(' ')));
        else if (line.starts_with("  Expected: ") && line.size() < 60)
            lines.push_back(line.substr(12));
        else if (line.starts_with("Version: ") || line.starts_with("SHA-256 of the program: "))
            lines.push_back(line.substr(line.find(": ") + 2));
    }
    return lines;
}

TEST(QualificationPdf, ThePdfCarriesTheTextReportsValues) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const fs::path folder = out.path().toStdString();
    const auto run = test::runCommand(test::shellQuoted(KELVARON_CLI) + " validate --out " +
                                      test::shellQuoted(folder.string()));
    // In the build tree the installation's checks do not run.
    EXPECT_EQ(run.status, 3) << run.output;
    const fs::path pdf = onlyFileWith(folder, ".pdf");
    const fs::path text = onlyFileWith(folder, ".txt");
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(pdf.stem(), text.stem());
    std::string pages;
    for (int page = 1; page <= test::pdfPageCount(pdf); ++page)
        for (const auto& line : test::pdfPageLines(pdf, page))
            pages += line + "\n";
    std::ifstream in(text, std::ios::binary);
    const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto expected = linesToFind(report);
    EXPECT_GT(expected.size(), 100u);
    for (const auto& line : expected)
        EXPECT_NE(pages.find(line), std::string::npos) << line;
    EXPECT_NE(pages.find("Result: INCOMPLETE: 2 tests not run, no test failed"), std::string::npos);
}

} // namespace
} // namespace kelvaron
