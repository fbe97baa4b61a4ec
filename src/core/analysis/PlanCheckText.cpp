#include "core/analysis/PlanCheckText.h"

#include "core/analysis/PlanCheck.h"
#include "core/analysis/Predictability.h"
#include "core/audit/ListStatistics.h"
#include "core/text/CodePage.h"

#include <sstream>

namespace kelvaron {
namespace {

std::string patientsOf(std::uint64_t numerator, std::int64_t ratioSum) {
    return twoDecimals(RatioDeviation{numerator, ratioSum, 0, 0});
}

void printDistribution(const ImbalanceDistribution& distribution, std::int64_t ratioSum, std::ostream& out) {
    out << '\t' << patientsOf(distribution.median, ratioSum) << '\t'
        << patientsOf(distribution.percentile95, ratioSum) << '\t'
        << patientsOf(distribution.maximum, ratioSum) << '\n';
}

void printPredictability(const std::optional<Predictability>& predictability, std::ostream& out) {
    out << "Predictability: ";
    if (!predictability) {
        out << "not available (no list of this design can be planned)\n";
        return;
    }
    out << fourDecimals(predictability->correctShare);
    if (predictability->exact)
        out << " exact";
    else
        out << " simulated (seed " << predictability->seed << ", " << predictability->guesses << " guesses)";
    out << "; fully random allocation: " << fourDecimals(predictability->randomShare) << '\n';
}

void printResult(const TStudyDesign& design, std::span<const GenerationList> lists,
                 const PlanCheckInput& input, const PlanCheckResult& result, std::ostream& out) {
    out << "Seed: " << input.seed << '\n' << "Runs: " << result.runs;
    if (result.runs < input.runs)
        out << " (of " << input.runs << " asked for: fewer keep the check short)";
    out << '\n'
        << "Patients: " << input.patients << ", spread over " << lists.size()
        << (lists.size() == 1 ? " list" : " lists in proportion to their planned lengths") << '\n'
        << "Imbalance: the largest |count - patients * ratio / ratio sum| over the arms, in patients\n"
        << "list\tcenter\tplanned\tmedian\tp95\tmaximum\n";
    for (std::size_t index = 0; index < lists.size(); ++index) {
        out << index + 1 << '\t';
        if (design.centers.contains(lists[index].center))
            out << utf8FromCp1252(design.centers.at(lists[index].center).number);
        out << '\t' << lists[index].length;
        printDistribution(result.lists[index], result.ratioSum, out);
    }
    out << "all\t\t" << input.patients;
    printDistribution(result.overall, result.ratioSum, out);
    if (result.runsWithListOverrun > 0)
        out << "Runs in which a list received more patients than planned (continued with further blocks): "
            << result.runsWithListOverrun << " of " << result.runs << '\n';
    if (result.failedPlans > 0)
        out << "Lists whose block plan could not be made (their patients left out): " << result.failedPlans
            << '\n';
}

} // namespace

std::int64_t planCheckPatients(const WorkingValues& working, const PlanCheckRequest& request) {
    return request.expected.value_or(working.patientCount);
}

std::optional<std::string> planCheckText(const TStudyDesign& design, const WorkingValues& working,
                                         std::span<const GenerationList> lists,
                                         const PlanCheckRequest& request) {
    PlanCheckInput input;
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
    printResult(design, lists, input, *result, out);

    std::int32_t listLength = 0;
    for (const GenerationList& list : lists) {
        if (list.length > 0) {
            listLength = list.length;
            break;
        }
    }
    printPredictability(designPredictability(input.blocks, input.armRatios, listLength, input.seed), out);
    return out.str();
}

} // namespace kelvaron
