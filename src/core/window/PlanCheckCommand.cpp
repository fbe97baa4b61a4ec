// "Planung prüfen" on the blocks page: the plan check of the design as it stands, after the checks a
// generation runs, with their messages; nothing of the design or the list changes.
#include "core/analysis/PlanCheckText.h"
#include "core/design/CheckedLists.h"
#include "core/text/CodePage.h"
#include "core/window/MainWindowModel.h"

#include <array>
#include <tuple>

namespace kelvaron {
namespace {

// Where the catalogue's words of the check go.
struct Word {
    const char* key;
    std::string PlanCheckTexts::*text;
};
constexpr std::array kWords{
    Word{"PlanCheckSeed", &PlanCheckTexts::seed},
    Word{"PlanCheckRuns", &PlanCheckTexts::runs},
    Word{"PlanCheckOf", &PlanCheckTexts::of},
    Word{"PlanCheckRunsReduced", &PlanCheckTexts::runsReduced},
    Word{"PlanCheckPatients", &PlanCheckTexts::patients},
    Word{"PlanCheckSpreadOver", &PlanCheckTexts::spreadOver},
    Word{"PlanCheckOneList", &PlanCheckTexts::oneList},
    Word{"PlanCheckLists", &PlanCheckTexts::lists},
    Word{"PlanCheckImbalance", &PlanCheckTexts::imbalance},
    Word{"PlanCheckAllLists", &PlanCheckTexts::allLists},
    Word{"PlanCheckOverrun", &PlanCheckTexts::overrun},
    Word{"PlanCheckFailedPlans", &PlanCheckTexts::failedPlans},
    Word{"PlanCheckPredictability", &PlanCheckTexts::predictability},
    Word{"PlanCheckNotAvailable", &PlanCheckTexts::notAvailable},
    Word{"PlanCheckExact", &PlanCheckTexts::exact},
    Word{"PlanCheckSimulatedSeed", &PlanCheckTexts::simulatedSeed},
    Word{"PlanCheckGuesses", &PlanCheckTexts::guesses},
    Word{"PlanCheckRandomShare", &PlanCheckTexts::randomShare},
};
// The table's column headings, in their order.
constexpr std::array kColumnKeys{"PlanCheckColumnList",   "PlanCheckColumnCenter", "PlanCheckColumnPlanned",
                                 "PlanCheckColumnMedian", "PlanCheckColumnP95",    "PlanCheckColumnMaximum"};
static_assert(kColumnKeys.size() == std::tuple_size_v<decltype(PlanCheckTexts::columns)>);

// The check's words in the interface's language.
PlanCheckTexts planCheckTexts(const Messages& messages) {
    PlanCheckTexts texts;
    for (const Word& word : kWords)
        texts.*word.text = utf8FromCp1252(messages.text(word.key));
    for (std::size_t column = 0; column < kColumnKeys.size(); ++column)
        texts.columns[column] = utf8FromCp1252(messages.text(kColumnKeys[column]));
    return texts;
}

} // namespace

std::optional<std::string> MainWindowModel::planCheck() {
    const CheckedLists planned = checkAndPlanLists({design, messages_}, working_);
    if (!planned.lists) {
        showFault(planned.checked.pageToActivate);
        return std::nullopt;
    }
    auto text = planCheckText(design, planned.checked.working, *planned.lists, {}, planCheckTexts(messages_));
    if (!text)
        messages_.show("MessagePlanCheckImpossible");
    return text;
}

} // namespace kelvaron
