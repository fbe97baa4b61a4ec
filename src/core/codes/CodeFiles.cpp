#include "core/codes/CodeFiles.h"

#include "core/audit/RedcapTable.h"
#include "core/engine/TRandomGenerator.h"
#include "core/text/CodePage.h"

#include <memory>

namespace kelvaron {

std::variant<std::vector<AuditFile>, CatalogueMessage> makeCodeFiles(const CodeFileRequest& request,
                                                                     const GenerationRecord& record) {
    std::vector<AuditFile> files;
    if (!request.any())
        return files;
    if (!record.design.randomisationCodes)
        return CatalogueMessage{"MessageCodesOff", {}};
    if (request.redcapBlinded) {
        if (auto refused = redcapRefusal(record))
            return std::move(*refused);
    }
    TRandomGenerator generator;
    auto drawn = drawRandomisationCodes(record, generator);
    if (auto* refused = std::get_if<CatalogueMessage>(&drawn))
        return std::move(*refused);
    const auto codes =
        std::make_shared<const RandomisationCodes>(std::move(std::get<RandomisationCodes>(drawn)));

    std::uint64_t rows = 1;
    for (const auto& list : record.lists)
        rows += list.patientArms.size();
    if (request.unblindingKey)
        files.push_back({*request.unblindingKey,
                         [&record, codes](RowOutput& out) { writeUnblindingKey(record, *codes, out); },
                         rows});
    if (request.siteCopy)
        files.push_back({*request.siteCopy,
                         [&record, codes, texts = request.texts](RowOutput& out) {
                             writeSiteCopyText(record, *codes, texts, out);
                         },
                         rows + record.lists.size()});
    if (request.siteCopyCsv)
        files.push_back({*request.siteCopyCsv,
                         [&record, codes](RowOutput& out) { writeSiteCopyCsv(record, *codes, out); }, rows});
    if (request.redcapBlinded) {
        auto write = [&record, codes](RowOutput& out) {
            writeRedcapTable(record, out, [&codes](std::size_t list, std::size_t position) {
                return utf8FromCp1252(codes->code(list, position));
            });
        };
        files.push_back({*request.redcapBlinded, std::move(write), rows});
    }
    return files;
}

} // namespace kelvaron
