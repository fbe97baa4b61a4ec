// The report and the two tables of a generation as files: every file asked for is made before any is
// written, so a refused table leaves all of them as they were, and each is then written all or nothing.
// The window's commands and the command line both go through here.
#pragma once

#include "core/audit/GenerationRecord.h"
#include "core/audit/RedcapTable.h"
#include "core/i18n/FormTable.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kelvaron {

class Prompter;

struct ReportRequest {
    std::filesystem::path path;
    ReportFacts facts;
};

struct AuditFileRequest {
    std::optional<ReportRequest> report;
    std::optional<std::filesystem::path> csv;
    std::optional<std::filesystem::path> redcap;
};

struct AuditFile {
    std::filesystem::path path;
    std::string bytes;
};

// The files `request` asks for, in the order REDCap table, CSV table, report; or the message why the
// REDCap table is refused.
[[nodiscard]] std::variant<std::vector<AuditFile>, CatalogueMessage>
makeAuditFiles(const AuditFileRequest& request, const GenerationRecord& record, const FormTable& formLang);

// Writes the files in order; false at the first that cannot be written, after the platform's message.
[[nodiscard]] bool writeAuditFiles(const std::vector<AuditFile>& files, Prompter& prompter);

} // namespace kelvaron
