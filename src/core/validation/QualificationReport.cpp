#include "core/validation/QualificationReport.h"

#include <string_view>

namespace kelvaron {
namespace {

std::string countOf(int count, std::string_view what) {
    return std::to_string(count) + " " + std::string(what) + (count == 1 ? "" : "s");
}

struct Section {
    std::string_view prefix;
    std::string_view title;
};

constexpr Section kSections[] = {{"IQ-", "Installation qualification (IQ)"},
                                 {"OQ-", "Operational qualification (OQ)"}};

std::vector<QualificationTest> testsOf(const std::vector<QualificationTest>& tests, std::string_view prefix) {
    std::vector<QualificationTest> selected;
    for (const auto& test : tests)
        if (test.id.starts_with(prefix))
            selected.push_back(test);
    return selected;
}

void appendLine(std::string& text, std::string_view label, std::string_view value) {
    text.append(label).append(": ").append(value).append("\n");
}

std::string underlined(std::string_view title, char rule) {
    return std::string(title) + "\n" + std::string(title.size(), rule) + "\n";
}

} // namespace

const char* verdictText(Verdict verdict) {
    switch (verdict) {
    case Verdict::Passed:
        return "passed";
    case Verdict::Failed:
        return "FAILED";
    case Verdict::NotRun:
        return "not run";
    }
    return "not run";
}

std::string outcomeText(const std::vector<QualificationTest>& tests) {
    const QualificationCounts counts = countVerdicts(tests);
    switch (qualificationOutcome(tests)) {
    case QualificationOutcome::Qualified:
        return "QUALIFIED: all " + countOf(counts.passed, "test") + " passed";
    case QualificationOutcome::Failed:
        return "NOT QUALIFIED: " + countOf(counts.failed, "test") + " failed";
    case QualificationOutcome::Incomplete:
        return "INCOMPLETE: " + countOf(counts.notRun, "test") + " not run, no test failed";
    }
    return {};
}

std::string qualificationReportText(const QualificationFacts& facts,
                                    const std::vector<QualificationTest>& tests) {
    std::string text = underlined("Kelvaron qualification report", '=');
    text += "\n";
    appendLine(text, "Program", facts.program);
    appendLine(text, "Version", facts.version);
    appendLine(text, "SHA-256 of the program",
               facts.programSha256.empty() ? "(unreadable)" : facts.programSha256);
    appendLine(text, "Time", facts.time);
    appendLine(text, "User", facts.user);
    appendLine(text, "Machine", facts.machine);
    for (const auto& [label, value] : facts.environment)
        appendLine(text, label, value);

    text += "\n" + underlined("Summary", '-');
    appendLine(text, "Result", outcomeText(tests));
    for (const Section& section : kSections) {
        const QualificationCounts counts = countVerdicts(testsOf(tests, section.prefix));
        appendLine(text, section.title,
                   std::to_string(counts.passed) + " passed, " + std::to_string(counts.failed) + " failed, " +
                       std::to_string(counts.notRun) + " not run");
    }
    for (const auto& test : tests)
        if (test.verdict != Verdict::Passed)
            appendLine(text, std::string(verdictText(test.verdict)) + " " + test.id, test.purpose);

    for (const Section& section : kSections) {
        text += "\n" + underlined(section.title, '-');
        for (const auto& test : testsOf(tests, section.prefix)) {
            text += "\n" + test.id + " [" + verdictText(test.verdict) + "]\n";
            appendLine(text, "  Purpose", test.purpose);
            appendLine(text, "  Expected", test.expected);
            appendLine(text, "  Observed", test.observed);
        }
    }

    text += "\n" + underlined("Signatures", '-');
    for (const char* role : {"Executed by", "Reviewed by"}) {
        text += "\n";
        appendLine(text, role, "______________________________");
        appendLine(text, "  Date", "______________________________");
        appendLine(text, "  Signature", "______________________________");
    }
    return text;
}

} // namespace kelvaron
