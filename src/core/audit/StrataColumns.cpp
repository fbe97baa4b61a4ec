/*
 * Builds the per-factor CSV columns: a header of the factors' variable names and, for each list,
 * its level codes, each field led by a comma.
 */
#include "core/audit/StrataColumns.h"

#include "core/design/Strata.h"
#include "core/text/CodePage.h"

namespace kelvaron {

std::string factorColumnsHeader(const GenerationRecord& record) {
    std::string header;
    for (std::size_t f = 0; f < record.levelCodes.size(); ++f)
        header.append(",").append(
            utf8FromCp1252(factorVariable(record.design, static_cast<std::int32_t>(f + 1))));
    return header;
}

std::string factorColumns(const GenerationRecord& record, const ListRecord& list) {
    std::string columns;
    for (std::size_t f = 0; f < list.levels.size() && f < record.levelCodes.size(); ++f) {
        const auto& codes = record.levelCodes[f];
        const auto level = static_cast<std::size_t>(list.levels[f]);
        columns.push_back(',');
        // A level outside its factor's codes leaves the field empty but keeps its comma. Levels
        // {2,1} with codes {{1,2},{3,4}} give ",2,3".
        if (level >= 1 && level <= codes.size())
            columns.append(std::to_string(codes[level - 1]));
    }
    return columns;
}

} // namespace kelvaron
