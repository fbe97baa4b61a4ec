/*
 * Runs the generation's checks in their required order, each reading the working values the
 * earlier ones stored, and plans the lists only when every check passes. Any stop leaves `lists`
 * as nullopt, with `checked.pageToActivate` naming the page to show.
 */
#include "core/design/CheckedLists.h"

#include "core/engine/TRandomGenerator.h"
#include "core/i18n/FixedTexts.h"
#include "core/i18n/FormLang.h"
#include "core/platform/Prompter.h"

namespace kelvaron {

CheckedLists checkAndPlanLists(const GenerationCheckContext& context, const WorkingValues& working) {
    CheckedLists result{{working, std::nullopt}, std::nullopt};
    CheckedDesign& checked = result.checked;
    if (!CheckGeneration(context, checked) || !CheckGenerationLimits(context, checked) ||
        !CheckStrataBlocks(context, checked))
        return result;
    // Per-center lists with no centers would plan an empty vector instead of any list, so this
    // case is reported as an internal error.
    if (context.design.perCenterLists && checked.working.centerCount == 0) {
        context.messages.prompter().note(fixed::kInternalError61);
        return result;
    }
    // The list seeds are drawn from the study's seed, which starts the generator's table anew.
    TRandomGenerator listSeeds;
    result.lists = planGenerationLists(context.design, checked.working, listSeeds);
    if (!result.lists)
        context.messages.show("MessageCenterPatientCount");
    return result;
}

} // namespace kelvaron
