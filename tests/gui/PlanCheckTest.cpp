// "Planung prüfen …" on the blocks page: the dialog shows what kelvaron-cli plan-check prints for the same
// design, and a design the checks refuse gets Generieren's messages and no dialog.
#include "WindowFixture.h"
#include "cli/Cli.h"

#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <sstream>

namespace kelvaron::test {
namespace {

namespace fs = std::filesystem;

// The working folder of these tests is their source folder.
const fs::path kExamples = fs::absolute("../../examples");

class PlanCheckTest : public WindowTest {
protected:
    void loadOnBlocksPage(const char* design) {
        files.choices.push_back(kExamples / design);
        click("BitBtnLoad");
        clickTab(Page::Block);
        ASSERT_EQ(shownPage(), Page::Block);
    }
    // Clicks the button and returns the dialog's title and text, closing it; empty when none appeared.
    // The dialog is looked for until the click has returned, since the click itself may run queued events
    // before the dialog opens.
    QString closeCaption; // of the last dialog's button
    std::pair<QString, QString> planCheck() {
        std::pair<QString, QString> shown;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            const auto* field = dialog->findChild<QPlainTextEdit*>(QStringLiteral("PlanCheckText"));
            const auto* close = dialog->findChild<QPushButton*>();
            shown = {dialog->windowTitle(), field ? field->toPlainText() : QString()};
            closeCaption = close ? close->text() : QString();
            dialog->reject();
        });
        watch.start();
        click("BitBtnPlanCheck");
        return shown;
    }
};

std::string toolOutput(const fs::path& design) {
    std::ostringstream out;
    std::ostringstream err;
    const std::vector<std::string> args{"plan-check", design.string()};
    const int code = cli::runCli(args, out, err);
    EXPECT_EQ(code, cli::kExitGenerated) << err.str();
    return out.str();
}

// In the interface's German the check names its seed, its runs and the planned lists; the figures are the
// tool's.
TEST_F(PlanCheckTest, TheDialogShowsThePlanCheckInTheInterfacesLanguage) {
    EXPECT_EQ(get<QPushButton>("BitBtnPlanCheck").text(), QStringLiteral("Planung prüfen …"));
    ASSERT_NO_FATAL_FAILURE(loadOnBlocksPage("multicenter.kvd"));
    const TStudyDesign before = window->model().design;

    const auto [title, text] = planCheck();

    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(title, QStringLiteral("Planung prüfen"));
    EXPECT_EQ(closeCaption, get<QPushButton>("BitBtnClose").text());
    EXPECT_EQ(text.toStdString(),
              std::string("Seed: 1\n"
                          "Durchläufe: 2000\n"
                          "Patienten: 60, verteilt auf 3 Listen im Verhältnis ihrer geplanten Längen\n"
                          "Ungleichgewicht: die größte |Anzahl - Patienten × Ratio / Summe der Ratios| "
                          "über die Arme, in Patienten\n"
                          "Liste\tZentrum\tgeplant\tMedian\tP95\tMaximum\n"
                          "1\t101\t24\t0.50\t1.00\t1.00\n"
                          "2\t102\t24\t0.50\t1.00\t1.00\n"
                          "3\t103\t12\t0.50\t1.00\t1.00\n"
                          "alle\t\t60\t1.00\t1.00\t2.00\n"
                          "Durchläufe, in denen eine Liste mehr Patienten als geplant erhielt (mit weiteren "
                          "Blöcken fortgesetzt): 1969 von 2000\n"
                          "Vorhersagbarkeit: 0.7083 exakt; rein zufällige Zuteilung: 0.5000\n"));
    EXPECT_EQ(window->model().design, before);
    EXPECT_FALSE(window->model().generation());
    EXPECT_EQ(shownPage(), Page::Block);
}

// With the English language file the dialog shows, byte for byte, what kelvaron-cli plan-check prints.
TEST_F(PlanCheckTest, WithTheEnglishLanguageFileTheDialogShowsTheToolsOutput) {
    ASSERT_NO_FATAL_FAILURE(reopenInEnglish());
    for (const char* design : {"multicenter.kvd", "variable-blocks.kvd", "stratified.kvd"}) {
        ASSERT_NO_FATAL_FAILURE(loadOnBlocksPage(design));
        const auto [title, text] = planCheck();
        EXPECT_TRUE(prompter.shown.empty()) << design;
        EXPECT_EQ(title, QStringLiteral("Check plan")) << design;
        EXPECT_EQ(text.toStdString(), toolOutput(kExamples / design)) << design;
    }
}

// A block size the arms do not divide: the same messages as Generieren, no dialog, the design unchanged
// and no list.
TEST_F(PlanCheckTest, ARefusedDesignGetsGenerierensMessagesAndNothingElse) {
    ASSERT_NO_FATAL_FAILURE(loadOnBlocksPage("multicenter.kvd"));
    type("EditFix", QStringLiteral("5"));
    const TStudyDesign before = window->model().design;

    const auto [title, text] = planCheck();

    EXPECT_TRUE(title.isEmpty());
    const auto planCheckMessages = prompter.texts();
    EXPECT_FALSE(planCheckMessages.empty());
    EXPECT_EQ(window->model().design, before);
    EXPECT_FALSE(window->model().generation());
    prompter.shown.clear();
    clickTab(Page::Liste);
    click("BitBtnStart");
    EXPECT_EQ(prompter.texts(), planCheckMessages);
}

} // namespace
} // namespace kelvaron::test
