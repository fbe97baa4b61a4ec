// The strata page: the factors grid and the levels grid of the selected factor with the fields below
// them, the strata part of leaving the design page, and the check on leaving the strata page.
#include "core/window/MainWindowModel.h"

namespace kelvaron {

// Joins the LabelFactor caption, a space and the number, so factor 3 reads as that caption
// followed by " 3"; levelLabel below does the same with LabelLevel.
std::string MainWindowModel::factorLabel(std::int32_t factor) const {
    return caption("LabelFactor") + " " + std::to_string(factor);
}

std::string MainWindowModel::levelLabel(std::int32_t level) const {
    return caption("LabelLevel") + " " + std::to_string(level);
}

// Hides the strata tab and disables it; CheckBoxStrataClick does this whenever moreStrata is off.
void MainWindowModel::hideStrataPage() {
    auto& strata = pageState(Page::Strata);
    strata.tabVisible = false;
    strata.enabled = false;
}

void MainWindowModel::setMoreStrata(bool moreStrata) {
    design.moreStrata = moreStrata;
    CheckBoxStrataClick();
}

// The factor count field is usable exactly while moreStrata is set, and the strata page is shown
// and enabled along with it.
void MainWindowModel::CheckBoxStrataClick() {
    usable_.editFaktoren = design.moreStrata;
    if (design.moreStrata)
        pageState(Page::Strata) = {true, true};
    else
        hideStrataPage();
}

// The strata page is shown before the factor count is checked, so it stays visible even when a bad
// count keeps the user on the design page; only a good count resizes the factors and levels.
bool MainWindowModel::leaveDesignPageStrata() {
    pageState(Page::Strata) = {true, true};
    std::int32_t count = 0;
    if (const auto finding = convertFactorCount(design, count)) {
        messages_.show(finding->messageKey, finding->detail);
        return false;
    }
    bringStrataToCounts(design);
    writeStrataHeaders();
    // The rows are clamped only after bringStrataToCounts, against the lengths it leaves, so the
    // selection refers to an existing factor and level where there is one.
    factorsRow_ = clampRow(factorsRow_, design.factors.length());
    const TStratumFactor* factor = selectedFactor();
    levelsRow_ = clampRow(levelsRow_, factor ? factor->levels.length() : 0);
    return true;
}

void MainWindowModel::writeStrataHeaders() {
    factorsHeader_ = {caption("LabelFactor"), caption("LabelFactorName"), caption("LabelFactorVariable"),
                      caption("LabelFactorLevels")};
    levelsHeader_ = {caption("LabelLevel"), caption("LabelLevelCode"), caption("LabelLevelLabel")};
}

TStratumFactor* MainWindowModel::selectedFactor() {
    return design.factors.contains(factorsRow_) ? &design.factors.at(factorsRow_) : nullptr;
}

void MainWindowModel::fillStrataFields() {
    const TStratumFactor* factor = selectedFactor();
    if (!factor)
        factorFields_ = {};
    else
        factorFields_ = {factorLabel(factorsRow_), factor->name, factor->variable, factor->levelCount};
    fillLevelFields();
}

void MainWindowModel::fillLevelFields() {
    const TStratumFactor* factor = selectedFactor();
    if (!factor || !factor->levels.contains(levelsRow_)) {
        levelFields_ = {};
        return;
    }
    const auto& level = factor->levels.at(levelsRow_);
    levelFields_ = {levelLabel(levelsRow_), level.code, level.label};
}

// Selecting the same row again returns at once and keeps the level row. Another row starts its
// levels at row 1 and refills all fields.
void MainWindowModel::selectFactorRow(std::int32_t row) {
    if (row == factorsRow_)
        return;
    factorsRow_ = row;
    // Another factor shows its own levels, from the first, and its fields.
    const TStratumFactor* factor = selectedFactor();
    levelsRow_ = clampRow(1, factor ? factor->levels.length() : 0);
    fillStrataFields();
}

void MainWindowModel::StringGridFaktorenClick(std::int32_t row) {
    // fillStrataFields runs again here because selectFactorRow skips refilling when the clicked
    // row is already selected.
    selectFactorRow(clampRow(row, design.factors.length()));
    fillStrataFields();
    focus_ = FocusTarget::EditFName;
}

void MainWindowModel::EditFNameChange(std::string_view text) {
    // The field keeps the typed text whatever store does with it.
    factorFields_.editFName = text;
    design.factors.store(factorsRow_, &TStratumFactor::name, text);
}

void MainWindowModel::EditFVariableChange(std::string_view text) {
    factorFields_.editFVariable = text;
    design.factors.store(factorsRow_, &TStratumFactor::variable, text);
}

void MainWindowModel::EditFStufenChange(std::string_view text) {
    factorFields_.editFStufen = text;
    // Only a level count that store accepts resizes the levels and clamps the level row; a
    // rejected text leaves the levels as they are.
    if (!design.factors.store(factorsRow_, &TStratumFactor::levelCount, text))
        return;
    bringStrataToCounts(design);
    levelsRow_ = clampRow(levelsRow_, selectedFactor()->levels.length());
    fillLevelFields();
}

void MainWindowModel::StringGridStufenClick(std::int32_t row) {
    const TStratumFactor* factor = selectedFactor();
    levelsRow_ = clampRow(row, factor ? factor->levels.length() : 0);
    fillLevelFields();
    focus_ = FocusTarget::EditSBezeichnung;
}

void MainWindowModel::EditSCodeChange(std::string_view text) {
    levelFields_.editSCode = text;
    if (TStratumFactor* factor = selectedFactor())
        factor->levels.store(levelsRow_, &TStratumLevel::code, text);
}

void MainWindowModel::EditSBezeichnungChange(std::string_view text) {
    levelFields_.editSBezeichnung = text;
    if (TStratumFactor* factor = selectedFactor())
        factor->levels.store(levelsRow_, &TStratumLevel::label, text);
}

// Returning true lets the user leave the page. Otherwise the finding's message is shown and
// pointAt moves the selection and focus to its place.
bool MainWindowModel::TabSheetStrataExit() {
    const auto finding = checkStrata(design, working_);
    if (!finding)
        return true;
    messages_.show(finding->messageKey, finding->detail);
    pointAt(*finding);
    return false;
}

void MainWindowModel::pointAt(const StrataFinding& finding) {
    // A finding with no factor can only point at the per-stratum sample size field, for
    // MessagePatientsPerStratum; any other such finding sets no focus.
    if (finding.factor < 1) {
        focus_ = finding.messageKey == "MessagePatientsPerStratum" ? FocusTarget::EditStratumFallzahl
                                                                   : FocusTarget::None;
        return;
    }
    // selectFactorRow may reset the level row to 1, so the finding's level is set after it, and
    // the fields are filled last so that they show that level.
    selectFactorRow(finding.factor);
    if (finding.level >= 1)
        levelsRow_ = clampRow(finding.level, selectedFactor() ? selectedFactor()->levels.length() : 0);
    fillStrataFields();
    // Focus goes to the level's code when the finding names a level, else to the level count for
    // MessageFactorLevelCount, else to the factor's variable.
    if (finding.level >= 1)
        focus_ = FocusTarget::EditSCode;
    else if (finding.messageKey == "MessageFactorLevelCount")
        focus_ = FocusTarget::EditFStufen;
    else
        focus_ = FocusTarget::EditFVariable;
}

} // namespace kelvaron
