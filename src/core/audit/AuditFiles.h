// The report and the two tables of a generation as files: every file asked for is made (and a table
// checked) before any is written, so a refused table leaves all of them as they were, and each is then
// streamed into its file all or nothing. The window's commands and the command line both go through here.
#pragma once

#include "core/audit/GenerationRecord.h"
#include "core/audit/RedcapTable.h"
#include "core/audit/RowOutput.h"
#include "core/i18n/FormTable.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kelvaron {

class Progress;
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
    // Writes the file's bytes to `out`, piece by piece.
    std::function<void(RowOutput& out)> write;
    // The rows it writes, what its progress is counted in (the report is one).
    std::uint64_t rows = 0;
};

// The files `request` asks for, in the order REDCap table, CSV table, report; or the message why the
// REDCap table is refused. The tables are written from `record`, which must outlive the files.
[[nodiscard]] std::variant<std::vector<AuditFile>, CatalogueMessage>
makeAuditFiles(const AuditFileRequest& request, const GenerationRecord& record, const FormTable& formLang);

// Writes the files in order, each streamed into its file and replacing it at the end; false at the first
// that cannot be written, after the platform's message. `progress`, when given, counts the rows of all
// the files.
[[nodiscard]] bool writeAuditFiles(const std::vector<AuditFile>& files, Prompter& prompter,
                                   Progress* progress = nullptr);

} // namespace kelvaron
