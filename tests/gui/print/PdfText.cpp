/*
 * Runs poppler's command-line tools through a shell pipe and turns their text output into page
 * lines, info fields and word boxes for the print tests. runCommand collects a command's whole
 * output and exit status. The local poppler helper appends stderr to that output and turns a
 * non-zero status into a test failure with an empty result, so callers see no lines, no fields and
 * no pages. Every PDF path goes through shellQuoted before it reaches the shell. pdfWordBoxes
 * parses the XML of `pdftotext -bbox` line by line with regular expressions.
 */
#include "PdfText.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <sys/wait.h>

namespace kelvaron::test {
namespace {

std::string poppler(const std::string& tool, const std::string& arguments) {
    // stderr is redirected into the captured text so a missing tool's message ends up in the
    // failure report.
    const CommandResult result = runCommand(tool + " " + arguments + " 2>&1");
    if (result.status != 0) {
        ADD_FAILURE() << tool << " failed (status " << result.status << "): " << result.output
                      << "\nscripts/install-deps.sh installs poppler-utils.";
        // The empty string makes pdfPageLines return no lines, pdfInfo return "" and pdfPageCount
        // return 0, so the caller's later checks fail rather than crash.
        return {};
    }
    return result.output;
}

} // namespace

CommandResult runCommand(const std::string& command) {
    CommandResult result;
    // If popen fails, the result keeps status -1 and empty output.
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    std::array<char, 4096> chunk{};
    std::size_t read = 0;
    // fread returns 0 at end of stream or on error, which ends the loop; each chunk is appended
    // with its real length, so a short last chunk is not padded.
    while ((read = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        result.output.append(chunk.data(), read);
    const int status = ::pclose(pipe);
    // A command that did not exit normally, for example one killed by a signal, has no exit code
    // and gets -1, the same as a failed popen.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Single quotes stop the shell from interpreting anything; each embedded quote closes the quoting,
// adds an escaped quote and reopens it, so it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::vector<std::string> pdfPageLines(const std::filesystem::path& pdf, int page) {
    const std::string number = std::to_string(page);
    // Giving -f and -l the same number limits pdftotext to that one page, and "-" sends the text
    // to stdout.
    std::istringstream text(poppler("pdftotext", "-layout -f " + number + " -l " + number + " " +
                                                     shellQuoted(pdf.string()) + " -"));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(text, line)) {
        // pdftotext ends every page with a form feed.
        if (!line.empty() && line.front() == '\f')
            line.erase(0, 1);
        lines.push_back(line);
    }
    // Trailing lines with no words, including lines of only spaces, are dropped, so lines.back()
    // is the last printed line; blank lines before it stay.
    while (!lines.empty() && wordsOf(lines.back()).empty())
        lines.pop_back();
    return lines;
}

std::string pdfInfo(const std::filesystem::path& pdf, const std::string& field) {
    std::istringstream info(poppler("pdfinfo", shellQuoted(pdf.string())));
    std::string line;
    while (std::getline(info, line)) {
        // rfind at position 0 tests for the prefix "field:", so the field "Page" does not match a
        // "Pages:" line, because the colon must follow the name directly.
        if (line.rfind(field + ":", 0) != 0)
            continue;
        // Skips the spaces pdfinfo uses to align its values: "Pages:          3" gives "3", and a
        // field with nothing after the colon gives "".
        const std::size_t value = line.find_first_not_of(' ', field.size() + 1);
        return value == std::string::npos ? std::string() : line.substr(value);
    }
    return {};
}

std::vector<PdfPage> pdfWordBoxes(const std::filesystem::path& pdf) {
    const std::string html = poppler("pdftotext", "-bbox " + shellQuoted(pdf.string()) + " -");
    // The static regexes are compiled once and reused on every call.
    static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
    static const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    std::vector<PdfPage> pages;
    std::istringstream lines(html);
    std::string line;
    std::smatch match;
    while (std::getline(lines, line)) {
        if (std::regex_search(line, match, page)) {
            pages.push_back({std::stod(match[1]), std::stod(match[2]), {}});
        } else if (std::regex_search(line, match, word) && !pages.empty()) {
            std::string text = match[5];
            // "&amp;" is decoded last, so the text "&amp;lt;" becomes "&lt;" and not "<".
            for (const auto& [entity, character] : {std::pair<std::string, std::string>{"&lt;", "<"},
                                                    {"&gt;", ">"},
                                                    {"&quot;", "\""},
                                                    {"&apos;", "'"},
                                                    {"&amp;", "&"}}) {
                // The search resumes one position past the start of the replacement, which is past
                // the single inserted character.
                for (std::size_t at = text.find(entity); at != std::string::npos;
                     at = text.find(entity, at + 1))
                    text.replace(at, entity.size(), character);
            }
            // The capture groups hold the box in the order xMin, yMin, xMax, yMax and are
            // converted with stod.
            pages.back().words.push_back(
                {text, std::stod(match[1]), std::stod(match[2]), std::stod(match[3]), std::stod(match[4])});
        }
    }
    return pages;
}

int pdfPageCount(const std::filesystem::path& pdf) {
    const std::string pages = pdfInfo(pdf, "Pages");
    // A missing Pages field, which includes a failed pdfinfo, gives 0, so page loops in the tests
    // run zero times.
    return pages.empty() ? 0 : std::stoi(pages);
}

std::vector<std::string> wordsOf(const std::string& line) {
    // operator>> skips any run of spaces, tabs and newlines, so layout padding disappears: "  a
    // b " gives {"a", "b"}.
    std::istringstream stream(line);
    std::vector<std::string> words;
    std::string word;
    while (stream >> word)
        words.push_back(word);
    return words;
}

} // namespace kelvaron::test
