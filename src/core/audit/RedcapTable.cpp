/*
 * Builds a CSV import table of randomisation numbers and groups for REDCap, with the factor
 * columns and, when any list is per center, a data access group column. accessGroups walks the
 * lists to derive each list's group. It refuses the table with a catalogue message for a bad or
 * repeated center number, or for any unassigned position. redcapRefusal passes on only that
 * refusal. writeRedcapTable writes nothing when the table is refused. redcapTable checks the
 * refusal first, then writes the table without numbers.
 */
#include "core/audit/RedcapTable.h"

#include "core/audit/CsvField.h"
#include "core/audit/StrataColumns.h"
#include "core/text/NumberConversion.h"

#include <algorithm>
#include <optional>
#include <set>

namespace kelvaron {
namespace {

std::optional<std::int32_t> accessGroupId(std::string_view number) {
    // Only a nonempty run of ASCII digits that strictInt32 parses to a value of at least 1 is a
    // group id, so signs, spaces and "0" are refused.
    const bool digitsOnly = !number.empty() && std::all_of(number.begin(), number.end(),
                                                           [](char c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly)
        return std::nullopt;
    const auto value = strictInt32(number);
    if (!value || *value < 1)
        return std::nullopt;
    return value;
}

std::string centerName(const ListRecord& list) {
    // The center number is quoted and the description follows, for the refusal message.
    std::string name = "\"" + list.centerNumber + "\"";
    if (!list.centerDescription.empty())
        name.append(" ").append(list.centerDescription);
    return name;
}

bool hasUnassigned(const ListRecord& list, std::size_t armCount) {
    return std::any_of(list.patientArms.begin(), list.patientArms.end(),
                       [&](std::int32_t arm) { return arm < 1 || static_cast<std::size_t>(arm) > armCount; });
}

bool perCenterTable(const GenerationRecord& record) {
    return std::any_of(record.lists.begin(), record.lists.end(),
                       [](const ListRecord& list) { return list.perCenter; });
}

// The data access group of each list, as written (none for a single list), or why the table is refused.
std::variant<std::vector<std::string>, CatalogueMessage> accessGroups(const GenerationRecord& record) {
    const bool perCenter = perCenterTable(record);
    std::vector<std::string> groups;
    std::set<std::int32_t> seen;
    // The loop runs only for a per-center table, so a single list gets no groups, and none are
    // read when writing.
    for (std::size_t l = 0; l < record.lists.size() && perCenter; ++l) {
        const auto& list = record.lists[l];
        // The strata of one center follow each other and share its group.
        if (l > 0 && list.stratum > 0 && list.center == record.lists[l - 1].center) {
            groups.push_back(groups.back());
            continue;
        }
        const auto id = accessGroupId(list.centerNumber);
        if (!id)
            return CatalogueMessage{"MessageRedcapCenterNumber", centerName(list)};
        if (!seen.insert(*id).second)
            return CatalogueMessage{"MessageRedcapCenterTwice", centerName(list)};
        groups.push_back(std::to_string(*id));
    }
    // Unassigned positions are checked for every list, single or per center, after the center
    // numbers, so a center error is reported first.
    for (const auto& list : record.lists) {
        if (hasUnassigned(list, record.armRatios.size()))
            return CatalogueMessage{"MessageRedcapUnassigned", std::string()};
    }
    return groups;
}

} // namespace

std::optional<CatalogueMessage> redcapRefusal(const GenerationRecord& record) {
    auto groups = accessGroups(record);
    if (auto* refused = std::get_if<CatalogueMessage>(&groups))
        return std::move(*refused);
    return std::nullopt;
}

void writeRedcapTable(const GenerationRecord& record, RowOutput& out, const RandomisationNumbers& numbers) {
    const bool perCenter = perCenterTable(record);
    const auto made = accessGroups(record);
    const auto* groups = std::get_if<std::vector<std::string>>(&made);
    if (!groups)
        return;
    std::string& table = out.text();
    table.append("redcap_randomization_number,redcap_randomization_group");
    table.append(factorColumnsHeader(record));
    if (perCenter)
        table.append(",redcap_data_access_group");
    table.append("\r\n");
    out.endRow();
    for (std::size_t l = 0; l < record.lists.size(); ++l) {
        const std::string factors = factorColumns(record, record.lists[l]);
        const auto& arms = record.lists[l].patientArms;
        for (std::size_t p = 0; p < arms.size(); ++p) {
            if (numbers)
                appendCsvField(table, numbers(l, p));
            // The factor columns were built once per list; the arm is written as its plain number.
            table.append(",").append(std::to_string(arms[p])).append(factors);
            if (perCenter)
                table.append(",").append((*groups)[l]);
            table.append("\r\n");
            out.endRow();
        }
    }
    out.finish();
}

std::variant<std::string, CatalogueMessage> redcapTable(const GenerationRecord& record) {
    if (auto refused = redcapRefusal(record))
        return std::move(*refused);
    RowOutput out;
    writeRedcapTable(record, out);
    return out.take();
}

} // namespace kelvaron
