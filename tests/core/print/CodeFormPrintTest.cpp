// The printed forms of the codes on a recording printer: the site copy, the unblinding key and the
// sealed-envelope cards, read back row by row and card by card and compared with the generation's lists.
#include "core/print/CodeFormPrint.h"

#include "../codes/CodeRecords.h"
#include "core/engine/TRandomGenerator.h"
#include "core/i18n/FormLang.h"
#include "core/print/EnvelopeCards.h"
#include "support/RecordingCanvas.h"
#include "support/TestText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kelvaron {
namespace {

using test::ansi;
using test::RecordingPrinter;
using Cells = std::vector<std::string>;

const std::string kTitle = "Knie";
const std::string kTestTitle = ansi("TEST – nicht zur Randomisierung von Patienten: Knie");

// Builds what a print function reads: the title, the job's document name, the design's open-label
// flag, an empty list set and the form texts for the "Zentrum" label. It then fills in the lists
// that printedListsFor makes for this form. std::get throws if printedListsFor returned its
// refusal message instead, so only designs the form accepts may pass through here.
CodeFormSource sourceOf(PrintedForm form, const GenerationRecord& record, const std::string& title = kTitle) {
    CodeFormSource source{title,
                          "Kelvaron - Knie.kvd",
                          record.design.openLabel,
                          {},
                          codeFormTexts(makeFormLang(), makeFormDruck(), "Zentrum")};
    // The lists are made from the site texts already stored in source, so source must be built
    // before this call.
    auto lists = printedListsFor(form, record, source.texts.site);
    source.lists = std::get<std::vector<PrintedList>>(std::move(lists));
    return source;
}

// Draws the codes with a fresh generator for the tests to compare against what was printed;
// std::get throws if drawing is refused, so refused designs must not come here.
RandomisationCodes codesOf(const GenerationRecord& record) {
    TRandomGenerator generator;
    return std::get<RandomisationCodes>(drawRandomisationCodes(record, generator));
}

// Strips only spaces, and only at both ends, so tabs and other bytes stay. A text of nothing but
// spaces gives an empty string: "  " gives "" and " 1 " gives "1".
std::string trimmedCell(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The non-empty cells drawn on each text line of the pages, from left to right, lines in page order.
struct DrawnLine {
    std::int32_t page;
    std::int32_t y;
    Cells cells;
};
// Groups the visible texts by page and y. The std::map keeps its keys ordered by page, then y, so
// lines come out top to bottom, page after page. Blank texts are dropped before grouping, so no
// line is ever without cells and callers may use cells.front().
std::vector<DrawnLine> drawnLines(const test::RecordingCanvas& canvas) {
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<std::pair<std::int32_t, std::string>>> byLine;
    for (const auto& drawn : canvas.visibleTexts()) {
        if (const std::string cell = trimmedCell(drawn.text); !cell.empty())
            byLine[{drawn.page, drawn.y}].emplace_back(drawn.x, cell);
    }
    std::vector<DrawnLine> lines;
    for (auto& [place, cells] : byLine) {
        // Sorting the (x, text) pairs orders a line's cells left to right; texts at the same x
        // fall back to text order.
        std::sort(cells.begin(), cells.end());
        DrawnLine line{place.first, place.second, {}};
        for (auto& cell : cells)
            line.cells.push_back(std::move(cell.second));
        lines.push_back(std::move(line));
    }
    return lines;
}

// True only for a non-empty run of ASCII digits: "12" counts, but "", "1a" and "-1" do not.
bool isNumber(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The table rows: the lines whose first cell is a patient number.
std::vector<Cells> tableRows(const test::RecordingCanvas& canvas) {
    std::vector<Cells> rows;
    for (const DrawnLine& line : drawnLines(canvas)) {
        // front() is defined because drawnLines never yields a line without cells; the
        // column-title line starts with "ID" and is left out here.
        if (isNumber(line.cells.front()))
            rows.push_back(line.cells);
    }
    return rows;
}

class CodeForms : public ::testing::Test {
protected:
    // The fixture's tests print on this one device, 4760 wide by 6779 high at 600, the size the
    // CardGrid cases list third. Tests that need a second job create a printer of their own, so
    // the recorded pages of the two jobs do not mix.
    RecordingPrinter device{4760, 6779, 600};

    [[nodiscard]] const test::RecordingCanvas& canvas() const { return device.recorded; }
    // Checks pages 1 up to the recorded page count; if no page was recorded, the loop does not run
    // and the result is true.
    [[nodiscard]] bool drawnOnEveryPage(std::string_view text) const {
        for (std::int32_t page = 1; page <= device.recorded.page; ++page) {
            if (canvas().find(text, page) == nullptr)
                return false;
        }
        return true;
    }
};

TEST_F(CodeForms, TheKeyShowsEveryPositionOfEveryListWithItsCodeArmAndCenter) {
    const GenerationRecord record = test::perCenterRecord({8, 5, 40});
    const RandomisationCodes codes = codesOf(record);
    ASSERT_TRUE(printUnblindingKey(device, sourceOf(PrintedForm::UnblindingKey, record), "11.12.26").ok());

    // One expected row per position, list by list: the 1-based position, the drawn code, the arm
    // number, the arm name (arm 1 is Verum, any other arm Placebo) and the center's description.
    std::vector<Cells> expected;
    for (std::size_t l = 0; l < record.lists.size(); ++l) {
        const ListRecord& list = record.lists[l];
        for (std::size_t p = 0; p < list.patientArms.size(); ++p) {
            const std::int32_t arm = list.patientArms[p];
            expected.push_back({std::to_string(p + 1), codes.code(l, p), std::to_string(arm),
                                arm == 1 ? "Verum" : "Placebo", list.centerDescription});
        }
    }
    EXPECT_EQ(tableRows(canvas()), expected);
    // Each list on pages of its own: 8, 5 and 40 rows at 30 rows per page.
    EXPECT_EQ(device.recorded.page, 4);
    EXPECT_TRUE(drawnOnEveryPage(kTitle));
    EXPECT_TRUE(drawnOnEveryPage(ansi("Entblindungsschlüssel")));
}

TEST_F(CodeForms, TheKeyHasALineForASignatureOnEveryPageBelowTheTable) {
    const GenerationRecord record = test::singleListRecord(100);
    ASSERT_TRUE(printUnblindingKey(device, sourceOf(PrintedForm::UnblindingKey, record), "11.12.26").ok());

    // 100 patients need more than two pages, so the signature is checked on full pages as well as
    // on the short last one.
    ASSERT_GT(device.recorded.page, 2);
    for (std::int32_t page = 1; page <= device.recorded.page; ++page) {
        const test::DrawnText* signature = canvas().find("Unterschrift / Datum:", page);
        ASSERT_NE(signature, nullptr) << "page " << page;
        // The lowest number drawn above the signature text marks the table's last row on this
        // page; numbers drawn below the signature do not count.
        std::int32_t lowestRow = 0;
        for (const test::DrawnText& drawn : canvas().visibleTexts(page)) {
            if (isNumber(trimmedCell(drawn.text)) && drawn.y < signature->y)
                lowestRow = std::max(lowestRow, drawn.y);
        }
        // Below the last row with room for it, and a rule to sign on to the right of the text.
        EXPECT_GT(signature->y, lowestRow + 150) << "page " << page;
        // A rule to sign on is a horizontal line (y1 equals y2) lying below the signature text's
        // top and starting to the right of its x.
        const bool ruled =
            std::any_of(canvas().lines.begin(), canvas().lines.end(), [&](const test::DrawnLine& line) {
                return line.page == page && line.y1 == line.y2 && line.y1 > signature->y &&
                       line.x1 > signature->x;
            });
        EXPECT_TRUE(ruled) << "page " << page;
    }
}

// A center whose block plan failed has no patients and no page; a generation without patients prints one
// page with the frame and an empty table.
TEST_F(CodeForms, AListWithoutPatientsHasNoPage) {
    // Center 102 has no patients, so its list gets no page: three lists give two pages, and center
    // 103 moves up to page 2.
    GenerationRecord record = test::perCenterRecord({4, 0, 3});
    ASSERT_TRUE(printSiteCopy(device, sourceOf(PrintedForm::SiteCopy, record), "11.12.26").ok());
    EXPECT_EQ(device.recorded.page, 2);
    EXPECT_EQ(canvas().find("Zentrum 102        Klinik 102"), nullptr);
    EXPECT_NE(canvas().find("Zentrum 103        Klinik 103", 2), nullptr);

    RecordingPrinter empty{4760, 6779, 600};
    record = test::perCenterRecord({0});
    ASSERT_TRUE(printUnblindingKey(empty, sourceOf(PrintedForm::UnblindingKey, record), "11.12.26").ok());
    EXPECT_EQ(empty.recorded.page, 1);
    // The column title " Code " shows that the frame of the empty table is still drawn.
    EXPECT_NE(empty.recorded.find(" Code "), nullptr);
    EXPECT_TRUE(tableRows(empty.recorded).empty());
}

// Strata: per center with its levels, or a stratum without centers headed by its number and levels; the
// footer and the cards name the center or the stratum.
TEST_F(CodeForms, StrataAreHeadedByTheirCenterOrNumberAndLevels) {
    // Each case sets the lists' perCenter flag and gives the texts expected for the second list:
    // its page heading, its footer and its card label.
    struct Case {
        bool perCenter;
        std::string subtitle; // of the second list
        std::string footer;
        std::string cardLabel;
    };
    const Case cases[] = {
        {true, "Zentrum 101        Klinik 101 - Geschlecht: w", "Zentrum 101: Klinik 101",
         "Zentrum 101 \x96 Klinik 101 - Geschlecht: w"},
        {false, "Stratum 2        Geschlecht: w", "Stratum 2", "Stratum 2 \x96 Geschlecht: w"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subtitle);
        GenerationRecord record = test::stratifiedRecord();
        for (auto& list : record.lists) {
            list.perCenter = c.perCenter;
            // Without centers, the number and the description are cleared, so a list can only be
            // named by its stratum number and levels.
            if (!c.perCenter) {
                list.centerNumber.clear();
                list.centerDescription.clear();
            }
        }
        RecordingPrinter sheets{4760, 6779, 600};
        ASSERT_TRUE(printSiteCopy(sheets, sourceOf(PrintedForm::SiteCopy, record), "11.12.26").ok());
        // The stratified record prints one page per list, so the second list's texts are expected
        // on page 2.
        ASSERT_EQ(sheets.recorded.page, 4);
        EXPECT_NE(sheets.recorded.find(c.subtitle, 2), nullptr);
        EXPECT_NE(sheets.recorded.find(c.footer, 2), nullptr);

        const auto cards = cardTexts(sourceOf(PrintedForm::EnvelopeCards, record));
        ASSERT_EQ(cards.size(), 4u);
        // cards[1] belongs to the second list, and its first card carries that list's label.
        EXPECT_EQ(cards[1].front().list, c.cardLabel);
    }
}

// name becomes the instance's test name, openLabel is set on the design, and columnTitles is the
// expected title row.
struct SiteCopyCase {
    const char* name;
    bool openLabel;
    Cells columnTitles;
};

class SiteCopy : public CodeForms, public ::testing::WithParamInterface<SiteCopyCase> {};

TEST_P(SiteCopy, ShowsPatientsAndCodesWithoutSeedBlockMarksOrBlockColumns) {
    GenerationRecord record = test::perCenterRecord({8, 6});
    record.design.openLabel = GetParam().openLabel;
    // A seed value that is easy to search for, so the loop below can prove that no seed reaches
    // the page.
    for (ListRecord& list : record.lists)
        list.seed = 424242;
    const RandomisationCodes codes = codesOf(record);
    ASSERT_TRUE(printSiteCopy(device, sourceOf(PrintedForm::SiteCopy, record), "11.12.26").ok());

    std::vector<Cells> expected;
    for (std::size_t l = 0; l < record.lists.size(); ++l) {
        for (std::size_t p = 0; p < record.lists[l].patientArms.size(); ++p) {
            Cells row{std::to_string(p + 1), codes.code(l, p)};
            // The arm column is filled only in open-label designs; blinded rows hold just the
            // position and the code.
            if (GetParam().openLabel)
                row.push_back(record.lists[l].patientArms[p] == 1 ? "Verum" : "Placebo");
            expected.push_back(row);
        }
    }
    // One row per patient and nothing else in the table: no separator rows, no block numbers or sizes.
    EXPECT_EQ(tableRows(canvas()), expected);
    // The column-title rows are found by their first cell "ID"; two pages must give two identical
    // rows.
    std::vector<Cells> titleRows;
    for (const DrawnLine& line : drawnLines(canvas())) {
        if (line.cells.front() == "ID")
            titleRows.push_back(line.cells);
    }
    EXPECT_EQ(titleRows, (std::vector<Cells>(2, GetParam().columnTitles)));
    // None of these substrings may occur in any visible text, on any page.
    for (const test::DrawnText& drawn : canvas().visibleTexts()) {
        EXPECT_EQ(drawn.text.find("Seed"), std::string::npos) << drawn.text;
        EXPECT_EQ(drawn.text.find("424242"), std::string::npos) << drawn.text;
        EXPECT_EQ(drawn.text.find("Block"), std::string::npos) << drawn.text;
        EXPECT_EQ(drawn.text.find("---"), std::string::npos) << drawn.text;
    }
    // Each center on its own page, under its heading, named in the footer.
    EXPECT_EQ(device.recorded.page, 2);
    EXPECT_NE(canvas().find("Zentrum 101        Klinik 101", 1), nullptr);
    EXPECT_NE(canvas().find("Zentrum 102: Klinik 102", 2), nullptr);
    EXPECT_TRUE(drawnOnEveryPage("Zentrumsliste"));
}

// The lambda names each instance after its case, so the instances read Blinded and OpenLabel.
INSTANTIATE_TEST_SUITE_P(
    Designs, SiteCopy,
    ::testing::Values(
        SiteCopyCase{"Blinded", false, {"ID", "Code", "Patient", "Geb.-Dat.", "Datum", ansi("Kürzel")}},
        SiteCopyCase{"OpenLabel",
                     true,
                     {"ID", "Code", "Studienarm", "Patient", "Geb.-Dat.", "Datum", ansi("Kürzel")}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CodeForms, TheCardsAgreeWithTheListForEveryPositionEightToAPage) {
    // 8, 5 and 12 patients: the third list needs a second page of cards.
    const GenerationRecord record = test::perCenterRecord({8, 5, 12});
    const RandomisationCodes codes = codesOf(record);
    const CodeFormSource source = sourceOf(PrintedForm::EnvelopeCards, record);
    ASSERT_TRUE(printEnvelopeCards(device, source).ok());

    // Card after card, outside then inside, every text drawn in that order.
    std::vector<std::string> expected;
    std::vector<std::int32_t> pages;
    for (std::size_t l = 0; l < record.lists.size(); ++l) {
        const ListRecord& list = record.lists[l];
        for (std::size_t p = 0; p < list.patientArms.size(); ++p) {
            const std::string patient = "Patient " + std::to_string(p + 1);
            const std::int32_t arm = list.patientArms[p];
            // Seven texts per card, in draw order: the title, the center number and description
            // joined by " \x96 ", the patient, the code, the arm number, the arm name, and the
            // patient and code joined by two spaces.
            for (const std::string& text :
                 {kTitle, "Zentrum " + list.centerNumber + " \x96 " + list.centerDescription, patient,
                  "Code " + codes.code(l, p), "Arm " + std::to_string(arm),
                  std::string(arm == 1 ? "Verum" : "Placebo"), patient + "  " + codes.code(l, p)})
                expected.push_back(text);
        }
    }
    std::vector<std::string> drawn;
    for (const test::DrawnText& text : canvas().visibleTexts())
        drawn.push_back(text.text);
    EXPECT_EQ(drawn, expected);
    // Eight cards to a page, every list from a new page: 8 | 5 | 8 + 4.
    EXPECT_EQ(device.recorded.page, 4);
    // Every page must have at least one line drawn on it; the card lines themselves are all texts.
    for (std::int32_t page = 1; page <= 4; ++page) {
        const auto marks = std::count_if(canvas().lines.begin(), canvas().lines.end(),
                                         [page](const test::DrawnLine& line) { return line.page == page; });
        EXPECT_GT(marks, 0) << "page " << page;
    }
}

TEST_F(CodeForms, CardsOfADesignWithoutCodesHaveNoCodeLineAndTheTablesAreRefused) {
    GenerationRecord record = test::singleListRecord(3);
    record.design.randomisationCodes = false;
    const SiteCopyTexts texts = codeFormTexts(makeFormLang(), makeFormDruck(), "Zentrum").site;
    for (const PrintedForm form : {PrintedForm::SiteCopy, PrintedForm::UnblindingKey}) {
        // Both table forms are refused with MessageCodesOff when the design has no codes; the
        // envelope cards are still printed.
        const auto refused = printedListsFor(form, record, texts);
        ASSERT_TRUE(std::holds_alternative<CatalogueMessage>(refused));
        EXPECT_EQ(std::get<CatalogueMessage>(refused).key, "MessageCodesOff");
    }

    ASSERT_TRUE(printEnvelopeCards(device, sourceOf(PrintedForm::EnvelopeCards, record)).ok());
    std::vector<std::string> drawn;
    for (const test::DrawnText& text : canvas().visibleTexts(1))
        drawn.push_back(text.text);
    // Without codes, each card has no code line, and its last text is the patient alone; the three
    // cards of the list all fall on page 1.
    EXPECT_EQ(drawn, (std::vector<std::string>{kTitle, "Patient 1", "Arm 1", "Verum", "Patient 1", kTitle,
                                               "Patient 2", "Arm 2", "Placebo", "Patient 2", kTitle,
                                               "Patient 3", "Arm 1", "Verum", "Patient 3"}));
}

// The longest codes there are (a prefix of 12 characters and 12 drawn ones) stand whole on a card and in a
// wider code column of the tables.
TEST_F(CodeForms, TheLongestCodesAreNeverShortened) {
    GenerationRecord record = test::perCenterRecord({3});
    record.design.codePrefix = CodePrefix::Text;
    record.design.codePrefixText = "ABCDEFGHIJKL";
    record.design.codeLength = 12;
    const RandomisationCodes codes = codesOf(record);
    // A prefix of 12 characters with a code length of 12 gives codes of 25 characters in all, as
    // asserted.
    ASSERT_EQ(codes.code(0, 0).size(), 25u);
    ASSERT_TRUE(printEnvelopeCards(device, sourceOf(PrintedForm::EnvelopeCards, record)).ok());
    EXPECT_NE(canvas().find("Code " + codes.code(0, 0)), nullptr);

    RecordingPrinter tables{4760, 6779, 600};
    ASSERT_TRUE(printSiteCopy(tables, sourceOf(PrintedForm::SiteCopy, record), "11.12.26").ok());
    // In a blinded design the row holds only the position and the code, and the code cell must
    // equal the whole code.
    EXPECT_EQ(tableRows(tables.recorded).front(), (Cells{"1", codes.code(0, 0)}));
}

TEST_F(CodeForms, ABadPrefixRefusesEveryFormOfTheCodes) {
    GenerationRecord record = test::singleListRecord(3);
    record.design.codePrefix = CodePrefix::Text;
    // This prefix text is refused for all three forms, cards included, whereas codes turned off
    // refuse only the tables.
    record.design.codePrefixText = "K N";
    const SiteCopyTexts texts = codeFormTexts(makeFormLang(), makeFormDruck(), "Zentrum").site;
    for (const PrintedForm form :
         {PrintedForm::SiteCopy, PrintedForm::UnblindingKey, PrintedForm::EnvelopeCards}) {
        const auto refused = printedListsFor(form, record, texts);
        ASSERT_TRUE(std::holds_alternative<CatalogueMessage>(refused));
        EXPECT_EQ(std::get<CatalogueMessage>(refused).key, "MessageCodePrefix");
    }
}

// A test list's title carries its mark; every page of the tables and every card shows it whole (a card
// breaks a long title into two lines).
TEST_F(CodeForms, TheListsTitleWithATestMarkStandsOnEveryPageAndEveryCard) {
    const GenerationRecord record = test::perCenterRecord({12, 40});
    const std::string mark = ansi("TEST – nicht zur Randomisierung von Patienten");
    for (const PrintedForm form :
         {PrintedForm::SiteCopy, PrintedForm::UnblindingKey, PrintedForm::EnvelopeCards}) {
        RecordingPrinter printer{4760, 6779, 600};
        ASSERT_TRUE(printCodeForm(printer, form, sourceOf(form, record, kTestTitle), "11.12.26").ok());
        // Indexed by page number, so slot 0 stays unused.
        std::vector<std::int32_t> marksPerPage(static_cast<std::size_t>(printer.recorded.page) + 1, 0);
        for (const test::DrawnText& text : printer.recorded.visibleTexts()) {
            if (text.text.starts_with(mark))
                ++marksPerPage[static_cast<std::size_t>(text.page)];
        }
        for (std::int32_t page = 1; page <= printer.recorded.page; ++page) {
            // The tables show it above the table (the footer may shorten it); the cards on every card.
            const std::int32_t cards = page == 2 ? 4 : 8;
            const std::int32_t marks = marksPerPage[static_cast<std::size_t>(page)];
            // Cards need exactly one mark per card on the page, while tables need at least one
            // mark per page.
            EXPECT_TRUE(form == PrintedForm::EnvelopeCards ? marks == cards : marks >= 1)
                << static_cast<int>(form) << " page " << page;
        }
    }
}

// Page width and height in pixels, resolution, and the expected number of card columns and rows.
struct GridCase {
    std::int32_t width;
    std::int32_t height;
    std::int32_t dpi;
    std::int32_t columns;
    std::int32_t rows;
};

TEST(CardGrid, AsManyCardsAsFitWithRoomForTheCutMarks) {
    const GridCase cases[] = {
        {4791, 6850, 600, 2, 4},                          // A4 portrait, less Qt's border of 10 points
        {6850, 4791, 600, 3, 2},                          // A4 landscape
        {4760, 6779, 600, 2, 4}, {1000, 1000, 600, 1, 1}, // smaller than one card: one card all the same
        {0, 0, 600, 1, 1},
    };
    for (const GridCase& c : cases) {
        const CardGrid grid = cardGrid(c.width, c.height, c.dpi);
        EXPECT_EQ(grid.columns, c.columns) << c.width << "x" << c.height;
        EXPECT_EQ(grid.rows, c.rows) << c.width << "x" << c.height;
        // The left and top offsets are 180 in every case, even on a 0 by 0 page.
        EXPECT_EQ(grid.left, 180);
        EXPECT_EQ(grid.top, 180);
        // The fit check is skipped when the width is 360 or less, where the two 180 borders leave
        // no room; the grid must then fit inside the page less 180 on each side.
        if (c.width > 360) {
            EXPECT_LE(grid.left + grid.columns * grid.cardWidth, c.width - 180);
            EXPECT_LE(grid.top + grid.rows * grid.cardHeight, c.height - 180);
        }
    }
}

} // namespace
} // namespace kelvaron
