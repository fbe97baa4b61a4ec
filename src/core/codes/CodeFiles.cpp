/*
 * Turns a request for code forms into AuditFile entries whose writers run later. Refusals are
 * checked first; then the codes are drawn once and held through a shared_ptr. Each writer captures
 * that pointer, so the codes live as long as any writer does. The record is captured by reference
 * and must outlive the files.
 */
#include "core/codes/CodeFiles.h"

#include "core/audit/RedcapTable.h"
#include "core/engine/TRandomGenerator.h"
#include "core/text/CodePage.h"

namespace kelvaron {

std::variant<SharedCodes, CatalogueMessage> drawCodesOf(const GenerationRecord& record) {
    if (!record.design.randomisationCodes)
        return CatalogueMessage{"MessageCodesOff", {}};
    TRandomGenerator generator;
    auto drawn = drawRandomisationCodes(record, generator);
    if (auto* refused = std::get_if<CatalogueMessage>(&drawn))
        return std::move(*refused);
    // The codes are moved into a shared const object, so every form's writer reads the same draw
    // without copying it.
    return std::make_shared<const RandomisationCodes>(std::move(std::get<RandomisationCodes>(drawn)));
}

RandomisationNumbers codeColumn(const SharedCodes& codes) {
    // The lambda holds its own copy of the shared pointer, which keeps the codes alive after the
    // caller's copy is gone.
    return [codes](std::size_t list, std::size_t position) {
        return utf8FromCp1252(codes->code(list, position));
    };
}

std::variant<std::vector<AuditFile>, CatalogueMessage> makeCodeFiles(const CodeFileRequest& request,
                                                                     const GenerationRecord& record) {
    if (!request.any())
        return std::vector<AuditFile>();
    // Refusals that need no codes come first, so nothing is drawn for a request that would be
    // refused anyway.
    if (auto refused = codeFilesRefusal(request, record))
        return std::move(*refused);
    auto codes = drawCodesOf(record);
    if (auto* refused = std::get_if<CatalogueMessage>(&codes))
        return std::move(*refused);
    return makeCodeFiles(request, record, std::get<SharedCodes>(codes));
}

std::optional<CatalogueMessage> codeFilesRefusal(const CodeFileRequest& request,
                                                 const GenerationRecord& record) {
    // The codes check comes before the REDCap check, so a design without codes reports
    // MessageCodesOff even when the REDCap table would also be refused.
    if (request.any() && !record.design.randomisationCodes)
        return CatalogueMessage{"MessageCodesOff", {}};
    if (request.redcapBlinded)
        return redcapRefusal(record);
    return std::nullopt;
}

std::variant<std::vector<AuditFile>, CatalogueMessage>
makeCodeFiles(const CodeFileRequest& request, const GenerationRecord& record, const SharedCodes& codes) {
    std::vector<AuditFile> files;
    // The refusal is checked again here because this overload can be called directly with codes
    // already drawn.
    if (auto refused = codeFilesRefusal(request, record))
        return std::move(*refused);
    // One header row plus one row per position. The text site copy adds one row per list, because
    // each list's column-title line ends a row.
    std::uint64_t rows = 1;
    for (const auto& list : record.lists)
        rows += list.patientArms.size();
    if (request.unblindingKey)
        files.push_back({*request.unblindingKey,
                         [&record, codes](RowOutput& out) { writeUnblindingKey(record, *codes, out); }, rows,
                         "ReportFormUnblindingKey"});
    if (request.siteCopy)
        files.push_back({*request.siteCopy,
                         [&record, codes, texts = request.texts](RowOutput& out) {
                             writeSiteCopyText(record, *codes, texts, out);
                         },
                         rows + record.lists.size(), "ReportFormSiteCopy"});
    if (request.siteCopyCsv)
        files.push_back({*request.siteCopyCsv,
                         [&record, codes](RowOutput& out) { writeSiteCopyCsv(record, *codes, out); }, rows,
                         "ReportFormSiteCopyCsv"});
    if (request.redcapBlinded) {
        auto write = [&record, numbers = codeColumn(codes)](RowOutput& out) {
            writeRedcapTable(record, out, numbers);
        };
        // codeColumn puts each position's code in REDCap's number column; otherwise the blinded
        // table is the plain REDCap table.
        files.push_back({*request.redcapBlinded, std::move(write), rows, "ReportFormRedcapBlinded"});
    }
    return files;
}

} // namespace kelvaron
