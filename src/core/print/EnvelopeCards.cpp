/*
 * Lays out and prints sealed-envelope cards. cardGrid splits the printable page into equal cells
 * inside a 0.3-inch margin, and cardTexts turns every position of every list into a CardText.
 * printEnvelopeCards walks those texts list by list, starts a page when a list begins or a page
 * fills, draws the cut marks once per page and each card through drawCard. drawCard puts the
 * outside lines above a dashed fold at half the card's height and the inside lines below it, each
 * through cardLine, which shortens text with fittedText.
 */
#include "core/print/EnvelopeCards.h"

#include "core/engine/Int32.h"
#include "core/print/FittedText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kelvaron {
namespace {

// Windows-1252 en dash between a heading's label and its description.
constexpr std::string_view kDash = " \x96 ";

// Lengths in inches, as pixels of a device at `dpi`.
std::int32_t inches(double value, std::int32_t dpi) {
    // Truncates toward zero: 0.3 inch at 600 dpi gives 180 pixels.
    return static_cast<std::int32_t>(value * dpi);
}

Font cardFont(std::int32_t dpi, std::int32_t points, bool bold, bool italic = false) {
    Font font;
    font.pointSize = points;
    font.bold = bold;
    font.italic = italic;
    font.pixelsPerInch = dpi;
    return font;
}

struct CardBox {
    std::int32_t left;
    std::int32_t top;
    std::int32_t width;
    std::int32_t height;
};

// One text line of a card, shortened with "…" to the card's inner width; returns the next line's top.
std::int32_t cardLine(Canvas& canvas, const Font& font, std::int32_t x, std::int32_t y, std::int32_t width,
                      std::string_view text) {
    canvas.setFont(font);
    canvas.textOut(x, y, fittedText(canvas, text, width));
    return int32::add(y, static_cast<std::int32_t>(font.height() * 1.35));
}

// `text` broken at blanks into lines of at most `width` pixels, at most `maxLines` of them; the last line
// takes the rest, shortened with "…" when it is too long, and so does a word too long for a line.
std::vector<std::string> wrappedLines(const Canvas& canvas, std::string_view text, std::int32_t width,
                                      std::size_t maxLines) {
    std::vector<std::string> lines;
    // Stops one line short of maxLines so the last line can take the rest; with maxLines 0 or 1
    // the whole text still comes back as one fitted line.
    while (!text.empty() && lines.size() + 1 < maxLines) {
        // The rest fits as it is, so it becomes the last line unshortened.
        if (canvas.textWidth(text) <= width)
            break;
        std::size_t cut = std::string_view::npos;
        // Keeps the last blank whose beginning still fits and stops at the first one too wide,
        // since widths grow with length.
        for (std::size_t blank = text.find(' '); blank != std::string_view::npos;
             blank = text.find(' ', blank + 1)) {
            if (canvas.textWidth(text.substr(0, blank)) > width)
                break;
            cut = blank;
        }
        // A first blank at position 0 would make an empty line, so that case and a first word too
        // wide both fall through to the fitted last line.
        if (cut == std::string_view::npos || cut == 0)
            break;
        lines.emplace_back(text.substr(0, cut));
        // Drops the blank at the cut together with the line, so the next line does not begin with
        // it.
        text.remove_prefix(cut + 1);
    }
    lines.push_back(fittedText(canvas, text, width));
    return lines;
}

// `font`, made smaller down to 8 points while `text` is wider than `width`: a long code (a long prefix, a
// test list's "TEST-") stays whole on the card.
Font shrunkToFit(Canvas& canvas, Font font, std::string_view text, std::int32_t width) {
    // Never goes below 8 points; a code still too wide there is shortened by cardLine's
    // fittedText.
    for (; font.pointSize > 8; --font.pointSize) {
        canvas.setFont(font);
        if (canvas.textWidth(text) <= width)
            break;
    }
    return font;
}

void drawDashedLine(Canvas& canvas, std::int32_t x1, std::int32_t x2, std::int32_t y, std::int32_t dash) {
    // Dash and gap are the same length and the last dash is clipped at x2: a 36-pixel dash from 0
    // draws 0–36, 72–108 and so on.
    for (std::int32_t x = x1; x < x2; x = int32::add(x, int32::mul(2, dash))) {
        canvas.moveTo(x, y);
        canvas.lineTo(std::min(int32::add(x, dash), x2), y);
    }
}

void drawCard(Canvas& canvas, const CardText& card, const CardBox& box, std::int32_t dpi) {
    const std::int32_t pad = inches(0.1, dpi);
    const std::int32_t x = int32::add(box.left, pad);
    const std::int32_t width = int32::sub(box.width, int32::mul(2, pad));
    // The fold is half the box height; the inside texts start one pad below it, whatever the
    // outside lines used.
    const std::int32_t fold = int32::add(box.top, box.height / 2);

    std::int32_t y = int32::add(box.top, pad);
    // The title may take two lines, so that a long one (a test list's mark and the study) stays whole.
    const Font titleFont = cardFont(dpi, 10, true);
    // wrappedLines measures with the canvas's current font, so the title font must be set before
    // it runs.
    canvas.setFont(titleFont);
    for (const std::string& line : wrappedLines(canvas, card.title, width, 2))
        y = cardLine(canvas, titleFont, x, y, width, line);
    y = cardLine(canvas, cardFont(dpi, 9, false), x, y, width, card.list);
    y = cardLine(canvas, cardFont(dpi, 14, true), x, y, width, card.patient);
    // The code's next-line top is not kept, because the inside part starts from the fold instead.
    if (!card.code.empty())
        cardLine(canvas, shrunkToFit(canvas, cardFont(dpi, 14, true), card.code, width), x, y, width,
                 card.code);

    drawDashedLine(canvas, x, int32::add(x, width), fold, inches(0.06, dpi));
    y = int32::add(fold, pad);
    y = cardLine(canvas, cardFont(dpi, 14, true), x, y, width, card.arm);
    y = cardLine(canvas, cardFont(dpi, 12, false), x, y, width, card.armDescription);
    cardLine(canvas, cardFont(dpi, 9, false, true), x, y, width, card.check);
}

// Cut marks: ticks in the margin continuing every cut line, and a small cross where cut lines meet
// inside the grid. Nothing is drawn across a card.
void drawCutMarks(Canvas& canvas, const CardGrid& grid, std::int32_t dpi) {
    const std::int32_t gap = inches(0.04, dpi);
    // Ticks run from 0.04 to 0.22 inch outside the grid's edge, which stays inside cardGrid's
    // 0.3-inch margin.
    const std::int32_t tick = inches(0.18, dpi);
    const std::int32_t arm = inches(0.08, dpi);
    const std::int32_t right = int32::add(grid.left, int32::mul(grid.columns, grid.cardWidth));
    const std::int32_t bottom = int32::add(grid.top, int32::mul(grid.rows, grid.cardHeight));
    const auto line = [&canvas](std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    };
    // Covers columns + 1 lines, the outer edges included.
    for (std::int32_t c = 0; c <= grid.columns; ++c) {
        const std::int32_t x = int32::add(grid.left, int32::mul(c, grid.cardWidth));
        line(x, int32::sub(grid.top, int32::add(gap, tick)), x, int32::sub(grid.top, gap));
        line(x, int32::add(bottom, gap), x, int32::add(bottom, int32::add(gap, tick)));
    }
    for (std::int32_t r = 0; r <= grid.rows; ++r) {
        const std::int32_t y = int32::add(grid.top, int32::mul(r, grid.cardHeight));
        line(int32::sub(grid.left, int32::add(gap, tick)), y, int32::sub(grid.left, gap), y);
        line(int32::add(right, gap), y, int32::add(right, int32::add(gap, tick)), y);
    }
    // Crosses only where interior cut lines meet: a 2 × 4 grid gets 1 × 3 = 3 of them.
    for (std::int32_t c = 1; c < grid.columns; ++c) {
        for (std::int32_t r = 1; r < grid.rows; ++r) {
            const std::int32_t x = int32::add(grid.left, int32::mul(c, grid.cardWidth));
            const std::int32_t y = int32::add(grid.top, int32::mul(r, grid.cardHeight));
            line(int32::sub(x, arm), y, int32::add(x, arm), y);
            line(x, int32::sub(y, arm), x, int32::add(y, arm));
        }
    }
}

// "Zentrum 101\tUni-Klinik Nord" as "Zentrum 101 – Uni-Klinik Nord".
std::string listLabel(std::string_view heading) {
    std::string label;
    for (const char c : heading) {
        // Every tab becomes the spaced en dash, however many there are.
        if (c == '\t')
            label.append(kDash);
        else
            label.push_back(c);
    }
    return label;
}

} // namespace

CardGrid cardGrid(std::int32_t width, std::int32_t height, std::int32_t dpi) {
    const std::int32_t margin = inches(0.3, dpi);
    // The floor of 1 keeps the division below positive on a page narrower than its margins.
    const std::int32_t usableWidth = std::max(int32::sub(width, int32::mul(2, margin)), 1);
    const std::int32_t usableHeight = std::max(int32::sub(height, int32::mul(2, margin)), 1);
    CardGrid grid;
    // With 4800 × 6600 pixels at 600 dpi: margin 180, room 4440 × 6240, minimum card 2100 × 1500,
    // so 2 columns and 4 rows.
    grid.columns = std::max(usableWidth / std::max(inches(3.5, dpi), 1), 1);
    grid.rows = std::max(usableHeight / std::max(inches(2.5, dpi), 1), 1);
    grid.left = margin;
    grid.top = margin;
    // Integer division leaves any remainder unused at the right and bottom: 4440 / 2 gives cards
    // 2220 wide.
    grid.cardWidth = usableWidth / grid.columns;
    grid.cardHeight = usableHeight / grid.rows;
    return grid;
}

std::vector<std::vector<CardText>> cardTexts(const CodeFormSource& source) {
    const CodeFormTexts& texts = source.texts;
    std::vector<std::vector<CardText>> cards;
    cards.reserve(source.lists.size());
    for (const PrintedList& list : source.lists) {
        std::vector<CardText>& ofList = cards.emplace_back();
        ofList.reserve(list.positions.size());
        const std::string label = listLabel(list.heading);
        for (const PrintedPosition& position : list.positions) {
            const std::string patient = texts.site.patient + " " + std::to_string(position.patient);
            // Without a code the code line stays empty and the check line is just the patient
            // line; columns[1] is the arm column's title; patient and code are joined by two
            // blanks.
            ofList.push_back({source.title, label, patient,
                              position.code.empty() ? std::string() : texts.site.code + " " + position.code,
                              texts.columns[1] + " " + std::to_string(position.arm), position.armDescription,
                              position.code.empty() ? patient : patient + "  " + position.code});
        }
    }
    return cards;
}

PrintStatus printEnvelopeCards(PrinterDevice& device, const CodeFormSource& source) {
    device.setTitle(source.caption);
    // A job that does not start is reported before anything is drawn.
    if (PrintStatus started = device.beginDoc(); !started.ok())
        return started;
    // The vertical resolution serves for both directions of the grid and the cards.
    const std::int32_t dpi = device.dpiY();
    const CardGrid grid = cardGrid(device.pageWidth(), device.pageHeight(), dpi);
    const auto perPage = static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows);
    Canvas& canvas = device.canvas();
    canvas.setBrush(Brush{kWhite, BrushStyle::Clear});

    bool pageStarted = false;
    for (const std::vector<CardText>& list : cardTexts(source)) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            // i restarts at 0 with every list, so each list begins on a fresh page.
            const std::size_t onPage = i % perPage;
            if (onPage == 0) {
                // The first page comes with the job itself, so a page break is issued only before
                // later pages.
                if (pageStarted)
                    device.newPage();
                pageStarted = true;
                drawCutMarks(canvas, grid, dpi);
            }
            // Reading order: with 2 columns, onPage 5 is column 1, row 2.
            const auto column = static_cast<std::int32_t>(onPage % static_cast<std::size_t>(grid.columns));
            const auto row = static_cast<std::int32_t>(onPage / static_cast<std::size_t>(grid.columns));
            drawCard(canvas, list[i],
                     CardBox{int32::add(grid.left, int32::mul(column, grid.cardWidth)),
                             int32::add(grid.top, int32::mul(row, grid.cardHeight)), grid.cardWidth,
                             grid.cardHeight},
                     dpi);
        }
    }
    // The status of ending the job is the result, even when all cards were drawn.
    return device.endDoc();
}

} // namespace kelvaron
