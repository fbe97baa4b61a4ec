// The report and the tables of the generated list, from the main window's commands.
#include "core/audit/AuditFiles.h"
#include "core/document/ExportFormDigest.h"
#include "core/generation/ListExport.h"
#include "core/platform/Clock.h"
#include "core/platform/FileChooser.h"
#include "core/window/MainWindowModel.h"

namespace kelvaron {

bool MainWindowModel::viewShowsGeneration(const ListText& listViewText) const {
    // A list view emptied by a command other than "Generieren" holds no generated list either.
    if (!generation_ || !generatedText_ || generatedText_->empty) {
        messages_.show("MessageNoGeneratedList");
        return false;
    }
    if (listEdited(listViewText)) {
        messages_.show("MessageListEdited");
        return false;
    }
    return true;
}

bool MainWindowModel::exportList(const ExportChoice& choice, const ListText& listViewText) {
    if (choice.type == ExportType::Text)
        return kelvaron::exportList(choice.path, listViewText, messages_.prompter());
    if (!viewShowsGeneration(listViewText))
        return false;
    AuditFileRequest request;
    (choice.type == ExportType::Csv ? request.csv : request.redcap) = choice.path;
    return writeAuditFiles(request);
}

bool MainWindowModel::saveReport(const std::filesystem::path& path, const ListText& listViewText,
                                 const ProgramIdentity& program) {
    if (!viewShowsGeneration(listViewText))
        return false;
    AuditFileRequest request;
    request.report =
        ReportRequest{path, reportFacts(program, selftestPassed, clock_.calendarSeconds(),
                                        generationDesignFile_, exportFormSha256Hex(listViewText))};
    return writeAuditFiles(request);
}

bool MainWindowModel::writeAuditFiles(const AuditFileRequest& request) {
    auto files = makeAuditFiles(request, *generation_, formLang_);
    if (const auto* refused = std::get_if<CatalogueMessage>(&files)) {
        messages_.show(refused->key, refused->suffix);
        return false;
    }
    return kelvaron::writeAuditFiles(std::get<std::vector<AuditFile>>(files), messages_.prompter());
}

} // namespace kelvaron
