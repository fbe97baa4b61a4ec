// What a desktop program's user expects of the window: Ctrl+O, Ctrl+S and Ctrl+P; access keys on the list
// page; Ctrl+Y as redo; a window that grows with its list view; "&" in a caption shown as written unless it
// marks an access key; a report that says when its design was never saved.
#include "WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>

namespace kelvaron::test {
namespace {

class DesktopHabitsTest : public WindowTest {
protected:
    // The window is made active and the test waits for it, so the key presses below reach the
    // window's shortcuts.
    void SetUp() override {
        WindowTest::SetUp();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

TEST_F(DesktopHabitsTest, CtrlOCtrlSAndCtrlPRunTheirCommands) {
    files.choices.push_back(file("x.kvd"));
    // Ctrl+S is pressed inside a line edit; the save still runs and writes the queued file.
    QTest::keyClick(&get<QLineEdit>("EditAnz"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(std::filesystem::exists(file("x.kvd")));

    type("EditStudName", QStringLiteral("anders"));
    files.choices.push_back(file("x.kvd"));
    QTest::keyClick(&get<QLineEdit>("EditStudName"), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(text("EditStudName"), QString()) << "the saved design, after the question was answered";

    clickTab(Page::Liste);
    click("BitBtnStart");
    QSignalSpy printed(window.get(), &gui::TFormKelvaron::printRequested);
    QTest::keyClick(&listViewWidget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printed.count(), 1);
    // Only the save and open dialogs appear. The question about unsaved changes opened no save
    // dialog, and Ctrl+P asked for no file before it emitted printRequested.
    EXPECT_EQ(files.titles, (std::vector<QString>{QStringLiteral("Studiendesign speichern"),
                                                  QStringLiteral("Studiendesign öffnen")}));
}

TEST_F(DesktopHabitsTest, TheListPagesButtonsHaveAccessKeys) {
    clickTab(Page::Liste);
    const std::pair<const char*, QString> buttons[] = {{"BitBtnStart", QStringLiteral("&Generieren")},
                                                       {"BitBtnExport", QStringLiteral("&Export")},
                                                       {"BitBtnReport", QStringLiteral("&Bericht")},
                                                       {"BitBtnPrint", QStringLiteral("&Drucken")},
                                                       {"BitBtnClipboard", QStringLiteral("&Kopieren")}};
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(get<QPushButton>(name).text(), caption);
    // Alt+G goes to the window as a whole, not to the button.
    QTest::keyClick(window.get(), Qt::Key_G, Qt::AltModifier);
    // The button is pressed as by a click that is seen for a moment.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listView().isEmpty(); })) << "Alt+G generates";
}

TEST_F(DesktopHabitsTest, CtrlYRedoesLikeCtrlShiftZ) {
    clickTab(Page::Liste);
    click("BitBtnStart");
    auto& view = listViewWidget();
    view.setFocus();
    view.moveCursor(QTextCursor::End);
    const QString generated = listView();
    // Each pass types "x", undoes it, redoes it with the key being tested, then undoes again. The
    // next pass therefore starts from the generated text.
    for (const auto redo : {QKeyCombination(Qt::ControlModifier, Qt::Key_Y),
                            QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)}) {
        typeKeys(&view, QStringLiteral("x"));
        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(listView(), generated);
        QTest::keyClick(&view, redo.key(), redo.keyboardModifiers());
        EXPECT_EQ(listView(), generated + QStringLiteral("x"));
        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    }
}

TEST_F(DesktopHabitsTest, TheWindowGrowsAndTheListViewWithIt) {
    clickTab(Page::Liste);
    const QSize listAtDefault = listViewWidget().size();
    EXPECT_EQ(window->size(), QSize(674, 425));
    EXPECT_EQ(window->minimumSize(), QSize(674, 425));

    window->resize(1000, 700);
    QApplication::processEvents();

    EXPECT_EQ(window->size(), QSize(1000, 700));
    // The window grows from 674×425 to 1000×700, that is 326 wider and 275 taller. The list view
    // takes all of that growth.
    EXPECT_EQ(listViewWidget().width(), listAtDefault.width() + 326);
    EXPECT_EQ(listViewWidget().height(), listAtDefault.height() + 275);
    // The close button moves down with the window, staying within 40 pixels of its new bottom edge
    // at 700.
    EXPECT_GE(get<QPushButton>("BitBtnClose").geometry().bottom(), 700 - 40);
}

TEST_F(WindowTest, AnAmpersandInACaptionIsShownUnlessItMarksAnAccessKey) {
    const std::pair<const char*, const char*> captions[] = {{"LabelStudName", "Forschung & Entwicklung"},
                                                            {"BitBtnExport", "Export &"},
                                                            {"LabelCompany2", "A & B &C"},
                                                            {"BitBtnReport", "F&&E &Bericht"}};
    // The captions are changed in the form description before open() builds a new window from it.
    for (auto& component : formKelvaron.components) {
        for (const auto& [name, caption] : captions) {
            if (component.name == name)
                component.caption = caption;
        }
    }
    open();
    // "&" followed by a blank marks no key, so it is doubled to show as written. "A & B &C" has
    // "&C" as an access key and is kept unchanged, and so is "F&&E &Bericht".
    EXPECT_EQ(get<QLabel>("LabelStudName").text(), QStringLiteral("Forschung && Entwicklung"));
    EXPECT_EQ(get<QPushButton>("BitBtnExport").text(), QStringLiteral("Export &&"));
    EXPECT_EQ(get<QLabel>("LabelCompany2").text(), QStringLiteral("A & B &C")) << "no access key: as written";
    EXPECT_EQ(get<QPushButton>("BitBtnReport").text(), QStringLiteral("F&&E &Bericht"));
}

TEST_F(WindowTest, TheReportOfADesignWithoutAFileSaysItWasNotSaved) {
    clickTab(Page::Liste);
    click("BitBtnStart");
    files.choices.push_back(file("bericht.txt"));
    click("BitBtnReport");
    // No design file was saved or opened, so the report's design file line shows "(nicht
    // gespeichert)".
    EXPECT_NE(readBytes(file("bericht.txt")).find("\nDesigndatei: (nicht gespeichert)\n"), std::string::npos);
}

} // namespace
} // namespace kelvaron::test
