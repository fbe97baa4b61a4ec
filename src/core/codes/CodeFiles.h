// The forms that carry a generation's randomisation codes, as files beside the report and the tables:
// the codes are drawn once, every form asked for is made before any is written, and each is then written
// with the audit files, all or nothing (writeAuditFiles).
#pragma once

#include "core/audit/AuditFiles.h"
#include "core/codes/CodeForms.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace kelvaron {

struct CodeFileRequest {
    std::optional<std::filesystem::path> unblindingKey; // CSV
    std::optional<std::filesystem::path> siteCopy;      // text
    std::optional<std::filesystem::path> siteCopyCsv;   // CSV
    // REDCap's allocation table for a blinded randomisation field: the codes as randomisation numbers.
    std::optional<std::filesystem::path> redcapBlinded;
    SiteCopyTexts texts;

    [[nodiscard]] bool any() const { return unblindingKey || siteCopy || siteCopyCsv || redcapBlinded; }
};

// The files `request` asks for, in the order unblinding key, site copy, site copy as CSV, blinded REDCap
// table (none when it asks for none); or why there are none: MessageCodesOff when the design has no
// randomisation codes, the refusal of drawRandomisationCodes, or with the blinded REDCap table the
// refusal of the REDCap table (redcapRefusal). The files read `record`, which must outlive them.
[[nodiscard]] std::variant<std::vector<AuditFile>, CatalogueMessage>
makeCodeFiles(const CodeFileRequest& request, const GenerationRecord& record);

using SharedCodes = std::shared_ptr<const RandomisationCodes>;

// The codes of `record`, drawn once for every form of a run; or why there are none: MessageCodesOff when
// the design has no randomisation codes, or the refusal of drawRandomisationCodes.
[[nodiscard]] std::variant<SharedCodes, CatalogueMessage> drawCodesOf(const GenerationRecord& record);

// Why the files of `request` cannot be made before their codes are drawn: MessageCodesOff when it asks for
// any and the design has no codes, or the refusal of the blinded REDCap table; nullopt when they can.
[[nodiscard]] std::optional<CatalogueMessage> codeFilesRefusal(const CodeFileRequest& request,
                                                               const GenerationRecord& record);

// As above, with the codes already drawn (drawCodesOf(record)).
[[nodiscard]] std::variant<std::vector<AuditFile>, CatalogueMessage>
makeCodeFiles(const CodeFileRequest& request, const GenerationRecord& record, const SharedCodes& codes);

// The codes as the tables' code column reads them (UTF-8).
[[nodiscard]] RandomisationNumbers codeColumn(const SharedCodes& codes);

} // namespace kelvaron
