// The file dialogs as Qt's QFileDialog. Each dialog offers the name chosen in it last time; a dialog that
// has none opens in the folder of the design last opened or saved.
#pragma once

#include "core/platform/FileChooser.h"

#include <QFileDialog>
#include <QString>

namespace kelvaron::gui {

class QtFileChooser : public FileChooser {
public:
    // The dialogs start with the catalogue's German texts.
    QtFileChooser();
    void setDialogTexts(const FileDialogTexts& texts) override { texts_ = texts; }
    void designOpened(const std::filesystem::path& path) override;
    std::optional<std::filesystem::path> openDesign(std::string_view title) override;
    std::optional<std::filesystem::path> saveDesign(std::string_view title) override;
    std::optional<ExportChoice> exportList() override;
    std::optional<std::filesystem::path> saveReport(std::string_view title) override;

private:
    std::optional<std::filesystem::path> chooseDesign(std::string_view title, QFileDialog::AcceptMode mode,
                                                      QString& lastName);

    FileDialogTexts texts_;
    QString designFolder_;
    int exportFilter_ = 0; // the filter the export dialog opens with
    QString openDesignName_;
    QString saveDesignName_;
    QString exportName_;
    int reportFilter_ = 0; // the filter the report dialog opens with: 0 the text, 1 the PDF
    QString reportName_;
};

} // namespace kelvaron::gui
