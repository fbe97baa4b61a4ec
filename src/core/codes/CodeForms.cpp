/*
 * Writes the three code forms (the unblinding key, the site copy as CSV and the site copy as
 * text), each streamed row by row into a RowOutput and finished at the end. Shared helpers turn a
 * list's center, stratum and arm into fields. Arm descriptions are gathered once, with index 0 for
 * an unassigned position, and the center and stratum fields are built once per list and reused for
 * each of its rows. Codes come from RandomisationCodes by list index and position. Windows-1252
 * text is converted to UTF-8 before it is written.
 */
#include "core/codes/CodeForms.h"

#include "core/audit/CsvField.h"
#include "core/audit/ListCsv.h"
#include "core/audit/StrataColumns.h"
#include "core/design/GenerationLists.h"
#include "core/text/CodePage.h"

#include <vector>

namespace kelvaron {
namespace {

constexpr std::string_view kTextRowEnd = "\r\n";

bool stratified(const GenerationRecord& record) {
    return !record.levelCodes.empty();
}

// Arm r's description in UTF-8 at index r; index 0, an unassigned position, is empty.
std::vector<std::string> armDescriptions(const GenerationRecord& record) {
    // Index 0 is filled first, so visible arm r lands at index r and arm numbers index the vector
    // directly.
    std::vector<std::string> descriptions{std::string()};
    for (const auto& arm : record.design.arms.visible())
        descriptions.push_back(utf8FromCp1252(arm.description));
    return descriptions;
}

const std::string& descriptionOf(const std::vector<std::string>& descriptions, std::int32_t arm) {
    // An arm number outside the vector, negative or too large, falls back to index 0's empty
    // description.
    const bool named = arm >= 0 && static_cast<std::size_t>(arm) < descriptions.size();
    return descriptions[named ? static_cast<std::size_t>(arm) : 0];
}

// "101,Klinik Nord" for a center's list, "," for the study's.
std::string centerFields(const ListRecord& list) {
    std::string fields;
    if (list.perCenter) {
        appendCsvField(fields, utf8FromCp1252(list.centerNumber));
        fields.push_back(',');
        appendCsvField(fields, utf8FromCp1252(list.centerDescription));
    } else {
        // The study's list still writes one comma, giving two empty center fields, so every row
        // keeps the header's column count.
        fields.push_back(',');
    }
    return fields;
}

// ",3,1,2": the stratum's number and its levels' codes; empty without factors.
std::string stratumFields(const GenerationRecord& record, const ListRecord& list) {
    // The stratum number comes before the factor codes, matching stratumHeader's column order.
    return stratified(record) ? "," + std::to_string(list.stratum) + factorColumns(record, list)
                              : std::string();
}

std::string stratumHeader(const GenerationRecord& record) {
    return stratified(record) ? "," + std::string(kStratumColumn) + factorColumnsHeader(record)
                              : std::string();
}

} // namespace

std::string siteCopyHeading(const GenerationRecord& record, const ListRecord& list,
                            const SiteCopyTexts& texts) {
    std::string heading;
    // Only the levels are copied into a GenerationList, for stratumLevelsText to name them.
    GenerationList levels;
    levels.levels = list.levels;
    if (list.perCenter) {
        heading.append(texts.centerLinePrefix)
            .append(" ")
            .append(list.centerNumber)
            .append("\t")
            .append(list.centerDescription);
        // A per-center list of a stratified design names its center and its levels on one line.
        // The study's list of an unstratified design gets no heading.
        if (stratified(record))
            heading.append(" - ").append(stratumLevelsText(record.design, levels));
    } else if (stratified(record)) {
        heading.append(texts.stratumLinePrefix)
            .append(" ")
            .append(std::to_string(list.stratum))
            .append("\t")
            .append(stratumLevelsText(record.design, levels));
    }
    return heading;
}

void writeUnblindingKey(const GenerationRecord& record, const RandomisationCodes& codes, RowOutput& out) {
    const auto descriptions = armDescriptions(record);
    std::string& csv = out.text();
    // The header follows each row's order: the key's columns, then the stratum columns, then the
    // test-list column.
    csv.append(kUnblindingKeyHeader).append(stratumHeader(record)).append(testListHeader(record));
    csv.append(kCsvRowEnd);
    out.endRow();
    // The test-list field is computed once, since it is the same for every row of the generation.
    const std::string test = testListField(record);
    for (std::size_t l = 0; l < record.lists.size(); ++l) {
        const ListRecord& list = record.lists[l];
        const std::string center = centerFields(list);
        const std::string stratum = stratumFields(record, list);
        for (std::size_t p = 0; p < list.patientArms.size(); ++p) {
            const std::int32_t arm = list.patientArms[p];
            appendCsvField(csv, utf8FromCp1252(codes.code(l, p)));
            // center already holds its own inner comma, so a row reads code, number, description,
            // patient.
            csv.append(",").append(center).append(",").append(std::to_string(p + 1));
            csv.append(",").append(std::to_string(arm)).append(",");
            appendCsvField(csv, descriptionOf(descriptions, arm));
            csv.append(stratum).append(test).append(kCsvRowEnd);
            out.endRow();
        }
    }
    out.finish();
}

void writeSiteCopyCsv(const GenerationRecord& record, const RandomisationCodes& codes, RowOutput& out) {
    const bool arms = record.design.openLabel;
    const auto descriptions = armDescriptions(record);
    std::string& csv = out.text();
    // Arm columns appear only for an open-label design, so a blinded design's site copy holds
    // codes without arms.
    csv.append(kSiteCopyHeader).append(arms ? ",arm,arm_description" : "").append(stratumHeader(record));
    csv.append(testListHeader(record)).append(kCsvRowEnd);
    out.endRow();
    const std::string test = testListField(record);
    for (std::size_t l = 0; l < record.lists.size(); ++l) {
        const ListRecord& list = record.lists[l];
        const std::string center = centerFields(list);
        const std::string stratum = stratumFields(record, list);
        for (std::size_t p = 0; p < list.patientArms.size(); ++p) {
            csv.append(center).append(",").append(std::to_string(p + 1)).append(",");
            appendCsvField(csv, utf8FromCp1252(codes.code(l, p)));
            if (arms) {
                const std::int32_t arm = list.patientArms[p];
                csv.append(",").append(std::to_string(arm)).append(",");
                appendCsvField(csv, descriptionOf(descriptions, arm));
            }
            csv.append(stratum).append(test).append(kCsvRowEnd);
            out.endRow();
        }
    }
    out.finish();
}

void writeSiteCopyText(const GenerationRecord& record, const RandomisationCodes& codes,
                       const SiteCopyTexts& texts, RowOutput& out) {
    const bool arms = record.design.openLabel;
    const auto descriptions = armDescriptions(record);
    std::string& text = out.text();
    // The title and the translated texts are in Windows-1252 and are converted here; the arm
    // descriptions were already converted by armDescriptions.
    text.append(utf8FromCp1252(generationTitle(record) + " - " + texts.title)).append(kTextRowEnd);
    out.endRow();
    std::string columns = texts.patient + "\t" + texts.code;
    if (arms)
        columns.append("\t").append(texts.arm);
    // The column titles are converted once and reused for every list.
    columns = utf8FromCp1252(columns);
    for (std::size_t l = 0; l < record.lists.size(); ++l) {
        const ListRecord& list = record.lists[l];
        // A list's blank line, heading and column titles end with a single endRow, so they add one
        // row per list to the count.
        text.append(kTextRowEnd);
        if (const std::string heading = siteCopyHeading(record, list, texts); !heading.empty())
            text.append(utf8FromCp1252(heading)).append(kTextRowEnd);
        text.append(columns).append(kTextRowEnd);
        out.endRow();
        for (std::size_t p = 0; p < list.patientArms.size(); ++p) {
            // Patients are numbered from 1 within each list.
            text.append(std::to_string(p + 1)).append("\t").append(utf8FromCp1252(codes.code(l, p)));
            if (arms)
                text.append("\t").append(descriptionOf(descriptions, list.patientArms[p]));
            text.append(kTextRowEnd);
            out.endRow();
        }
    }
    out.finish();
}

} // namespace kelvaron
