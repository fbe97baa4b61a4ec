/*
 * Builds qualification tests and turns their verdicts into one outcome for the run. comparedTest
 * decides pass or fail by comparing the expected and observed text. notRunTest stores its reason
 * where the observed value goes. qualificationOutcome tallies the verdicts with countVerdicts, and
 * a failure outranks tests that did not run.
 */
#include "core/validation/QualificationTest.h"

#include <utility>

namespace kelvaron {

QualificationTest comparedTest(std::string id, std::string purpose, std::string expected,
                               std::string observed) {
    // The comparison is exact and byte for byte, so "0.5" against "0.50" is a failure.
    const Verdict verdict = expected == observed ? Verdict::Passed : Verdict::Failed;
    return {std::move(id), std::move(purpose), std::move(expected), std::move(observed), verdict};
}

QualificationTest notRunTest(std::string id, std::string purpose, std::string expected, std::string reason) {
    return {std::move(id), std::move(purpose), std::move(expected), std::move(reason), Verdict::NotRun};
}

QualificationCounts countVerdicts(const std::vector<QualificationTest>& tests) {
    QualificationCounts counts;
    for (const auto& test : tests) {
        switch (test.verdict) {
        case Verdict::Passed:
            ++counts.passed;
            break;
        case Verdict::Failed:
            ++counts.failed;
            break;
        case Verdict::NotRun:
            ++counts.notRun;
            break;
        }
    }
    return counts;
}

QualificationOutcome qualificationOutcome(const std::vector<QualificationTest>& tests) {
    const QualificationCounts counts = countVerdicts(tests);
    if (counts.failed > 0)
        return QualificationOutcome::Failed;
    // An empty list has passed == 0 and so is Incomplete, never Qualified. Two passed and one not
    // run gives Incomplete, and one failed with two not run gives Failed.
    if (counts.notRun > 0 || counts.passed == 0)
        return QualificationOutcome::Incomplete;
    return QualificationOutcome::Qualified;
}

} // namespace kelvaron
