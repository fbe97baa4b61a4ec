// The list page: a design typed into the pages is generated, exported and copied as the core defines it.
#include "WindowFixture.h"
#include "cli/Cli.h"
#include "core/engine/ExportText.h"
#include "core/generation/ListExport.h"
#include "core/text/PathText.h"
#include "gui/QtText.h"

#include <QApplication>
#include <QClipboard>

#include <sstream>

namespace kelvaron::test {
namespace {

using Kind = ShownMessage::Kind;

// The design is typed page by page, then the generated list is checked three ways: its layout,
// against a core model given the same design, and against the command-line tool run on the saved
// file.
TEST_F(WindowTest, GeneratesTheDesignTypedIntoThePagesAsTheCoreAndTheCliDo) {
    type("EditStudName", QStringLiteral("Studie Ü-12"));
    click("BitBtnNext");
    ASSERT_EQ(shownPage(), Page::Arme);
    const std::pair<int, QString> descriptions[] = {
        {0, QStringLiteral("Verum ä")}, {1, QStringLiteral("Placebo")}, {2, QStringLiteral("Kontrolle")}};
    for (const auto& [row, description] : descriptions) {
        clickRow("StringGridArme", row);
        type("EditCBeschr", description);
    }
    type("EditCRatio", QStringLiteral("2"));
    const auto& arms = get<QTableWidget>("StringGridArme");
    EXPECT_EQ(arms.item(0, 1)->text(), QStringLiteral("Verum ä"));
    EXPECT_EQ(arms.item(2, 2)->text(), QStringLiteral("2"));
    for (const Page expected : {Page::Block, Page::Zufall, Page::Liste}) {
        click("BitBtnNext");
        ASSERT_EQ(shownPage(), expected);
    }
    click("BitBtnStart");
    EXPECT_TRUE(prompter.shown.empty());

    // Title, seed, 120 patients in 10 blocks of 12, each block followed by its separator.
    const QStringList lines = listView().split(QLatin1Char('\n'));
    // 2 header lines, 120 patient lines and 10 separators give 132 lines; the trailing newline
    // adds an empty 133rd element after the split.
    ASSERT_EQ(lines.size(), 2 + 120 + 10 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("Studie Ü-12"));
    EXPECT_EQ(lines[1], QStringLiteral("Seed: (%1)").arg(text("EditZZ")));
    EXPECT_EQ(lines.count(QStringLiteral("------- Block ------")), 10);
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("------- Block ------"));
    EXPECT_EQ(lines.back(), QString());

    FakePrompter corePrompter;
    TRandomGenerator coreGenerator;
    MainWindowModel core(corePrompter, clock, coreGenerator, formKelvaron, formLang);
    core.applyTranslation();
    core.design = window->model().design;
    // The design check must pass before BitBtnStartClick, so the assertion stops the test there
    // instead of comparing lists that were never generated.
    ASSERT_TRUE(core.TabSheetDesignExit());
    EXPECT_EQ(core.BitBtnStartClick(), GenerationOutcome::Generated);
    EXPECT_EQ(window->listViewText().all(), core.listText.all());

    // The chooser's answer is queued before the click; the tool then generates from the file the
    // window saved.
    files.choices.push_back(file("walk.kvd"));
    click("BitBtnSave");
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args{"generate", file("walk.kvd").string()};
    EXPECT_EQ(cli::runCli(args, out, err), cli::kExitGenerated) << err.str();
    EXPECT_EQ(out.str(), listView().toStdString());
}

// The multi-center example with center 101 planned for 20 (the sizes add up to 56 of 60), opened and
// generated straight from the list page: the user is told before the short lists appear.
TEST_F(WindowTest, CentersThatDoNotAddUpAreNamedBeforeTheirListsAreGenerated) {
    // The example's sizes are 24+24+12=60; replacing the 12 characters of "Fallzahl1=24" gives
    // 20+24+12=56.
    std::string design = readBytes("../../examples/multicenter.kvd");
    design.replace(design.find("Fallzahl1=24"), 12, "Fallzahl1=20");
    std::ofstream(file("kurz.kvd"), std::ios::binary) << design;
    files.choices.push_back(file("kurz.kvd"));
    click("BitBtnLoad");
    clickTab(Page::Liste);
    ASSERT_TRUE(prompter.shown.empty());

    click("BitBtnStart");
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{ansi("Die Summe der Fallzahlen für die Zentren ist "
                                                              "kleiner als die Studienfallzahl.")});
    // Everything before the "Zentrum 102" heading is center 101's list. It reaches patient 20 but
    // not 21, so the list follows the planned 20.
    const QString first = listView().section(QStringLiteral("Zentrum 102"), 0, 0);
    EXPECT_TRUE(first.contains(QStringLiteral("\n20\t")));
    EXPECT_FALSE(first.contains(QStringLiteral("\n21\t")));

    // A larger sum is offered as the patient count; Yes adopts it before the lists are generated.
    design.replace(design.find("Fallzahl1=20"), 12, "Fallzahl1=28");
    std::ofstream(file("lang.kvd"), std::ios::binary) << design;
    files.choices.push_back(file("lang.kvd"));
    click("BitBtnLoad");
    clickTab(Page::Liste);
    prompter.shown.clear();
    prompter.answers.push_back(true);
    click("BitBtnStart");
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown.front().kind, Kind::Question);
    EXPECT_EQ(text("EditAnz"), QStringLiteral("64"));
    ASSERT_TRUE(window->model().generation());
    EXPECT_EQ(window->model().generation()->questions.size(), 1u);
}

// Center 101 planned for 22 in blocks of 4 (and 103 for 14, so the sizes still add up to 60): the
// message names the center, and the centers page is shown, where its size is set.
TEST_F(WindowTest, ACenterWhoseSizeDoesNotFitTheBlockSizeIsNamedAndItsPageShown) {
    std::string design = readBytes("../../examples/multicenter.kvd");
    // 22+24+14 still adds up to 60. Only the block fit of center 101 fails, so that is the one
    // message.
    design.replace(design.find("Fallzahl1=24"), 12, "Fallzahl1=22");
    design.replace(design.find("Fallzahl3=12"), 12, "Fallzahl3=14");
    std::ofstream(file("block.kvd"), std::ios::binary) << design;
    files.choices.push_back(file("block.kvd"));
    click("BitBtnLoad");
    clickTab(Page::Liste);

    click("BitBtnStart");
    EXPECT_EQ(prompter.shown,
              (std::vector<ShownMessage>{{Kind::Box, ansi("Die geplante Fallzahl des Zentrums paßt nicht zur "
                                                          "Blockgröße. Zentrum 101")}}));
    EXPECT_EQ(shownPage(), Page::Zentren);
    // Generation stopped after the title, so the view holds just the title line.
    EXPECT_EQ(listView(), QStringLiteral("Multizentrische Studie Beispiel\n"));
}

TEST_F(WindowTest, ExportWritesTheListViewWithTheUsersEditsAsCrLfText) {
    clickTab(Page::Liste);
    click("BitBtnStart");
    auto& view = listViewWidget();
    view.moveCursor(QTextCursor::End);
    typeKeys(&view, QStringLiteral("Notiz ö"));
    files.choices.push_back(file("list.txt"));

    click("BitBtnExport");

    const std::string bytes = readBytes(file("list.txt"));
    EXPECT_EQ(bytes, exportText(window->listViewText().all()));
    EXPECT_TRUE(bytes.starts_with("\r\nSeed: (")) << "the empty title line";
    EXPECT_TRUE(bytes.ends_with("------- Block ------\r\nNotiz \xF6"));
    EXPECT_TRUE(prompter.shown.empty());
    // Exactly one file dialog was opened, and its title is "export".
    EXPECT_EQ(files.titles, std::vector<QString>{QStringLiteral("export")});
}

TEST_F(WindowTest, ExportThatCannotBeWrittenShowsThePlatformMessageAndCreatesNothing) {
    clickTab(Page::Liste);
    click("BitBtnStart");
    // The folder "missing" is never created, so the export cannot open the target.
    const auto target = file("missing") / "list.txt";
    files.choices.push_back(target);

    click("BitBtnExport");

    EXPECT_EQ(prompter.shown, (std::vector<ShownMessage>{{Kind::Error, cannotWriteMessage(target)}}));
    EXPECT_FALSE(std::filesystem::exists(file("missing")));
}

TEST_F(WindowTest, CopyPutsTheWholeListOnTheClipboardAndLeavesItSelected) {
    clickTab(Page::Liste);
    click("BitBtnStart");

    click("BitBtnClipboard");

    EXPECT_EQ(QApplication::clipboard()->text(), listView());
    // The copy selects the whole list as well as putting it on the clipboard.
    EXPECT_EQ(listViewWidget().selectedText(), listView());
}

} // namespace
} // namespace kelvaron::test
