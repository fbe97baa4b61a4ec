// What the window asks before a command throws away an unsaved design or a list edited by hand, and the
// window caption that shows an unsaved design.
#include "core/platform/FileChooser.h"
#include "support/ModelFixture.h"
#include "support/ScratchFolder.h"

#include <deque>
#include <gtest/gtest.h>

namespace kelvaron::test {
namespace {

// Answers the save dialog from a queue; every other dialog is never expected.
class SaveDialog : public FileChooser {
public:
    // Each saveDesign call takes the next path from the front. An empty queue answers as a
    // cancelled dialog.
    std::deque<std::optional<std::filesystem::path>> choices;
    // Counts every saveDesign call, including those answered from an empty queue, so tests can
    // tell whether the dialog was shown at all.
    int shown = 0;
    std::optional<std::filesystem::path> openDesign(std::string_view) override { return std::nullopt; }
    std::optional<std::filesystem::path> saveDesign(std::string_view) override {
        ++shown;
        if (choices.empty())
            return std::nullopt;
        auto choice = choices.front();
        choices.pop_front();
        return choice;
    }
    std::optional<ExportChoice> exportList() override { return std::nullopt; }
    std::optional<std::filesystem::path> saveReport(std::string_view) override { return std::nullopt; }
};

struct UnsavedWorkTest : ModelFixture, ::testing::Test {
    ScratchFolder folder;
    SaveDialog files;

    // A generated list in the view, as the window shows it.
    ListText generated() {
        // Leaves the design page before starting, as the window does. The returned list is moved
        // out of the model, so the test holds the view's copy.
        EXPECT_TRUE(model.TabSheetDesignExit());
        EXPECT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
        return std::move(model.listText);
    }
};

TEST_F(UnsavedWorkTest, AFreshProgramAndASavedDesignCloseWithoutAQuestion) {
    EXPECT_FALSE(model.designUnsaved());
    // A fresh model with an empty list closes without a question, and its title names no file.
    EXPECT_TRUE(model.mayLoseWork(LosingWork::Close, ListText(), files));
    EXPECT_EQ(model.windowTitle(), "Morvex Kelvaron Version 1.5");

    const ListText list = generated();
    model.saveDesign(folder / "studie-x.kvd");
    EXPECT_FALSE(model.designUnsaved());
    EXPECT_EQ(model.windowTitle(), "studie-x.kvd \x96 Morvex Kelvaron Version 1.5");
    // After saving, none of the three commands asks anything while the list is the one generated.
    for (const auto command : {LosingWork::Close, LosingWork::OpenDesign, LosingWork::Generate})
        EXPECT_TRUE(model.mayLoseWork(command, list, files));
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(UnsavedWorkTest, WhatTheDesignPageCheckAddsToAnUnchangedDesignIsNoChange) {
    model.BitBtnNextClick();
    // The check fills in a seed and the arms, yet the design still counts as saved. Only changes
    // the user makes mark it.
    ASSERT_FALSE(model.design.seed.empty()) << "a seed was proposed";
    ASSERT_EQ(model.design.arms.length(), 3);
    EXPECT_FALSE(model.designUnsaved());

    // A changed design stays changed, whatever the check adds.
    model.BitBtnBackClick();
    model.design.armCount = "2";
    model.BitBtnNextClick();
    EXPECT_TRUE(model.designUnsaved());
}

// A list generated from the seed the design-page check proposed can be made again only from a design file
// that holds the seed: until it is saved, the design is unsaved work.
TEST_F(UnsavedWorkTest, AListGeneratedFromAProposedSeedLeavesTheDesignUnsavedUntilItIsSaved) {
    const ListText list = generated();
    EXPECT_TRUE(model.designUnsaved());
    EXPECT_EQ(model.windowTitle(), "Unbenannt* \x96 Morvex Kelvaron Version 1.5");
    prompter.losingWorkAnswers = {LosingWorkAnswer::Cancel};
    // Cancel refuses the close. The single question asks only about saving the design, because the
    // list is unedited.
    EXPECT_FALSE(model.mayLoseWork(LosingWork::Close, list, files));
    ASSERT_EQ(prompter.losingWorkQuestions.size(), 1U);
    EXPECT_EQ(prompter.losingWorkQuestions[0].text, message("MessageSaveDesignChanges"));

    model.saveDesign(folder / "studie.kvd");
    EXPECT_FALSE(model.designUnsaved());
    // Opened again, the file holds the seed of the list generated from it.
    ASSERT_TRUE(model.loadDesign(folder / "studie.kvd"));
    // The reopened file already holds the seed, so generating from it adds nothing unsaved.
    EXPECT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    EXPECT_FALSE(model.designUnsaved());
}

TEST_F(UnsavedWorkTest, TheTitleNamesTheFileAndMarksAnUnsavedDesign) {
    model.design.studyName = "X";
    EXPECT_EQ(model.windowTitle(), "Unbenannt* \x96 Morvex Kelvaron Version 1.5");
    model.saveDesign(folder / "studie-x.kvd");
    // The asterisk follows comparison with the saved content, not a flag. 60 differs from the
    // saved 120 and marks the title; setting 120 again clears the mark.
    model.design.patientCount = "60";
    EXPECT_EQ(model.windowTitle(), "studie-x.kvd* \x96 Morvex Kelvaron Version 1.5");
    model.design.patientCount = "120";
    EXPECT_EQ(model.windowTitle(), "studie-x.kvd \x96 Morvex Kelvaron Version 1.5");
}

// A file that cannot be opened, or is no design, changes nothing: the title keeps the design's file, and
// the design is as saved or unsaved as before.
TEST_F(UnsavedWorkTest, AFailedOpenKeepsTheDesignFileInTheTitle) {
    model.saveDesign(folder / "studie-x.kvd");
    writeBytes(folder / "brief.kvd", "Sehr geehrte Damen und Herren,\r\n");
    // A text file and a folder both fail to open. Neither may take the title's file name or clear
    // its saved state.
    const std::filesystem::path refused[] = {folder / "brief.kvd", folder.path()};
    for (const auto& path : refused) {
        EXPECT_FALSE(model.loadDesign(path)) << path;
        EXPECT_EQ(model.windowTitle(), "studie-x.kvd \x96 Morvex Kelvaron Version 1.5") << path;
    }
    model.design.studyName = "X";
    EXPECT_FALSE(model.loadDesign(folder / "brief.kvd"));
    // An unsaved change made before a failed open keeps its asterisk.
    EXPECT_EQ(model.windowTitle(), "studie-x.kvd* \x96 Morvex Kelvaron Version 1.5");
    // One message per failed open: two from the loop and one after it.
    EXPECT_EQ(prompter.shown.size(), 3U);
}

TEST_F(UnsavedWorkTest, SaveWritesTheDesignToItsFileAndTheCommandGoesOn) {
    model.saveDesign(folder / "a.kvd");
    model.design.studyName = "Changed";
    prompter.losingWorkAnswers = {LosingWorkAnswer::Save};

    // With a known file, Save writes to it directly, so the save dialog is never shown and the
    // changed name reaches the file.
    EXPECT_TRUE(model.mayLoseWork(LosingWork::Close, ListText(), files));

    ASSERT_EQ(prompter.losingWorkQuestions.size(), 1U);
    const auto& question = prompter.losingWorkQuestions[0];
    EXPECT_EQ(question.text, message("MessageSaveDesignChanges"));
    EXPECT_EQ(question.save, "Speichern");
    EXPECT_EQ(question.discard, "Nicht speichern");
    EXPECT_EQ(question.cancel, "Abbrechen");
    EXPECT_EQ(files.shown, 0);
    EXPECT_FALSE(model.designUnsaved());
    EXPECT_NE(readBytes(folder / "a.kvd").find("Name=Changed"), std::string::npos);
}

TEST_F(UnsavedWorkTest, SaveWithoutAFileAsksForOneAndCancellingItKeepsTheWindowOpen) {
    model.design.studyName = "Neu";
    prompter.losingWorkAnswers = {LosingWorkAnswer::Save, LosingWorkAnswer::Save};

    // No file is known, so Save opens the dialog. The empty queue cancels it, the close is refused
    // and the design stays unsaved.
    EXPECT_FALSE(model.mayLoseWork(LosingWork::Close, ListText(), files)) << "the save dialog was cancelled";
    EXPECT_TRUE(model.designUnsaved());

    files.choices.push_back(folder / "neu.kvd");
    EXPECT_TRUE(model.mayLoseWork(LosingWork::Close, ListText(), files));
    // Both attempts showed the dialog; only the second got a path and wrote the file.
    EXPECT_EQ(files.shown, 2);
    EXPECT_TRUE(std::filesystem::exists(folder / "neu.kvd"));
}

TEST_F(UnsavedWorkTest, CancelKeepsEverythingAndDiscardGoesOn) {
    model.design.studyName = "Neu";
    prompter.losingWorkAnswers = {LosingWorkAnswer::Cancel, LosingWorkAnswer::Discard};
    // Cancel refuses the open. Discard allows it without restoring the design or showing a dialog.
    EXPECT_FALSE(model.mayLoseWork(LosingWork::OpenDesign, ListText(), files));
    EXPECT_TRUE(model.mayLoseWork(LosingWork::OpenDesign, ListText(), files));
    EXPECT_EQ(model.design.studyName, "Neu");
    EXPECT_EQ(files.shown, 0);
}

TEST_F(UnsavedWorkTest, AListEditedByHandIsNamedInTheQuestion) {
    const ListText list = generated();
    model.saveDesign(folder / "a.kvd");
    ListText edited = list;
    // The appended note makes the list differ from the generated text, so each command below has
    // an edited list to warn about.
    edited.append("Notiz");
    struct Case {
        LosingWork command;
        bool designChanged;
        std::string text, save, discard;
    };
    const Case cases[] = {
        {LosingWork::Close, false, message("MessageEditedListLost"), "", "Verwerfen"},
        {LosingWork::Close, true,
         message("MessageSaveDesignChanges") + "\n\n" + message("MessageEditedListLost"), "Speichern",
         "Nicht speichern"},
        {LosingWork::Generate, true, message("MessageReplaceEditedList"), "", "Ersetzen"},
    };
    for (const auto& [command, designChanged, text, save, discard] : cases) {
        // An empty study name matches the design saved above, so only the list is at stake.
        // Without a design change there is no save button, and the discard button is named for the
        // list.
        model.design.studyName = designChanged ? "anders" : "";
        prompter.losingWorkQuestions.clear();
        prompter.losingWorkAnswers = {LosingWorkAnswer::Cancel};
        // Cancel answers every case, so each call is refused after exactly one question.
        EXPECT_FALSE(model.mayLoseWork(command, edited, files));
        ASSERT_EQ(prompter.losingWorkQuestions.size(), 1U);
        EXPECT_EQ(prompter.losingWorkQuestions[0].text, text);
        EXPECT_EQ(prompter.losingWorkQuestions[0].save, save);
        EXPECT_EQ(prompter.losingWorkQuestions[0].discard, discard);
    }
    // Generating anew over an unchanged list, with the design changed, asks nothing.
    prompter.losingWorkQuestions.clear();
    // The unedited list with Generate asks nothing, even though the design is changed.
    EXPECT_TRUE(model.mayLoseWork(LosingWork::Generate, list, files));
    EXPECT_TRUE(prompter.losingWorkQuestions.empty());
}

TEST_F(UnsavedWorkTest, AnEmptyListIsRefusedWithItsMessage) {
    // true means a list is empty: the call refuses it and shows its message. false passes without
    // a message, so exactly one message is shown.
    EXPECT_TRUE(model.refuseEmptyList(true));
    EXPECT_FALSE(model.refuseEmptyList(false));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{message("MessageEmptyList")});
}

} // namespace
} // namespace kelvaron::test
