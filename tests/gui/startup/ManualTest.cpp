// F1 and the information page's link open the manual installed beside the program, in a window of its
// own; the page shows the program's version.
#include "ProgramFixture.h"

#include <QLabel>
#include <QTextBrowser>

namespace kelvaron::test {
namespace {

// The manual is taken from the sources, beside the language folder.
const std::filesystem::path kManual =
    std::filesystem::path(KELVARON_LANG_DIR) / ".." / "docs" / "manual" / "kelvaron-manual.html";

TEST_F(ProgramTest, F1AndTheInformationPagesLinkOpenTheManualBesideTheProgram) {
    installLanguage("de");
    // Copied under the name the program looks for in its own folder.
    std::filesystem::copy_file(kManual, programDir() / gui::KelvaronProgram::kManualFileName);
    start();
    ASSERT_TRUE(window().isVisible());
    window().activateWindow();
    // The F1 key click goes to the active window, so the test waits until the main window has
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));

    QTest::keyClick(&window(), Qt::Key_F1);
    // The pointer stays valid after close(). The link below shows the same window again.
    QTextBrowser* manual = program->manualWindow();
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->isVisible());
    EXPECT_EQ(manual->windowTitle(), QStringLiteral("Kelvaron – Manual"));
    EXPECT_TRUE(manual->toPlainText().contains(QStringLiteral("Ctrl+S")));

    manual->close();
    clickTab(Page::Info);
    EXPECT_EQ(get<QLabel>("LabelVersion").text(), QStringLiteral("Version 1.5.10"));
    auto& link = get<QLabel>("LabelManual");
    EXPECT_EQ(link.text(), QStringLiteral("Handbuch (F1)"));
    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_TRUE(manual->isVisible());
    EXPECT_TRUE(prompter.shown.empty());
}

// No manual is copied, so F1 finds nothing.
TEST_F(ProgramTest, AMissingManualIsNamedInAMessage) {
    installLanguage("de");
    start();
    ASSERT_TRUE(window().isVisible());
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));

    QTest::keyClick(&window(), Qt::Key_F1);

    EXPECT_EQ(program->manualWindow(), nullptr);
    // The message names the full path where the program looked.
    const std::string expected = "Das Handbuch wurde nicht gefunden: " +
                                 (programDir() / gui::KelvaronProgram::kManualFileName).string();
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{expected});
}

} // namespace
} // namespace kelvaron::test
