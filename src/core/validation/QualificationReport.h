// The qualification report as text: a title block with the program and the machine it was run on, a
// summary per section, every test with its purpose, expected and observed value and verdict, and the
// signature block for the person who executed the run and the person who reviewed it.
#pragma once

#include "core/validation/QualificationTest.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvaron {

struct QualificationFacts {
    std::string program;       // "kelvaron-cli"
    std::string version;       // "1.5.10"
    std::string programSha256; // of the running program file; empty when unreadable
    std::string time;          // ISO 8601 with the UTC offset
    std::string user;
    std::string machine;
    // Further facts of the installation and the system, in order: label and value.
    std::vector<std::pair<std::string, std::string>> environment;
};

// "passed", "FAILED" or "not run".
[[nodiscard]] const char* verdictText(Verdict verdict);

// The summary line: "QUALIFIED", "NOT QUALIFIED: 2 tests failed" or "INCOMPLETE: 1 test not run".
[[nodiscard]] std::string outcomeText(const std::vector<QualificationTest>& tests);

// UTF-8, line feeds.
[[nodiscard]] std::string qualificationReportText(const QualificationFacts& facts,
                                                  const std::vector<QualificationTest>& tests);

struct QualificationRecord {
    QualificationFacts facts;
    std::vector<QualificationTest> tests;
};

// The facts and tests of a report that qualificationReportText wrote, for its printed form; nullopt for
// a text that is no such report.
[[nodiscard]] std::optional<QualificationRecord> parseQualificationReport(std::string_view text);

} // namespace kelvaron
