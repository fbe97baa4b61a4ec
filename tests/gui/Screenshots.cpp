// Writes a picture of each page of the main window, filled with an example design, into the folder
// given as the only argument: 01-design.png ... 07-info.png, the strata page 03b-strata.png, and the
// list page of an enlarged window, resized-list.png. Run it under xvfb-run or with
// QT_QPA_PLATFORM=offscreen.
//
// With a language file as second argument it writes instead en-question.png: the screen while the window,
// translated by that file, asks its question before a generation; and en-03b-strata.png, the strata page
// in that language. That needs a real screen (xvfb-run).
#include "core/i18n/FormLang.h"
#include "core/i18n/Forms.h"
#include "core/i18n/MemIniFile.h"
#include "core/i18n/Translator.h"
#include "core/platform/FileChooser.h"
#include "gui/QtPrompter.h"
#include "gui/QtText.h"
#include "gui/TFormKelvaron.h"
#include "support/ModelFixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstdio>
#include <tuple>

namespace {

using namespace kelvaron;

// Every file dialog answers as if cancelled, so the walk through the window opens, saves and
// exports nothing.
class NoFiles : public FileChooser {
public:
    std::optional<std::filesystem::path> openDesign(std::string_view) override { return std::nullopt; }
    std::optional<std::filesystem::path> saveDesign(std::string_view) override { return std::nullopt; }
    std::optional<ExportChoice> exportList() override { return std::nullopt; }
    std::optional<std::filesystem::path> saveReport(std::string_view) override { return std::nullopt; }
};

// Drives the window by the object names of its child widgets, with QTest key and mouse events
// rather than setters, so the window's own handlers react as they do to a user.
class Walk {
public:
    explicit Walk(gui::TFormKelvaron& window) : window_(window) {}

    // selectAll first, so the typed characters replace the whole content of the field instead of
    // being added to it.
    void type(const char* field, const QString& text) {
        auto* edit = window_.findChild<QLineEdit*>(QLatin1String(field));
        edit->selectAll();
        // Each character goes as its own key event with Key_unknown and the character as text, so
        // characters such as "ü" arrive as typed text and the field reacts to every keystroke.
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
    void click(const char* button) {
        auto* widget = window_.findChild<QAbstractButton*>(QLatin1String(button));
        // The click lands 8 pixels from the left edge at half the height, which is inside the
        // button.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
    }
    void clickRow(const char* grid, int row) {
        auto* table = window_.findChild<QTableWidget*>(QLatin1String(grid));
        // Mouse events of a table go to its viewport; the click hits the centre of the cell in
        // column 1 of `row`, which selects that row.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(row, 1)).center());
    }

private:
    gui::TFormKelvaron& window_;
};

// The strata page of a window in the language of `language` (the built-in German without one), with sex
// and age group as factors, saved as `name`.
bool strataScreenshot(const QDir& folder, const MemIniFile* language, const char* name) {
    // Own copies of both form tables, so a translation changes only the captions of this window.
    FormTable formKelvaron = makeFormKelvaron();
    FormTable formLang = makeFormLang();
    // Without a language the built-in German captions stay.
    if (language) {
        TranslateForm(formKelvaron, *language);
        TranslateForm(formLang, *language);
    }
    // FakePrompter collects messages instead of opening modal boxes, so nothing blocks the walk.
    test::FakePrompter prompter;
    test::FixedClock clock;
    TRandomGenerator generator;
    NoFiles files;
    gui::TFormKelvaron window(formKelvaron, formLang, {prompter, clock, generator, files});
    window.show();
    Walk walk(window);
    walk.type("EditStudName", QStringLiteral("Beispielstudie ABC-01"));
    // The check box enables the factor count field, which stays disabled while "Weitere Strata" is
    // off.
    walk.click("CheckBoxStrata");
    walk.type("EditFaktoren", QStringLiteral("2"));
    // With strata on and no centers, two Nexts lead from the design page over the arms page to the
    // strata page.
    walk.click("BitBtnNext");
    walk.click("BitBtnNext");
    const std::array factors{std::tuple{QStringLiteral("Geschlecht"), QStringLiteral("sex"),
                                        QStringList{QStringLiteral("männlich"), QStringLiteral("weiblich")}},
                             std::tuple{QStringLiteral("Altersgruppe"), QStringLiteral("age_group"),
                                        QStringList{QStringLiteral("unter 65"), QStringLiteral("65 bis 79"),
                                                    QStringLiteral("ab 80")}}};
    // The factors are filled from the last row to the first, so the last row clicked is 0 and the
    // picture shows Geschlecht with its two levels.
    for (int row = 1; row >= 0; --row) {
        const auto& [factorName, variable, levels] = factors[static_cast<std::size_t>(row)];
        walk.clickRow("StringGridFaktoren", row);
        walk.type("EditFName", factorName);
        walk.type("EditFVariable", variable);
        // The level count is typed before the labels, so the levels grid has a row for each label.
        walk.type("EditFStufen", QString::number(levels.size()));
        for (int level = 0; level < levels.size(); ++level) {
            walk.clickRow("StringGridStufen", level);
            walk.type("EditSBezeichnung", levels[level]);
        }
    }
    // Selects the first level again after the loop, so that level's fields are the ones shown.
    walk.clickRow("StringGridStufen", 0);
    walk.type("EditStratumFallzahl", QStringLiteral("24"));
    // Pending layouts and paints are handled first, so the grab shows the last typed values.
    QApplication::processEvents();
    // grab renders the window alone, without boxes or the desktop; the result tells whether the
    // PNG was written.
    return window.grab().save(folder.filePath(QLatin1String(name)));
}

// The window in the language of `languageFile`, generating a design with a block of 8 for 3 arms: the
// question whether to cancel appears, and the screen is saved while it is open.
int questionScreenshot(const QDir& folder, const char* languageFile) {
    // A language file that cannot be read ends the program with 2, the same code as a wrong
    // command line.
    const auto language = MemIniFile::load(languageFile);
    if (!language) {
        std::fprintf(stderr, "cannot read %s\n", languageFile);
        return 2;
    }
    FormTable formKelvaron = makeFormKelvaron();
    FormTable formLang = makeFormLang();
    TranslateForm(formKelvaron, *language);
    TranslateForm(formLang, *language);
    // The real QtPrompter, so the question opens as a modal box that can be photographed.
    gui::QtPrompter prompter;
    test::FixedClock clock;
    TRandomGenerator generator;
    NoFiles files;
    gui::TFormKelvaron window(formKelvaron, formLang, {prompter, clock, generator, files});
    window.show();
    Walk walk(window);
    // Next twice reaches the block page, where a fixed block of 8 is entered; two more Nexts reach
    // the list page.
    walk.type("EditStudName", QStringLiteral("Example study EX-01"));
    walk.click("BitBtnNext");
    walk.click("BitBtnNext");
    walk.type("EditFix", QStringLiteral("8"));
    walk.click("BitBtnNext");
    walk.click("BitBtnNext");

    bool saved = false;
    // Set before the click: the click opens a modal box whose event loop runs this timer about 500
    // ms later, while the box is open.
    QTimer::singleShot(500, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Without an open box `saved` stays false and the program returns 1.
        if (box == nullptr)
            return;
        // grabWindow(0) grabs the whole screen, so the box and the window behind it are both in
        // the picture; an offscreen platform has no such screen.
        saved = QApplication::primaryScreen()->grabWindow(0).save(
            folder.filePath(QStringLiteral("en-question.png")));
        // Closing the box ends its modal loop, so the click on Start returns.
        box->reject();
    });
    walk.click("BitBtnStart");
    // strataScreenshot comes first in the expression, so it runs even when the question picture
    // failed.
    saved = strataScreenshot(folder, &*language, "en-03b-strata.png") && saved;
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // The QApplication is built before the argument check and before any widget exists.
    QApplication application(argc, argv);
    // Exit codes: 2 for a wrong command line, 1 if any picture was not written, 0 when all were.
    if (argc != 2 && argc != 3) {
        std::fputs("usage: gui_screenshots FOLDER [LANGUAGE-FILE]\n", stderr);
        return 2;
    }
    // Arguments come in the encoding of the locale.
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (argc == 3)
        return questionScreenshot(folder, argv[2]);
    test::FakePrompter prompter;
    test::FixedClock clock;
    TRandomGenerator generator;
    NoFiles files;
    const FormTable formKelvaron = makeFormKelvaron();
    const FormTable formLang = makeFormLang();
    gui::TFormKelvaron window(formKelvaron, formLang, {prompter, clock, generator, files});
    window.show();
    Walk walk(window);

    // Handles pending events, then saves the window as `name` in the folder and returns whether
    // that worked.
    const auto shoot = [&](const char* name) {
        QApplication::processEvents();
        return window.grab().save(folder.filePath(QLatin1String(name)));
    };
    walk.type("EditStudName", QStringLiteral("Beispielstudie ABC-01"));
    // The centers switch enables the centers field; 3 centers give the centers page three rows.
    walk.click("CheckBoxZentren");
    walk.type("EditZentren", QStringLiteral("3"));
    // The pattern `shoot(...) && saved` calls shoot first, so every later picture is still taken
    // after one failed.
    bool saved = shoot("01-design.png");

    walk.click("BitBtnNext");
    const std::array armDescriptions{QStringLiteral("Verum 10 mg"), QStringLiteral("Verum 20 mg"),
                                     QStringLiteral("Placebo")};
    for (int row = 0; row < 3; ++row) {
        walk.clickRow("StringGridArme", row);
        walk.type("EditCBeschr", armDescriptions[static_cast<std::size_t>(row)]);
    }
    saved = shoot("02-arms.png") && saved;

    // With centers on, Next from the arms page leads to the centers page; 36 + 36 + 48 patients
    // over the three centers.
    walk.click("BitBtnNext");
    const std::array centers{std::pair{QStringLiteral("Universitätsklinikum Nord"), QStringLiteral("36")},
                             std::pair{QStringLiteral("Kreiskrankenhaus Süd"), QStringLiteral("36")},
                             std::pair{QStringLiteral("Praxis am Markt"), QStringLiteral("48")}};
    for (int row = 0; row < 3; ++row) {
        walk.clickRow("StringGridZentren", row);
        walk.type("EditABeschr", centers[static_cast<std::size_t>(row)].first);
        walk.type("EditAFallzahl", centers[static_cast<std::size_t>(row)].second);
    }
    saved = shoot("03-centers.png") && saved;

    // The block page and then the random page, one Next and one picture each.
    for (const char* page : {"04-blocks.png", "05-random.png"}) {
        walk.click("BitBtnNext");
        saved = shoot(page) && saved;
    }
    // One more Next reaches the list page; Start generates the list shown in 06-list.png.
    walk.click("BitBtnNext");
    walk.click("BitBtnStart");
    saved = shoot("06-list.png") && saved;
    // The window enlarged: the list view grows with it.
    const QSize defaultSize = window.size();
    window.resize(960, 600);
    saved = shoot("resized-list.png") && saved;
    // The default size comes back, so the info page is taken at the size of the other pictures.
    window.resize(defaultSize);
    // From the list page Next leads to the info page.
    walk.click("BitBtnNext");
    saved = shoot("07-info.png") && saved;

    // The strata page is taken in a window of its own, in the built-in German.
    saved = strataScreenshot(folder, nullptr, "03b-strata.png") && saved;

    // The messages the FakePrompter collected are printed, so a message raised during the walk
    // shows up; they do not change the exit code.
    for (const auto& message : prompter.texts())
        std::fprintf(stderr, "message: %s\n", message.c_str());
    return saved ? 0 : 1;
}
