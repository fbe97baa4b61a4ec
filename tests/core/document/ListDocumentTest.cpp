// The list view's text model: edits at the caret and over a selection, the undo history and how it merges
// keystrokes, caret moves by character, word and line, and pasted line breaks.
#include "core/document/ListDocument.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kelvaron {
namespace {

using Action = std::function<void(ListDocument&)>;

// A document holding `text` with the caret at `position`.
ListDocument documentWith(std::string_view text, std::size_t position) {
    // setText puts the caret at the start, so the move must come after it. Passing false leaves no
    // anchor, giving a plain caret.
    ListDocument document;
    document.setText(text);
    document.moveTo(position, false);
    return document;
}

// Typing first creates an undo step, so the test shows that setText discards that history.
TEST(ListDocument, SettingTheTextStartsANewHistoryWithTheCaretAtTheStart) {
    ListDocument document = documentWith("1\t2\tB\n", 6);
    document.type("x");
    ASSERT_TRUE(document.isUndoAvailable());

    document.setText("Studie\n");

    EXPECT_FALSE(document.isUndoAvailable());
    EXPECT_FALSE(document.isRedoAvailable());
    EXPECT_EQ(document.selection(), (TextSelection{0, 0}));
    // An undo with nothing to undo leaves the text as it is.
    document.undo();
    EXPECT_EQ(document.text().all(), "Studie\n");
}

// Each case: the edits made on "ab\ncd\n" with the caret at the end, the text then, and the text after
// one undo: what one undo step covers.
struct UndoCase {
    const char* name;
    // Applied in order, and each is built by one of the action helpers below.
    std::vector<Action> edits;
    const char* edited;
    const char* afterOneUndo;
};

class UndoSteps : public testing::TestWithParam<UndoCase> {};

// Redo must give back exactly the edited text, so each step holds enough to be made again.
TEST_P(UndoSteps, OneUndoTakesBackOneStep) {
    const UndoCase& step = GetParam();
    ListDocument document = documentWith("ab\ncd\n", 6);
    for (const Action& edit : step.edits)
        edit(document);
    ASSERT_EQ(document.text().all(), step.edited);

    document.undo();
    EXPECT_EQ(document.text().all(), step.afterOneUndo);
    document.redo();
    EXPECT_EQ(document.text().all(), step.edited) << "redo makes the step again";
}

// Helpers that capture their argument and return an Action, so each case can list its edits as
// data.
const auto type = [](const char* text) { return [text](ListDocument& d) { d.type(text); }; };
const auto backspace = [](ListDocument& d) { d.removePrevious(); };
const auto del = [](ListDocument& d) { d.removeNext(); };
// false drops the anchor, and as TypingElsewhereIsANewStep shows, the move also ends the current
// typing step.
const auto moveTo = [](std::size_t position) {
    return [position](ListDocument& d) { d.moveTo(position, false); };
};
const auto select = [](std::size_t anchor, std::size_t position) {
    return [anchor, position](ListDocument& d) { d.select(anchor, position); };
};

// In "ab\ncd\n", position 3 starts "cd" and 6 is the end. BackspaceOverALineBreak starts at 4: the
// first backspace removes c, the second removes the line feed and the third removes b, and one
// undo brings back only b, so the join of the lines ends the step before it. Typing X over "ab" is
// a step of its own, and Y and Z then merge. The \xA0 byte merges like a letter. A paste's CR LF
// and lone CR become line feeds within its single step.
INSTANTIATE_TEST_SUITE_P(
    ListDocument, UndoSteps,
    testing::Values(
        UndoCase{"TypedCharactersAreOneStep",
                 {type("N"), type("o"), type("t"), type("i"), type("z")},
                 "ab\ncd\nNotiz",
                 "ab\ncd\n"},
        UndoCase{"BlanksAndTabsMergeLikeLetters",
                 {type("2"), type("0"), type("\xA0"), type("m"), type("\t")},
                 "ab\ncd\n20\xA0m\t",
                 "ab\ncd\n"},
        UndoCase{"EnterEndsTheTypedStep",
                 {type("x"), [](ListDocument& d) { d.breakLine(); }, type("y")},
                 "ab\ncd\nx\ny",
                 "ab\ncd\nx\n"},
        UndoCase{"TypingElsewhereIsANewStep", {type("x"), moveTo(1), type("y")}, "ayb\ncd\nx", "ab\ncd\nx"},
        UndoCase{"TypingOverASelectionIsAStepOfItsOwn",
                 {select(0, 2), type("X"), type("Y"), type("Z")},
                 "XYZ\ncd\n",
                 "X\ncd\n"},
        UndoCase{"BackspacesInARowAreOneStep", {moveTo(5), backspace, backspace}, "ab\n\n", "ab\ncd\n"},
        UndoCase{"BackspaceOverALineBreakIsAStepOfItsOwn",
                 {moveTo(4), backspace, backspace, backspace},
                 "ad\n",
                 "abd\n"},
        UndoCase{"DeletesInARowAreOneStep", {moveTo(3), del, del}, "ab\n\n", "ab\ncd\n"},
        UndoCase{"BackspaceAfterTypingIsANewStep", {type("xy"), backspace}, "ab\ncd\nx", "ab\ncd\nxy"},
        UndoCase{"APasteIsOneStep",
                 {[](ListDocument& d) { d.paste("x\r\ny\rz"); }},
                 "ab\ncd\nx\ny\nz",
                 "ab\ncd\n"},
        UndoCase{"RemovingASelectionIsOneStep", {select(1, 4), backspace}, "ad\n", "ab\ncd\n"}),
    [](const testing::TestParamInfo<UndoCase>& testCase) { return std::string(testCase.param.name); });

// Typing X over "Placebo" (6 to 13) leaves the caret at 7. Undo brings back the selection as it
// was before the step, and redo puts the caret after it.
TEST(ListDocument, UndoRestoresTheSelectionAndRedoPutsTheCaretAfterTheStep) {
    ListDocument document = documentWith("Verum\nPlacebo\n", 0);
    document.select(6, 13);
    document.type("X");
    EXPECT_EQ(document.selection(), (TextSelection{7, 7}));

    document.undo();
    EXPECT_EQ(document.text().all(), "Verum\nPlacebo\n");
    EXPECT_EQ(document.selection(), (TextSelection{6, 13}));
    EXPECT_EQ(document.selectedText(), "Placebo");
    EXPECT_FALSE(document.isUndoAvailable());
    EXPECT_TRUE(document.isRedoAvailable());

    document.redo();
    EXPECT_EQ(document.text().all(), "Verum\nX\n");
    EXPECT_EQ(document.selection(), (TextSelection{7, 7}));
}

// Typing c after the undo drops the redo. c and d then merge into a fresh step, so one undo
// empties the text and leaves nothing to undo.
TEST(ListDocument, AnEditAfterUndoDropsTheRedoAndStartsANewStep) {
    ListDocument document = documentWith("", 0);
    document.type("a");
    document.type("b");
    document.undo();
    document.type("c");
    document.type("d");
    EXPECT_FALSE(document.isRedoAvailable());
    EXPECT_EQ(document.text().all(), "cd");
    document.undo();
    EXPECT_EQ(document.text().all(), "");
    EXPECT_FALSE(document.isUndoAvailable());
}

// CR LF, a lone CR and LF each become one line feed. The pasted "\n\r\n" therefore ends in two
// line feeds, giving 6 lines with the last one empty. type applies the same conversion.
TEST(ListDocument, TypedLineBreaksArePastedAsLineFeeds) {
    ListDocument document = documentWith("1\t2\tB\n", 6);
    document.paste("Zeile 1\r\nZeile 2\rZeile 3\n\r\n");
    EXPECT_EQ(document.text().all(), "1\t2\tB\nZeile 1\nZeile 2\nZeile 3\n\n");
    EXPECT_EQ(document.text().lineCount(), 6);
    document.type("a\r\nb");
    EXPECT_EQ(document.text().all(), "1\t2\tB\nZeile 1\nZeile 2\nZeile 3\n\na\nb");
}

// Position 6 starts the second line. Removing the previous character there takes the line feed at
// 5 and leaves the caret at 5.
TEST(ListDocument, BackspaceAtTheStartOfALineJoinsItToTheLineBefore) {
    ListDocument document = documentWith("1\t2\tB\n2\t1\tA\n", 6);
    document.removePrevious();
    EXPECT_EQ(document.text().all(), "1\t2\tB2\t1\tA\n");
    EXPECT_EQ(document.text().lineCount(), 2);
    EXPECT_EQ(document.selection(), (TextSelection{5, 5}));
    document.moveTo(0, false);
    document.removePrevious();
    document.moveTo(document.text().size(), false);
    document.removeNext();
    EXPECT_EQ(document.text().all(), "1\t2\tB2\t1\tA\n") << "nothing before the start or after the end";
}

// Caret moves from a position, with the caret's target and whether a selection was kept.
struct MoveCase {
    const char* name;
    TextSelection before;
    CaretMove move;
    // true keeps the anchor, so the move stretches the selection as Shift does.
    bool keepAnchor;
    TextSelection after;
};

class CaretMoves : public testing::TestWithParam<MoveCase> {};

TEST_P(CaretMoves, MoveTheCaretAsTheEditorDoes) {
    const MoveCase& move = GetParam();
    // Line 0 holds positions 0 to 18 (its line feed), line 1 is empty (19), line 2 holds 20 to 28.
    ListDocument document = documentWith("12\t2\tVerum 20,5 mg\n\n- Block -", 0);
    // select takes the anchor first, so {8, 3} is a selection with the caret at 3.
    document.select(move.before.anchor, move.before.position);
    document.move(move.move, move.keepAnchor);
    EXPECT_EQ(document.selection(), move.after);
}

INSTANTIATE_TEST_SUITE_P(
    ListDocument, CaretMoves,
    testing::Values(
        MoveCase{"RightMovesOneCharacter", {0, 0}, CaretMove::NextCharacter, false, {1, 1}},
        MoveCase{"RightWithASelectionGoesToItsEnd", {8, 3}, CaretMove::NextCharacter, false, {8, 8}},
        MoveCase{"LeftWithASelectionGoesToItsStart", {3, 8}, CaretMove::PreviousCharacter, false, {3, 3}},
        MoveCase{"ShiftRightStretchesTheSelection", {3, 8}, CaretMove::NextCharacter, true, {3, 9}},
        MoveCase{"LeftStopsAtTheStart", {0, 0}, CaretMove::PreviousCharacter, false, {0, 0}},
        MoveCase{"NextWordSkipsTheNumberAndTheTab", {0, 0}, CaretMove::NextWord, false, {3, 3}},
        MoveCase{"NextWordFromInsideAWord", {7, 7}, CaretMove::NextWord, false, {11, 11}},
        MoveCase{"NextWordStopsAtPunctuation", {11, 11}, CaretMove::NextWord, false, {13, 13}},
        MoveCase{"NextWordAtTheLineEndGoesToTheNextLine", {18, 18}, CaretMove::NextWord, false, {19, 19}},
        MoveCase{"PreviousWordGoesToTheWordStart", {9, 9}, CaretMove::PreviousWord, false, {5, 5}},
        MoveCase{"PreviousWordOverBlanks", {11, 11}, CaretMove::PreviousWord, false, {5, 5}},
        MoveCase{"PreviousWordAtALineStartGoesToTheLineBefore",
                 {19, 19},
                 CaretMove::PreviousWord,
                 false,
                 {18, 18}},
        MoveCase{"ShiftCtrlRightSelectsAWord", {5, 5}, CaretMove::NextWord, true, {5, 11}},
        MoveCase{"HomeGoesToTheLineStart", {24, 24}, CaretMove::StartOfLine, false, {20, 20}},
        MoveCase{"EndGoesToTheLineEnd", {2, 2}, CaretMove::EndOfLine, false, {18, 18}},
        MoveCase{"ShiftEndOnAnEmptyLine", {19, 19}, CaretMove::EndOfLine, true, {19, 19}},
        MoveCase{"CtrlEndGoesToTheEnd", {2, 2}, CaretMove::EndOfText, false, {29, 29}},
        MoveCase{"ShiftCtrlHomeSelectsToTheStart", {24, 24}, CaretMove::StartOfText, true, {24, 0}}),
    [](const testing::TestParamInfo<MoveCase>& testCase) { return std::string(testCase.param.name); });

// From the caret at 11, the start of "20", removing to the previous word takes "Verum " (5 to 11).
// From 0, removing to the next word takes "12\t", up to where NextWord stops. Each removal is its
// own undo step, so two undos restore the text.
TEST(ListDocument, CtrlBackspaceAndCtrlDeleteRemoveToTheWordBoundaries) {
    ListDocument document = documentWith("12\t2\tVerum 20\n", 11);
    document.removeToPreviousWord();
    EXPECT_EQ(document.text().all(), "12\t2\t20\n");
    document.moveTo(0, false);
    document.removeToNextWord();
    EXPECT_EQ(document.text().all(), "2\t20\n");
    document.undo();
    document.undo();
    EXPECT_EQ(document.text().all(), "12\t2\tVerum 20\n");
}

// An empty text still has one line. The second removal, with nothing selected, adds no step, since
// one undo brings back both lines.
TEST(ListDocument, SelectAllAndRemoveLeavesAnEmptyText) {
    ListDocument document = documentWith("a\nb\n", 0);
    document.selectAll();
    EXPECT_EQ(document.selectedText(), "a\nb\n");
    document.removeSelection();
    EXPECT_EQ(document.text().all(), "");
    EXPECT_EQ(document.text().lineCount(), 1);
    document.removeSelection();
    EXPECT_EQ(document.text().all(), "");
    document.undo();
    EXPECT_EQ(document.text().all(), "a\nb\n");
}

// Positions past the end are taken as the text size, for the caret and for select's anchor, while
// an in-range end is kept as given.
TEST(ListDocument, PositionsBeyondTheEndAreTakenAsTheEnd) {
    ListDocument document = documentWith("abc", 99);
    EXPECT_EQ(document.selection(), (TextSelection{3, 3}));
    document.select(99, 1);
    EXPECT_EQ(document.selection(), (TextSelection{3, 1}));
}

} // namespace
} // namespace kelvaron
