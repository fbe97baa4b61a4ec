// The main window FormKelvaron: the eight wizard pages and the commands around them, as a view of the
// core's MainWindowModel. Every user event calls the model; then refreshFromModel() shows its state.
#pragma once

#include "core/window/MainWindowModel.h"
#include "gui/FormKelvaronWidgets.h"

#include <QString>
#include <QWidget>

#include <chrono>
#include <filesystem>
#include <string>

class QTimer;

namespace kelvaron {
class Clock;
class FileChooser;
class Prompter;
class TRandomGenerator;
struct FormTable;
} // namespace kelvaron

namespace kelvaron::gui {

// The platform services the window and its model use; all of them outlive the window.
struct WindowServices {
    Prompter& prompter;
    Clock& clock;
    TRandomGenerator& generator;
    FileChooser& files;
};

class TFormKelvaron : public QWidget {
    Q_OBJECT
public:
    // The widgets take their texts from `formKelvaron`; messages come from `formLang`. Both tables are
    // read again whenever a rule runs, so they must outlive the window.
    TFormKelvaron(const FormTable& formKelvaron, const FormTable& formLang, const WindowServices& services,
                  QWidget* parent = nullptr);

    [[nodiscard]] MainWindowModel& model() { return model_; }
    // The list view's current text (Windows-1252), including the user's edits: what export and print take.
    [[nodiscard]] const ListText& listViewText() const;
    // The form's caption as the language file gives it, without the design file's name the title adds.
    [[nodiscard]] QString formCaption() const;
    // Sets every widget from the model's state, without running any handler.
    void refreshFromModel();
    // Opens the design file named on the command line as "Studiendesign öffnen" does when the file is
    // chosen in its dialog, with the same messages for a file that cannot be read or does not exist.
    void openDesign(const std::filesystem::path& path);
    // How long an export or "Bericht" runs before it shows its progress dialog (the hourglass shows at
    // once): 300 ms, so that a command which takes half a second or more never looks like a hang.
    void setProgressDelay(std::chrono::milliseconds delay) { progressDelay_ = delay; }

signals:
    // The window is being shown for the first time and is about to show its tables' texts: the moment to
    // apply the language file to them. A connected slot runs before the window derives its texts.
    void firstShowing();
    // TimerStart has fired, once, about 50 ms after the first display: the moment of the start-up checks.
    // A failed check closes the window.
    void startupChecksDue();
    // "Drucken" was pressed; the list to print is listViewText().
    void printRequested();
    // F1 or the manual's link on the information page.
    void manualRequested();
    // "Selbsttest" was pressed.
    void selftestRequested();
    // "Validierung ausführen" was pressed.
    void validationRequested();
    // The web address label was clicked; `address` is its caption.
    void webAddressClicked(const QString& address);

protected:
    void showEvent(QShowEvent* event) override;
    // The close box, the system menu and "Schließen": asks before unsaved work is lost.
    void closeEvent(QCloseEvent* event) override;
    // Reports the focus leaving a grid, which fills the fields below it, and hands the pages' tabs' input
    // to choosePageByInput.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectDesignFields();
    void connectGrids();
    void connectCommands();
    // Ctrl+O, Ctrl+S, Ctrl+P and F1, wherever the focus is in the window.
    void connectShortcuts();

    // First display: the language file (firstShowing), the derived texts and the first page; then TimerStart.
    void FormShow();
    // The start-up checks, once (startupChecksDue).
    void TimerStartTimer();
    void PageControl1Change(int index);
    // Lets the tab bar (or the page control, for its keys) handle the user's input without switching the
    // page itself; a page the input chooses is handed to the model, whose checks run before any page is
    // shown. Returns true: the input has been handled.
    bool choosePageByInput(QObject* receiver, QEvent* event);
    void BitBtnStartClick();
    // "Testliste erzeugen": as "Generieren", with the design's test list.
    void BitBtnTestListClick();
    // Generates a list into the list view by `generation`, after the question before an edited list is lost.
    void generateIntoView(GenerationOutcome (MainWindowModel::*generation)());
    void BitBtnExportClick();
    void BitBtnReportClick();
    void BitBtnPlanCheckClick();
    void BitBtnClipboardClick();
    void BitBtnPrintClick();
    void BitBtnLoadClick();
    void BitBtnSaveClick();
    void BitBtnCloseClick();

    // Runs a model handler for a user event and shows the state it leaves.
    template <typename Handler> void run(Handler&& handler) {
        handler();
        refreshFromModel();
    }

    void refreshPages();
    void refreshDesignFields();
    void refreshArms();
    void refreshCenters();
    void refreshStrata();
    void refreshBlocksAndSeed();
    // The test list's mark above the list view while it holds a test list.
    void refreshTestListMark();
    void applyFocus();

    const FormTable& formKelvaron_;
    FileChooser& files_;
    MainWindowModel model_;
    FormKelvaronWidgets w_;
    QTimer* timerStart_ = nullptr;
    bool shown_ = false;
    bool refreshing_ = false;
    std::chrono::milliseconds progressDelay_{300};
};

} // namespace kelvaron::gui
