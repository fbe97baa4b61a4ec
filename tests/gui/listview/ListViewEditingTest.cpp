// The list view driven as a user drives it, by keys and the mouse on the offscreen platform: typing and
// removing, selecting and copying, pasting, undo and redo, tabs, the caret kept in view, and a list of a
// million lines shown by laying out only the lines on the screen.
#include "gui/QtText.h"
#include "gui/listview/ListView.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>
#include <string>

namespace kelvaron::gui {
namespace {

// Types `text` key by key, characters beyond ASCII included.
void typeKeys(QWidget& widget, const QString& text) {
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// A generated list's shape: a title, a seed line and numbered patient lines.
std::string listOfPatients(std::size_t patients) {
    std::string text = "Studie\nSeed: (4711)\n";
    for (std::size_t i = 1; i <= patients; ++i)
        text += std::to_string(i) + (i % 2 == 0 ? "\t1\tVerum\n" : "\t2\tPlacebo\n");
    return text;
}

class ListViewEditing : public testing::Test {
protected:
    ListView view;

    void SetUp() override {
        // The list page's font.
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(13);
        view.setFont(font);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view.resize(400, 300);
        view.setList("1\t2\tPlacebo\n2\t1\tVerum\n------- Block ------\n");
        view.show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        view.setFocus();
    }

    [[nodiscard]] std::string text() const { return view.list().all(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&view, key, modifiers);
    }
    void press(QKeySequence::StandardKey key) { QTest::keySequence(&view, QKeySequence(key)); }
    [[nodiscard]] QPoint pointOf(std::size_t position) const {
        const QRect character = view.characterRect(position);
        return {character.left() + 1, character.center().y()};
    }
};

TEST_F(ListViewEditing, TypedCharactersAreUndoneInOneStepAndRedone) {
    press(Qt::Key_End, Qt::ControlModifier);
    typeKeys(view, QStringLiteral("Notiz"));
    ASSERT_EQ(text(), "1\t2\tPlacebo\n2\t1\tVerum\n------- Block ------\nNotiz");

    press(QKeySequence::Undo);
    EXPECT_EQ(text(), "1\t2\tPlacebo\n2\t1\tVerum\n------- Block ------\n");
    EXPECT_FALSE(view.isUndoAvailable());
    press(QKeySequence::Redo);
    EXPECT_EQ(text(), "1\t2\tPlacebo\n2\t1\tVerum\n------- Block ------\nNotiz");
}

TEST_F(ListViewEditing, CharactersOutsideWindows1252BecomeAQuestionMarkAtOnce) {
    struct Case {
        QString typed;
        std::string kept;
    };
    const Case cases[] = {
        {QString::fromUtf8("\xC3\xA4\xC3\x9F\xE2\x82\xAC"), "\xE4\xDF\x80"}, // ä ß €
        {QString::fromUtf8("20\xC2\xA0mg\xC2\xAD"), "20\xA0mg\xAD"},         // no-break space, soft hyphen
        {QString::fromUtf8("\xE2\x98\x83\xCE\x94"), "??"},                   // snowman, Greek Delta
        {QString::fromUtf8("\xF0\x9F\x98\x80"), "?"},                        // beyond the BMP: one character
    };
    for (const Case& typing : cases) {
        view.setList("");
        for (const QChar* unit = typing.typed.cbegin(); unit != typing.typed.cend(); ++unit) {
            // A key's text holds a whole character, both halves of a surrogate pair.
            const qsizetype length = unit->isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, &view, Qt::Key_unknown, QString(unit, length), Qt::NoModifier);
            unit += length - 1;
        }
        EXPECT_EQ(text(), typing.kept) << typing.typed.toStdString();
    }
    view.setList("");
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("\xE2\x82\xAC\xE2\x98\x83"));
    QApplication::sendEvent(&view, &commit);
    EXPECT_EQ(text(), "\x80?") << "an input method's commit string";
}

TEST_F(ListViewEditing, BackspaceAtALineStartJoinsTheLinesAndDeleteRemovesForward) {
    press(Qt::Key_Down);
    press(Qt::Key_Backspace);
    EXPECT_EQ(text(), "1\t2\tPlacebo2\t1\tVerum\n------- Block ------\n");
    EXPECT_EQ(view.document().selection().position, 11);
    press(Qt::Key_Delete);
    press(Qt::Key_Delete);
    EXPECT_EQ(text(), "1\t2\tPlacebo1\tVerum\n------- Block ------\n");
    press(QKeySequence::Undo);
    EXPECT_EQ(text(), "1\t2\tPlacebo2\t1\tVerum\n------- Block ------\n") << "the two Deletes are one step";
}

TEST_F(ListViewEditing, ShiftAndArrowsSelectAndCopyPutsTheSelectionOnTheClipboard) {
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(view.selectedText(), QStringLiteral("2\tPlacebo\n2\t1\tVerum"));
    press(QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2\tPlacebo\n2\t1\tVerum"));

    press(Qt::Key_Left);
    EXPECT_EQ(view.document().selection(), (TextSelection{2, 2})) << "Left leaves the caret at the start";
}

TEST_F(ListViewEditing, PasteTakesLineBreaksAsLineFeedsAndReplacesTheSelection) {
    press(Qt::Key_Down);
    press(Qt::Key_End, Qt::ShiftModifier);
    QApplication::clipboard()->setText(
        QString::fromUtf8("Zeile 1\r\nZeile 2\rZeile \xE2\x82\xAC\xE2\x98\x83"));
    press(QKeySequence::Paste);
    EXPECT_EQ(text(), "1\t2\tPlacebo\nZeile 1\nZeile 2\nZeile \x80?\n------- Block ------\n");
    EXPECT_EQ(view.document().text().lineCount(), 6);
    press(QKeySequence::Undo);
    EXPECT_EQ(text(), "1\t2\tPlacebo\n2\t1\tVerum\n------- Block ------\n");
    EXPECT_EQ(view.selectedText(), QStringLiteral("2\t1\tVerum")) << "undo brings back the selection";
}

TEST_F(ListViewEditing, CutRemovesTheSelectionOntoTheClipboard) {
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(QKeySequence::Cut);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1\t2\tPlacebo\n"));
    EXPECT_EQ(text(), "2\t1\tVerum\n------- Block ------\n");
}

TEST_F(ListViewEditing, TabIsTypedAndKeepsTheFocus) {
    press(Qt::Key_End);
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(view.hasFocus());
    EXPECT_EQ(text(), "1\t2\tPlacebo\t\n2\t1\tVerum\n------- Block ------\n");
}

TEST_F(ListViewEditing, EnterBreaksTheLineAndCtrlBackspaceRemovesAWord) {
    press(Qt::Key_End);
    press(Qt::Key_Return);
    typeKeys(view, QStringLiteral("Notiz A"));
    press(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(text(), "1\t2\tPlacebo\nNotiz \n2\t1\tVerum\n------- Block ------\n");
}

TEST_F(ListViewEditing, ClickPlacesTheCaretAndShiftClickDragAndDoubleClickSelect) {
    QWidget& area = *view.viewport();
    QTest::mouseClick(&area, Qt::LeftButton, {}, pointOf(4));
    EXPECT_EQ(view.document().selection(), (TextSelection{4, 4}));

    QTest::mouseClick(&area, Qt::LeftButton, Qt::ShiftModifier, pointOf(16));
    EXPECT_EQ(view.selectedText(), QStringLiteral("Placebo\n2\t1\t"));

    QTest::mousePress(&area, Qt::LeftButton, {}, pointOf(2));
    QTest::mouseMove(&area, pointOf(14));
    QTest::mouseRelease(&area, Qt::LeftButton, {}, pointOf(14));
    EXPECT_EQ(view.document().selection(), (TextSelection{2, 14}));

    QTest::mouseDClick(&area, Qt::LeftButton, {}, pointOf(17));
    EXPECT_EQ(view.selectedText(), QStringLiteral("Verum"));
}

TEST_F(ListViewEditing, TheContextMenuOffersTheEditorsCommandsForTheState) {
    press(Qt::Key_Right, Qt::ShiftModifier);
    QApplication::clipboard()->clear();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pointOf(1), view.viewport()->mapToGlobal(pointOf(1)));
    QApplication::sendEvent(view.viewport(), &event);
    auto* menu = view.findChild<QMenu*>(QStringLiteral("RichEditListMenu"));
    ASSERT_NE(menu, nullptr);

    QStringList shown;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            shown << action->text().section(QLatin1Char('\t'), 0, 0) + (action->isEnabled() ? "" : " (off)");
    }
    EXPECT_EQ(shown, (QStringList{"&Undo (off)", "&Redo (off)", "Cu&t", "&Copy", "&Paste (off)", "Delete",
                                  "Select All"}));
    menu->findChild<QAction*>(QStringLiteral("edit-delete"))->trigger();
    EXPECT_EQ(text(), "\t2\tPlacebo\n2\t1\tVerum\n------- Block ------\n");
    menu->close();
}

TEST_F(ListViewEditing, AMillionLinesAreShownByLayingOutOnlyTheLinesOnTheScreen) {
    view.setList(listOfPatients(1'000'000));
    QApplication::processEvents();
    const ListText& list = view.document().text();
    ASSERT_EQ(list.lineCount(), 1'000'003);
    // About 18 lines fit: what was laid out is a page or two, never the list.
    const std::size_t shownLines = static_cast<std::size_t>(view.viewport()->height() / 17 + 2);
    EXPECT_LE(list.linesRead(), 3 * shownLines);

    const std::size_t before = list.linesRead();
    press(Qt::Key_End, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(view.document().selection().position, list.size());
    EXPECT_TRUE(view.viewport()->rect().contains(view.cursorRect())) << "the caret is kept in view";
    EXPECT_EQ(view.firstVisibleLine(), static_cast<std::size_t>(view.verticalScrollBar()->maximum()));
    EXPECT_LE(list.linesRead() - before, 3 * shownLines);

    press(Qt::Key_PageUp);
    EXPECT_TRUE(view.viewport()->rect().contains(view.cursorRect()));
    EXPECT_EQ(list.lineOf(view.document().selection().position),
              list.lineCount() - 1 - static_cast<std::size_t>(view.verticalScrollBar()->pageStep()));
}

TEST_F(ListViewEditing, PageKeysWithTheWholeListInViewGoToTheLastAndTheFirstLine) {
    press(Qt::Key_Right);
    press(Qt::Key_PageDown);
    EXPECT_EQ(view.document().selection().position, text().size());
    press(Qt::Key_PageUp, Qt::ShiftModifier);
    EXPECT_EQ(view.document().selection(), (TextSelection{text().size(), 1})) << "the caret keeps its column";
}

TEST_F(ListViewEditing, SettingAListStartsAtTheTopWithAFreshHistory) {
    press(Qt::Key_End, Qt::ControlModifier);
    typeKeys(view, QStringLiteral("x"));
    view.setList(listOfPatients(200));
    EXPECT_FALSE(view.isUndoAvailable());
    EXPECT_EQ(view.document().selection(), (TextSelection{0, 0}));
    EXPECT_EQ(view.firstVisibleLine(), 0);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 203 - view.verticalScrollBar()->pageStep());

    view.setList(std::string(300, 'W') + "\n");
    QApplication::processEvents();
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0) << "lines are not wrapped";
    view.clear();
    EXPECT_EQ(text(), "");
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
}

} // namespace
} // namespace kelvaron::gui
