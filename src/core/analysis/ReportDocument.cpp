/*
 * Prints a generation record's report: a two-column table of items read from the report text, then
 * one chart page for each of the first kMaxChartLists lists. printReportDocument builds a
 * ReportDocument, and its print parses the items first, since that also takes the title. It then
 * sets the body font, margin and table gap on the printer before BeginJob, prints the wrapped
 * table rows, and adds each chart page after NewPage before EndDoc. A chart page shows each
 * charted arm's running deviation from its ratio, with block ends marked, above a bar chart of
 * block sizes. recordPredictability derives a predictability figure from a record's design and
 * list length.
 */
#include "core/analysis/ReportDocument.h"

#include "core/analysis/ChartDrawing.h"
#include "core/audit/ListStatistics.h"
#include "core/design/GenerationLists.h"
#include "core/print/PageArithmetic.h"
#include "core/print/TMyPrinter.h"
#include "core/text/CodePage.h"
#include "core/text/NumberConversion.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace kelvaron {
namespace {

constexpr std::int32_t kBodyPoints = 9;
constexpr std::int32_t kTitlePoints = 12;
// The table: the page in 1000 units, the label column and the value column.
constexpr std::int32_t kColumnUnits = 1000;
// Margin, label column and value column add up to 960 of the 1000 units.
constexpr std::int32_t kMarginUnits = 60;
constexpr std::int32_t kLabelUnits = 300;
constexpr std::int32_t kValueUnits = 600;
// A first field no report row has, so that the page model draws every row as cells.
constexpr std::string_view kNoSpecialRow = "\x01";

// One table entry before wrapping; the value stays empty for a report line without ": ".
struct Item {
    std::string label; // Windows-1252
    std::string value;
};

// The lines of `text` (Windows-1252) broken at blanks so that each is at most `width` pixels wide in the
// canvas's font; a word wider than that is broken where it must.
std::vector<std::string> wrapped(const Canvas& canvas, std::string_view text, std::int32_t width) {
    // Always returns at least one line: an empty text gives one empty line, so every item yields
    // at least one table row.
    std::vector<std::string> lines;
    std::string line;
    auto fits = [&](std::string_view candidate) { return canvas.textWidth(candidate) <= width; };
    // The loop also runs with `at` equal to the text's size, so the last word (empty after a
    // trailing blank) is still handled.
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t blank = std::min(text.find(' ', at), text.size());
        std::string word(text.substr(at, blank - at));
        const std::string joined = line.empty() ? word : line + " " + word;
        if (fits(joined)) {
            line = joined;
        } else {
            // The joined line is too wide, so the line so far is finished and the word starts the
            // next one.
            if (!line.empty())
                lines.push_back(std::move(line));
            line.clear();
            // A word wider than the column goes on in pieces, each the longest beginning that fits (at
            // least one character).
            while (!word.empty() && !fits(word)) {
                // Binary search for the longest prefix that fits: `fitting` always fits (or is the
                // forced single character) and `tooLong` never does. With 10 characters of which 6
                // fit: middle 5 fits, 7 does not, 6 fits, so the gap is 1 and 6 characters are
                // emitted.
                std::size_t fitting = 1;
                std::size_t tooLong = word.size();
                while (tooLong - fitting > 1) {
                    const std::size_t middle = fitting + (tooLong - fitting) / 2;
                    (fits(std::string_view(word).substr(0, middle)) ? fitting : tooLong) = middle;
                }
                lines.push_back(word.substr(0, fitting));
                word.erase(0, fitting);
            }
            // Whatever part of the word fits, possibly empty, starts the next line.
            line = std::move(word);
        }
        // Skips the blank; when no blank was found, this moves `at` past the end and ends the
        // loop.
        at = blank + 1;
    }
    // The last line is kept even when empty.
    lines.push_back(std::move(line));
    return lines;
}

// The running deviation of one list from its ratio: count_a(k) - k * ratio_a / ratioSum after each
// patient k, for the first arms up to kMaxChartArms.
class RunningDeviation {
public:
    // The ratio sum covers every arm, not just the charted ones, so the charted deviations stay
    // the same however many arms are cut off. A sum below 1 is raised to 1 to avoid dividing by
    // zero. The list and the ratios are referenced, not copied, and must outlive this object.
    RunningDeviation(const ListRecord& list, std::span<const std::int32_t> ratios)
        : list_(list), ratios_(ratios.first(std::min(ratios.size(), kMaxChartArms))),
          ratioSum_(
              std::max<std::int64_t>(std::accumulate(ratios.begin(), ratios.end(), std::int64_t{0}), 1)) {}

    // Calls visit(k, arm, value) for k = 0 ... n and every charted arm.
    template <typename Visit> void walk(Visit&& visit) const {
        // Patients of arms outside 1 ... charted arms still advance k but are counted for no arm.
        std::vector<std::int64_t> counts(ratios_.size(), 0);
        const auto n = static_cast<std::int64_t>(list_.patientArms.size());
        // k = 0 reports every arm at 0 before any patient, so each trace starts on the zero line.
        for (std::int64_t k = 0; k <= n; ++k) {
            if (k > 0) {
                const std::int32_t arm = list_.patientArms[static_cast<std::size_t>(k - 1)];
                if (arm >= 1 && static_cast<std::size_t>(arm) <= counts.size())
                    ++counts[static_cast<std::size_t>(arm - 1)];
            }
            // The numerator is kept in integers and divided only once. With ratios 1:1 and arm 1
            // first, k = 1 gives (1*2 - 1)/2 = 0.5 for arm 1 and -0.5 for arm 2.
            for (std::size_t a = 0; a < counts.size(); ++a)
                visit(k, a,
                      static_cast<double>(counts[a] * ratioSum_ - k * ratios_[a]) /
                          static_cast<double>(ratioSum_));
        }
    }

    [[nodiscard]] ValueRange range() const {
        // Starts at [-1, 1] so a flat trace still has height; floor and ceil keep the bounds whole
        // numbers.
        ValueRange range{-1.0, 1.0};
        walk([&](std::int64_t, std::size_t, double value) {
            range.low = std::min(range.low, std::floor(value));
            range.high = std::max(range.high, std::ceil(value));
        });
        // A little room above and below, so that the traces do not run along the chart's edges.
        const double room = (range.high - range.low) / 20.0;
        return {range.low - room, range.high + room};
    }

    [[nodiscard]] std::size_t chartedArms() const { return ratios_.size(); }

private:
    const ListRecord& list_;
    std::span<const std::int32_t> ratios_;
    std::int64_t ratioSum_;
};

class ReportDocument {
public:
    // The date text is copied into the callback, so the view passed in need not outlive the
    // printer. Input is held by reference.
    ReportDocument(PrinterDevice& device, const ReportDocumentInput& input, std::string_view dateText)
        : printer_(device, [date = std::string(dateText)] { return date; }), input_(input) {}

    PrintStatus print() {
        // Must run before SetTitle and tableTitle, because parsing the report sets title_.
        const std::vector<Item> items = reportItems();
        printer_.SetColumnUnit(kColumnUnits);
        Canvas& canvas = printer_.canvas();
        Font body = canvas.font();
        body.pointSize = kBodyPoints;
        canvas.setFont(body);
        printer_.SetTitle(title_);
        // The left margin is kMarginUnits column units; the gap above the table is six line
        // heights.
        printer_.marginLeft = truncInt32(static_cast<double>(printer_.columnUnit) * kMarginUnits);
        printer_.gapAboveTable = truncInt32(printer_.lineHeight * 6.0);
        printer_.UpdateRowsPerPage();
        printer_.blockSeparatorLine = kNoSpecialRow;
        printer_.centerLinePrefix = kNoSpecialRow;
        printer_.tableTitle = title_;
        printer_.tableSubtitle = input_.record.design.studyName;
        printer_.footer.SetLeftText(input_.record.design.studyName);
        // If the job cannot start, nothing is printed and its status is returned.
        if (PrintStatus started = printer_.BeginJob(); !started.ok())
            return started;
        printer_.rows = tableRows(items);
        // The two column widths are the label and value units that tableRows wrapped the text to.
        printer_.PrintTable(
            {{label("ReportPdfItem"), kLabelUnits, 1}, {label("ReportPdfValue"), kValueUnits, 1}});
        const auto& lists = input_.record.lists;
        // Lists beyond kMaxChartLists get no page; reportItems adds a row saying how many are
        // charted.
        for (std::size_t index = 0; index < lists.size() && index < kMaxChartLists; ++index) {
            printer_.NewPage();
            printChartPage(lists[index]);
        }
        return printer_.EndDoc();
    }

private:
    [[nodiscard]] std::string label(std::string_view key) const { return input_.formLang.captionOf(key); }

    // The report's items in its order, then the predictability and, when lists go without charts, how many
    // have them.
    std::vector<Item> reportItems() {
        // The first line becomes the title, not an item. Every later line is split at its first ":
        // ", so "Seed: 5" gives label "Seed" and value "5".
        std::vector<Item> items;
        std::string_view text = input_.reportUtf8;
        bool first = true;
        while (!text.empty()) {
            const std::size_t end = std::min(text.find('\n'), text.size());
            // A tab would start a column of its own: the table shows it as a blank.
            std::string line = cp1252FromUtf8(text.substr(0, end));
            std::replace(line.begin(), line.end(), '\t', ' ');
            // Removes the line and its newline; the last line may lack a newline. A trailing
            // newline leaves no empty item, though an empty middle line gives an empty row.
            text.remove_prefix(std::min(end + 1, text.size()));
            if (first) {
                title_ = line;
                first = false;
                continue;
            }
            const std::size_t colon = line.find(": ");
            if (colon == std::string::npos)
                items.push_back({line, {}});
            else
                items.push_back({line.substr(0, colon), line.substr(colon + 2)});
        }
        // The predictability row is always present and reads as not available when no figure was
        // given; the random share appears only with a figure.
        items.push_back({label("ReportPdfPredictability"), predictabilityText()});
        if (input_.predictability)
            items.push_back(
                {label("ReportPdfRandomShare"), fourDecimals(input_.predictability->randomShare)});
        const std::size_t lists = input_.record.lists.size();
        // The value reads as the charted count, the shortened caption, then the full count of
        // lists.
        if (lists > kMaxChartLists)
            items.push_back({label("ReportPdfChartLists"), std::to_string(kMaxChartLists) + " " +
                                                               label("ReportShortenedOf") + " " +
                                                               std::to_string(lists)});
        return items;
    }

    [[nodiscard]] std::string predictabilityText() const {
        const auto& value = input_.predictability;
        if (!value)
            return label("ReportPdfNotAvailable");
        // An exact figure reads as the share with the exact caption in parentheses. A simulated
        // one adds its seed and guess count, as in "0.5512 (caption 1, 200000 caption)".
        std::string text = fourDecimals(value->correctShare) + " (";
        if (value->exact)
            return text + label("ReportPdfExact") + ")";
        return text + label("ReportPdfSimulated") + " " + std::to_string(value->seed) + ", " +
               std::to_string(value->guesses) + " " + label("ReportPdfGuesses") + ")";
    }

    // The items as table rows, label and value each broken into the width of its column.
    std::vector<std::string> tableRows(const std::vector<Item>& items) {
        const Canvas& canvas = printer_.canvas();
        // Each column's text width is its unit width less two blanks, one column unit and one
        // pixel.
        const std::int32_t padding = canvas.textWidth("  ") + truncInt32(printer_.columnUnit) + 1;
        const std::int32_t labelWidth =
            truncInt32(kLabelUnits * static_cast<double>(printer_.columnUnit)) - padding;
        const std::int32_t valueWidth =
            truncInt32(kValueUnits * static_cast<double>(printer_.columnUnit)) - padding;
        std::vector<std::string> rows;
        for (const Item& item : items) {
            const auto labels = wrapped(canvas, item.label, labelWidth);
            const auto values = wrapped(canvas, item.value, valueWidth);
            // An item takes as many rows as its longer side, and the shorter side is padded with
            // empty cells. The tab separates the two cells, which is why reportItems turns tabs in
            // the text into blanks.
            for (std::size_t line = 0; line < std::max(labels.size(), values.size()); ++line) {
                rows.push_back((line < labels.size() ? labels[line] : std::string()) + "\t" +
                               (line < values.size() ? values[line] : std::string()));
            }
        }
        return rows;
    }

    [[nodiscard]] std::string listName(const ListRecord& list) const {
        // Whole-study lists use the study-list caption; per-center lists use the center caption,
        // its number and an optional description instead.
        std::string name = label("ReportStudyList");
        if (list.perCenter) {
            name = label("ReportCenter") + " " + list.centerNumber;
            if (!list.centerDescription.empty())
                name.append(" ").append(list.centerDescription);
        }
        // A positive stratum appends its number and the text of its levels.
        if (list.stratum > 0) {
            const GenerationList where{list.center, list.levels, list.seed, 0};
            name.append(" - ")
                .append(label("ReportStratum"))
                .append(" ")
                .append(std::to_string(list.stratum));
            name.append(": ").append(stratumLevelsText(input_.record.design, where));
        }
        return name;
    }

    // Keeps the canvas font's other attributes and changes only size and weight.
    void setFont(std::int32_t points, bool bold) {
        Canvas& canvas = printer_.canvas();
        Font font = canvas.font();
        font.pointSize = points;
        font.bold = bold;
        canvas.setFont(font);
    }

    void text(std::int32_t x, std::int32_t y, std::string_view value) {
        Canvas& canvas = printer_.canvas();
        // The brush is shared canvas state and fill leaves it solid, so it is set to clear before
        // every text.
        canvas.setBrush({kWhite, BrushStyle::Clear});
        canvas.textOut(x, y, value);
    }

    void fill(const Rect& rect, Color color) {
        Canvas& canvas = printer_.canvas();
        canvas.setBrush({color, BrushStyle::Solid});
        canvas.fillRect(rect);
    }

    void line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
        Canvas& canvas = printer_.canvas();
        canvas.moveTo(x0, y0);
        canvas.lineTo(x1, y1);
    }

    void printChartPage(const ListRecord& list) {
        Canvas& canvas = printer_.canvas();
        printer_.DrawHeader(canvas);
        const std::int32_t lh = printer_.lineHeight;
        const std::int32_t left = printer_.marginLeft;
        const std::int32_t right = printer_.header.rect.right;
        // The charts end one line above the footer.
        const std::int32_t bottom = printer_.footer.rect.top - lh;
        std::int32_t y = printer_.header.rect.bottom + lh;

        setFont(kTitlePoints, true);
        text(left, y, listName(list));
        y += 2 * lh;
        setFont(kBodyPoints, false);
        text(left, y,
             label("ReportListSeed") + ": " + std::to_string(list.seed) + "    " + label("ReportPatients") +
                 ": " + std::to_string(list.patientArms.size()));
        y += 2 * lh;

        // The deviation chart gets 58% of the height left; with 1000 pixels it runs to y + 580.
        // The bar chart starts one line below that.
        const std::int32_t chartsHeight = bottom - y;
        y = drawDeviationChart(list, left, right, y, y + chartsHeight * 58 / 100);
        drawBlockSizeChart(list, left, right, y + lh, bottom);
        printer_.DrawFooter(canvas);
    }

    // The running deviation of every arm with the block ends, between `top` and `limit`; where the next
    // chart may start.
    std::int32_t drawDeviationChart(const ListRecord& list, std::int32_t left, std::int32_t right,
                                    std::int32_t top, std::int32_t limit) {
        Canvas& canvas = printer_.canvas();
        const std::int32_t lh = printer_.lineHeight;
        std::int32_t y = top;
        setFont(kBodyPoints, true);
        text(left, y, label("ReportPdfDeviationChart"));
        y += 3 * lh / 2;
        setFont(kBodyPoints, false);

        const RunningDeviation deviation(list, input_.record.armRatios);
        // The legend: a square in each arm's colour, then the block ends' mark.
        const std::int32_t square = canvas.font().height() * 2 / 3;
        std::int32_t x = left;
        auto legend = [&](Color color, const std::string& name, std::int32_t markWidth) {
            const std::int32_t width = markWidth + lh / 3 + canvas.textWidth(name) + lh;
            // The legend moves to a new row when an entry would pass the right edge, unless it is
            // the first in its row, so an overlong entry is still placed.
            if (x + width > right && x > left) {
                x = left;
                y += lh;
            }
            fill({x, y + square / 4, x + markWidth, y + square / 4 + square}, color);
            text(x + markWidth + lh / 3, y, name);
            x += width;
        };
        for (std::size_t arm = 0; arm < deviation.chartedArms(); ++arm)
            legend(armColor(arm), label("ReportArm") + " " + std::to_string(arm + 1), square);
        // The block-end mark is a narrow bar, like the block ends drawn across the plot.
        legend(kSilver, label("ReportPdfBlockEnds"), std::max(square / 6, 2));
        y += 3 * lh / 2;

        // Each note reserves one line below the plot.
        std::vector<std::string> notes;
        if (deviation.chartedArms() < input_.record.armRatios.size())
            notes.push_back(label("ReportPdfArmsCharted") + ": " + std::to_string(deviation.chartedArms()) +
                            " " + label("ReportShortenedOf") + " " +
                            std::to_string(input_.record.armRatios.size()));
        if (list.blockSizes.size() > kMaxMarkedBlockEnds)
            notes.push_back(label("ReportPdfBlockEndsNotMarked"));

        // The tick numbers get room as wide as "-00000" plus half a line.
        const std::int32_t axisLabels = canvas.textWidth("-00000") + lh / 2;
        const Rect plot{left + axisLabels, y + lh / 2, right,
                        limit - 2 * lh - static_cast<std::int32_t>(notes.size()) * lh};
        const auto n = static_cast<std::int64_t>(list.patientArms.size());
        // With no patients or a plot under one line tall, a message stands in for the chart, and
        // the full space is still used.
        if (n == 0 || plot.bottom - plot.top < lh) {
            text(left, y, label("ReportPdfNoPatients"));
            return limit;
        }
        const ValueRange range = deviation.range();
        // frame is used here only to turn values into rows and positions into columns.
        StepTrace frame(plot, range, n, 1);
        // The value grid: a tick and its number at the left, the zero line across.
        for (const std::int64_t tick : axisTicks(range.low, range.high, 8)) {
            const std::int32_t row = frame.rowOf(static_cast<double>(tick));
            const std::string number = std::to_string(tick);
            text(plot.left - lh / 4 - canvas.textWidth(number), row - canvas.font().height() / 2, number);
            line(plot.left - lh / 6, row, plot.left, row);
        }
        if (list.blockSizes.size() <= kMaxMarkedBlockEnds) {
            const std::int32_t markWidth = std::max(printer_.lineHeight / 50, 2);
            std::int64_t end = 0;
            for (const std::int32_t size : list.blockSizes) {
                // Block ends add up but stop at n, so sizes 4, 4, 4 with ten patients mark 4, 8
                // and 10.
                end = std::min<std::int64_t>(end + size, n);
                const std::int32_t column = plot.left + frame.columnOf(end);
                fill({column - markWidth / 2, plot.top, column - markWidth / 2 + markWidth, plot.bottom},
                     kSilver);
            }
        }
        const std::int32_t zero = frame.rowOf(0.0);
        line(plot.left, zero, plot.right, zero);
        line(plot.left, plot.top, plot.left, plot.bottom);
        line(plot.left, plot.bottom, plot.right, plot.bottom);

        const std::int32_t thickness = std::max(printer_.lineHeight / 30, 2);
        std::vector<StepTrace> traces;
        for (std::size_t arm = 0; arm < deviation.chartedArms(); ++arm)
            traces.emplace_back(plot, range, n, thickness);
        // Traces are indexed like the charted arms, so each value goes to its own arm's trace.
        deviation.walk([&](std::int64_t k, std::size_t arm, double value) { traces[arm].add(k, value); });
        for (std::size_t arm = 0; arm < traces.size(); ++arm) {
            for (const Rect& rect : traces[arm].rects())
                fill(rect, armColor(arm));
        }

        // The positions: 0 at the left, n at the right, the axis named in the middle.
        const std::int32_t below = plot.bottom + lh / 4;
        text(plot.left, below, "0");
        const std::string last = std::to_string(n);
        text(plot.right - canvas.textWidth(last), below, last);
        const std::string axis = label("ReportPatient");
        text((plot.left + plot.right - canvas.textWidth(axis)) / 2, below, axis);
        std::int32_t noteRow = below + lh;
        for (const std::string& note : notes) {
            text(left, noteRow, note);
            noteRow += lh;
        }
        // Returns the limit whatever was drawn, since the notes' lines were reserved within it.
        return limit;
    }

    // The block sizes the list used as bars, with how many blocks had each size.
    void drawBlockSizeChart(const ListRecord& list, std::int32_t left, std::int32_t right, std::int32_t top,
                            std::int32_t bottom) {
        Canvas& canvas = printer_.canvas();
        const std::int32_t lh = printer_.lineHeight;
        setFont(kBodyPoints, true);
        text(left, top, label("ReportPdfBlockChart"));
        setFont(kBodyPoints, false);
        // blocksBySize pairs each block size with the number of blocks of that size in the list.
        const auto statistics = listStatistics(list, input_.record.armRatios);
        const auto& sizes = statistics.blocksBySize;
        const std::int32_t axisLabels = canvas.textWidth("-00000") + lh / 2;
        const Rect plot{left + axisLabels, top + 5 * lh / 2, right, bottom - 2 * lh};
        if (sizes.empty() || plot.bottom - plot.top < lh) {
            text(left, top + 3 * lh / 2, label("ReportPdfNoPatients"));
            return;
        }
        // Starts at 1 so the scale keeps some height even if every count were 0.
        std::int64_t most = 1;
        for (const auto& [size, count] : sizes)
            most = std::max(most, count);
        const ValueRange range{0.0, static_cast<double>(most)};
        const StepTrace scale(plot, range, 1, 1);
        for (const std::int64_t tick : axisTicks(0.0, static_cast<double>(most), 5)) {
            const std::int32_t row = scale.rowOf(static_cast<double>(tick));
            const std::string number = std::to_string(tick);
            text(plot.left - lh / 4 - canvas.textWidth(number), row - canvas.font().height() / 2, number);
            line(plot.left - lh / 6, row, plot.left, row);
        }
        line(plot.left, plot.top, plot.left, plot.bottom);
        line(plot.left, plot.bottom, plot.right, plot.bottom);
        const auto bars = static_cast<std::int32_t>(sizes.size());
        // Each size gets an equal slot. A 900-pixel plot with 3 sizes gives 300-pixel slots and
        // 180-pixel bars, unless 8 lines is less.
        const std::int32_t slot = (plot.right - plot.left) / std::max(bars, 1);
        const std::int32_t barWidth = std::max(std::min(slot * 3 / 5, 8 * lh), 2);
        // Labels only where there is room for them: every `step`-th bar.
        const std::int32_t widest = canvas.textWidth(std::to_string(sizes.rbegin()->first)) + lh / 2;
        // Labels every `step`-th bar, step being the labels' width over the slot rounded up: width
        // 50 and slot 20 give step 3, so bars 0, 3, 6 are labelled.
        const std::int32_t step = std::max(1, (widest + slot - 1) / std::max(slot, 1));
        std::int32_t bar = 0;
        for (const auto& [size, count] : sizes) {
            const std::int32_t x = plot.left + bar * slot + (slot - barWidth) / 2;
            const std::int32_t barTop = scale.rowOf(static_cast<double>(count));
            fill({x, barTop, x + barWidth, plot.bottom}, armColor(0));
            if (bar % step == 0) {
                const std::string sizeText = std::to_string(size);
                const std::string countText = std::to_string(count);
                text(x + (barWidth - canvas.textWidth(sizeText)) / 2, plot.bottom + lh / 4, sizeText);
                text(x + (barWidth - canvas.textWidth(countText)) / 2, barTop - lh, countText);
            }
            ++bar;
        }
        const std::string axis = label("ReportPdfBlockSize");
        text((plot.left + plot.right - canvas.textWidth(axis)) / 2, plot.bottom + 5 * lh / 4, axis);
    }

    // The printer is owned here; input_ must outlive this document, and title_ is empty until
    // reportItems runs.
    TMyPrinter printer_;
    const ReportDocumentInput& input_;
    std::string title_;
};

} // namespace

std::optional<Predictability> recordPredictability(const GenerationRecord& record) {
    const TStudyDesign& design = record.design;
    const bool fixed = design.blockMode == BlockMode::Fixed;
    // A size that strictInt32 rejects is passed on as 0.
    const BlockParameters blocks{
        fixed, strictInt32(design.fixedBlockSize).value_or(0), strictInt32(design.minBlockSize).value_or(0),
        strictInt32(design.maxBlockSize).value_or(0), static_cast<std::int32_t>(record.armRatios.size())};
    // The list length comes from the first list with patients, with the default seed. The result
    // is nullopt when there are no lists or all lists are empty.
    for (const ListRecord& list : record.lists) {
        if (!list.patientArms.empty())
            return designPredictability(blocks, record.armRatios,
                                        static_cast<std::int32_t>(list.patientArms.size()));
    }
    return std::nullopt;
}

PrintStatus printReportDocument(PrinterDevice& device, const ReportDocumentInput& input,
                                std::string_view dateText) {
    // The document is a temporary that lives only for this print call.
    return ReportDocument(device, input, dateText).print();
}

} // namespace kelvaron
