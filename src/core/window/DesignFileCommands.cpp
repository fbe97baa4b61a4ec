// Loading and saving the design file, with the closing steps that every load command ends with.
#include "core/design/Strata.h"
#include "core/design/file/DesignFile.h"
#include "core/platform/FileWriting.h"
#include "core/text/PathText.h"
#include "core/window/MainWindowModel.h"

namespace kelvaron {
bool MainWindowModel::loadDesign(const std::optional<std::filesystem::path>& path) {
    bool loaded = false;
    if (path) {
        // A file that is refused leaves the design, and the file it came from, as they were.
        switch (readDesignFile(*path, design)) {
        case DesignReadStatus::Read:
            designFile_.emplace(*path, design);
            savedDesign_ = design;
            writeCentersHeader();
            RadioButton1MouseUp();
            armsRow_ = clampRow(armsRow_, design.arms.length());
            centersRow_ = clampRow(centersRow_, design.centers.length());
            fillArmFields();
            fillCenterFields();
            writeStrataHeaders();
            factorsRow_ = clampRow(factorsRow_, design.factors.length());
            levelsRow_ = clampRow(levelsRow_, selectedFactor() ? selectedFactor()->levels.length() : 0);
            fillStrataFields();
            // A list belongs to the design it was generated from.
            clearList();
            clearListView_ = true;
            loaded = true;
            break;
        case DesignReadStatus::CannotOpen:
        case DesignReadStatus::NotADesign:
            messages_.show("MessageErrorFileOpen", pathText(*path));
            break;
        case DesignReadStatus::TooManyEntries:
            messages_.show("MessageErrorFileContent", pathText(*path));
            break;
        case DesignReadStatus::DamagedStrata:
            messages_.show("MessageErrorStrataSection", pathText(*path));
            break;
        case DesignReadStatus::DamagedCodes:
            messages_.show("MessageErrorCodesSection", pathText(*path));
            break;
        }
    }
    CheckBoxZentrenClick();
    CheckBoxStrataClick();
    showPage(Page::Design);
    return loaded;
}

bool MainWindowModel::loadNamedDesign(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
        return loadDesign(path);
    messages_.show("MessageErrorFileOpen", pathText(path));
    (void)loadDesign(std::nullopt); // the closing steps, as after a cancelled dialog
    return false;
}

void MainWindowModel::saveDesign(const std::filesystem::path& path) {
    switch (writeDesignFile(path, design)) {
    case DesignWriteStatus::Written:
        designFile_.emplace(path, design);
        savedDesign_ = design;
        return;
    case DesignWriteStatus::CannotPrepare:
        messages_.show("MessageErrorFileSave", pathText(path));
        return;
    case DesignWriteStatus::CannotWrite:
        static_cast<void>(writtenOrSaid(WriteFileStatus::CannotWrite, path, messages_.prompter()));
        return;
    case DesignWriteStatus::StrataNotReadable:
        showUnsavableLevels(path);
        return;
    }
}

void MainWindowModel::showUnsavableLevels(const std::filesystem::path& path) {
    // Only a factor's level codes can make the section unreadable; the first factor whose codes are
    // refused is the one to mend, on the strata page.
    for (std::int32_t factor = 1; factor <= design.factors.length(); ++factor) {
        std::vector<std::int32_t> codes;
        if (const auto finding = checkFactor(design, factor, codes)) {
            messages_.show(finding->messageKey, finding->detail);
            pointAt(*finding);
            showPage(Page::Strata);
            return;
        }
    }
    messages_.show("MessageErrorFileSave", pathText(path));
}

} // namespace kelvaron
