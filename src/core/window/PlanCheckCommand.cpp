// "Planung prüfen" on the blocks page: the plan check of the design as it stands, after the checks a
// generation runs, with their messages; nothing of the design or the list changes.
#include "core/analysis/PlanCheckText.h"
#include "core/design/GenerationChecks.h"
#include "core/engine/TRandomGenerator.h"
#include "core/i18n/FixedTexts.h"
#include "core/platform/Prompter.h"
#include "core/text/CodePage.h"
#include "core/window/MainWindowModel.h"

namespace kelvaron {
namespace {

// The check's words in the interface's language.
PlanCheckTexts planCheckTexts(const Messages& messages) {
    const auto text = [&messages](std::string_view key) { return utf8FromCp1252(messages.text(key)); };
    PlanCheckTexts texts;
    texts.seed = text("PlanCheckSeed");
    texts.runs = text("PlanCheckRuns");
    texts.of = text("PlanCheckOf");
    texts.runsReduced = text("PlanCheckRunsReduced");
    texts.patients = text("PlanCheckPatients");
    texts.spreadOver = text("PlanCheckSpreadOver");
    texts.oneList = text("PlanCheckOneList");
    texts.lists = text("PlanCheckLists");
    texts.imbalance = text("PlanCheckImbalance");
    texts.columns = {text("PlanCheckColumnList"),    text("PlanCheckColumnCenter"),
                     text("PlanCheckColumnPlanned"), text("PlanCheckColumnMedian"),
                     text("PlanCheckColumnP95"),     text("PlanCheckColumnMaximum")};
    texts.allLists = text("PlanCheckAllLists");
    texts.overrun = text("PlanCheckOverrun");
    texts.failedPlans = text("PlanCheckFailedPlans");
    texts.predictability = text("PlanCheckPredictability");
    texts.notAvailable = text("PlanCheckNotAvailable");
    texts.exact = text("PlanCheckExact");
    texts.simulatedSeed = text("PlanCheckSimulatedSeed");
    texts.guesses = text("PlanCheckGuesses");
    texts.randomShare = text("PlanCheckRandomShare");
    return texts;
}

} // namespace

std::optional<std::string> MainWindowModel::planCheck() {
    const GenerationCheckContext context{design, messages_};
    CheckedDesign checked{working_, std::nullopt};
    if (!CheckGeneration(context, checked) || !CheckGenerationLimits(context, checked) ||
        !CheckStrataBlocks(context, checked)) {
        showFault(checked.pageToActivate);
        return std::nullopt;
    }
    if (design.perCenterLists && checked.working.centerCount == 0) {
        messages_.prompter().note(fixed::kInternalError61);
        return std::nullopt;
    }
    TRandomGenerator centerSeeds;
    const auto lists = planGenerationLists(design, checked.working, centerSeeds);
    if (!lists) {
        messages_.show("MessageCenterPatientCount");
        return std::nullopt;
    }
    auto text = planCheckText(design, checked.working, *lists, {}, planCheckTexts(messages_));
    if (!text) {
        messages_.show("MessagePlanCheckImpossible");
        return std::nullopt;
    }
    return text;
}

} // namespace kelvaron
