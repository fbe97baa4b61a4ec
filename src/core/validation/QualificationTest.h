// One test of a validation run: what it proves, the value it expects, the value it found and its verdict.
#pragma once

#include <string>
#include <vector>

namespace kelvaron {

enum class Verdict {
    Passed,
    Failed,
    NotRun, // the test could not be carried out here (the reason is its observed value); never a pass
};

struct QualificationTest {
    std::string id;      // "IQ-..." for the installation, "OQ-..." for the operation
    std::string purpose; // what a pass proves
    std::string expected;
    std::string observed;
    Verdict verdict = Verdict::NotRun;
    bool operator==(const QualificationTest&) const = default;
};

// A test that passes exactly when `observed` equals `expected`.
[[nodiscard]] QualificationTest comparedTest(std::string id, std::string purpose, std::string expected,
                                             std::string observed);

// A test that could not be carried out, with the reason why.
[[nodiscard]] QualificationTest notRunTest(std::string id, std::string purpose, std::string expected,
                                           std::string reason);

struct QualificationCounts {
    int passed = 0;
    int failed = 0;
    int notRun = 0;
};

[[nodiscard]] QualificationCounts countVerdicts(const std::vector<QualificationTest>& tests);

// The outcome of a run: qualified only when every test ran and passed. A failed test decides over a test
// that did not run.
enum class QualificationOutcome { Qualified, Failed, Incomplete };

[[nodiscard]] QualificationOutcome qualificationOutcome(const std::vector<QualificationTest>& tests);

} // namespace kelvaron
