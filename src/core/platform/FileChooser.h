// The file dialogs of the main window, behind an interface so that tests choose files without a dialog.
// Titles are Windows-1252, as every text of the core.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaron {

// The file types of the export dialog, in the order of its filters: the list view's text, one of the tables
// of the generated list, or one of the forms that carry its randomisation codes (the site copy as text and
// as CSV, the unblinding key, REDCap's table for a blinded randomisation field).
enum class ExportType { Text, Csv, Redcap, SiteCopyText, SiteCopyCsv, UnblindingKey, RedcapBlinded };

struct ExportChoice {
    std::filesystem::path path;
    ExportType type = ExportType::Text;
    bool operator==(const ExportChoice&) const = default;
};

// The dialogs' own texts that a language file translates (Windows-1252): the export dialog's title, the
// name filter for every file of the design dialogs, and the names of the export filters of the forms with
// codes (the dialog adds their patterns, "(*.txt)" or "(*.csv)").
struct FileDialogTexts {
    std::string exportTitle;
    std::string allFilesFilter;
    std::string siteCopyFilter{};
    std::string siteCopyCsvFilter{};
    std::string unblindingKeyFilter{};
    std::string redcapBlindedFilter{};
    std::string reportPdfFilter{}; // the report dialog's filter of the PDF document
    bool operator==(const FileDialogTexts&) const = default;
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The texts of the dialogs from now on; a chooser that shows no dialog of its own has none to change.
    virtual void setDialogTexts(const FileDialogTexts& texts) { static_cast<void>(texts); }
    // A design was opened without the open dialog (named on the command line): the dialogs without a name
    // of their own open in its folder from now on, as after the open dialog.
    virtual void designOpened(const std::filesystem::path& path) { static_cast<void>(path); }
    // Each returns the chosen path, or nullopt when the user cancels.
    // A name that does not exist is accepted, as loading it resets the design.
    [[nodiscard]] virtual std::optional<std::filesystem::path> openDesign(std::string_view title) = 0;
    // Asks before an existing file is replaced.
    [[nodiscard]] virtual std::optional<std::filesystem::path> saveDesign(std::string_view title) = 0;
    // Asks before an existing file is replaced; offers the name chosen last time. Gives the file type chosen.
    [[nodiscard]] virtual std::optional<ExportChoice> exportList() = 0;
    // The generation report, a *.txt file or, named *.pdf, the report as a PDF document. Asks before an
    // existing file is replaced.
    [[nodiscard]] virtual std::optional<std::filesystem::path> saveReport(std::string_view title) = 0;
};

} // namespace kelvaron
