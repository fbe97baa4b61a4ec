// Every file of one generation besides the list: the report, the CSV and REDCap tables and the forms that
// carry the randomisation codes. The codes are drawn once; every file asked for is made (and every table
// checked) before any is written, so a refusal leaves all of them as they were; writeAuditFiles then
// writes them in order, the report last.
#pragma once

#include "core/audit/AuditFiles.h"
#include "core/codes/CodeFiles.h"

#include <variant>
#include <vector>

namespace kelvaron {

struct GenerationFileRequest {
    AuditFileRequest audit; // the report and the two tables
    CodeFileRequest codes;  // the forms that carry the codes
};

// The files in the order REDCap table, CSV table, unblinding key, site copy, site copy as CSV, blinded
// REDCap table, report. With a design with randomisation codes the CSV table has their column. A report of
// a test list or of a design with codes names every other file with its SHA-256 (and request.audit's list
// file, when given). Refused, with the message why, as makeAuditFiles and makeCodeFiles refuse, and when
// the codes a CSV table of a design with codes needs cannot be drawn (drawCodesOf). The files read
// `record`, which must outlive them.
[[nodiscard]] std::variant<std::vector<AuditFile>, CatalogueMessage>
makeGenerationFiles(const GenerationFileRequest& request, const GenerationRecord& record,
                    const FormTable& formLang);

} // namespace kelvaron
