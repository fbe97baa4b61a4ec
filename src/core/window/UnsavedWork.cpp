// The questions before a command throws away the user's work, and the window caption that shows it.
#include "core/i18n/FormTable.h"
#include "core/platform/FileChooser.h"
#include "core/platform/Prompter.h"
#include "core/text/PathText.h"
#include "core/window/MainWindowModel.h"

namespace kelvaron {

bool MainWindowModel::designUnsaved() const {
    if (design != savedDesign_)
        return true;
    // A seed the design-page check proposed is no change by itself; once a list has been generated from
    // it, only a design file that holds it can make that list again.
    const bool seedInFile = designFile_ && designFile_->second.seed == design.seed;
    return generation_ && generation_->design.seed == design.seed && !seedInFile;
}

bool MainWindowModel::leaveDesignPage() {
    const bool unchanged = !designUnsaved();
    const bool mayLeave = TabSheetDesignExit();
    if (unchanged)
        savedDesign_ = design;
    return mayLeave;
}

bool MainWindowModel::listEdited(const ListText& listViewText) const {
    if (!generatedText_)
        return !listViewText.empty();
    // The same revision is the same text; a text edited and edited back has the generation's fingerprint.
    return listViewText.revision() != generatedText_->revision &&
           fingerprintOf(listViewText) != generatedText_->fingerprint;
}

std::string MainWindowModel::windowTitle() const {
    // An en dash in Windows-1252.
    constexpr std::string_view dash = " \x96 ";
    // While a test list is shown its mark comes first, where a caption cut short keeps it.
    const std::string test = showsTestList() ? testListMark().append(dash) : std::string();
    const bool unsaved = designUnsaved();
    if (!designFile_ && !unsaved)
        return test + formKelvaron_.caption;
    std::string name =
        designFile_ ? pathText(designFile_->first.filename()) : messages_.text("TitleUntitled");
    if (unsaved)
        name += '*';
    return test + name + std::string(dash) + formKelvaron_.caption;
}

bool MainWindowModel::refuseEmptyList(bool listViewEmpty) const {
    if (!listViewEmpty)
        return false;
    messages_.show("MessageEmptyList");
    return true;
}

bool MainWindowModel::mayLoseWork(LosingWork command, const ListText& listViewText, FileChooser& files) {
    const bool edited = listEdited(listViewText);
    const bool unsaved = command != LosingWork::Generate && designUnsaved();
    if (!edited && !unsaved)
        return true;
    LosingWorkQuestion question{.cancel = messages_.text("ButtonCancel")};
    if (command == LosingWork::Generate) {
        question.text = messages_.text("MessageReplaceEditedList");
        question.discard = messages_.text("ButtonReplace");
    } else if (unsaved) {
        question.text = messages_.text("MessageSaveDesignChanges");
        if (edited)
            question.text += "\n\n" + messages_.text("MessageEditedListLost");
        question.save = messages_.text("ButtonSave");
        question.discard = messages_.text("ButtonDontSave");
    } else {
        question.text = messages_.text("MessageEditedListLost");
        question.discard = messages_.text("ButtonDiscard");
    }
    switch (messages_.prompter().askBeforeLosingWork(question)) {
    case LosingWorkAnswer::Discard:
        return true;
    case LosingWorkAnswer::Cancel:
        return false;
    case LosingWorkAnswer::Save:
        break;
    }
    const auto path =
        designFile_ ? std::optional(designFile_->first) : files.saveDesign(derived_.saveDesignDialogTitle);
    if (!path)
        return false;
    saveDesign(*path);
    return !designUnsaved();
}

} // namespace kelvaron
