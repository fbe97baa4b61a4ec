// The controls of the main window FormKelvaron, each named after its component, laid out on the eight
// pages of PageControl1 and in the two button rows below them. Texts come later from the form table.
#pragma once

#include "gui/listview/ListView.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace kelvaron::gui {

class ClickableLabel;

struct FormKelvaronWidgets {
    QTabWidget* pageControl1 = nullptr;

    QLineEdit* editStudName = nullptr;
    QLineEdit* editAnz = nullptr;
    QLineEdit* editArme = nullptr;
    QCheckBox* checkBoxZentren = nullptr;
    QLineEdit* editZentren = nullptr;
    QCheckBox* checkBoxStrata = nullptr;
    QLineEdit* editFaktoren = nullptr;
    QLabel* imageLogo1 = nullptr;

    QTableWidget* stringGridArme = nullptr;
    QLineEdit* editCArm = nullptr;
    QLineEdit* editCBeschr = nullptr;
    QLineEdit* editCRatio = nullptr;

    QTableWidget* stringGridZentren = nullptr;
    QLineEdit* editSumme = nullptr;
    QLineEdit* editAZentrum = nullptr;
    QLineEdit* editANummer = nullptr;
    QLineEdit* editABeschr = nullptr;
    QLineEdit* editAFallzahl = nullptr;

    QTableWidget* stringGridFaktoren = nullptr;
    QLineEdit* editFFaktor = nullptr;
    QLineEdit* editFName = nullptr;
    QLineEdit* editFVariable = nullptr;
    QLineEdit* editFStufen = nullptr;
    QTableWidget* stringGridStufen = nullptr;
    QLineEdit* editSStufe = nullptr;
    QLineEdit* editSCode = nullptr;
    QLineEdit* editSBezeichnung = nullptr;
    QLineEdit* editStratumFallzahl = nullptr;

    QRadioButton* radioButton1 = nullptr;
    QRadioButton* radioButton2 = nullptr;
    QLineEdit* editFix = nullptr;
    QLineEdit* editVon = nullptr;
    QLineEdit* editBis = nullptr;

    QLineEdit* editZZ = nullptr;
    QPushButton* buttonZZ = nullptr;
    QLabel* labelMinMaxSeed = nullptr;
    QCheckBox* checkBoxCodes = nullptr;
    QRadioButton* radioButtonPrefixNone = nullptr;
    QRadioButton* radioButtonPrefixText = nullptr;
    QLineEdit* editCodePrefix = nullptr;
    QRadioButton* radioButtonPrefixCenter = nullptr;
    QLabel* labelCodeLength = nullptr;
    QSpinBox* spinEditCodeLength = nullptr;
    QCheckBox* checkBoxOpenLabel = nullptr;

    QPushButton* bitBtnStart = nullptr;
    QPushButton* bitBtnTestList = nullptr;
    // Above the list view while it holds a test list: the test list's mark, in red.
    QLabel* labelTestListShown = nullptr;
    QCheckBox* checkBoxBlocks = nullptr;
    QCheckBox* checkBoxSeed = nullptr;
    ListView* richEditList = nullptr;
    QPushButton* bitBtnExport = nullptr;
    QPushButton* bitBtnReport = nullptr;
    QPushButton* bitBtnPrint = nullptr;
    QPushButton* bitBtnClipboard = nullptr;

    QLabel* imageLogo = nullptr;
    QLabel* imageLogo2 = nullptr;
    ClickableLabel* labelWWW = nullptr;
    QLabel* labelVersion = nullptr;        // the program's version, not translated
    ClickableLabel* labelManual = nullptr; // opens the manual, as F1 does
    QPushButton* bitBtnSelftest = nullptr;
    QPushButton* bitBtnValidate = nullptr;  // runs kelvaron-cli validate
    QPushButton* bitBtnPlanCheck = nullptr; // the plan check of the design, on the blocks page

    QPushButton* bitBtnBack = nullptr;
    QPushButton* bitBtnNext = nullptr;
    QPushButton* bitBtnLoad = nullptr;
    QPushButton* bitBtnSave = nullptr;
    QPushButton* bitBtnClose = nullptr;
};

// Creates the controls as children of `form` and gives `form` its smallest client size of 674 x 425.
// The pages are added to PageControl1 in the order of Back and Next. The logo images show the built-in
// pictures, or "logo_med.bmp" of the working directory where it replaces them.
[[nodiscard]] FormKelvaronWidgets buildFormKelvaron(QWidget& form);

} // namespace kelvaron::gui
