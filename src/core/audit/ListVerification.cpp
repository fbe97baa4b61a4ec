/*
 * Works out which of three forms a list file has from its bytes, rebuilds the expected text in
 * that form and compares the two line by line. listFileForm tests for the CSV header first, then
 * looks at the line ends, then checks UTF-8. verifyListFile compares an export against the list
 * text byte for byte, and standard output against that text converted to UTF-8. A CSV file is
 * compared with listCsv of the regenerated record and its codes. compareLines reports the first
 * differing line, turning UTF-8 lines back into Windows-1252 for display.
 */
#include "core/audit/ListVerification.h"

#include "core/audit/ListCsv.h"
#include "core/text/CodePage.h"

#include <algorithm>
#include <vector>

namespace kelvaron {
namespace {

// The lines of `text`, each ended by `lineEnd` except perhaps the last.
std::vector<std::string_view> splitLines(std::string_view text, std::string_view lineEnd) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // The loop stops once start reaches the end, so a final line end adds no empty line: "a\nb\n"
    // and "a\nb" both give two lines, and an empty text gives none.
    while (start < text.size()) {
        const std::size_t end = text.find(lineEnd, start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + lineEnd.size();
    }
    return lines;
}

// Well-formed UTF-8: no stray continuation byte, no overlong form, no surrogate, nothing above U+10FFFF.
bool isUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // A second byte of at least A0 after E0 rules out overlong three-byte forms; at most
            // 9F after ED rules out the surrogates.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            // At least 90 after F0 rules out overlong four-byte forms; at most 8F after F4 keeps
            // the value at or below U+10FFFF.
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            // C0, C1 (overlong two-byte forms), a lone continuation byte and F5 to FF are rejected
            // here.
            return false;
        }
        // A sequence cut off by the end of the text is invalid.
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            const unsigned char min = k == 1 ? low : 0x80;
            const unsigned char max = k == 1 ? high : 0xBF;
            if (next < min || next > max)
                return false;
        }
        i += length;
    }
    return true;
}

bool startsWithCsvHeader(std::string_view bytes) {
    // A stratified list's header goes on with its stratum and factor columns.
    const std::string_view rest =
        bytes.starts_with(kListCsvHeader) ? bytes.substr(kListCsvHeader.size()) : "";
    // The header must end the line or go on with a comma, so a first line that only begins with
    // the header text is not taken for CSV. For a file without the header, `rest` is empty and
    // both tests fail.
    return rest.starts_with("\r\n") || rest.starts_with(",");
}

// Compares line by line; `utf8` says that both texts are UTF-8 and the shown lines need converting.
ListVerification compareLines(ListFileForm form, std::string_view expectedText, std::string_view expectedEnd,
                              std::string_view foundText, std::string_view foundEnd, bool utf8) {
    const auto expected = splitLines(expectedText, expectedEnd);
    const auto found = splitLines(foundText, foundEnd);
    const std::size_t common = std::min(expected.size(), found.size());
    const auto mismatch = std::mismatch(
        expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(common), found.begin());
    const auto index = static_cast<std::size_t>(mismatch.first - expected.begin());
    // Identical needs every shared line to match and both sides to have the same number of lines.
    if (index == common && expected.size() == found.size())
        return {VerifyOutcome::Identical, form, std::nullopt};
    auto shown = [&](const std::vector<std::string_view>& lines) -> std::optional<std::string> {
        // The side that has no line at the first difference gives nullopt: the file has run out,
        // or it has an extra line.
        if (index >= lines.size())
            return std::nullopt;
        return utf8 ? cp1252FromUtf8(lines[index]) : std::string(lines[index]);
    };
    return {VerifyOutcome::Different, form,
            LineDifference{static_cast<std::int64_t>(index) + 1, shown(expected), shown(found)}};
}

} // namespace

std::optional<ListFileForm> listFileForm(std::string_view fileBytes) {
    if (startsWithCsvHeader(fileBytes))
        return isUtf8(fileBytes) ? std::optional(ListFileForm::Csv) : std::nullopt;
    std::size_t withCr = 0;
    std::size_t withoutCr = 0;
    for (auto at = fileBytes.find('\n'); at != std::string_view::npos; at = fileBytes.find('\n', at + 1))
        ++(at > 0 && fileBytes[at - 1] == '\r' ? withCr : withoutCr);
    if (withCr > 0)
        return withoutCr == 0 ? std::optional(ListFileForm::Export) : std::nullopt;
    // A file with no CR LF, including one with no line end at all or an empty one, is standard
    // output when it is valid UTF-8.
    return isUtf8(fileBytes) ? std::optional(ListFileForm::StandardOutput) : std::nullopt;
}

ListVerification verifyListFile(std::string_view listText, const GenerationRecord& regenerated,
                                std::string_view fileBytes, const RandomisationNumbers& codes) {
    const auto form = listFileForm(fileBytes);
    if (!form)
        return {};
    switch (*form) {
    case ListFileForm::Export:
        // Both texts are Windows-1252 here, so the shown lines need no conversion.
        return compareLines(*form, listText, "\n", fileBytes, "\r\n", false);
    case ListFileForm::StandardOutput:
        return compareLines(*form, utf8FromCp1252(listText), "\n", fileBytes, "\n", true);
    case ListFileForm::Csv:
        return compareLines(*form, listCsv(regenerated, codes), "\r\n", fileBytes, "\r\n", true);
    }
    // Reached only for a value outside the three forms; the default result is UnreadableForm.
    return {};
}

} // namespace kelvaron
