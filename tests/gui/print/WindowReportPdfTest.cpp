// "Bericht" as a PDF document: the window draws the same document as `kelvaron-cli generate --report-pdf`,
// on the same conditions as the text report.
#include "../ProgressWatch.h"
#include "../WindowFixture.h"
#include "PdfText.h"
#include "cli/Cli.h"

#include <QPushButton>
#include <QTextCursor>

#include <algorithm>
#include <string>
#include <vector>

namespace kelvaron::test {
namespace {

namespace fs = std::filesystem;

// The working folder of these tests is the repository's root.
const fs::path kExamples = fs::absolute("examples");

// The lines of a report that name the run rather than the list: the program that wrote it (the window or
// the tool, each with its own file and digest), when, by whom, and from which design file.
bool namesTheRun(const std::string& line) {
    for (const char* label : {"Programm", "Datum", "Zeit", "Benutzer", "Rechner", "Designdatei"}) {
        if (line.find(label) != std::string::npos)
            return true;
    }
    return false;
}

// The text layer of every page, `pdftotext -layout`, each line as its words (the table's columns are as
// wide as their longest value, which the program's name changes), without the lines that name the run.
std::vector<std::string> textLayer(const fs::path& pdf) {
    std::vector<std::string> lines;
    const int pages = pdfPageCount(pdf);
    for (int page = 1; page <= pages; ++page) {
        for (const auto& line : pdfPageLines(pdf, page)) {
            if (namesTheRun(line))
                continue;
            std::string words;
            for (const auto& word : wordsOf(line))
                words += (words.empty() ? "" : " ") + word;
            lines.push_back(std::move(words));
        }
    }
    return lines;
}

class WindowReportPdfTest : public WindowTest, public testing::WithParamInterface<const char*> {};

// Fixed and variable blocks, centers, strata and codes: the window's document reads as the tool's, and
// the name's extension chooses it in any letter case.
TEST_P(WindowReportPdfTest, TheWindowsPdfReadsAsTheToolsReportPdf) {
    const fs::path design = kExamples / GetParam();
    window->model().selftestPassed = true; // as the program's self-test at start-up leaves it
    ASSERT_NO_FATAL_FAILURE(generateFrom(design));
    files.choices.push_back(file("bericht.PDF"));

    click("BitBtnReport");

    EXPECT_TRUE(prompter.shown.empty()) << (prompter.shown.empty() ? "" : prompter.texts().front());
    EXPECT_EQ(files.titles, std::vector<QString>{QStringLiteral("Bericht")});
    ASSERT_TRUE(readBytes(file("bericht.PDF")).starts_with("%PDF-"));
    const CommandResult tool =
        runCommand("env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY " + shellQuoted(KELVARON_CLI) +
                   " generate " + shellQuoted(design.string()) + " --report-pdf " +
                   shellQuoted(file("tool.pdf").string()) + " >/dev/null 2>&1");
    ASSERT_EQ(tool.status, 0) << tool.output;
    const auto drawn = textLayer(file("bericht.PDF"));
    EXPECT_GT(drawn.size(), 20U);
    EXPECT_EQ(drawn, textLayer(file("tool.pdf")));
}

INSTANTIATE_TEST_SUITE_P(Examples, WindowReportPdfTest,
                         testing::Values("multicenter.kvd", "variable-blocks.kvd", "stratified.kvd",
                                         "multicenter-codes.kvd"));

class WindowReportPdfRulesTest : public WindowReportPdfTest {};

// An edited list gets no document, said before a name is asked for; a name with another extension is the
// text report; the document shows the report's progress under the hourglass.
TEST_F(WindowReportPdfRulesTest, RefusedForAnEditedListTextForOtherNamesAndShownInProgress) {
    ASSERT_NO_FATAL_FAILURE(generateFrom(kExamples / "multicenter.kvd"));
    window->setProgressDelay(std::chrono::milliseconds(0));
    files.choices = {file("bericht.pdf"), file("bericht.txt")};
    const ProgressWatch watch;

    click("BitBtnReport");
    click("BitBtnReport");

    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_TRUE(readBytes(file("bericht.pdf")).starts_with("%PDF-"));
    EXPECT_TRUE(readBytes(file("bericht.txt")).starts_with("Kelvaron-Generierungsbericht\n"));
    const ShownProgress reporting{QStringLiteral("Der Bericht wird erstellt …"), true, true};
    EXPECT_EQ(watch.shown, (std::vector<ShownProgress>{reporting, reporting}));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    fs::remove(file("bericht.pdf"));
    auto& view = listViewWidget();
    view.moveCursor(QTextCursor::End);
    typeKeys(&view, QStringLiteral("Notiz"));
    files.titles.clear();
    files.choices = {file("bericht.pdf")};
    click("BitBtnReport");

    EXPECT_EQ(prompter.texts(), std::vector<std::string>{formLang.captionOf("MessageListEdited")});
    EXPECT_TRUE(files.titles.empty());
    EXPECT_FALSE(fs::exists(file("bericht.pdf")));
}

} // namespace
} // namespace kelvaron::test
