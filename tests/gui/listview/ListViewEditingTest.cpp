// The list view driven as a user drives it, by keys and the mouse on the offscreen platform: typing and
// removing, selecting and copying, pasting, undo and redo, tabs, the caret kept in view, a list of a
// million lines shown by laying out only the lines on the screen, input methods, the selection clipboard,
// the drag past the edge, the triple click, and the text as assistive technology reads it.
#include "gui/QtText.h"
#include "gui/listview/ListView.h"
#include "gui/listview/ListViewAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>
#include <string>

namespace kelvaron::gui {
namespace {

// Types `text` key by key, characters beyond ASCII included.
void typeKeys(QWidget& widget, const QString& text) {
    // Sends each character as a key with Qt::Key_unknown and the character as its text, so the
    // view inserts the text whatever the key code.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// A generated list's shape: a title, a seed line and numbered patient lines.
std::string listOfPatients(std::size_t patients) {
    // With n patients the text has n + 3 lines: the title, the seed line, n patient lines and the
    // empty line after the last line feed, e.g. 1'000'003 for a million.
    std::string text = "Studie\nSeed: (4711)\n";
    for (std::size_t i = 1; i <= patients; ++i)
        text += std::to_string(i) + (i % 2 == 0 ? "\t1\tVerum\n" : "\t2\tPlacebo\n");
    return text;
}

// Each test starts from a three-line list of 43 characters: "1\t2\tPlacebo\n" at 0–11,
// "2\t1\tVerum\n" at 12–21 (Verum at 16–20) and the block line at 22–42; the positions used below
// count from these.
class ListViewEditing : public testing::Test {
protected:
    ListView view;

    void SetUp() override {
        // The list page's font.
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(13);
        view.setFont(font);
        // A vertical scroll bar that is always there keeps the viewport's width the same whatever
        // the length of the list.
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view.resize(400, 300);
        view.setList("1\t2\tPlacebo\n2\t1\tVerum\n------- Block ------\n");
        view.show();
        view.activateWindow();
        // Waits until the window is active, so the key events that follow reach the view, which
        // then takes the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        view.setFocus();
    }

    [[nodiscard]] std::string text() const { return view.list().all(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&view, key, modifiers);
    }
    void press(QKeySequence::StandardKey key) { QTest::keySequence(&view, QKeySequence(key)); }
    // Aims one pixel inside the character's left edge at half its height, so a click lands before
    // that character and the caret goes to `position`.
    [[nodiscard]] QPoint pointOf(std::size_t position) const {
        const QRect character = view.characterRect(position);
        return {character.left() + 1, character.center().y()};
    }
};

TEST_F(ListViewEditing, TypedCharactersAreUndoneInOneStepAndRedone) {
    press(Qt::Key_End, Qt::ControlModifier);
    typeKeys(view, QStringLiteral("Notiz"));
    // The undo that follows must take the five typed characters back in one step, leaving nothing
    // more to undo.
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
    // Each case gives the characters typed and the Windows-1252 bytes the list must hold at once:
    // a character with no byte there becomes "?", and a character beyond the BMP, sent as one key,
    // becomes a single "?".
    const Case cases[] = {
        {QString::fromUtf8("\xC3\xA4\xC3\x9F\xE2\x82\xAC"), "\xE4\xDF\x80"}, // ä ß €
        {QString::fromUtf8("20\xC2\xA0mg\xC2\xAD"), "20\xA0mg\xAD"},         // no-break space, soft hyphen
        {QString::fromUtf8("\xE2\x98\x83\xCE\x94"), "??"},                   // snowman, Greek Delta
        {QString::fromUtf8("\xF0\x9F\x98\x80"), "?"},                        // beyond the BMP: one character
    };
    for (const Case& typing : cases) {
        view.setList("");
        // Steps over the UTF-16 units; for a high surrogate the key carries both units, and the
        // extra step skips the low one.
        for (const QChar* unit = typing.typed.cbegin(); unit != typing.typed.cend(); ++unit) {
            // A key's text holds a whole character, both halves of a surrogate pair.
            const qsizetype length = unit->isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, &view, Qt::Key_unknown, QString(unit, length), Qt::NoModifier);
            unit += length - 1;
        }
        EXPECT_EQ(text(), typing.kept) << typing.typed.toStdString();
    }
    view.setList("");
    // A commit string from an input method goes through the same conversion: "€" becomes 0x80 and
    // the snowman "?".
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("\xE2\x82\xAC\xE2\x98\x83"));
    QApplication::sendEvent(&view, &commit);
    EXPECT_EQ(text(), "\x80?") << "an input method's commit string";
}

TEST_F(ListViewEditing, BackspaceAtALineStartJoinsTheLinesAndDeleteRemovesForward) {
    // Down moves the caret from 0 to 12, the start of the second line; Backspace removes the line
    // feed at 11 and leaves the caret there.
    press(Qt::Key_Down);
    press(Qt::Key_Backspace);
    EXPECT_EQ(text(), "1\t2\tPlacebo2\t1\tVerum\n------- Block ------\n");
    EXPECT_EQ(view.document().selection().position, 11);
    // The two Deletes at 11 take away "2\t", and one undo brings both back.
    press(Qt::Key_Delete);
    press(Qt::Key_Delete);
    EXPECT_EQ(text(), "1\t2\tPlacebo1\tVerum\n------- Block ------\n");
    press(QKeySequence::Undo);
    EXPECT_EQ(text(), "1\t2\tPlacebo2\t1\tVerum\n------- Block ------\n") << "the two Deletes are one step";
}

TEST_F(ListViewEditing, ShiftAndArrowsSelectAndCopyPutsTheSelectionOnTheClipboard) {
    // Ctrl+Right goes from 0 to the next word, at 2; Shift+Down stretches to 14, Shift+Right to 15
    // and Shift+End to 21, so the selection covers 2–21.
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(view.selectedText(), QStringLiteral("2\tPlacebo\n2\t1\tVerum"));
    press(QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("2\tPlacebo\n2\t1\tVerum"));

    // Left without Shift ends the selection at its start instead of moving one character from the
    // caret.
    press(Qt::Key_Left);
    EXPECT_EQ(view.document().selection(), (TextSelection{2, 2})) << "Left leaves the caret at the start";
}

TEST_F(ListViewEditing, PasteTakesLineBreaksAsLineFeedsAndReplacesTheSelection) {
    // Selects the second line without its line feed, 12–21, so the paste replaces just
    // "2\t1\tVerum".
    press(Qt::Key_Down);
    press(Qt::Key_End, Qt::ShiftModifier);
    QApplication::clipboard()->setText(
        QString::fromUtf8("Zeile 1\r\nZeile 2\rZeile \xE2\x82\xAC\xE2\x98\x83"));
    press(QKeySequence::Paste);
    EXPECT_EQ(text(), "1\t2\tPlacebo\nZeile 1\nZeile 2\nZeile \x80?\n------- Block ------\n");
    // Six lines: the first, the three pasted ones, the block line and the empty line after the
    // final line feed.
    EXPECT_EQ(view.document().text().lineCount(), 6);
    press(QKeySequence::Undo);
    EXPECT_EQ(text(), "1\t2\tPlacebo\n2\t1\tVerum\n------- Block ------\n");
    // Undo puts back both the text and the selection that was replaced.
    EXPECT_EQ(view.selectedText(), QStringLiteral("2\t1\tVerum")) << "undo brings back the selection";
}

TEST_F(ListViewEditing, CutRemovesTheSelectionOntoTheClipboard) {
    // From 0, Shift+Down selects up to 12, the first line with its line feed.
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(QKeySequence::Cut);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1\t2\tPlacebo\n"));
    EXPECT_EQ(text(), "2\t1\tVerum\n------- Block ------\n");
}

TEST_F(ListViewEditing, TabIsTypedAndKeepsTheFocus) {
    press(Qt::Key_End);
    // Tab types a tab at 11; Shift+Backtab adds nothing, and neither key moves the focus to
    // another widget.
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(view.hasFocus());
    EXPECT_EQ(text(), "1\t2\tPlacebo\t\n2\t1\tVerum\n------- Block ------\n");
}

TEST_F(ListViewEditing, EnterBreaksTheLineAndCtrlBackspaceRemovesAWord) {
    press(Qt::Key_End);
    press(Qt::Key_Return);
    typeKeys(view, QStringLiteral("Notiz A"));
    // Ctrl+Backspace removes only the word "A" before the caret and keeps the space before it.
    press(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(text(), "1\t2\tPlacebo\nNotiz \n2\t1\tVerum\n------- Block ------\n");
}

TEST_F(ListViewEditing, ClickPlacesTheCaretAndShiftClickDragAndDoubleClickSelect) {
    QWidget& area = *view.viewport();
    // Positions 4 and 16 are the "P" of Placebo and the "V" of Verum, so the Shift+click selects
    // 4–16.
    QTest::mouseClick(&area, Qt::LeftButton, {}, pointOf(4));
    EXPECT_EQ(view.document().selection(), (TextSelection{4, 4}));

    QTest::mouseClick(&area, Qt::LeftButton, Qt::ShiftModifier, pointOf(16));
    EXPECT_EQ(view.selectedText(), QStringLiteral("Placebo\n2\t1\t"));

    // A drag from 2 to 14 leaves the anchor at the press and the caret at the release, {2, 14}.
    QTest::mousePress(&area, Qt::LeftButton, {}, pointOf(2));
    QTest::mouseMove(&area, pointOf(14));
    QTest::mouseRelease(&area, Qt::LeftButton, {}, pointOf(14));
    EXPECT_EQ(view.document().selection(), (TextSelection{2, 14}));

    // 17 lies inside "Verum", so the double click selects that word, 16–21.
    QTest::mouseDClick(&area, Qt::LeftButton, {}, pointOf(17));
    EXPECT_EQ(view.selectedText(), QStringLiteral("Verum"));
}

TEST_F(ListViewEditing, TheContextMenuOffersTheEditorsCommandsForTheState) {
    // Selects "1" so Cut, Copy and Delete are enabled; with nothing done yet and an empty
    // clipboard, Undo, Redo and Paste are off.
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
    // Deleting through the menu removes the selected "1" at the start of the list.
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
    // The scroll bar counts lines, so the last page shown is the scroll bar's maximum.
    EXPECT_EQ(view.firstVisibleLine(), static_cast<std::size_t>(view.verticalScrollBar()->maximum()));
    EXPECT_LE(list.linesRead() - before, 3 * shownLines);

    press(Qt::Key_PageUp);
    EXPECT_TRUE(view.viewport()->rect().contains(view.cursorRect()));
    // PageUp from the last line moves the caret up by the page step in lines.
    EXPECT_EQ(list.lineOf(view.document().selection().position),
              list.lineCount() - 1 - static_cast<std::size_t>(view.verticalScrollBar()->pageStep()));
}

TEST_F(ListViewEditing, PageKeysWithTheWholeListInViewGoToTheLastAndTheFirstLine) {
    // Right puts the caret at column 1; PageDown with the whole list in view goes to the end, 43.
    press(Qt::Key_Right);
    press(Qt::Key_PageDown);
    EXPECT_EQ(view.document().selection().position, text().size());
    press(Qt::Key_PageUp, Qt::ShiftModifier);
    // Shift+PageUp keeps the anchor at 43 and puts the caret at column 1 of the first line, the
    // column it had before PageDown.
    EXPECT_EQ(view.document().selection(), (TextSelection{text().size(), 1})) << "the caret keeps its column";
}

TEST_F(ListViewEditing, SettingAListStartsAtTheTopWithAFreshHistory) {
    press(Qt::Key_End, Qt::ControlModifier);
    typeKeys(view, QStringLiteral("x"));
    // setList throws away the typed "x" with its undo step and puts the caret and view at the top.
    view.setList(listOfPatients(200));
    EXPECT_FALSE(view.isUndoAvailable());
    EXPECT_EQ(view.document().selection(), (TextSelection{0, 0}));
    EXPECT_EQ(view.firstVisibleLine(), 0);
    // 200 patients make 203 lines, so the scroll bar ends one page step before 203.
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 203 - view.verticalScrollBar()->pageStep());

    // A line of 300 "W"s is wider than the 400-pixel view, and a horizontal range appears only
    // because it is not wrapped.
    view.setList(std::string(300, 'W') + "\n");
    QApplication::processEvents();
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0) << "lines are not wrapped";
    view.clear();
    EXPECT_EQ(text(), "");
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
}

TEST_F(ListViewEditing, APreeditIsShownAtTheCaretButNotPartOfTheListUntilItIsCommitted) {
    // Down and End put the caret at 21, after "Verum".
    press(Qt::Key_Down);
    press(Qt::Key_End);
    const QRect caretBefore = view.cursorRect();
    QInputMethodEvent preedit(QStringLiteral("ae"), {{QInputMethodEvent::Cursor, 2, 1}});
    QApplication::sendEvent(&view, &preedit);
    EXPECT_EQ(text(), "1\t2\tPlacebo\n2\t1\tVerum\n------- Block ------\n") << "a preedit is no edit";
    EXPECT_FALSE(view.isUndoAvailable());
    EXPECT_GT(view.cursorRect().left(), caretBefore.left()) << "the caret stands after the preedit";
    const QWidget& widget = view; // as the input method asks
    EXPECT_EQ(widget.inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("2\t1\tVerum"));
    // The input method is told the caret's line without its line feed and the caret's column in
    // it: 21 − 12 = 9.
    EXPECT_EQ(widget.inputMethodQuery(Qt::ImCursorPosition).toInt(), 9);

    // The input method replaces the "m" before the caret by what it composed.
    QInputMethodEvent commit;
    // Replacement start −1 with length 1 takes the "m" before the caret at 21, so "Verum" becomes
    // "Veru" followed by the byte of "ä".
    commit.setCommitString(QString::fromUtf8("\xC3\xA4"), -1, 1);
    QApplication::sendEvent(&view, &commit);
    EXPECT_EQ(text(), "1\t2\tPlacebo\n2\t1\tVeru\xE4\n------- Block ------\n");
    press(QKeySequence::Undo);
    EXPECT_EQ(text(), "1\t2\tPlacebo\n2\t1\tVerum\n------- Block ------\n");

    // A replacement reaching past the line stops at its end: the line feed stays.
    press(Qt::Key_End);
    QInputMethodEvent pastTheLine;
    // From 21, start −2 covers "um" but length 10 would reach past the line; only "um" is
    // replaced, so the text stays three lines.
    pastTheLine.setCommitString(QStringLiteral("x"), -2, 10);
    QApplication::sendEvent(&view, &pastTheLine);
    EXPECT_EQ(text(), "1\t2\tPlacebo\n2\t1\tVerx\n------- Block ------\n");
}

TEST_F(ListViewEditing, TheMiddleButtonPastesTheSelectionClipboardAtThePlaceClicked) {
    QClipboard& clipboard = *QApplication::clipboard();
    clipboard.setText(QStringLiteral("from the clipboard"));
    // Checks the platform at run time, since the middle button's paste depends on a selection
    // clipboard.
    if (!clipboard.supportsSelection()) {
        // Without a selection clipboard (the offscreen platform) the middle button changes nothing.
        QTest::mouseClick(view.viewport(), Qt::MiddleButton, {}, pointOf(16));
        EXPECT_EQ(text(), "1\t2\tPlacebo\n2\t1\tVerum\n------- Block ------\n");
        // The middle click must not move the caret either: it stays at 0.
        EXPECT_EQ(view.document().selection(), (TextSelection{0, 0}));
        return;
    }
    // X11's primary selection, pasted where the middle button clicks.
    clipboard.setText(QStringLiteral("Placebo"), QClipboard::Selection);
    QTest::mouseClick(view.viewport(), Qt::MiddleButton, {}, pointOf(16));
    EXPECT_EQ(text(), "1\t2\tPlacebo\n2\t1\tPlaceboVerum\n------- Block ------\n");
    // "Placebo" is pasted at 16, before "Verum", and the caret ends after it at 16 + 7 = 23.
    EXPECT_EQ(view.document().selection(), (TextSelection{23, 23}));
    press(QKeySequence::Undo);
    EXPECT_EQ(text(), "1\t2\tPlacebo\n2\t1\tVerum\n------- Block ------\n");
}

TEST_F(ListViewEditing, DraggingPastTheBottomScrollsAndStretchesTheSelectionUntilTheButtonIsReleased) {
    view.setList(listOfPatients(200));
    QWidget& area = *view.viewport();
    // Pressing at 0 and holding the button below the viewport lets the view scroll on its own
    // during the 400 ms wait.
    QTest::mousePress(&area, Qt::LeftButton, {}, pointOf(0));
    QTest::mouseMove(&area, QPoint(20, area.height() + 10));
    QTest::qWait(400);
    const int scrolled = view.verticalScrollBar()->value();
    EXPECT_GT(scrolled, 0) << "the view scrolls while the button is held below it";
    const ListText& list = view.document().text();
    // The anchor stays at the press while the caret follows the lines brought into view.
    EXPECT_EQ(view.document().selection().anchor, 0);
    EXPECT_GE(list.lineOf(view.document().selection().position), view.firstVisibleLine())
        << "the selection follows to the lines scrolled into view";

    QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(20, area.height() + 10));
    QTest::qWait(200);
    // After the release, 200 ms more must leave the scroll position where it was.
    EXPECT_EQ(view.verticalScrollBar()->value(), scrolled) << "releasing the button stops the scrolling";

    // Back above the top, it scrolls up again.
    QTest::mousePress(&area, Qt::LeftButton, {}, QPoint(20, area.height() / 2));
    QTest::mouseMove(&area, QPoint(20, -10));
    QTest::qWait(400);
    QTest::mouseRelease(&area, Qt::LeftButton, {}, QPoint(20, -10));
    EXPECT_LT(view.verticalScrollBar()->value(), scrolled);
}

TEST_F(ListViewEditing, ATripleClickSelectsTheLineWithoutItsLineFeed) {
    QWidget& area = *view.viewport();
    QTest::mouseDClick(&area, Qt::LeftButton, {}, pointOf(17));
    ASSERT_EQ(view.selectedText(), QStringLiteral("Verum"));
    QTest::mouseClick(&area, Qt::LeftButton, {}, pointOf(17));
    EXPECT_EQ(view.document().selection(), (TextSelection{12, 21}));
    EXPECT_EQ(view.selectedText(), QStringLiteral("2\t1\tVerum"));

    // A click far from the double click is a click of its own.
    QTest::mouseDClick(&area, Qt::LeftButton, {}, pointOf(17));
    // A click at 2, away from the double click at 17, only places the caret.
    QTest::mouseClick(&area, Qt::LeftButton, {}, pointOf(2));
    EXPECT_EQ(view.document().selection(), (TextSelection{2, 2}));
}

TEST_F(ListViewEditing, AssistiveTechnologyReadsTheTextByRangesAndLines) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTextInterface& text = *accessible->textInterface();
    // The value is the whole text, 43 characters, for a short list.
    EXPECT_EQ(accessible->text(QAccessible::Value),
              QStringLiteral("1\t2\tPlacebo\n2\t1\tVerum\n------- Block ------\n"));
    EXPECT_EQ(text.characterCount(), 43);
    EXPECT_EQ(text.text(4, 11), QStringLiteral("Placebo"));
    // The range 30–100 starts at the "B" of "Block" and is cut at the end of the text, 43.
    EXPECT_EQ(text.text(30, 100), QStringLiteral("Block ------\n")) << "a range past the end stops there";

    struct Case {
        QAccessible::TextBoundaryType boundary;
        int offset;
        QString at, before, after;
    };
    // Each case gives the part at the offset and the parts before and after it; at 14 a word is
    // the "1" alone, and the tabs on either side count as words of their own.
    const Case cases[] = {
        {QAccessible::CharBoundary, 4, QStringLiteral("P"), QStringLiteral("\t"), QStringLiteral("l")},
        {QAccessible::WordBoundary, 14, QStringLiteral("1"), QStringLiteral("\t"), QStringLiteral("\t")},
        {QAccessible::LineBoundary, 14, QStringLiteral("2\t1\tVerum\n"), QStringLiteral("1\t2\tPlacebo\n"),
         QStringLiteral("------- Block ------\n")},
    };
    for (const Case& part : cases) {
        int start = 0;
        int end = 0;
        const QString at = text.textAtOffset(part.offset, part.boundary, &start, &end);
        EXPECT_EQ(at, part.at) << part.boundary;
        // The start and end written back must give the same text when asked for by range.
        EXPECT_EQ(text.text(start, end), at) << "the offsets name the part";
        EXPECT_EQ(text.textBeforeOffset(part.offset, part.boundary, &start, &end), part.before)
            << part.boundary;
        EXPECT_EQ(text.textAfterOffset(part.offset, part.boundary, &start, &end), part.after)
            << part.boundary;
    }
    int start = 0;
    int end = 0;
    // There is no line before offset 0: the text is empty and the start is −1.
    EXPECT_EQ(text.textBeforeOffset(0, QAccessible::LineBoundary, &start, &end), QString());
    EXPECT_EQ(start, -1) << "nothing before the first line";

    // Selection 0 is set to 4–11, which the view shows as its own selection of "Placebo".
    text.setSelection(0, 4, 11);
    EXPECT_EQ(view.selectedText(), QStringLiteral("Placebo"));
    EXPECT_EQ(text.selectionCount(), 1);
    text.removeSelection(0);
    EXPECT_EQ(text.selectionCount(), 0);
    // An edit through the editable text interface changes the list itself: "Placebo" at 4–11
    // becomes "Verum".
    accessible->editableTextInterface()->replaceText(4, 11, QStringLiteral("Verum"));
    EXPECT_EQ(view.list().all(), "1\t2\tVerum\n2\t1\tVerum\n------- Block ------\n");
}

TEST_F(ListViewEditing, AssistiveTechnologyGetsAWindowOfAMillionLineListNeverTheWholeList) {
    view.setList(listOfPatients(1'000'000));
    const ListText& list = view.document().text();
    const std::size_t caret = list.lineStart(500'000) + 3;
    view.select(caret, caret);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTextInterface& text = *accessible->textInterface();

    // The value: whole lines around the caret's line.
    const QString value = accessible->text(QAccessible::Value);
    // The value holds whole lines, from kAccessibleLines before the caret's line to
    // kAccessibleLines after it, and never more than kAccessibleTextLimit characters.
    EXPECT_LE(static_cast<std::size_t>(value.size()), kAccessibleTextLimit);
    const std::string firstShown = list.line(500'000 - kAccessibleLines);
    const std::string lastShown = list.line(500'000 + kAccessibleLines);
    EXPECT_TRUE(value.startsWith(qtText(firstShown) + QLatin1Char('\n')));
    EXPECT_TRUE(value.endsWith(QLatin1Char('\n') + qtText(lastShown) + QLatin1Char('\n')));
    EXPECT_TRUE(value.contains(qtText(list.line(500'000))));

    // The whole text, and any range asked for, is cut to the limit; the offsets say what was given.
    int start = 0;
    int end = 0;
    const QString whole = text.textAtOffset(static_cast<int>(caret), QAccessible::NoBoundary, &start, &end);
    EXPECT_LE(static_cast<std::size_t>(whole.size()), kAccessibleTextLimit);
    EXPECT_LE(start, static_cast<int>(caret));
    EXPECT_GT(end, static_cast<int>(caret));
    EXPECT_EQ(whole.size(), end - start);
    EXPECT_EQ(whole, text.text(start, end));
    // A request for the whole text gives exactly kAccessibleTextLimit characters, while the
    // character count still reports the full size of the list.
    EXPECT_EQ(static_cast<std::size_t>(text.text(0, text.characterCount()).size()), kAccessibleTextLimit);
    EXPECT_EQ(text.characterCount(), static_cast<int>(list.size()));

    // One long line: the window holds the bytes around the caret, not the line.
    view.setList(std::string(1'000'000, 'x'));
    view.select(600'000, 600'000);
    EXPECT_EQ(static_cast<std::size_t>(accessible->text(QAccessible::Value).size()), kAccessibleTextLimit);
    text.textAtOffset(600'000, QAccessible::NoBoundary, &start, &end);
    // The window is centred on the caret: it starts half the limit before 600,000 and is exactly
    // the limit long.
    EXPECT_EQ(start, 600'000 - static_cast<int>(kAccessibleTextLimit / 2));
    EXPECT_EQ(end, start + static_cast<int>(kAccessibleTextLimit));
}

} // namespace
} // namespace kelvaron::gui
