/*
 * Renders the plan check as text. It builds the check's input from the working values and the
 * lists' planned lengths and runs checkPlan. It then prints the seed, the runs and the patients, a
 * tab-separated table with one row per list and a row for all lists, and lines for overruns and
 * failed plans when there are any. It ends with the design's predictability, computed from the
 * first non-empty list length with the same seed.
 */
#include "core/analysis/PlanCheckText.h"

#include "core/analysis/PlanCheck.h"
#include "core/analysis/Predictability.h"
#include "core/audit/ListStatistics.h"
#include "core/text/CodePage.h"

#include <sstream>

namespace kelvaron {
namespace {

std::string patientsOf(std::uint64_t numerator, std::int64_t ratioSum) {
    // Shows the numerator over ratioSum as patients with two decimals; the other two fields of
    // RatioDeviation are left at zero.
    return twoDecimals(RatioDeviation{numerator, ratioSum, 0, 0});
}

void printDistribution(const ImbalanceDistribution& distribution, std::int64_t ratioSum, std::ostream& out) {
    // Each value is led by a tab, so the three cells follow the list, center and planned cells of
    // the row.
    out << '\t' << patientsOf(distribution.median, ratioSum) << '\t'
        << patientsOf(distribution.percentile95, ratioSum) << '\t'
        << patientsOf(distribution.maximum, ratioSum) << '\n';
}

void printPredictability(const std::optional<Predictability>& predictability, const PlanCheckTexts& texts,
                         std::ostream& out) {
    out << texts.predictability << ": ";
    if (!predictability) {
        out << texts.notAvailable << '\n';
        return;
    }
    out << fourDecimals(predictability->correctShare) << ' ';
    // An exact result names no seed. A simulated one gives the seed and the number of guesses it
    // made.
    if (predictability->exact)
        out << texts.exact;
    else
        out << texts.simulatedSeed << ' ' << predictability->seed << ", " << predictability->guesses << ' '
            << texts.guesses;
    out << "; " << texts.randomShare << ": " << fourDecimals(predictability->randomShare) << '\n';
}

void printResult(const TStudyDesign& design, std::span<const GenerationList> lists,
                 const PlanCheckInput& input, const PlanCheckResult& result, const PlanCheckTexts& texts,
                 std::ostream& out) {
    out << texts.seed << ": " << input.seed << '\n' << texts.runs << ": " << result.runs;
    // Fewer runs than asked for means the work bounds cut the check short, and the line says so.
    if (result.runs < input.runs)
        out << " (" << texts.of << ' ' << input.runs << ' ' << texts.runsReduced << ')';
    out << '\n'
        << texts.patients << ": " << input.patients << ", " << texts.spreadOver << ' ' << lists.size() << ' '
        << (lists.size() == 1 ? texts.oneList : texts.lists) << '\n'
        << texts.imbalance << '\n';
    for (std::size_t column = 0; column < texts.columns.size(); ++column)
        out << (column == 0 ? "" : "\t") << texts.columns[column];
    out << '\n';
    for (std::size_t index = 0; index < lists.size(); ++index) {
        out << index + 1 << '\t';
        // The center cell stays empty when the list's center is not in the design. Center numbers
        // are CP1252 and are converted to UTF-8.
        if (design.centers.contains(lists[index].center))
            out << utf8FromCp1252(design.centers.at(lists[index].center).number);
        out << '\t' << lists[index].length;
        // result.lists follows `lists` index for index, because the input's lengths were pushed in
        // list order.
        printDistribution(result.lists[index], result.ratioSum, out);
    }
    // The all-lists row leaves the center cell empty and shows N in the planned column.
    out << texts.allLists << "\t\t" << input.patients;
    printDistribution(result.overall, result.ratioSum, out);
    if (result.runsWithListOverrun > 0)
        out << texts.overrun << ": " << result.runsWithListOverrun << ' ' << texts.of << ' ' << result.runs
            << '\n';
    if (result.failedPlans > 0)
        out << texts.failedPlans << ": " << result.failedPlans << '\n';
}

} // namespace

std::int64_t planCheckPatients(const WorkingValues& working, const PlanCheckRequest& request) {
    // An expected count given in the request wins over the planned patient count.
    return request.expected.value_or(working.patientCount);
}

std::optional<std::string> planCheckText(const TStudyDesign& design, const WorkingValues& working,
                                         std::span<const GenerationList> lists,
                                         const PlanCheckRequest& request, const PlanCheckTexts& texts) {
    PlanCheckInput input;
    // Aggregate order: fixed-blocks flag, fixed size, smallest and largest block, arm count.
    input.blocks = {working.fixedBlocks, working.fixedBlockSize, working.minBlockSize, working.maxBlockSize,
                    working.armCount};
    input.armRatios = working.armRatios;
    for (const GenerationList& list : lists)
        input.listLengths.push_back(list.length);
    input.patients = planCheckPatients(working, request);
    input.seed = request.seed.value_or(kPlanCheckSeed);
    input.runs = request.runs.value_or(kPlanCheckRuns);
    const auto result = checkPlan(input);
    if (!result)
        return std::nullopt;
    std::ostringstream out;
    printResult(design, lists, input, *result, texts, out);

    // A list length of 0, when no list has any places, makes designPredictability return nullopt,
    // which is printed as not available.
    std::int32_t listLength = 0;
    for (const GenerationList& list : lists) {
        if (list.length > 0) {
            listLength = list.length;
            break;
        }
    }
    printPredictability(designPredictability(input.blocks, input.armRatios, listLength, input.seed), texts,
                        out);
    return out.str();
}

} // namespace kelvaron
