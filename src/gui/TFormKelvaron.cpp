/*
 * Drives the main window as a view of MainWindowModel: the constructor builds the widgets and
 * connects every field, grid, tab, button and shortcut to a model call, mostly wrapped in run(),
 * which calls the handler and then refreshFromModel(). While refreshing_ is set, the factor grid,
 * tab and focus handlers stand aside. User input that would change the page is intercepted in
 * eventFilter, so the model chooses the page. The first showEvent centres the window, applies the
 * texts and starts a single-shot timer whose timeout emits startupChecksDue.
 */
#include "gui/TFormKelvaron.h"

#include "core/i18n/FixedTexts.h"
#include "core/i18n/FormTable.h"
#include "core/platform/FileChooser.h"
#include "core/window/ExportTypeChoice.h"
#include "gui/ClickableLabel.h"
#include "gui/FormTexts.h"
#include "gui/PlanCheckDialog.h"
#include "gui/ProgressDialog.h"
#include "gui/QtPath.h"
#include "gui/QtText.h"
#include "gui/WaitCursor.h"
#include "gui/print/PdfReport.h"
#include "gui/print/ShortDate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>

namespace kelvaron::gui {
namespace {

// Delay of the single-shot TimerStart, armed at the end of FormShow, before startupChecksDue is
// emitted.
constexpr int kStartDelayMs = 50;

// A top-level window; with CustomizeWindowHint only the listed decorations are requested: title,
// system menu, minimize, maximize and close.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// The focus moving to another control of the window; not the window losing the focus to a message box.
bool focusMovedWithinWindow(const QEvent* event) {
    if (event->type() != QEvent::FocusOut)
        return false;
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    // Focus lost because another window became active, such as a message box, or because a popup
    // opened, does not count, so showing a message never runs a grid's exit handler.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// Input by which the user may choose another page on the tab bar: a click, the wheel, the arrow keys, a
// tab's access key; on the page control itself, Ctrl+Tab and Ctrl+PgUp/PgDn.
bool mayChoosePage(const QEvent* event) {
    // Only the event type is checked, so any key press counts; choosePageByInput compares the tab
    // index before and after, so input that chooses no page changes nothing.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::Shortcut:
        return true;
    default:
        return false;
    }
}

} // namespace

// Members are built in declaration order, so the model exists before buildFormKelvaron creates the
// widgets into w_.
TFormKelvaron::TFormKelvaron(const FormTable& formKelvaron, const FormTable& formLang,
                             const WindowServices& services, QWidget* parent)
    : QWidget(parent, kWindowFlags), formKelvaron_(formKelvaron), files_(services.files),
      model_(services.prompter, services.clock, services.generator, formKelvaron, formLang),
      w_(buildFormKelvaron(*this)) {
    setObjectName(QString::fromStdString(formKelvaron.name));
    // Texts are applied now and again in FormShow, after firstShowing has had its chance to load
    // the language file.
    applyFormTexts(*this, formKelvaron);
    timerStart_ = new QTimer(this);
    timerStart_->setObjectName(QStringLiteral("TimerStart"));
    timerStart_->setInterval(kStartDelayMs);
    timerStart_->setSingleShot(true);
    connect(timerStart_, &QTimer::timeout, this, &TFormKelvaron::TimerStartTimer);
    connectDesignFields();
    connectGrids();
    connectCommands();
    connectShortcuts();
    refreshFromModel();
}

const ListText& TFormKelvaron::listViewText() const {
    return w_.richEditList->list();
}

QString TFormKelvaron::formCaption() const {
    return qtText(formKelvaron_.caption);
}

void TFormKelvaron::connectDesignFields() {
    // Each helper binds a widget signal to one design member through a pointer to member;
    // textEdited and clicked come from user input, not from setText or setChecked, so a refresh
    // does not write the design back.
    const auto designText = [this](QLineEdit* field, std::string TStudyDesign::*text) {
        connect(field, &QLineEdit::textEdited, this,
                [this, text](const QString& typed) { run([&] { model_.design.*text = coreText(typed); }); });
    };
    designText(w_.editStudName, &TStudyDesign::studyName);
    designText(w_.editAnz, &TStudyDesign::patientCount);
    designText(w_.editArme, &TStudyDesign::armCount);
    designText(w_.editZentren, &TStudyDesign::centerCount);
    designText(w_.editFix, &TStudyDesign::fixedBlockSize);
    designText(w_.editVon, &TStudyDesign::minBlockSize);
    designText(w_.editBis, &TStudyDesign::maxBlockSize);
    designText(w_.editFaktoren, &TStudyDesign::factorCount);
    designText(w_.editStratumFallzahl, &TStudyDesign::patientsPerStratum);
    designText(w_.editCodePrefix, &TStudyDesign::codePrefixText);
    const auto designSwitch = [this](QCheckBox* box, bool TStudyDesign::*option) {
        connect(box, &QCheckBox::clicked, this,
                [this, option](bool checked) { run([&] { model_.design.*option = checked; }); });
    };
    designSwitch(w_.checkBoxCodes, &TStudyDesign::randomisationCodes);
    designSwitch(w_.checkBoxOpenLabel, &TStudyDesign::openLabel);
    const auto codePrefix = [this](QRadioButton* button, CodePrefix kind) {
        connect(button, &QRadioButton::clicked, this,
                [this, kind] { run([&] { model_.design.codePrefix = kind; }); });
    };
    codePrefix(w_.radioButtonPrefixNone, CodePrefix::None);
    codePrefix(w_.radioButtonPrefixText, CodePrefix::Text);
    codePrefix(w_.radioButtonPrefixCenter, CodePrefix::CenterNumber);
    connect(w_.spinEditCodeLength, &QSpinBox::valueChanged, this,
            [this](int length) { run([&] { model_.design.codeLength = length; }); });

    // These fields go to named model handlers taking the converted text, rather than to a design
    // member.
    const auto fieldChange = [this](QLineEdit* field, void (MainWindowModel::*change)(std::string_view)) {
        connect(field, &QLineEdit::textEdited, this,
                [this, change](const QString& typed) { run([&] { (model_.*change)(coreText(typed)); }); });
    };
    fieldChange(w_.editCBeschr, &MainWindowModel::EditCBeschrChange);
    fieldChange(w_.editCRatio, &MainWindowModel::EditCRatioChange);
    fieldChange(w_.editANummer, &MainWindowModel::EditANummerChange);
    fieldChange(w_.editABeschr, &MainWindowModel::EditABeschrChange);
    fieldChange(w_.editAFallzahl, &MainWindowModel::EditAFallzahlChange);
    fieldChange(w_.editFName, &MainWindowModel::EditFNameChange);
    fieldChange(w_.editFVariable, &MainWindowModel::EditFVariableChange);
    fieldChange(w_.editFStufen, &MainWindowModel::EditFStufenChange);
    fieldChange(w_.editSCode, &MainWindowModel::EditSCodeChange);
    fieldChange(w_.editSBezeichnung, &MainWindowModel::EditSBezeichnungChange);

    connect(w_.checkBoxZentren, &QCheckBox::clicked, this,
            [this](bool checked) { run([&] { model_.setPerCenterLists(checked); }); });
    connect(w_.checkBoxStrata, &QCheckBox::clicked, this,
            [this](bool checked) { run([&] { model_.setMoreStrata(checked); }); });
    const auto blockMode = [this](QRadioButton* button, BlockMode mode) {
        // Exclusive radio buttons emit toggled twice per switch: false for the one left, true for
        // the one chosen. Only the true signal calls setBlockMode, so going from fixed to variable
        // runs it once, with Variable.
        connect(button, &QRadioButton::toggled, this, [this, mode](bool checked) {
            if (!checked)
                return;
            run([&] { model_.setBlockMode(mode); });
        });
    };
    blockMode(w_.radioButton1, BlockMode::Fixed);
    blockMode(w_.radioButton2, BlockMode::Variable);
    connect(w_.checkBoxBlocks, &QCheckBox::toggled, this,
            [this](bool checked) { run([&] { model_.options.markBlocks = checked; }); });
    connect(w_.checkBoxSeed, &QCheckBox::toggled, this,
            [this](bool checked) { run([&] { model_.options.printSeed = checked; }); });
}

// Changing the current cell only tells the model which row is selected, without a refresh; a click
// runs the grid's click handler and refreshes. A row of -1, meaning no current cell, reaches the
// model as 0.
void TFormKelvaron::connectGrids() {
    // Grid rows count from 0 for the first arm or center; the model counts it as row 1.
    connect(w_.stringGridArme, &QTableWidget::currentCellChanged, this,
            [this](int row) { model_.selectArmRow(row + 1); });
    connect(w_.stringGridArme, &QTableWidget::cellClicked, this,
            [this](int row) { run([&] { model_.StringGridArmeClick(row + 1); }); });
    connect(w_.stringGridZentren, &QTableWidget::currentCellChanged, this,
            [this](int row) { model_.selectCenterRow(row + 1); });
    connect(w_.stringGridZentren, &QTableWidget::cellClicked, this,
            [this](int row) { run([&] { model_.StringGridZentrenClick(row + 1); }); });
    // Moving to another factor shows its levels at once, however the row was moved.
    connect(w_.stringGridFaktoren, &QTableWidget::currentCellChanged, this, [this](int row) {
        // Skipped while refreshing_ is set, so a refresh that moves the current factor row does
        // not call back into the model.
        if (!refreshing_)
            run([&] { model_.selectFactorRow(row + 1); });
    });
    connect(w_.stringGridFaktoren, &QTableWidget::cellClicked, this,
            [this](int row) { run([&] { model_.StringGridFaktorenClick(row + 1); }); });
    connect(w_.stringGridStufen, &QTableWidget::currentCellChanged, this,
            [this](int row) { model_.selectLevelRow(row + 1); });
    connect(w_.stringGridStufen, &QTableWidget::cellClicked, this,
            [this](int row) { run([&] { model_.StringGridStufenClick(row + 1); }); });
    for (QTableWidget* grid :
         {w_.stringGridArme, w_.stringGridZentren, w_.stringGridFaktoren, w_.stringGridStufen})
        grid->installEventFilter(this);
}

bool TFormKelvaron::eventFilter(QObject* watched, QEvent* event) {
    // Input on the page control or its tab bar is consumed here and never reaches the widget's own
    // handling.
    if (!refreshing_ && (watched == w_.pageControl1 || watched == w_.pageControl1->tabBar()) &&
        mayChoosePage(event))
        return choosePageByInput(watched, event);
    // During a refresh, and for every event that is not a focus move inside the window, the filter
    // stays out of the way.
    if (refreshing_ || !focusMovedWithinWindow(event))
        return QWidget::eventFilter(watched, event);
    // The focus also leaves a grid while its page is being hidden, in the middle of a page change: only the
    // fields of that grid are brought up to date here, the pages follow when the change has been handled.
    if (watched == w_.stringGridArme) {
        // Each exit handler is followed only by the refresh of its own part; the factor and level
        // grids both refresh the strata.
        model_.StringGridArmeExit();
        refreshArms();
    } else if (watched == w_.stringGridZentren) {
        model_.StringGridZentrenExit();
        refreshCenters();
    } else if (watched == w_.stringGridFaktoren) {
        model_.StringGridFaktorenExit();
        refreshStrata();
    } else if (watched == w_.stringGridStufen) {
        model_.StringGridStufenExit();
        refreshStrata();
    }
    // The base filter returns false, so the grid still receives its focus-out.
    return QWidget::eventFilter(watched, event);
}

void TFormKelvaron::connectCommands() {
    w_.pageControl1->installEventFilter(this);
    w_.pageControl1->tabBar()->installEventFilter(this);
    connect(w_.pageControl1, &QTabWidget::currentChanged, this, &TFormKelvaron::PageControl1Change);
    connect(w_.bitBtnBack, &QPushButton::clicked, this,
            [this] { run([this] { model_.BitBtnBackClick(); }); });
    connect(w_.bitBtnNext, &QPushButton::clicked, this,
            [this] { run([this] { model_.BitBtnNextClick(); }); });
    connect(w_.buttonZZ, &QPushButton::clicked, this, [this] { run([this] { model_.ButtonZZClick(); }); });
    connect(w_.bitBtnStart, &QPushButton::clicked, this, &TFormKelvaron::BitBtnStartClick);
    connect(w_.bitBtnTestList, &QPushButton::clicked, this, &TFormKelvaron::BitBtnTestListClick);
    connect(w_.bitBtnExport, &QPushButton::clicked, this, &TFormKelvaron::BitBtnExportClick);
    connect(w_.bitBtnReport, &QPushButton::clicked, this, &TFormKelvaron::BitBtnReportClick);
    connect(w_.bitBtnClipboard, &QPushButton::clicked, this, &TFormKelvaron::BitBtnClipboardClick);
    connect(w_.bitBtnPrint, &QPushButton::clicked, this, &TFormKelvaron::BitBtnPrintClick);
    connect(w_.bitBtnSelftest, &QPushButton::clicked, this, &TFormKelvaron::selftestRequested);
    connect(w_.bitBtnValidate, &QPushButton::clicked, this, &TFormKelvaron::validationRequested);
    // An edit in the list view updates only the model's empty state, the window title and the
    // test-list mark, not the whole window.
    connect(w_.richEditList, &ListView::edited, this, [this] {
        model_.listViewEdited(w_.richEditList->list().empty());
        setWindowTitle(qtText(model_.windowTitle()));
        refreshTestListMark();
    });
    connect(w_.bitBtnPlanCheck, &QPushButton::clicked, this, &TFormKelvaron::BitBtnPlanCheckClick);
    connect(w_.labelWWW, &ClickableLabel::clicked, this,
            [this] { emit webAddressClicked(w_.labelWWW->text()); });
    connect(w_.bitBtnLoad, &QPushButton::clicked, this, &TFormKelvaron::BitBtnLoadClick);
    connect(w_.bitBtnSave, &QPushButton::clicked, this, &TFormKelvaron::BitBtnSaveClick);
    connect(w_.bitBtnClose, &QPushButton::clicked, this, &TFormKelvaron::BitBtnCloseClick);
}

void TFormKelvaron::connectShortcuts() {
    // Each shortcut is owned by the window and, with Qt's default window context, fires wherever
    // the focus is inside it.
    const auto shortcut = [this](const QKeySequence& keys, void (TFormKelvaron::*command)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, command);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_O), &TFormKelvaron::BitBtnLoadClick);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &TFormKelvaron::BitBtnSaveClick);
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_P), &TFormKelvaron::BitBtnPrintClick);
    shortcut(QKeySequence(Qt::Key_F1), &TFormKelvaron::manualRequested);
    connect(w_.labelManual, &ClickableLabel::clicked, this, &TFormKelvaron::manualRequested);
}

void TFormKelvaron::showEvent(QShowEvent* event) {
    // The base handler runs on every show; the rest only on the first.
    QWidget::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // Centres on the screen's available area: for 1920×1040 at the origin its centre is (959,
    // 519), an 800×600 window's rect centre is (399, 299), so it moves to (560, 220).
    if (const QScreen* display = screen())
        move(display->availableGeometry().center() - rect().center());
    FormShow();
}

void TFormKelvaron::FormShow() {
    // Emitted first so a connected slot can load the language file before the texts below are
    // read.
    emit firstShowing();
    applyFormTexts(*this, formKelvaron_);
    model_.applyTranslation();
    const Messages& messages = model_.messages();
    // The file chooser's dialog titles and filters come from the current messages, so they follow
    // the language loaded above.
    files_.setDialogTexts({messages.text("ExportDialogTitle"), messages.text("AllFilesFilter"),
                           messages.text("ExportSiteCopyFilter"), messages.text("ExportSiteCopyCsvFilter"),
                           messages.text("ExportUnblindingKeyFilter"),
                           messages.text("ExportRedcapBlindedFilter"), messages.text("ReportPdfFilter")});
    w_.labelMinMaxSeed->setText(qtText(model_.derivedTexts().seedRangeLabel));
    run([this] {
        model_.showFirstPage();
        model_.TabSheetDesignShow();
    });
    // Armed last rather than first, so that the checks run once this handler has returned: never while the
    // message about a missing language file is open, and never before the derived texts exist.
    timerStart_->start();
}

void TFormKelvaron::TimerStartTimer() {
    timerStart_->stop();
    emit startupChecksDue();
}

// An index outside kPages, such as -1 when the control has no page, is ignored.
void TFormKelvaron::PageControl1Change(int index) {
    // The tab bar has already switched; the model decides which page is active, and the refresh shows it.
    if (index < 0 || static_cast<std::size_t>(index) >= kPages.size())
        return;
    // The model receives the page, not the index, and its checks decide; run then shows the page
    // it keeps.
    run([&] { model_.choosePage(kPages[static_cast<std::size_t>(index)]); });
}

bool TFormKelvaron::choosePageByInput(QObject* receiver, QEvent* event) {
    // The page control shows the page its tab bar reports; with the bar silent, the shown page stays.
    QTabBar* bar = w_.pageControl1->tabBar();
    // Example: page 2 shown, tab 4 clicked. The bar handles the click with its signals blocked, so
    // its index becomes 4 while the page control, which follows the bar's signal, still shows page
    // 2; the bar is set back to 2 silently and the model is asked for page 4.
    const int before = bar->currentIndex();
    {
        const QSignalBlocker silent(bar);
        // Calling event() directly skips the event filters, so this does not come back into
        // eventFilter.
        receiver->event(event);
    }
    const int chosen = bar->currentIndex();
    if (chosen != before) {
        {
            const QSignalBlocker silent(bar);
            bar->setCurrentIndex(before);
        }
        PageControl1Change(chosen);
    }
    // True even when no page was chosen, so the input is never delivered a second time.
    return true;
}

void TFormKelvaron::closeEvent(QCloseEvent* event) {
    bool mayClose = true;
    // The question runs through run, so the window is refreshed whatever the answer.
    run([&] { mayClose = model_.mayLoseWork(LosingWork::Close, listViewText(), files_); });
    if (mayClose)
        QWidget::closeEvent(event);
    else
        event->ignore();
}

void TFormKelvaron::BitBtnStartClick() {
    generateIntoView(&MainWindowModel::BitBtnStartClick);
}

void TFormKelvaron::BitBtnTestListClick() {
    generateIntoView(&MainWindowModel::BitBtnTestListClick);
}

void TFormKelvaron::generateIntoView(GenerationOutcome (MainWindowModel::*generation)()) {
    if (!model_.mayLoseWork(LosingWork::Generate, listViewText(), files_))
        return;
    // A click made while the list is generated reaches a disabled button and is dropped, rather than
    // waiting in the queue to generate the list once more.
    w_.bitBtnStart->setEnabled(false);
    w_.bitBtnTestList->setEnabled(false);
    // The old list is cleared first; the generated text is then moved out of the model into the
    // view.
    w_.richEditList->clear();
    {
        const WaitCursor hourglass;
        (void)(model_.*generation)();
        w_.richEditList->setList(std::move(model_.listText));
    }
    // Queued input is handled here, while both buttons are still disabled.
    QCoreApplication::processEvents();
    w_.bitBtnStart->setEnabled(true);
    w_.bitBtnTestList->setEnabled(true);
    refreshFromModel();
}

void TFormKelvaron::BitBtnExportClick() {
    // refuseEmptyList is given whether the view's text is empty; a true result ends the command.
    if (model_.refuseEmptyList(w_.richEditList->document().text().empty()))
        return;
    if (const auto choice = files_.exportList()) {
        // The progress dialog shows only after progressDelay_ and lives until the export returns;
        // the export's result is not used here.
        ProgressDialog progress(*this, qtText(model_.messages().text("ProgressExport")), progressDelay_);
        static_cast<void>(model_.exportList(*choice, listViewText(), &progress));
    }
}

void TFormKelvaron::BitBtnReportClick() {
    // Whether there is a report to write is said before a file name is asked for.
    if (model_.refuseEmptyList(w_.richEditList->document().text().empty()) ||
        !model_.viewShowsGeneration(listViewText()))
        return;
    const auto path = files_.saveReport(model_.derivedTexts().saveReportDialogTitle);
    if (!path)
        return;
    ProgressDialog progress(*this, qtText(model_.messages().text("ProgressReport")), progressDelay_);
    const ProgramIdentity program = programIdentity(std::string(fixed::kBoxTitle), KELVARON_VERSION,
                                                    localPath(QCoreApplication::applicationFilePath()));
    // Only a PDF target takes the drawing callback; other report files are written by the model
    // alone.
    if (!reportIsPdf(*path)) {
        static_cast<void>(model_.saveReport(*path, listViewText(), program, &progress));
        return;
    }
    // The same document as kelvaron-cli's --report-pdf, laid out here: the window has the fonts.
    const auto draw = [](const GenerationRecord& record, const std::string& reportUtf8,
                         const FormTable& formLang, const std::filesystem::path& target, std::string& bytes) {
        // The callback captures nothing: the model hands it the record, the report text, the
        // language table and the target, and it fills bytes.
        const ReportDocumentInput input{record, reportUtf8, formLang, recordPredictability(record)};
        return reportPdf(input, todayShortDate(), target, bytes);
    };
    static_cast<void>(model_.saveReportPdf(*path, listViewText(), program, draw, &progress));
}

void TFormKelvaron::BitBtnPlanCheckClick() {
    std::optional<std::string> result;
    {
        const WaitCursor hourglass;
        result = model_.planCheck();
    }
    // The window is refreshed even when the check gives no result; the dialog shows only when
    // there is one, with the close button's caption for its button.
    refreshFromModel();
    if (result)
        showPlanCheck(*this, qtText(model_.messages().text("PlanCheckTitle")),
                      QString::fromStdString(*result), w_.bitBtnClose->text());
}

void TFormKelvaron::BitBtnClipboardClick() {
    if (!model_.refuseEmptyList(w_.richEditList->document().text().empty()))
        w_.richEditList->copyAll();
}

void TFormKelvaron::BitBtnPrintClick() {
    // The print itself runs in whatever is connected to printRequested, such as
    // QtFormDruck::Button2Click.
    if (!model_.refuseEmptyList(w_.richEditList->document().text().empty()))
        emit printRequested();
}

void TFormKelvaron::BitBtnLoadClick() {
    // Each design command first runs the model's handler for leaving the current page, with a
    // refresh.
    run([this] { model_.leaveCurrentPage(); });
    if (!model_.mayLoseWork(LosingWork::OpenDesign, listViewText(), files_)) {
        run([&] { model_.loadDesign(std::nullopt); }); // as after a cancelled dialog
        return;
    }
    // A cancelled dialog gives no path, and loadDesign is called with it all the same.
    const auto path = files_.openDesign(model_.derivedTexts().openDesignDialogTitle);
    run([&] { model_.loadDesign(path); });
}

void TFormKelvaron::openDesign(const std::filesystem::path& path) {
    run([this] { model_.leaveCurrentPage(); });
    run([&] {
        if (model_.loadNamedDesign(path))
            files_.designOpened(path);
    });
}

void TFormKelvaron::BitBtnSaveClick() {
    run([this] { model_.leaveCurrentPage(); });
    if (const auto path = files_.saveDesign(model_.derivedTexts().saveDesignDialogTitle))
        run([&] { model_.saveDesign(*path); });
}

void TFormKelvaron::BitBtnCloseClick() {
    run([this] { model_.leaveCurrentPage(); });
    // close() goes through closeEvent, which asks before unsaved work is lost.
    close();
}

} // namespace kelvaron::gui
