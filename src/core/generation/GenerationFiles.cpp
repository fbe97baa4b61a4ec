/*
 * Builds the extra files of a generation in memory and writes none of them. Code-form refusals are
 * checked first. The codes are drawn at most once and shared by the code forms and the CSV column.
 * Those files and that column then go into makeAuditFiles, which makes the report and the tables.
 */
#include "core/generation/GenerationFiles.h"

namespace kelvaron {

std::variant<std::vector<AuditFile>, CatalogueMessage>
makeGenerationFiles(const GenerationFileRequest& request, const GenerationRecord& record,
                    const FormTable& formLang) {
    FurtherForms further;
    const bool csvWithCodes = request.audit.csv && record.design.randomisationCodes;
    if (auto refused = codeFilesRefusal(request.codes, record))
        return std::move(*refused);
    // Codes are drawn only when a code form is asked for or the CSV table needs their column;
    // otherwise drawCodesOf is never called.
    if (request.codes.any() || csvWithCodes) {
        auto codes = drawCodesOf(record);
        if (auto* refused = std::get_if<CatalogueMessage>(&codes))
            return std::move(*refused);
        const SharedCodes& drawn = std::get<SharedCodes>(codes);
        auto codeFiles = makeCodeFiles(request.codes, record, drawn);
        if (auto* refused = std::get_if<CatalogueMessage>(&codeFiles))
            return std::move(*refused);
        further.files = std::move(std::get<std::vector<AuditFile>>(codeFiles));
        if (csvWithCodes)
            further.codes = codeColumn(drawn);
    }
    return makeAuditFiles(request.audit, record, formLang, std::move(further));
}

} // namespace kelvaron
