// Saving and loading designs through the window's buttons and dialogs.
#include "WindowFixture.h"

#include <QRadioButton>

namespace kelvaron::test {
namespace {

TEST_F(WindowTest, SavingAndLoadingRestoresTheFieldsAndShowsTheDesignPage) {
    type("EditStudName", QStringLiteral(" Studie ß"));
    click("CheckBoxZentren");
    type("EditZentren", QStringLiteral("2"));
    clickTab(Page::Block);
    click("RadioButton2");
    type("EditVon", QStringLiteral("6"));
    type("EditBis", QStringLiteral("12"));
    files.choices.push_back(file("design.kvd"));
    click("BitBtnSave");
    ASSERT_TRUE(prompter.shown.empty());
    TStudyDesign saved = window->model().design;
    // The comparison target is taken after saving, and the seed field's text is kept, so the edits
    // below can be checked as undone by loading.
    saved.studyName = ansi("Studie ß"); // a leading blank does not survive the file
    const QString seed = text("EditZZ");

    // Every later change touches a field that was saved: the block mode, the fixed size, the name
    // and the centre box. The load can then be seen to restore each of them.
    click("RadioButton1");
    type("EditFix", QStringLiteral("24"));
    clickTab(Page::Design);
    type("EditStudName", QStringLiteral("Andere"));
    click("CheckBoxZentren");
    // The Info page is shown before loading, so reaching the design page afterwards is the load's
    // doing.
    clickTab(Page::Info);
    files.choices.push_back(file("design.kvd"));
    click("BitBtnLoad");

    EXPECT_EQ(window->model().design, saved);
    EXPECT_EQ(shownPage(), Page::Design);
    EXPECT_EQ(window->focusWidget(), &get<QLineEdit>("EditAnz"));
    EXPECT_EQ(text("EditStudName"), QStringLiteral("Studie ß"));
    EXPECT_TRUE(get<QCheckBox>("CheckBoxZentren").isChecked());
    EXPECT_TRUE(get<QLineEdit>("EditZentren").isEnabled());
    EXPECT_EQ(text("EditZentren"), QStringLiteral("2"));
    EXPECT_TRUE(tabVisible(Page::Zentren));
    EXPECT_TRUE(get<QRadioButton>("RadioButton2").isChecked());
    EXPECT_FALSE(get<QLineEdit>("EditFix").isEnabled());
    // The fixed size field shows 12, the upper block bound, while it is greyed under the second
    // radio button.
    EXPECT_EQ(text("EditFix"), QStringLiteral("12"));
    EXPECT_EQ(text("EditVon"), QStringLiteral("6"));
    EXPECT_EQ(text("EditZZ"), seed);
    EXPECT_EQ(files.titles, (std::vector<QString>{QStringLiteral("Studiendesign speichern"),
                                                  QStringLiteral("Studiendesign öffnen")}));
}

// The list page and the seed field hold the focus, so a cancelled dialog must still move both the
// page and the focus.
TEST_F(WindowTest, CancellingTheOpenDialogStillShowsTheDesignPageWithTheFocusOnThePatientCount) {
    clickTab(Page::Liste);
    get<QLineEdit>("EditZZ").setFocus();

    // No file choice is queued, so the open dialog is cancelled.
    click("BitBtnLoad");

    EXPECT_EQ(shownPage(), Page::Design);
    EXPECT_EQ(window->focusWidget(), &get<QLineEdit>("EditAnz"));
    EXPECT_TRUE(prompter.shown.empty());
}

// 3,000 random bytes or a letter that happens to be called .kvd hold none of the design file's sections:
// the window says it cannot open them and keeps the design, the pages and the list as they were.
TEST_F(WindowTest, AFileThatIsNoDesignIsRefusedAndChangesNothing) {
    type("EditStudName", QStringLiteral("Meine Studie"));
    type("EditAnz", QStringLiteral("60"));
    clickTab(Page::Liste);
    click("BitBtnStart");
    const QString list = listView();
    const TStudyDesign before = window->model().design;
    std::string noise;
    std::uint32_t state = 12345;
    // Each step advances a 32-bit state, which wraps on overflow, and keeps its top byte (state >>
    // 24). This gives 3000 fixed bytes that are the same on every run.
    for (int i = 0; i < 3000; ++i) {
        state = state * 1103515245u + 12345u;
        noise.push_back(static_cast<char>(state >> 24));
    }
    const std::pair<const char*, std::string> files_[] = {
        {"rauschen.kvd", noise},
        {"brief.kvd", "Sehr geehrte Damen und Herren,\r\nanbei [wie besprochen] die Liste.\r\n"}};
    for (const auto& [name, bytes] : files_) {
        std::ofstream(file(name), std::ios::binary) << bytes;
        // The messages are cleared per file, so each comparison sees only the messages of that
        // file's load.
        prompter.shown.clear();
        files.choices.push_back(file(name));
        click("BitBtnLoad");

        // The unsaved design is asked about first; "Nicht speichern" lets the file be opened.
        EXPECT_EQ(prompter.texts(),
                  (std::vector<std::string>{formLang.captionOf("MessageSaveDesignChanges"),
                                            ansi("Fehler beim Öffnen der Datei ") + file(name).string()}))
            << name;
        // The design, two fields and the generated list are each compared, since a refused file
        // must leave all of them unchanged.
        EXPECT_EQ(window->model().design, before) << name;
        EXPECT_EQ(text("EditStudName"), QStringLiteral("Meine Studie")) << name;
        EXPECT_EQ(text("EditAnz"), QStringLiteral("60")) << name;
        EXPECT_EQ(listView(), list) << name;
    }
}

TEST_F(WindowTest, OpeningADesignEmptiesTheListViewAndEditingTheDesignKeepsIt) {
    clickTab(Page::Liste);
    click("BitBtnStart");
    const QString list = listView();
    ASSERT_FALSE(list.isEmpty());
    clickTab(Page::Design);
    // Editing the design on its page leaves the generated list on view.
    type("EditStudName", QStringLiteral("Andere"));
    clickTab(Page::Liste);
    EXPECT_EQ(listView(), list);
    files.choices.push_back(file("other.kvd"));
    click("BitBtnSave");
    click("BitBtnLoad"); // cancelled: nothing is opened
    EXPECT_EQ(listView(), list);

    files.choices.push_back(file("other.kvd"));
    click("BitBtnLoad");

    // Both the shown text and the window's own list text are empty, not just the widget.
    EXPECT_EQ(listView(), QString());
    EXPECT_EQ(window->listViewText().all(), "");
}

// Only the arm count is typed, yet the file holds a first arm name and a second ratio, and the
// seed field is filled. Some step before the write completed the design from the count.
TEST_F(WindowTest, SavingFromTheDesignPageRunsItsCheckFirst) {
    type("EditArme", QStringLiteral("2"));
    files.choices.push_back(file("two.kvd"));

    click("BitBtnSave");

    const std::string bytes = readBytes(file("two.kvd"));
    for (const char* entry : {"Anzahl=2", "Bez1=Arm 1", "Ratio2=1"})
        EXPECT_NE(bytes.find(entry), std::string::npos) << entry << " in\n" << bytes;
    EXPECT_FALSE(text("EditZZ").isEmpty());
}

// A design named on the command line tells the file dialogs its folder; one that cannot be opened does not.
TEST_F(WindowTest, ADesignNamedOnTheCommandLineGivesTheFileDialogsItsFolder) {
    const auto design = std::filesystem::absolute("../../examples/multicenter.kvd");
    // A missing file only produces a message, which is cleared. The call after it must raise none
    // and is the only one recorded as opened without a dialog.
    window->openDesign(file("fehlt.kvd"));
    prompter.shown.clear();
    window->openDesign(design);
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_EQ(files.openedWithoutDialog, std::vector<std::filesystem::path>{design});
}

} // namespace
} // namespace kelvaron::test
