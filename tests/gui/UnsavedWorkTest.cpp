// Closing the window, opening a design and generating anew ask before they throw away an unsaved design
// or a list edited by hand; the window's title names the design file and marks it unsaved.
#include "WindowFixture.h"

#include <QTextCursor>

namespace kelvaron::test {
namespace {

using Kind = ShownMessage::Kind;

// Adds to the fixture a hand edit of the shown list: "Notiz" typed after its last character, which
// the window must treat as a list edited by hand.
class UnsavedWorkWindowTest : public WindowTest {
protected:
    // Moves the caret to the end first, so the note is appended and the generated text before it
    // stays as it was.
    void editListView() {
        auto& view = listViewWidget();
        view.moveCursor(QTextCursor::End);
        typeKeys(&view, QStringLiteral("Notiz"));
    }
    // Looks the message up by its key in the language form table, so the expected texts follow
    // that table rather than being written out here.
    [[nodiscard]] std::string message(const char* key) const { return formLang.captionOf(key); }
};

// Typing a study name leaves the design unsaved; the single Cancel answer must keep the window
// open and record exactly one losing-work question.
TEST_F(UnsavedWorkWindowTest, SchliessenAsksAboutAnUnsavedDesignAndCancelKeepsTheWindowOpen) {
    type("EditStudName", QStringLiteral("Studie X"));
    prompter.losingWorkAnswers = {LosingWorkAnswer::Cancel};

    click("BitBtnClose");

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(prompter.shown,
              (std::vector<ShownMessage>{{Kind::LosingWork, message("MessageSaveDesignChanges")}}));

    // The close box takes the same way; "Nicht speichern" closes.
    prompter.losingWorkAnswers = {LosingWorkAnswer::Discard};
    // QWidget::close returns true only when the close went through, so "Nicht speichern" lets the
    // window close without saving.
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(window->isVisible());
}

// The Save answer takes the queued path from the save dialog, and the file must be written before
// the window goes away.
TEST_F(UnsavedWorkWindowTest, SaveInTheQuestionSavesTheDesignBeforeTheWindowCloses) {
    type("EditStudName", QStringLiteral("Studie X"));
    prompter.losingWorkAnswers = {LosingWorkAnswer::Save};
    files.choices.push_back(file("studie-x.kvd"));

    click("BitBtnClose");

    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(readBytes(file("studie-x.kvd")).find("Name=Studie X"), std::string::npos);
}

// Saving to a.kvd leaves the design with nothing unsaved, so the question asked at the close can
// only be about the list edited by hand.
TEST_F(UnsavedWorkWindowTest, AListEditedByHandIsNamedWhenTheWindowCloses) {
    clickTab(Page::Liste);
    click("BitBtnStart");
    files.choices.push_back(file("a.kvd"));
    click("BitBtnSave");
    editListView();
    prompter.losingWorkAnswers = {LosingWorkAnswer::Cancel};

    EXPECT_FALSE(window->close());

    // The question about the list offers no file to save to, and Cancel keeps the edit in the
    // view.
    ASSERT_EQ(prompter.losingWorkQuestions.size(), 1U);
    EXPECT_EQ(prompter.losingWorkQuestions[0].text, message("MessageEditedListLost"));
    EXPECT_TRUE(prompter.losingWorkQuestions[0].save.empty());
    EXPECT_TRUE(listView().endsWith(QStringLiteral("Notiz")));
}

// Two answers are queued: Cancel for the first Generieren, which keeps the edit, and Discard for
// the second, which replaces it.
TEST_F(UnsavedWorkWindowTest, GenerierenOverAListEditedByHandAsksBeforeReplacingIt) {
    clickTab(Page::Liste);
    click("BitBtnStart");
    const QString generated = listView();
    editListView();
    prompter.losingWorkAnswers = {LosingWorkAnswer::Cancel, LosingWorkAnswer::Discard};

    click("BitBtnStart");
    EXPECT_EQ(listView(), generated + QStringLiteral("Notiz"));

    click("BitBtnStart");
    EXPECT_EQ(listView(), generated);
    EXPECT_EQ(prompter.shown,
              (std::vector<ShownMessage>{{Kind::LosingWork, message("MessageReplaceEditedList")},
                                         {Kind::LosingWork, message("MessageReplaceEditedList")}}));

    // An unchanged list is replaced without a word.
    click("BitBtnStart");
    // After the Discard the view holds the generated list unchanged, so a third Generieren adds no
    // question.
    EXPECT_EQ(prompter.shown.size(), 2U);
}

// Cancel must come before the open dialog: the queued file is still unused afterwards, and the
// design and its page stay as they were.
TEST_F(UnsavedWorkWindowTest, OpeningAnotherDesignAsksAndCancelKeepsTheDesign) {
    type("EditStudName", QStringLiteral("Studie X"));
    prompter.losingWorkAnswers = {LosingWorkAnswer::Cancel};
    files.choices.push_back(file("other.kvd"));

    click("BitBtnLoad");

    EXPECT_EQ(text("EditStudName"), QStringLiteral("Studie X"));
    EXPECT_EQ(files.choices.size(), 1U) << "no open dialog after Cancel";
    EXPECT_EQ(shownPage(), Page::Design);
}

// The title starts without a file part; an edit marks it "Unbenannt*", a save names the file
// without the star, and the next edit brings the star back.
TEST_F(UnsavedWorkWindowTest, TheTitleShowsTheDesignFileAndAnUnsavedMark) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Morvex Kelvaron Version 1.5"));
    type("EditStudName", QStringLiteral("Studie X"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Unbenannt* – Morvex Kelvaron Version 1.5"));
    files.choices.push_back(file("studie-x.kvd"));
    click("BitBtnSave");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("studie-x.kvd – Morvex Kelvaron Version 1.5"));
    type("EditAnz", QStringLiteral("60"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("studie-x.kvd* – Morvex Kelvaron Version 1.5"));
}

} // namespace
} // namespace kelvaron::test
