#include "core/audit/AuditFiles.h"

#include "core/audit/GenerationReport.h"
#include "core/audit/ListCsv.h"
#include "core/platform/FileWriting.h"

namespace kelvaron {

std::variant<std::vector<AuditFile>, CatalogueMessage>
makeAuditFiles(const AuditFileRequest& request, const GenerationRecord& record, const FormTable& formLang) {
    std::vector<AuditFile> files;
    if (request.redcap) {
        auto table = redcapTable(record);
        if (auto* refused = std::get_if<CatalogueMessage>(&table))
            return std::move(*refused);
        files.push_back({*request.redcap, std::move(std::get<std::string>(table))});
    }
    if (request.csv)
        files.push_back({*request.csv, listCsv(record)});
    if (request.report)
        files.push_back({request.report->path, generationReport(record, request.report->facts, formLang)});
    return files;
}

bool writeAuditFiles(const std::vector<AuditFile>& files, Prompter& prompter) {
    for (const auto& file : files) {
        if (!writeFile(file.path, file.bytes, prompter))
            return false;
    }
    return true;
}

} // namespace kelvaron
