/*
 * Draws the qualification report on a PrinterDevice. printQualificationReport begins the document
 * and builds one PageFlow. It then draws the title page, the test pages and the signature block in
 * that order, closes the last page's footer and ends the document. PageFlow holds the current
 * vertical position and margins derived from the device resolution. Every drawing helper advances
 * that position and first calls keep, which breaks the page when the next block does not fit. Each
 * page break draws the footer of the page being left. Texts arrive as UTF-8 and are converted to
 * Windows-1252 before being measured, wrapped at spaces to the pixel width and drawn.
 */
#include "core/validation/QualificationPages.h"

#include "core/text/CodePage.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace kelvaron {
namespace {

constexpr std::string_view kTitle = "Kelvaron qualification report";

// Greedy word wrap of a Windows-1252 text to `width` pixels; a word wider than the line is cut.
std::vector<std::string> wrapped(const Canvas& canvas, std::string_view text, std::int32_t width) {
    std::vector<std::string> lines;
    std::string line;
    auto fits = [&](const std::string& candidate) { return canvas.textWidth(candidate) <= width; };
    std::size_t start = 0;
    // Runs while start <= size, so the word after the last space, even an empty one, is handled.
    // start ends at size + 1.
    while (start <= text.size()) {
        // find returns npos after the last space, and min turns that into the end of the text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        std::string word(text.substr(start, end - start));
        start = end + 1;
        const std::string joined = line.empty() ? word : line + " " + word;
        if (fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line.clear();
        // Cuts an overlong word into the longest prefixes that fit. At least one character is
        // taken each time, so a character wider than the line still lets the loop progress. The
        // remainder starts the next line.
        while (!word.empty() && !fits(word)) {
            std::size_t take = word.size();
            while (take > 1 && !fits(word.substr(0, take)))
                --take;
            lines.push_back(word.substr(0, take));
            word.erase(0, take);
        }
        line = word;
    }
    // An empty text still yields one empty line, so it takes a line step when drawn.
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

// Writes lines down the pages, starting a new page when the next block does not fit.
class PageFlow {
public:
    PageFlow(PrinterDevice& device, std::string footer)
        : device_(device), canvas_(device.canvas()), footer_(std::move(footer)) {
        // Half an inch at the vertical resolution, used on all four sides: 300 pixels at 600 dpi.
        margin_ = device.dpiY() / 2;
        left_ = margin_;
        right_ = device.pageWidth() - margin_;
        top_ = margin_;
        // One 9-point line step is kept free above the footer, which is drawn at the bottom
        // margin.
        bottom_ = device.pageHeight() - margin_ - lineStep(font(9, false));
        y_ = top_;
    }

    [[nodiscard]] Font font(std::int32_t points, bool bold) const {
        Font result;
        result.pointSize = points;
        result.bold = bold;
        result.pixelsPerInch = device_.dpiY();
        return result;
    }
    // One and a half font heights: a height of 40 pixels gives a step of 60.
    [[nodiscard]] static std::int32_t lineStep(const Font& font) { return font.height() * 3 / 2; }
    [[nodiscard]] std::int32_t width() const { return right_ - left_; }
    [[nodiscard]] Canvas& canvas() { return canvas_; }

    // Starts a new page unless `height` pixels still fit on this one.
    void keep(std::int32_t height) {
        // The y_ > top_ check stops a block taller than a page from starting page after page. It
        // is drawn from the top and runs past the bottom.
        if (y_ + height > bottom_ && y_ > top_)
            newPage();
    }
    void newPage() {
        // The footer is drawn before the device moves on, so it carries the number of the page
        // being finished.
        drawFooter();
        device_.newPage();
        y_ = top_;
    }
    void space(std::int32_t pixels) { y_ += pixels; }

    // One text, wrapped into the room from `indent` to the right margin.
    void text(std::string_view utf8, const Font& font, std::int32_t indent = 0) {
        canvas_.setFont(font);
        for (const auto& line : wrapped(canvas_, cp1252FromUtf8(utf8), width() - indent)) {
            keep(lineStep(font));
            // The font is set again because keep may have started a page, and the footer leaves
            // the 8-point font selected.
            canvas_.setFont(font);
            canvas_.textOut(left_ + indent, y_, line);
            y_ += lineStep(font);
        }
    }

    // A label and its value beside it, the value wrapped in its column.
    void labelled(std::string_view label, std::string_view value, std::int32_t column, const Font& font) {
        canvas_.setFont(font);
        const auto lines = wrapped(canvas_, cp1252FromUtf8(value), width() - column);
        // The label stays with up to three of its value's lines. Longer values may break across
        // pages after that. The label is drawn beside the first value line.
        keep(lineStep(font) * static_cast<std::int32_t>(std::min<std::size_t>(lines.size(), 3)));
        canvas_.textOut(left_, y_, cp1252FromUtf8(label));
        for (const auto& line : lines) {
            keep(lineStep(font));
            canvas_.setFont(font);
            canvas_.textOut(left_ + column, y_, line);
            y_ += lineStep(font);
        }
    }

    // A table row of cells at the given column starts, with a rule under it.
    void row(const std::vector<std::string>& cells, const std::vector<std::int32_t>& columns,
             const Font& font) {
        keep(lineStep(font));
        canvas_.setFont(font);
        for (std::size_t i = 0; i < cells.size() && i < columns.size(); ++i)
            canvas_.textOut(left_ + columns[i], y_, cp1252FromUtf8(cells[i]));
        y_ += lineStep(font);
        // The rule lies a quarter step above the next row's top, just under this row's text.
        rule(y_ - lineStep(font) / 4);
    }

    void rule(std::int32_t y) {
        canvas_.moveTo(left_, y);
        canvas_.lineTo(right_, y);
    }
    // A rule across the page, with a little room below it.
    void ruleHere() {
        rule(y_);
        // Adds a 24th of an inch: 25 pixels at 600 dpi.
        y_ += device_.dpiY() / 24;
    }
    [[nodiscard]] std::int32_t y() const { return y_; }
    [[nodiscard]] std::int32_t left() const { return left_; }

    // Draws the last page's footer. It must come after all drawing and before endDoc.
    void finish() { drawFooter(); }

private:
    void drawFooter() {
        const Font small = font(8, false);
        canvas_.setFont(small);
        const std::int32_t y = device_.pageHeight() - margin_;
        canvas_.textOut(left_, y, cp1252FromUtf8(footer_));
        const std::string page = "Page " + std::to_string(device_.pageNumber());
        canvas_.textOut(right_ - canvas_.textWidth(page), y, page);
    }

    PrinterDevice& device_;
    Canvas& canvas_;
    std::string footer_;
    std::int32_t margin_ = 0;
    std::int32_t left_ = 0;
    std::int32_t right_ = 0;
    std::int32_t top_ = 0;
    std::int32_t bottom_ = 0;
    std::int32_t y_ = 0;
};

void titlePage(PageFlow& flow, const QualificationFacts& facts, const std::vector<QualificationTest>& tests) {
    const Font body = flow.font(10, false);
    flow.text(kTitle, flow.font(20, true));
    flow.space(PageFlow::lineStep(body));
    // Labels get the first quarter of the width, and values wrap in the rest.
    const std::int32_t column = flow.width() / 4;
    const std::vector<std::pair<std::string, std::string>> lines{
        {"Program", facts.program},
        {"Version", facts.version},
        {"SHA-256 of the program", facts.programSha256.empty() ? "(unreadable)" : facts.programSha256},
        {"Time", facts.time},
        {"User", facts.user},
        {"Machine", facts.machine}};
    for (const auto& [label, value] : lines)
        flow.labelled(label, value, column, body);
    for (const auto& [label, value] : facts.environment)
        flow.labelled(label, value, column, body);
    flow.space(PageFlow::lineStep(body));
    flow.text("Result: " + outcomeText(tests), flow.font(14, true));
    flow.space(PageFlow::lineStep(body));

    flow.text("Summary", flow.font(12, true));
    const std::int32_t w = flow.width();
    // Columns start at 0, 55 %, 70 % and 85 % of the text width.
    const std::vector<std::int32_t> columns{0, w * 11 / 20, w * 7 / 10, w * 17 / 20};
    flow.ruleHere();
    flow.row({"Section", "passed", "failed", "not run"}, columns, flow.font(10, true));
    // Tests are grouped by id prefix. A test with neither prefix counts in no row.
    for (const auto& [prefix, title] : {std::pair{"IQ-", "Installation qualification (IQ)"},
                                        std::pair{"OQ-", "Operational qualification (OQ)"}}) {
        std::vector<QualificationTest> section;
        std::copy_if(
            tests.begin(), tests.end(), std::back_inserter(section),
            [prefix = std::string_view(prefix)](const auto& test) { return test.id.starts_with(prefix); });
        const QualificationCounts counts = countVerdicts(section);
        flow.row({title, std::to_string(counts.passed), std::to_string(counts.failed),
                  std::to_string(counts.notRun)},
                 columns, body);
    }
    flow.space(PageFlow::lineStep(body));
    // Each test that did not pass is listed under the summary by verdict and id.
    for (const auto& test : tests)
        if (test.verdict != Verdict::Passed)
            flow.labelled(std::string(verdictText(test.verdict)) + " " + test.id, test.purpose, column, body);
}

void testPages(PageFlow& flow, const std::vector<QualificationTest>& tests) {
    const Font body = flow.font(9, false);
    const Font bold = flow.font(9, true);
    const std::int32_t column = flow.width() / 6;
    // The tests always begin on a fresh page.
    flow.newPage();
    flow.text("Tests", flow.font(14, true));
    for (const auto& test : tests) {
        // The heading with at least the purpose on the same page.
        flow.keep(PageFlow::lineStep(body) * 6);
        flow.space(PageFlow::lineStep(body) / 2);
        flow.ruleHere();
        flow.text(test.id + "   [" + verdictText(test.verdict) + "]", bold);
        flow.labelled("Purpose", test.purpose, column, body);
        flow.labelled("Expected", test.expected, column, body);
        flow.labelled("Observed", test.observed, column, body);
    }
}

void signatures(PageFlow& flow) {
    const Font body = flow.font(10, false);
    const std::int32_t step = PageFlow::lineStep(body);
    // Twenty line steps cover about the whole block of two roles with three ruled fields each, so
    // the block moves to a new page rather than splitting.
    flow.keep(step * 20);
    flow.space(step);
    flow.text("Signatures", flow.font(12, true));
    for (const char* role : {"Executed by", "Reviewed by"}) {
        flow.space(step);
        flow.text(role, flow.font(10, true));
        for (const char* field : {"Name", "Date", "Signature"}) {
            flow.text(field, body);
            flow.space(step);
            flow.ruleHere();
        }
    }
}

} // namespace

PrintStatus printQualificationReport(PrinterDevice& device, const QualificationFacts& facts,
                                     const std::vector<QualificationTest>& tests) {
    // The time in the title tells apart documents printed from different runs.
    device.setTitle(cp1252FromUtf8(std::string(kTitle) + " " + facts.time));
    // If beginDoc fails, nothing is drawn and its status is returned.
    if (PrintStatus status = device.beginDoc(); !status.ok())
        return status;
    PageFlow flow(device,
                  std::string(kTitle) + ", " + facts.program + " " + facts.version + ", " + facts.time);
    titlePage(flow, facts, tests);
    testPages(flow, tests);
    signatures(flow);
    flow.finish();
    return device.endDoc();
}

} // namespace kelvaron
