// Shows the model's state in the widgets. Widgets are only written where they differ from the model, so a
// field being typed in keeps its cursor, and their change signals are blocked while they are written.
#include "core/window/CodeFieldUsability.h"
#include "gui/QtText.h"
#include "gui/TFormKelvaron.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <span>

namespace kelvaron::gui {
namespace {

// The field is only written when the converted text differs from what it already shows, so a field
// in the middle of being typed in keeps its cursor and selection. Any write happens under a
// blocker, so the form's change handlers do not see it.
void display(QLineEdit* field, std::string_view text) {
    const QString shown = qtText(text);
    if (field->text() == shown)
        return;
    const QSignalBlocker blocker(field);
    field->setText(shown);
}

// The enabled state is set on every refresh, even when the text was left alone.
void display(QLineEdit* field, std::string_view text, bool usable) {
    display(field, text);
    field->setEnabled(usable);
}

// Unlike the text overload, there is no comparison here: setChecked is always called, with the
// button's signals blocked while it runs.
void display(QAbstractButton* button, bool checked) {
    const QSignalBlocker blocker(button);
    button->setChecked(checked);
}

// A cell that the grid has never filled has no item. For example, the rows that setRowCount adds
// arrive empty, so a new item is created for them and the grid takes it over. Existing items are
// rewritten only when their text differs.
void showCell(QTableWidget* grid, int row, int column, std::string_view text) {
    const QString shown = qtText(text);
    QTableWidgetItem* item = grid->item(row, column);
    if (!item)
        grid->setItem(row, column, new QTableWidgetItem(shown));
    else if (item->text() != shown)
        item->setText(shown);
}

// Headers follow the same rule as cells. Columns past the end of the given header are left as they
// are.
void showHeader(QTableWidget* grid, std::span<const std::string> header) {
    for (std::size_t column = 0; column < header.size(); ++column) {
        const QString shown = qtText(header[column]);
        QTableWidgetItem* item = grid->horizontalHeaderItem(static_cast<int>(column));
        if (!item)
            grid->setHorizontalHeaderItem(static_cast<int>(column), new QTableWidgetItem(shown));
        else if (item->text() != shown)
            item->setText(shown);
    }
}

// The model's row n (from 1) is the grid's row n - 1; 0 means that no row is selected.
void showCurrentRow(QTableWidget* grid, std::int32_t row) {
    // Any value below 1, including 0, clears both the selection and the current item, so no row
    // shows as chosen.
    if (row < 1) {
        grid->clearSelection();
        grid->setCurrentItem(nullptr);
        return;
    }
    // For example, model row 3 is grid row 2. The cell is set only when the current row differs or
    // nothing is selected, so a repeated refresh with an unchanged row leaves the grid alone. The
    // selection always lands in column 0.
    if (grid->currentRow() != row - 1 || grid->selectedItems().isEmpty())
        grid->setCurrentCell(row - 1, 0);
}

} // namespace

// refreshing_ stays true for the whole refresh and goes back to its earlier value when the method
// returns. The grid refreshes set it again themselves, so each of them also marks a refresh when
// called on its own.
void TFormKelvaron::refreshFromModel() {
    const QScopedValueRollback guard(refreshing_, true);
    setWindowTitle(qtText(model_.windowTitle()));
    refreshPages();
    refreshDesignFields();
    refreshArms();
    refreshCenters();
    refreshStrata();
    refreshBlocksAndSeed();
    if (model_.takeListViewClearing())
        w_.richEditList->clear();
    refreshTestListMark();
    // Focus comes last, so that the values and enabled states written above are already in place
    // when it moves.
    applyFocus();
}

// The label's text is written only when it is shown, so a hidden label keeps its last text.
void TFormKelvaron::refreshTestListMark() {
    const bool testList = model_.showsTestList();
    if (testList)
        w_.labelTestListShown->setText(qtText(model_.testListMark()));
    w_.labelTestListShown->setVisible(testList);
}

// Tab i of the page control stands for kPages[i], and model_.activePage() is used directly as a
// tab index. Blocking the control keeps the visibility, enabled and index changes from reaching
// the form's page-change handling.
void TFormKelvaron::refreshPages() {
    const QSignalBlocker blocker(w_.pageControl1);
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        const PageState& state = model_.page(kPages[i]);
        w_.pageControl1->setTabVisible(static_cast<int>(i), state.tabVisible);
        w_.pageControl1->setTabEnabled(static_cast<int>(i), state.enabled);
    }
    w_.pageControl1->setCurrentIndex(static_cast<int>(model_.activePage()));
}

void TFormKelvaron::refreshDesignFields() {
    const TStudyDesign& design = model_.design;
    display(w_.editStudName, design.studyName);
    display(w_.editAnz, design.patientCount);
    display(w_.editArme, design.armCount);
    display(w_.checkBoxZentren, design.perCenterLists);
    display(w_.editZentren, design.centerCount, model_.usable().editZentren);
    display(w_.checkBoxStrata, design.moreStrata);
    display(w_.editFaktoren, design.factorCount, model_.usable().editFaktoren);
    display(w_.checkBoxCodes, design.randomisationCodes);
    display(w_.radioButtonPrefixNone, design.codePrefix == CodePrefix::None);
    display(w_.radioButtonPrefixText, design.codePrefix == CodePrefix::Text);
    display(w_.radioButtonPrefixCenter, design.codePrefix == CodePrefix::CenterNumber);
    display(w_.editCodePrefix, design.codePrefixText);
    // The spin box is compared first like the line edits, so an unchanged value is not written.
    if (w_.spinEditCodeLength->value() != design.codeLength) {
        const QSignalBlocker blocker(w_.spinEditCodeLength);
        w_.spinEditCodeLength->setValue(design.codeLength);
    }
    display(w_.checkBoxOpenLabel, design.openLabel);
    // The six code-option widgets share one usability flag, while the prefix edit has its own,
    // both worked out from the current design.
    const CodeFieldUsability usable = codeFieldUsability(design);
    for (QWidget* option : std::initializer_list<QWidget*>{w_.radioButtonPrefixNone, w_.radioButtonPrefixText,
                                                           w_.radioButtonPrefixCenter, w_.labelCodeLength,
                                                           w_.spinEditCodeLength, w_.checkBoxOpenLabel})
        option->setEnabled(usable.codeOptions);
    w_.editCodePrefix->setEnabled(usable.editCodePrefix);
}

// The blocker sits in its own scope, so it covers only the grid. The edit fields below rely on
// display's blockers. setRowCount drops surplus rows, or adds empty ones that showCell then fills.
void TFormKelvaron::refreshArms() {
    const QScopedValueRollback guard(refreshing_, true);
    QTableWidget* grid = w_.stringGridArme;
    {
        const QSignalBlocker blocker(grid);
        showHeader(grid, model_.armsHeader());
        const auto arms = model_.design.arms.visible();
        grid->setRowCount(static_cast<int>(arms.size()));
        for (std::size_t i = 0; i < arms.size(); ++i) {
            const int row = static_cast<int>(i);
            showCell(grid, row, 0, arms[i].label);
            showCell(grid, row, 1, arms[i].description);
            showCell(grid, row, 2, arms[i].ratio);
        }
        showCurrentRow(grid, model_.armsRow());
    }
    display(w_.editCArm, model_.armFields().editCArm);
    display(w_.editCBeschr, model_.armFields().editCBeschr);
    display(w_.editCRatio, model_.armFields().editCRatio);
}

void TFormKelvaron::refreshCenters() {
    const QScopedValueRollback guard(refreshing_, true);
    QTableWidget* grid = w_.stringGridZentren;
    {
        const QSignalBlocker blocker(grid);
        showHeader(grid, model_.centersHeader());
        const auto centers = model_.design.centers.visible();
        grid->setRowCount(static_cast<int>(centers.size()));
        for (std::size_t i = 0; i < centers.size(); ++i) {
            const int row = static_cast<int>(i);
            showCell(grid, row, 0, centers[i].label);
            showCell(grid, row, 1, centers[i].number);
            showCell(grid, row, 2, centers[i].description);
            showCell(grid, row, 3, centers[i].plannedSize);
        }
        // The model counts rows from 1, and showCurrentRow turns that into a grid row.
        showCurrentRow(grid, model_.centersRow());
    }
    // The grid has been drawn anew, which brings the sum of the planned sizes up to date.
    model_.StringGridZentrenDrawCell();
    display(w_.editSumme, model_.editSumme());
    display(w_.editAZentrum, model_.centerFields().editAZentrum);
    display(w_.editANummer, model_.centerFields().editANummer);
    display(w_.editABeschr, model_.centerFields().editABeschr);
    display(w_.editAFallzahl, model_.centerFields().editAFallzahl);
}

void TFormKelvaron::refreshStrata() {
    const QScopedValueRollback guard(refreshing_, true);
    // The factors are fetched once, because the levels grid below depends on which of them is
    // selected.
    const auto factors = model_.design.factors.visible();
    {
        QTableWidget* grid = w_.stringGridFaktoren;
        const QSignalBlocker blocker(grid);
        showHeader(grid, model_.factorsHeader());
        grid->setRowCount(static_cast<int>(factors.size()));
        for (std::size_t i = 0; i < factors.size(); ++i) {
            const int row = static_cast<int>(i);
            // Row labels come from the model by 1-based row number, not from the factor itself.
            showCell(grid, row, 0, model_.factorLabel(row + 1));
            showCell(grid, row, 1, factors[i].name);
            showCell(grid, row, 2, factors[i].variable);
            showCell(grid, row, 3, factors[i].levelCount);
        }
        showCurrentRow(grid, model_.factorsRow());
    }
    {
        QTableWidget* grid = w_.stringGridStufen;
        const QSignalBlocker blocker(grid);
        showHeader(grid, model_.levelsHeader());
        const std::int32_t factor = model_.factorsRow();
        // Only the selected factor's levels are shown. For example, with factorsRow 2 and three
        // factors, the levels of factors[1] appear. With 0, or a row past the end, the span is
        // empty and the levels grid ends up with no rows.
        const auto levels = factor >= 1 && static_cast<std::size_t>(factor) <= factors.size()
                                ? factors[static_cast<std::size_t>(factor - 1)].levels.visible()
                                : std::span<const TStratumLevel>();
        grid->setRowCount(static_cast<int>(levels.size()));
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const int row = static_cast<int>(i);
            showCell(grid, row, 0, model_.levelLabel(row + 1));
            showCell(grid, row, 1, levels[i].code);
            showCell(grid, row, 2, levels[i].label);
        }
        showCurrentRow(grid, model_.levelsRow());
    }
    const FactorFields& factorFields = model_.factorFields();
    display(w_.editFFaktor, factorFields.editFFaktor);
    display(w_.editFName, factorFields.editFName);
    display(w_.editFVariable, factorFields.editFVariable);
    display(w_.editFStufen, factorFields.editFStufen);
    const LevelFields& levelFields = model_.levelFields();
    display(w_.editSStufe, levelFields.editSStufe);
    display(w_.editSCode, levelFields.editSCode);
    display(w_.editSBezeichnung, levelFields.editSBezeichnung);
    // The per-stratum patient count is written with no enabled flag, so it stays usable at all
    // times.
    display(w_.editStratumFallzahl, model_.design.patientsPerStratum);
}

void TFormKelvaron::refreshBlocksAndSeed() {
    const TStudyDesign& design = model_.design;
    {
        // Both buttons at once: checking one unchecks the other, which would signal otherwise.
        const QSignalBlocker fixedBlocker(w_.radioButton1);
        const QSignalBlocker variableBlocker(w_.radioButton2);
        (design.blockMode == BlockMode::Fixed ? w_.radioButton1 : w_.radioButton2)->setChecked(true);
    }
    // Each block-size field's enabled state comes from the model's usability flags, set on every
    // refresh.
    display(w_.editFix, design.fixedBlockSize, model_.usable().editFix);
    display(w_.editVon, design.minBlockSize, model_.usable().editVon);
    display(w_.editBis, design.maxBlockSize, model_.usable().editBis);
    display(w_.editZZ, design.seed);
    display(w_.checkBoxBlocks, model_.options.markBlocks);
    display(w_.checkBoxSeed, model_.options.printSeed);
}

// The target is taken from the model. None returns early and leaves focus where it already is.
void TFormKelvaron::applyFocus() {
    QWidget* target = nullptr;
    switch (model_.takeFocus()) {
    case FocusTarget::None:
        return;
    case FocusTarget::EditAnz:
        target = w_.editAnz;
        break;
    case FocusTarget::EditCBeschr:
        target = w_.editCBeschr;
        break;
    case FocusTarget::EditABeschr:
        target = w_.editABeschr;
        break;
    case FocusTarget::EditFName:
        target = w_.editFName;
        break;
    case FocusTarget::EditFVariable:
        target = w_.editFVariable;
        break;
    case FocusTarget::EditFStufen:
        target = w_.editFStufen;
        break;
    case FocusTarget::EditSCode:
        target = w_.editSCode;
        break;
    case FocusTarget::EditSBezeichnung:
        target = w_.editSBezeichnung;
        break;
    case FocusTarget::EditStratumFallzahl:
        target = w_.editStratumFallzahl;
        break;
    }
    target->setFocus();
}

} // namespace kelvaron::gui
