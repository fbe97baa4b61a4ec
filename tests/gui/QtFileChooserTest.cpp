// The file dialogs as the user meets them: the export's type follows the name typed and the filter
// consistently, the next export dialog opens with the filter of its name, and a dialog without a name of its
// own opens in the folder of the design last opened or saved.
#include "gui/QtFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace kelvaron::test {
namespace {

// How a dialog opened.
struct Opened {
    QString filter;
    QString folder;
    QString name; // the file name offered, without its folder
    QString title;
    QStringList filters;
};

// Answers the next file dialog with `name` (absolute) under `filter` (none: the one it opened with) and
// notes how it opened.
class NextDialog {
public:
    NextDialog(const QString& name, const QString& filter = {}) {
        QTimer::singleShot(0, [this, name, filter] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            const QStringList offered = dialog->selectedFiles();
            opened = {dialog->selectedNameFilter(), dialog->directory().absolutePath(),
                      offered.isEmpty() ? QString() : QFileInfo(offered.front()).fileName(),
                      dialog->windowTitle(), dialog->nameFilters()};
            if (!filter.isEmpty())
                dialog->selectNameFilter(filter);
            dialog->selectFile(name);
            // As the dialog's own button does: the name in the field, checked and taken.
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }
    Opened opened;
};

class QtFileChooserTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    gui::QtFileChooser files;

    [[nodiscard]] QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }
};

TEST_F(QtFileChooserTest, AnExtensionThatNamesATypeChoosesItAndTheNextDialogShowsItsFilter) {
    struct Case {
        const char* name;
        QString filter;
        ExportType expected;
        QString nextFilter; // the filter the following dialog opens with
    };
    const Case cases[] = {
        {"text-filter.csv", QStringLiteral("*.txt"), ExportType::Csv, QStringLiteral("CSV (*.csv)")},
        {"csv-filter.txt", QStringLiteral("CSV (*.csv)"), ExportType::Text, QStringLiteral("*.txt")},
        {"redcap.csv", QStringLiteral("REDCap (*.csv)"), ExportType::Redcap,
         QStringLiteral("REDCap (*.csv)")},
        {"other.dat", QStringLiteral("CSV (*.csv)"), ExportType::Csv, QStringLiteral("CSV (*.csv)")},
        {"zentrum.txt", QStringLiteral("Zentrumsliste (*.txt)"), ExportType::SiteCopyText,
         QStringLiteral("Zentrumsliste (*.txt)")},
        {"zentrum.csv", QStringLiteral("Zentrumsliste (*.txt)"), ExportType::SiteCopyCsv,
         QStringLiteral("Zentrumsliste CSV (*.csv)")},
        {"schluessel.csv", QStringLiteral("Entblindungsschlüssel (*.csv)"), ExportType::UnblindingKey,
         QStringLiteral("Entblindungsschlüssel (*.csv)")},
        {"blind.csv", QStringLiteral("REDCap, verblindet (*.csv)"), ExportType::RedcapBlinded,
         QStringLiteral("REDCap, verblindet (*.csv)")},
    };
    for (const auto& [name, filter, expected, nextFilter] : cases) {
        NextDialog dialog(path(name), filter);
        const auto choice = files.exportList();
        ASSERT_TRUE(choice) << name;
        EXPECT_EQ(choice->type, expected) << name;

        NextDialog next(path(name));
        const auto again = files.exportList();
        EXPECT_EQ(next.opened.filter, nextFilter) << name;
        EXPECT_EQ(next.opened.name, QLatin1String(name));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->type, expected) << name;
    }
}

// The report dialog offers the text and the PDF document; the name's extension chooses the form whatever
// the filter, and the next dialog opens with the filter of the form chosen.
TEST_F(QtFileChooserTest, TheReportDialogOffersTheTextAndThePdfDocument) {
    const QString text = QStringLiteral("*.txt");
    const QString pdf = QStringLiteral("Bericht als PDF (*.pdf)");
    struct Case {
        const char* typed;
        QString filter;
        const char* chosen; // the file name the dialog gives
        QString nextFilter;
    };
    const Case cases[] = {
        {"bericht.pdf", text, "bericht.pdf", pdf},
        {"bericht.PDF", text, "bericht.PDF", pdf},
        {"bericht.txt", pdf, "bericht.txt", text},
    };
    for (const auto& [typed, filter, chosen, nextFilter] : cases) {
        NextDialog dialog(path(typed), filter);
        const auto choice = files.saveReport("Bericht");
        EXPECT_EQ(dialog.opened.filters, (QStringList{text, pdf}));
        ASSERT_TRUE(choice) << typed;
        EXPECT_EQ(QString::fromStdString(choice->filename().string()), QLatin1String(chosen)) << typed;

        NextDialog next(path(chosen));
        ASSERT_TRUE(files.saveReport("Bericht"));
        EXPECT_EQ(next.opened.filter, nextFilter) << typed;
    }
}

TEST_F(QtFileChooserTest, DialogsWithoutANameOpenInTheFolderOfTheDesign) {
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("studie")));
    {
        NextDialog dialog(path("studie/x.kvd"));
        ASSERT_TRUE(files.saveDesign("save"));
    }
    const QString designFolder = QFileInfo(path("studie")).absoluteFilePath();
    NextDialog report(path("studie/bericht.txt"));
    ASSERT_TRUE(files.saveReport("Bericht"));
    EXPECT_EQ(report.opened.folder, designFolder);
    NextDialog exported(path("studie/liste.txt"));
    ASSERT_TRUE(files.exportList());
    EXPECT_EQ(exported.opened.folder, designFolder);
    NextDialog opened(path("studie/x.kvd"));
    ASSERT_TRUE(files.openDesign("open"));
    EXPECT_EQ(opened.opened.folder, designFolder);
}

// A design named on the command line is opened without the dialog; the dialogs open in its folder all the
// same.
TEST_F(QtFileChooserTest, ADesignOpenedWithoutTheDialogGivesTheDialogsItsFolder) {
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("studie")));
    files.designOpened(path("studie/x.kvd").toStdString());
    NextDialog exported(path("studie/liste.txt"));
    ASSERT_TRUE(files.exportList());
    EXPECT_EQ(exported.opened.folder, QFileInfo(path("studie")).absoluteFilePath());
}

// The export dialog's title and the filter of all files come from the catalogue, German until a language
// file gives others.
TEST_F(QtFileChooserTest, TheExportTitleAndTheAllFilesFilterFollowTheLanguage) {
    NextDialog german(path("liste.txt"));
    ASSERT_TRUE(files.exportList());
    EXPECT_EQ(german.opened.title, QStringLiteral("Liste exportieren"));
    NextDialog germanDesign(path("x.kvd"));
    ASSERT_TRUE(files.openDesign("open"));
    EXPECT_EQ(germanDesign.opened.filters,
              (QStringList{QStringLiteral("Kelvaron Design (*.kvd)"), QStringLiteral("Alle Dateien (*.*)")}));

    files.setDialogTexts({"Export list", "All files (*.*)"});
    NextDialog english(path("liste.txt"));
    ASSERT_TRUE(files.exportList());
    EXPECT_EQ(english.opened.title, QStringLiteral("Export list"));
    NextDialog englishDesign(path("x.kvd"));
    ASSERT_TRUE(files.saveDesign("save"));
    EXPECT_EQ(englishDesign.opened.filters,
              (QStringList{QStringLiteral("Kelvaron Design (*.kvd)"), QStringLiteral("All files (*.*)")}));
}

// Every form of the list is offered, the forms with codes under names the language gives; the type of each
// filter is the one of its position, whatever the language calls it.
TEST_F(QtFileChooserTest, TheExportDialogOffersTheFormsWithCodesInTheLanguage) {
    NextDialog german(path("liste.txt"));
    ASSERT_TRUE(files.exportList());
    EXPECT_EQ(
        german.opened.filters,
        (QStringList{QStringLiteral("*.txt"), QStringLiteral("CSV (*.csv)"), QStringLiteral("REDCap (*.csv)"),
                     QStringLiteral("Zentrumsliste (*.txt)"), QStringLiteral("Zentrumsliste CSV (*.csv)"),
                     QStringLiteral("Entblindungsschlüssel (*.csv)"),
                     QStringLiteral("REDCap, verblindet (*.csv)")}));

    files.setDialogTexts({"Export list", "All files (*.*)", "Site copy", "Site copy CSV", "Unblinding key",
                          "REDCap, blinded"});
    NextDialog english(path("key.csv"), QStringLiteral("Unblinding key (*.csv)"));
    const auto choice = files.exportList();
    EXPECT_EQ(
        english.opened.filters.mid(3),
        (QStringList{QStringLiteral("Site copy (*.txt)"), QStringLiteral("Site copy CSV (*.csv)"),
                     QStringLiteral("Unblinding key (*.csv)"), QStringLiteral("REDCap, blinded (*.csv)")}));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->type, ExportType::UnblindingKey);
}

} // namespace
} // namespace kelvaron::test
