/*
 * Writes the plain-text qualification report and reads it back. qualificationReportText writes the
 * title and facts, a summary with the result, per-section counts and every test that did not pass,
 * then each section's tests and a signature block. parseQualificationReport walks the same layout
 * line by line, so the writer and the parser must change together. verdictText supplies the
 * verdict words used in both directions. outcomeText gives the one-line result that the printed
 * pages show as well.
 */
#include "core/validation/QualificationReport.h"

#include <string_view>

namespace kelvaron {
namespace {

std::string countOf(int count, std::string_view what) {
    // Pluralises by count: 1 gives "1 test", while 0 and 3 give "0 tests" and "3 tests".
    return std::to_string(count) + " " + std::string(what) + (count == 1 ? "" : "s");
}

struct Section {
    std::string_view prefix;
    std::string_view title;
};

// Sections match by id prefix. The parser likewise reads only IQ- and OQ- tests.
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
    // Reached only by a value outside the three enumerators.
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
    // The title, its '=' underline and a blank line fill the first three lines. The parser checks
    // the first and starts reading facts at the fourth.
    std::string text = underlined("Kelvaron qualification report", '=');
    text += "\n";
    appendLine(text, "Program", facts.program);
    appendLine(text, "Version", facts.version);
    // An empty hash is written as "(unreadable)". The parser maps that text back to empty for this
    // field only.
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
    // These summary lines begin with the verdict word, not IQ- or OQ-, so the parser's test loop
    // skips them.
    for (const auto& test : tests)
        if (test.verdict != Verdict::Passed)
            appendLine(text, std::string(verdictText(test.verdict)) + " " + test.id, test.purpose);

    for (const Section& section : kSections) {
        text += "\n" + underlined(section.title, '-');
        for (const auto& test : testsOf(tests, section.prefix)) {
            // The heading "ID [verdict]" must be followed at once by the Purpose, Expected and
            // Observed lines. The parser reads exactly those three.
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

std::optional<QualificationRecord> parseQualificationReport(std::string_view text) {
    std::vector<std::string_view> lines;
    // A trailing newline does not add an empty final line.
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    // Yields the text after "label: " only when the line starts with that exact label.
    auto valueOf = [](std::string_view line, std::string_view label) -> std::optional<std::string> {
        if (!line.starts_with(label) || line.substr(label.size(), 2) != ": ")
            return std::nullopt;
        return std::string(line.substr(label.size() + 2));
    };
    if (lines.size() < 3 || lines[0] != "Kelvaron qualification report")
        return std::nullopt;
    QualificationRecord record;
    // Index 3 skips the title, its underline and the blank line.
    std::size_t i = 3;
    // The title block: the six facts in order, then the environment, up to the empty line.
    std::string* const fields[] = {&record.facts.program, &record.facts.version, &record.facts.programSha256,
                                   &record.facts.time,    &record.facts.user,    &record.facts.machine};
    const std::string_view labels[] = {"Program", "Version", "SHA-256 of the program",
                                       "Time",    "User",    "Machine"};
    // The six facts must appear in this exact order. Any missing or relabelled line rejects the
    // report.
    for (std::size_t field = 0; field < 6; ++field, ++i) {
        const auto value = i < lines.size() ? valueOf(lines[i], labels[field]) : std::nullopt;
        if (!value)
            return std::nullopt;
        *fields[field] = *value == "(unreadable)" && field == 2 ? std::string() : *value;
    }
    // Environment lines run up to the first empty line. Each splits at its first ": ", so a value
    // may contain ": " but a label may not.
    for (; i < lines.size() && !lines[i].empty(); ++i) {
        const auto colon = lines[i].find(": ");
        if (colon == std::string_view::npos)
            return std::nullopt;
        record.facts.environment.emplace_back(lines[i].substr(0, colon), lines[i].substr(colon + 2));
    }
    // The tests: "ID [verdict]" followed by their purpose, expected and observed value.
    for (; i < lines.size() && lines[i] != "Signatures"; ++i) {
        const std::string_view line = lines[i];
        // Section titles, the summary lines and blank lines fail these checks and are skipped. So
        // is a heading too close to the end to have its three lines.
        if (line.empty() || line.back() != ']' || line.find(' ') == std::string_view::npos ||
            !(line.starts_with("IQ-") || line.starts_with("OQ-")) || i + 3 >= lines.size())
            continue;
        const auto open = line.rfind(" [");
        if (open == std::string_view::npos)
            continue;
        QualificationTest test;
        test.id = line.substr(0, open);
        // Takes the text between " [" and the final ']'. For "IQ-FILE-001 [passed]", open is 11
        // and the length is 20 - 11 - 3 = 6, giving "passed".
        const std::string_view verdict = line.substr(open + 2, line.size() - open - 3);
        if (verdict == verdictText(Verdict::Passed))
            test.verdict = Verdict::Passed;
        else if (verdict == verdictText(Verdict::Failed))
            test.verdict = Verdict::Failed;
        else if (verdict == verdictText(Verdict::NotRun))
            test.verdict = Verdict::NotRun;
        else
            return std::nullopt;
        const auto purpose = valueOf(lines[i + 1], "  Purpose");
        const auto expected = valueOf(lines[i + 2], "  Expected");
        const auto observed = valueOf(lines[i + 3], "  Observed");
        if (!purpose || !expected || !observed)
            return std::nullopt;
        test.purpose = *purpose;
        test.expected = *expected;
        test.observed = *observed;
        record.tests.push_back(std::move(test));
        // Together with the loop's ++i, this moves past the heading and its three lines.
        i += 3;
    }
    // A text without a "Signatures" line, such as a truncated one, is rejected.
    if (i == lines.size())
        return std::nullopt;
    return record;
}

} // namespace kelvaron
