/*
 * Collects each list's site-copy heading and, per position, its patient number, code, arm and arm
 * description, all in Windows-1252, for the printed forms to lay out.
 */
#include "core/codes/PrintedPositions.h"

namespace kelvaron {

std::vector<PrintedList> printedLists(const GenerationRecord& record, const RandomisationCodes* codes,
                                      const SiteCopyTexts& texts) {
    // Unlike the CSV forms, the descriptions stay in Windows-1252. Index 0 is empty, so arm
    // numbers index the vector directly.
    std::vector<std::string> descriptions{std::string()};
    for (const auto& arm : record.design.arms.visible())
        descriptions.push_back(arm.description);

    std::vector<PrintedList> lists;
    lists.reserve(record.lists.size());
    for (std::size_t l = 0; l < record.lists.size(); ++l) {
        const ListRecord& list = record.lists[l];
        PrintedList printed{siteCopyHeading(record, list, texts), {}};
        printed.positions.reserve(list.patientArms.size());
        for (std::size_t p = 0; p < list.patientArms.size(); ++p) {
            const std::int32_t arm = list.patientArms[p];
            // Arm 0 and arm numbers beyond the visible arms get an empty description.
            const bool named = arm > 0 && static_cast<std::size_t>(arm) < descriptions.size();
            printed.positions.push_back(
                {static_cast<std::int32_t>(p + 1), codes ? codes->code(l, p) : std::string(), arm,
                 named ? descriptions[static_cast<std::size_t>(arm)] : std::string()});
        }
        lists.push_back(std::move(printed));
    }
    return lists;
}

} // namespace kelvaron
