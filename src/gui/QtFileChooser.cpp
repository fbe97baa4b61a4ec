#include "gui/QtFileChooser.h"

#include "core/i18n/FixedTexts.h"
#include "core/i18n/FormLang.h"
#include "core/window/ExportTypeChoice.h"
#include "gui/QtPath.h"
#include "gui/QtText.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace kelvaron::gui {
namespace {

QStringList designFilters(const FileDialogTexts& texts) {
    return {qtText(fixed::kDesignFileFilter), qtText(texts.allFilesFilter)};
}

struct DialogSettings {
    QString title;
    QStringList filters;
    QString defaultSuffix;
    QFileDialog::AcceptMode acceptMode;
    int filter = 0;        // the name filter selected when the dialog opens
    QString startFolder{}; // where a dialog without a remembered name opens; empty: the working folder
};

struct Chosen {
    std::filesystem::path path;
    int filter = 0; // the index of the name filter chosen
};

// The export dialog's filters, in the order of ExportType: the text file, the CSV table, the REDCap table,
// then the forms with codes, whose names the language gives.
QStringList exportFilters(const FileDialogTexts& texts) {
    const auto named = [](const std::string& name, const char* pattern) {
        return qtText(name) + QLatin1String(pattern);
    };
    return {qtText(fixed::kTextFileFilter),
            qtText(fixed::kCsvFileFilter),
            qtText(fixed::kRedcapFileFilter),
            named(texts.siteCopyFilter, " (*.txt)"),
            named(texts.siteCopyCsvFilter, " (*.csv)"),
            named(texts.unblindingKeyFilter, " (*.csv)"),
            named(texts.redcapBlindedFilter, " (*.csv)")};
}

// The default suffix that goes with each export filter.
const QStringList& exportSuffixes() {
    static const QStringList suffixes{QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("csv"),
                                      QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("csv"),
                                      QStringLiteral("csv")};
    return suffixes;
}

// Runs the dialog and remembers the chosen name in `lastName`. `suffixes`, when given, holds the default
// suffix of each filter.
std::optional<Chosen> choose(const DialogSettings& settings, QString& lastName,
                             const QStringList* suffixes = nullptr) {
    QFileDialog dialog(QApplication::activeWindow(), settings.title);
    dialog.setAcceptMode(settings.acceptMode);
    // An open dialog that accepts a name whose file does not exist.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(settings.filters);
    dialog.selectNameFilter(settings.filters.at(settings.filter));
    dialog.setDefaultSuffix(suffixes ? suffixes->at(settings.filter) : settings.defaultSuffix);
    if (suffixes) {
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
            const auto index = settings.filters.indexOf(filter);
            if (index >= 0 && index < suffixes->size())
                dialog.setDefaultSuffix(suffixes->at(index));
        });
    }
    if (!lastName.isEmpty())
        dialog.selectFile(lastName);
    else if (!settings.startFolder.isEmpty())
        dialog.setDirectory(settings.startFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    lastName = dialog.selectedFiles().front();
    return Chosen{localPath(lastName),
                  static_cast<int>(settings.filters.indexOf(dialog.selectedNameFilter()))};
}

std::optional<std::filesystem::path> choosePath(const DialogSettings& settings, QString& lastName) {
    auto chosen = choose(settings, lastName);
    if (!chosen)
        return std::nullopt;
    return std::move(chosen->path);
}

} // namespace

QtFileChooser::QtFileChooser() {
    const FormTable formLang = makeFormLang();
    texts_ = {formLang.captionOf("ExportDialogTitle"),
              formLang.captionOf("AllFilesFilter"),
              formLang.captionOf("ExportSiteCopyFilter"),
              formLang.captionOf("ExportSiteCopyCsvFilter"),
              formLang.captionOf("ExportUnblindingKeyFilter"),
              formLang.captionOf("ExportRedcapBlindedFilter"),
              formLang.captionOf("ReportPdfFilter")};
}

std::optional<std::filesystem::path>
QtFileChooser::chooseDesign(std::string_view title, QFileDialog::AcceptMode mode, QString& lastName) {
    auto path = choosePath(
        {qtText(title), designFilters(texts_), QStringLiteral("kvd"), mode, 0, designFolder_}, lastName);
    // The other dialogs open where the design is: its lists and reports usually belong beside it.
    if (path)
        designFolder_ = QFileInfo(lastName).absolutePath();
    return path;
}

void QtFileChooser::designOpened(const std::filesystem::path& path) {
    designFolder_ = QFileInfo(qtPath(path)).absolutePath();
}

std::optional<std::filesystem::path> QtFileChooser::openDesign(std::string_view title) {
    return chooseDesign(title, QFileDialog::AcceptOpen, openDesignName_);
}

std::optional<std::filesystem::path> QtFileChooser::saveDesign(std::string_view title) {
    return chooseDesign(title, QFileDialog::AcceptSave, saveDesignName_);
}

std::optional<ExportChoice> QtFileChooser::exportList() {
    const QStringList filters = exportFilters(texts_);
    const auto chosen = choose({qtText(texts_.exportTitle), filters, QStringLiteral("txt"),
                                QFileDialog::AcceptSave, exportFilter_, designFolder_},
                               exportName_, &exportSuffixes());
    if (!chosen)
        return std::nullopt;
    const ExportType filterType =
        chosen->filter > 0 && chosen->filter < filters.size() ? ExportType{chosen->filter} : ExportType::Text;
    const ExportType type = exportTypeOf(filterType, chosen->path);
    // The next export dialog offers this name with the filter of the type it was written as.
    exportFilter_ = static_cast<int>(type);
    return ExportChoice{chosen->path, type};
}

std::optional<std::filesystem::path> QtFileChooser::saveReport(std::string_view title) {
    // The text report, or under the second filter the PDF document; the name's extension decides
    // (reportIsPdf), and each filter adds its own to a name typed without one.
    static const QStringList suffixes{QStringLiteral("txt"), QStringLiteral("pdf")};
    const QStringList filters{qtText(fixed::kTextFileFilter),
                              qtText(texts_.reportPdfFilter) + QLatin1String(" (*.pdf)")};
    auto chosen = choose({qtText(title), filters, QStringLiteral("txt"), QFileDialog::AcceptSave,
                          reportFilter_, designFolder_},
                         reportName_, &suffixes);
    if (!chosen)
        return std::nullopt;
    // The next report dialog offers this name with the filter of the form it was written as.
    reportFilter_ = reportIsPdf(chosen->path) ? 1 : 0;
    return std::move(chosen->path);
}

} // namespace kelvaron::gui
