/*
 * Builds the list's CSV table in a RowOutput: a header, then one row for each patient of each
 * list. Each row joins a center prefix fixed per list, the patient's number, arm and arm text, the
 * block fields that a BlockCursor gives as it advances, and optional stratum, code and test-list
 * fields. writeListCsv calls out.endRow() after the header and after every row, then out.finish()
 * once. listCsv runs it into a fresh RowOutput and takes the text.
 */
#include "core/audit/ListCsv.h"

#include "core/audit/BlockCursor.h"
#include "core/audit/CsvField.h"
#include "core/audit/StrataColumns.h"
#include "core/text/CodePage.h"

#include <vector>

namespace kelvaron {
namespace {

// Number fields are never quoted; an empty text stands for "none" (past the block plan).
void appendNumber(std::string& row, std::int64_t value, bool present = true) {
    if (present)
        row.append(std::to_string(value));
}

} // namespace

std::string testListHeader(const GenerationRecord& record) {
    return record.test ? "," + std::string(kTestListColumn) : std::string();
}

std::string testListField(const GenerationRecord& record) {
    std::string field;
    if (record.test) {
        field.push_back(',');
        appendCsvField(field, utf8FromCp1252(record.test->mark));
    }
    return field;
}

void writeListCsv(const GenerationRecord& record, RowOutput& out, const RandomisationNumbers& codes) {
    // Entry 0 is empty, so arm number a maps to descriptions[a]; arm 0 and numbers past the
    // visible arms get an empty text through the `named` check.
    std::vector<std::string> descriptions{std::string()}; // arm 0: unassigned
    for (const auto& arm : record.design.arms.visible())
        descriptions.push_back(utf8FromCp1252(arm.description));

    const bool stratified = !record.levelCodes.empty();
    std::string& csv = out.text();
    csv.append(kListCsvHeader);
    if (stratified)
        csv.append(",").append(kStratumColumn).append(factorColumnsHeader(record));
    if (codes)
        csv.append(",").append(kCodeColumn);
    // The test-list field is the same in every row, so it is built once.
    const std::string test = testListField(record);
    csv.append(testListHeader(record)).append(kCsvRowEnd);
    out.endRow();
    for (std::size_t l = 0; l < record.lists.size(); ++l) {
        const ListRecord& list = record.lists[l];
        std::string center;
        // Each list builds its center prefix once, and every one of its rows starts with it.
        if (list.perCenter) {
            appendCsvField(center, utf8FromCp1252(list.centerNumber));
            center.push_back(',');
            appendCsvField(center, utf8FromCp1252(list.centerDescription));
        } else {
            // A single list leaves both center columns empty, so its prefix is only the comma
            // between them; the comma before `patient` is added per row.
            center.push_back(',');
        }
        // A stratum's number and its levels' codes end every row of its list.
        const std::string stratum =
            stratified ? "," + std::to_string(list.stratum) + factorColumns(record, list) : std::string();
        BlockCursor cursor(list.blockSizes);
        for (std::size_t i = 0; i < list.patientArms.size(); ++i) {
            cursor.advance();
            const std::int32_t arm = list.patientArms[i];
            const bool named = arm >= 0 && static_cast<std::size_t>(arm) < descriptions.size();
            // After advancing, a block number of 0 means the patient lies past the block plan; its
            // block, block_size and position fields are then left empty.
            const bool inBlock = cursor.block() != 0;
            csv.append(center).push_back(',');
            // i restarts at 0 for each list, so patients count from 1 in every list.
            appendNumber(csv, static_cast<std::int64_t>(i) + 1);
            csv.push_back(',');
            appendNumber(csv, arm);
            csv.push_back(',');
            appendCsvField(csv, named ? descriptions[static_cast<std::size_t>(arm)] : std::string());
            csv.push_back(',');
            appendNumber(csv, cursor.block(), inBlock);
            csv.push_back(',');
            appendNumber(csv, cursor.blockSize(), inBlock);
            csv.push_back(',');
            appendNumber(csv, cursor.positionInBlock(), inBlock);
            csv.append(stratum);
            if (codes) {
                csv.push_back(',');
                // The code is looked up by list index and by position within that list.
                appendCsvField(csv, codes(l, i));
            }
            csv.append(test).append(kCsvRowEnd);
            out.endRow();
        }
    }
    out.finish();
}

std::string listCsv(const GenerationRecord& record, const RandomisationNumbers& codes) {
    RowOutput out;
    writeListCsv(record, out, codes);
    return out.take();
}

} // namespace kelvaron
