/*
 * Runs TFormDruck's list layout on a recording printer and checks where each text, shaded band and
 * rule lands, in pixels. A PrintSource carries the list text, the center line prefix "Zentrum",
 * the block separator line and the job's document name. LayoutList lays the source out through a
 * TMyPrinter whose callback fixes the date, while printList runs a whole job including starting
 * and ending it. The list text is a title line, then heading lines (prefix, tab, name) or a seed
 * line, then tab-separated patient rows and separator lines. ParseCenterLine and CopyListLines are
 * also pinned case by case.
 */
#include "core/print/TFormDruck.h"

#include "support/RecordingCanvas.h"
#include "support/ScratchFolder.h"
#include "support/TestText.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kelvaron {
namespace {

using test::ansi;
using test::DrawnText;
using test::RecordingPrinter;

// The exact line the layout takes as a block separator; the source passes it on, and it is drawn
// as a row of its own at the left margin.
const std::string kSeparator = "------- Block ------";

// Every source uses "Zentrum" as the heading prefix, kSeparator as the separator, and the document
// name that the job title is checked against.
PrintSource source(std::string_view listText) {
    ListText text;
    text.assign(listText);
    return PrintSource{std::move(text), "Zentrum", kSeparator, "Kelvaron - Studie.kvd"};
}

// `count` patient lines of one list, a separator after every second.
std::string patientLines(std::int32_t count) {
    // For count 3 this gives "1\t1\tA\n2\t1\tA\n", the separator, then "3\t1\tA\n": count / 2
    // separators, so 40 patients make 60 rows.
    std::string text;
    for (std::int32_t i = 1; i <= count; ++i) {
        text += std::to_string(i) + "\t1\tA\n";
        if (i % 2 == 0)
            text += kSeparator + "\n";
    }
    return text;
}

// The x where a text drawn right-aligned ends, with the recording canvas's metrics.
std::int32_t endOf(const DrawnText& text) {
    // Each character is given the fixed width of its font: " Seed: (17) " has 12 characters and
    // ends 600 pixels after its start, which makes 50 per character in the table font.
    return text.x + static_cast<std::int32_t>(text.text.size()) * test::RecordingCanvas::charWidth(text.font);
}

class TFormDruckPrint : public ::testing::Test {
protected:
    RecordingPrinter device{4760, 6779, 600};
    // The date callback pins the page date to "11.12.2026", so tests can find it and check its
    // place.
    TMyPrinter printer{device, [] { return std::string("11.12.2026"); }};
    TFormDruck form;

    // An ASSERT in this void helper only returns from the helper, so the calling test keeps
    // running after a failed layout.
    void print(const PrintSource& printed) {
        const PrintStatus status = form.LayoutList(printer, printed);
        ASSERT_TRUE(status.ok());
    }
    [[nodiscard]] const test::RecordingCanvas& canvas() const { return device.recorded; }
    // Whether `text` was drawn with its top at y on `page`.
    [[nodiscard]] bool drawnAt(std::string_view text, std::int32_t page, std::int32_t y) const {
        // Every field must match exactly: the text, the page and the y of the text's top.
        for (const DrawnText& drawn : canvas().texts) {
            if (drawn.text == text && drawn.page == page && drawn.y == y)
                return true;
        }
        return false;
    }
};

TEST_F(TFormDruckPrint, PortraitExampleAt600Dpi) {
    // The list has a title, a seed line as row 0, two patients and one separator: four rows in
    // all.
    print(source("Studie X\nSeed: (17)\n1\t2\tB\n2\t1\tA\n" + kSeparator + "\n"));

    EXPECT_EQ(printer.marginLeft, 594);
    EXPECT_EQ(printer.gapAboveTable, 700);
    EXPECT_EQ(printer.lineHeight, 150);
    EXPECT_EQ(printer.rowsPerPage, 30);
    EXPECT_EQ(device.title, "Kelvaron - Studie.kvd");
    EXPECT_TRUE(device.ended);
    EXPECT_EQ(device.recorded.page, 1);

    const DrawnText* title = canvas().find("Studie X", 1);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y, 300);
    EXPECT_EQ(title->x, 594);
    // The subtitle is an empty plain text at the left margin, because this list has no heading
    // line; the last such text found is the one kept.
    std::int32_t subtitleTop = 0;
    for (const DrawnText& text : canvas().texts) {
        if (text.x == 594 && text.text.empty() && !text.font.bold && !text.font.italic)
            subtitleTop = text.y;
    }
    EXPECT_EQ(subtitleTop, 450);

    // " ID " and " Arm " are drawn right-aligned, ending at their anchors 594 and 891; the other
    // titles start at theirs.
    const DrawnText* id = canvas().find(" ID ");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->y, 750);
    EXPECT_EQ(endOf(*id), 594);
    const DrawnText* arm = canvas().find(" Arm ");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(endOf(*arm), 891);
    const struct {
        const char* title;
        std::int32_t anchor;
    } startingColumns[] = {{" Studienarm ", 891},
                           {" Zentrum ", 1634},
                           {" Patient ", 2377},
                           {" Geb.-Dat. ", 3269},
                           {" Datum ", 3863}};
    for (const auto& column : startingColumns) {
        const DrawnText* text = canvas().find(column.title);
        ASSERT_NE(text, nullptr) << column.title;
        EXPECT_EQ(text->x, column.anchor) << column.title;
        EXPECT_EQ(text->y, 750) << column.title;
    }

    // The seed line is row 0, in the ID column; patient 1 is row 1 and shaded. In these test metrics it
    // is 600 pixels wide, 6 more than the room left of the table: it starts at the page's left edge
    // instead of off the page.
    const DrawnText* seed = canvas().find(" Seed: (17) ");
    ASSERT_NE(seed, nullptr);
    // Row 0 starts at 900, and each row after it is 150 lower, so patient 1 is at 1050.
    EXPECT_EQ(seed->y, 900);
    EXPECT_EQ(seed->x, 0);
    EXPECT_EQ(endOf(*seed), 600);
    const DrawnText* patient = canvas().find(" 1 ");
    ASSERT_NE(patient, nullptr);
    EXPECT_EQ(patient->y, 1050);
    // The arm letter " B " starts where the "Studienarm" column does, at 891.
    EXPECT_EQ(canvas().find(" B ")->x, 891);
    ASSERT_FALSE(canvas().fills.empty());
    // The shaded band of row 1 runs from 394 to 4457 and starts 25 above the row's text at 1050,
    // so it is one row height of 150 tall.
    EXPECT_EQ(canvas().fills[0].rect, (Rect{394, 1025, 4457, 1175}));

    ASSERT_FALSE(canvas().lines.empty());
    // The grid's rules sit 25 above the texts: the first one starts at 725, against the titles at
    // 750.
    EXPECT_EQ(canvas().lines.front().y1, 725);
    const std::vector<std::int32_t> ruleXs = {594, 394, 891, 891, 1634, 2377, 3269, 3863, 4457};
    std::vector<std::int32_t> verticals;
    // Every horizontal rule ends at the table's right edge, 4457; the vertical rules are collected
    // in draw order.
    for (const auto& line : canvas().lines) {
        if (line.x1 == line.x2)
            verticals.push_back(line.x1);
        else
            EXPECT_EQ(line.x2, 4457);
    }
    EXPECT_EQ(verticals, ruleXs);
    // Four rows: seed, two patients, separator; the grid ends below the last.
    EXPECT_EQ(canvas().lines.front().y2, 3 * 150 + 900 + 150 - 25);

    const DrawnText* separator = canvas().find(kSeparator);
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->x, 594);
    // The separator is row 3: 900 + 3 × 150 = 1350.
    EXPECT_EQ(separator->y, 1350);
}

TEST(TFormDruckLandscape, WiderPageGivesAWiderMarginAndFewerRows) {
    // Width and height are swapped compared with the fixture's device.
    RecordingPrinter device(6779, 4760, 600);
    TMyPrinter printer(device, [] { return std::string("11.12.2026"); });
    TFormDruck form;
    ASSERT_TRUE(form.LayoutList(printer, source("Studie\n")).ok());
    EXPECT_EQ(printer.marginLeft, 847);
    EXPECT_EQ(printer.rowsPerPage, 13);
}

TEST_F(TFormDruckPrint, PageTextsOfASingleList) {
    print(source("Studie X\nSeed: (17)\n1\t2\tB\n"));
    EXPECT_EQ(printer.footer.leftText, "Studie X");
    const DrawnText* date = canvas().find("11.12.2026");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->y, 100);
    EXPECT_EQ(date->font, (Font{"Arial", 10, false, true, 600}));
    // The footer stands 200 above the page's bottom edge at 6779.
    EXPECT_TRUE(drawnAt("Studie X", 1, 6779 - 200));
    const DrawnText* number = canvas().find("1");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->y, 6779 - 200);
    // The page number "1" is drawn at 4660 less 41.
    EXPECT_EQ(number->x, 4660 - 41);
    // A list without a heading line leaves the footer's center text empty.
    EXPECT_EQ(printer.footer.centerText, "");
}

TEST_F(TFormDruckPrint, EmptyListPrintsOnePageWithColumnTitlesOnly) {
    // An empty source still gives one page: the date, the seven column titles and the page number,
    // with no shaded band. The grid is the title row alone: 725 + 150.
    print(source(""));
    EXPECT_EQ(device.recorded.page, 1);
    EXPECT_TRUE(device.ended);
    std::vector<std::string> visible;
    for (const DrawnText& text : canvas().visibleTexts())
        visible.push_back(text.text);
    EXPECT_EQ(visible, (std::vector<std::string>{"11.12.2026", " ID ", " Arm ", " Studienarm ", " Zentrum ",
                                                 " Patient ", " Geb.-Dat. ", " Datum ", "1"}));
    EXPECT_TRUE(canvas().fills.empty());
    EXPECT_EQ(canvas().lines.front().y2, 725 + 150);
}

TEST_F(TFormDruckPrint, SingleListWithoutSeedStartsWithAnEmptyRow) {
    // The empty second line takes row 0, the place of the seed, so patient 1 stays at 1050, and
    // row 0 holds seven blank cells, one per column.
    print(source("Studie\n\n1\t1\tA\n"));
    const DrawnText* first = canvas().find(" 1 ");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y, 1050);
    std::int32_t emptyCells = 0;
    for (const DrawnText& text : canvas().texts)
        emptyCells += text.y == 900 && text.text == "  " ? 1 : 0;
    EXPECT_EQ(emptyCells, 7);
}

TEST_F(TFormDruckPrint, EachCenterGetsItsOwnPagesWithItsNameAndFooter) {
    print(source(ansi("Studie Z\n"
                      "Zentrum 1\tUni-Klinik Nord - Seed: (111)\n1\t1\tA\n2\t2\tB\n------- Block ------\n"
                      "Zentrum 2\tKlinik Süd - Seed: (222)\n1\t2\tB\n")));
    EXPECT_EQ(device.recorded.page, 2);

    // The heading joins the label and the rest of the line with eight spaces and stands at the
    // subtitle's y, 450.
    const DrawnText* subtitle1 = canvas().find("Zentrum 1        Uni-Klinik Nord - Seed: (111)", 1);
    ASSERT_NE(subtitle1, nullptr);
    EXPECT_EQ(subtitle1->y, 450);
    // The footer names the center by its label and short name, the part of the name before '-'.
    EXPECT_TRUE(drawnAt("Zentrum 1: Uni", 1, 6779 - 200));
    EXPECT_TRUE(drawnAt("Studie Z", 1, 6779 - 200));
    const DrawnText* centerCell = canvas().find(" Uni ", 1);
    ASSERT_NE(centerCell, nullptr);
    EXPECT_EQ(centerCell->x, 1634);
    // The heading line carries the seed, so center 1's first patient is row 0 at 900, and the
    // separator after two patients falls at 1200.
    EXPECT_EQ(centerCell->y, 900);
    const DrawnText* separator = canvas().find(kSeparator, 1);
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->y, 1200);

    EXPECT_NE(canvas().find(ansi("Zentrum 2: Klinik Süd"), 2), nullptr);
    EXPECT_NE(canvas().find(ansi(" Klinik Süd "), 2), nullptr);
    EXPECT_NE(canvas().find("2", 2), nullptr);
    const DrawnText* firstOfPage2 = canvas().find(" 1 ", 2);
    ASSERT_NE(firstOfPage2, nullptr);
    // Center 2's page starts its rows at 900 again and shows only its own center cell.
    EXPECT_EQ(firstOfPage2->y, 900);
    EXPECT_EQ(canvas().find(" Uni ", 2), nullptr);
}

// A stratum of a list without centers starts its own pages like a center; its heading, with the factor
// levels, stands on every page of the stratum, its footer names the stratum, and its rows have no center.
TEST_F(TFormDruckPrint, EachStratumGetsItsOwnPagesWithItsLevelsOnEveryPage) {
    print(source(ansi("Studie S\nStratum 1\tGeschlecht: männlich - Seed: (111)\n") + patientLines(40) +
                 ansi("Stratum 2\tGeschlecht: weiblich - Seed: (222)\n") + patientLines(2)));
    ASSERT_EQ(device.recorded.page, 3); // 40 patients and 20 separators fill two pages of 30 rows
    // 60 rows fill pages 1 and 2, and the heading and the footer repeat on both of them.
    for (std::int32_t page = 1; page <= 2; ++page) {
        EXPECT_NE(canvas().find(ansi("Stratum 1        Geschlecht: männlich - Seed: (111)"), page), nullptr)
            << page;
        EXPECT_TRUE(drawnAt("Stratum 1", page, 6779 - 200)) << page;
    }
    EXPECT_NE(canvas().find("Stratum 2        Geschlecht: weiblich - Seed: (222)", 3), nullptr);
    // Stratum rows have no center cell, so the level text never appears as a cell.
    EXPECT_EQ(canvas().find(ansi(" Geschlecht: männlich ")), nullptr) << "no center cell";
}

// The multicenter example's third center: its name is wider than the "Zentrum" column and is shortened to
// the column with "…", before the "Patient" column left empty for handwriting. The right-aligned cells and
// the seed line are drawn whole.
TEST_F(TFormDruckPrint, ACellsTextIsShortenedToItsColumn) {
    print(source(test::readBytes("../../data/multicenter/expected.txt")));
    ASSERT_EQ(device.recorded.page, 3);
    // 743 pixels of the column hold 14 characters of 50 pixels: 13 of the cell and the mark.
    const DrawnText* name = canvas().find(" Praxis am Ma\x85", 3);
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(name->clip.has_value());
    // The clip is the cell: the "Zentrum" column from 1634 to 2377, and the row from its top at
    // 900 down 150.
    EXPECT_EQ(*name->clip, (Rect{1634, 900, 2377, 1050}));
    EXPECT_EQ(name->x, 1634);
    EXPECT_LE(endOf(*name), 2377);
    const DrawnText* patientTitle = canvas().find(" Patient ", 3);
    ASSERT_NE(patientTitle, nullptr);
    EXPECT_EQ(patientTitle->x, 2377);
    // The empty "Patient" column's title is clipped to its own column and to the title row, 750 to
    // 900.
    EXPECT_EQ(patientTitle->clip, (Rect{2377, 750, 3269, 900}));
    const DrawnText* arm = canvas().find(" Placebo ", 3);
    ASSERT_NE(arm, nullptr);
    // A left-aligned arm cell is clipped to the "Studienarm" column and to its row.
    EXPECT_EQ(arm->clip, (Rect{891, arm->y, 1634, arm->y + 150}));
}

// A title and a center far too long for the page: every text ends inside the page (the bands end at 4660),
// the footer's three texts keep clear of each other, and the heading keeps its seed whole.
TEST_F(TFormDruckPrint, LongTextsAreShortenedWithAMarkAndTheSeedStays) {
    // 120 characters are far wider than the page at the widths above, so the title and the center
    // name must be shortened.
    const std::string title(120, 'T');
    const std::string center(120, 'C');
    print(source(title + "\nZentrum 1\t" + center + " - Seed: (1982386304)\n1\t1\t" + std::string(60, 'A') +
                 "\n"));
    for (const DrawnText& text : canvas().visibleTexts()) {
        EXPECT_GE(text.x, 0) << text.text;
        EXPECT_LE(endOf(text), 4660) << text.text;
    }
    // Returns the first recorded text that ends with tail, or null if no text does.
    const auto ending = [&](std::string_view tail) -> const DrawnText* {
        for (const DrawnText& text : canvas().texts) {
            if (text.text.ends_with(tail))
                return &text;
        }
        return nullptr;
    };
    // The center part is shortened with the mark, but the seed after it stays whole.
    const DrawnText* heading = ending("\x85 - Seed: (1982386304)");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->y, 450);
    EXPECT_TRUE(heading->text.starts_with("Zentrum 1        CCC"));
    const DrawnText* shownTitle = ending("T\x85");
    ASSERT_NE(shownTitle, nullptr);
    EXPECT_EQ(shownTitle->y, 300);

    std::vector<DrawnText> footer;
    for (const DrawnText& text : canvas().visibleTexts(1)) {
        if (text.y == 6779 - 200)
            footer.push_back(text);
    }
    // Exactly three texts stand on page 1's footer line: the title, the center, and the page
    // number.
    ASSERT_EQ(footer.size(), 3u);
    std::sort(footer.begin(), footer.end(), [](const DrawnText& a, const DrawnText& b) { return a.x < b.x; });
    EXPECT_TRUE(footer[0].text.ends_with("T\x85"));
    EXPECT_TRUE(footer[1].text.starts_with("Zentrum 1: CCC") && footer[1].text.ends_with("\x85"));
    EXPECT_EQ(footer[2].text, "1");
    // Sorted by x, each footer text must end before the next one starts.
    EXPECT_LT(endOf(footer[0]), footer[1].x);
    EXPECT_LT(endOf(footer[1]), footer[2].x);
}

TEST_F(TFormDruckPrint, RightAlignedCellsAndTheSeedLineAreDrawnWhole) {
    // The seed is the largest 32-bit value, the widest seed text this list can hold.
    print(source("Studie X\nSeed: (2147483647)\n1\t2\tB\n"));
    for (const char* whole : {" Seed: (2147483647) ", " 1 ", " 2 "}) {
        const DrawnText* text = canvas().find(whole);
        ASSERT_NE(text, nullptr) << whole;
        // No clip means these cells are drawn whole, however wide the text.
        EXPECT_FALSE(text->clip.has_value()) << whole;
    }
}

TEST_F(TFormDruckPrint, ACenterWithOneRowKeepsItsOwnPage) {
    // Center 1 has one row but still keeps its own page, so center 2 starts page 2 with its first
    // row at 900.
    print(source("Studie\nZentrum 1\tNord\n1\t1\tA\nZentrum 2\tSued\n1\t2\tB\n2\t1\tA\n"));
    EXPECT_EQ(device.recorded.page, 2);
    EXPECT_NE(canvas().find(" Nord ", 1), nullptr);
    EXPECT_NE(canvas().find("Zentrum 1: Nord", 1), nullptr);
    EXPECT_EQ(canvas().find(" Nord ", 2), nullptr);
    const DrawnText* page2Row0 = canvas().find(" Sued ", 2);
    ASSERT_NE(page2Row0, nullptr);
    EXPECT_EQ(page2Row0->y, 900);
}

TEST_F(TFormDruckPrint, ACenterWithoutRowsLeavesNoTraceUnlessItIsTheLast) {
    // Center 1 has no rows and leaves no trace. Center 3 also has no rows, but as the last center
    // it still gets page 2 with its heading and footer, and no cell.
    print(source("Studie\nZentrum 1\tNord\nZentrum 2\tSued\n1\t2\tB\nZentrum 3\tWest\n"));
    EXPECT_EQ(device.recorded.page, 2);
    EXPECT_EQ(canvas().find("Zentrum 1: Nord"), nullptr);
    EXPECT_NE(canvas().find("Zentrum 2: Sued", 1), nullptr);
    EXPECT_NE(canvas().find("Zentrum 3        West", 2), nullptr);
    EXPECT_NE(canvas().find("Zentrum 3: West", 2), nullptr);
    EXPECT_EQ(canvas().find(" West ", 2), nullptr);
}

TEST_F(TFormDruckPrint, TwoFullCentersPrintAsTwoPagesNumberedOneAndTwo) {
    std::string list = "Studie\n";
    for (const char* center : {"Zentrum 1\tNord\n", "Zentrum 2\tSued\n"}) {
        list += center;
        // 20 patients and 10 separators: exactly one page of 30 rows per center.
        list += patientLines(20); // 20 patients and 10 separators: 30 rows
    }
    print(source(list));
    EXPECT_EQ(printer.rowsPerPage, 30);
    EXPECT_EQ(device.recorded.page, 2);
    // The page numbers "1" and "2" stand on their own pages.
    EXPECT_NE(canvas().find("1", 1), nullptr);
    EXPECT_NE(canvas().find("2", 2), nullptr);
    EXPECT_NE(canvas().find("Zentrum 2: Sued", 2), nullptr);
}

TEST_F(TFormDruckPrint, AnEmptyCenterPrefixMakesEveryLineAHeading) {
    PrintSource printed = source("Studie\n1\t1\tA\n2\t2\tB\n");
    // With an empty prefix every line after the title is taken as a heading, so no patient cell
    // and no shaded band are drawn.
    printed.centerLinePrefix.clear();
    print(printed);
    EXPECT_EQ(device.recorded.page, 1);
    EXPECT_EQ(canvas().find(" 1 "), nullptr);
    EXPECT_TRUE(canvas().fills.empty());
}

TEST_F(TFormDruckPrint, LayoutStartsFromEmptyCenterTexts) {
    // State left over from an earlier layout must be cleared: the name is empty again because this
    // list has no heading, and memoLines holds only the rows, without the title line.
    form.centerName = "Alt";
    form.centerLabel = "Zentrum 9";
    print(source("Studie\n1\t1\tA\n"));
    EXPECT_TRUE(form.centerName.empty());
    EXPECT_EQ(canvas().find(" Alt "), nullptr);
    EXPECT_EQ(form.memoLines, (std::vector<std::string>{"1\t1\tA"}));
}

TEST(TFormDruckParseCenterLine, SplitsLabelNameAndHeading) {
    const std::string eight(8, ' ');
    const struct {
        // Heading: the part before the first tab, eight spaces, then the part up to the next tab.
        // Label: the trimmed part before the tab, cut at ':'. Name: the part after the tab up to
        // '-', with spaces and the leading control byte trimmed.
        std::string line, heading, label, name;
    } cases[] = {
        {"Zentrum 3\tUni-Klinik Nord - Seed: (42)", "Zentrum 3        Uni-Klinik Nord - Seed: (42)",
         "Zentrum 3", "Uni"},
        {"Zentrum 3\tKlinik Nord - Seed: (42)", "Zentrum 3        Klinik Nord - Seed: (42)", "Zentrum 3",
         "Klinik Nord"},
        {"Zentrum 3\tKlinik Nord", "Zentrum 3        Klinik Nord", "Zentrum 3", "Klinik Nord"},
        {"Zentrum 3\t", "Zentrum 3        ", "Zentrum 3", ""},
        {"Zentrum 3", "Zentrum 3        ", "Zentrum 3", ""},
        {"Zentrum: 7 \t\x01 Name \tmehr", "Zentrum: 7 " + eight + "\x01 Name ", "Zentrum", "Name"},
        {ansi("  Zentrum 12  \t  Süd\t"), ansi("  Zentrum 12  " + eight + "  Süd"), "Zentrum 12",
         ansi("Süd")},
        {"", "        ", "", ""},
    };
    for (const auto& c : cases) {
        TFormDruck form;
        form.ParseCenterLine(c.line);
        EXPECT_EQ(form.centerHeading, c.heading) << c.line;
        EXPECT_EQ(form.centerLabel, c.label) << c.line;
        EXPECT_EQ(form.centerName, c.name) << c.line;
    }
}

TEST(TFormDruckCopyListLines, SplitsAtLineFeedsWithoutAFinalEmptyLine) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
        {"a\nb", {"a", "b"}},
        {"\t\n\nb\n", {"\t", "", "b"}},
    };
    for (const auto& c : cases) {
        TFormDruck form;
        // The old content "alt" must be replaced in every case, so empty text leaves no lines at
        // all.
        form.memoLines = {"alt"};
        ListText text;
        text.assign(c.text);
        form.CopyListLines(text);
        EXPECT_EQ(form.memoLines, c.lines) << c.text;
    }
}

TEST(PrintList, ReportsAJobThatCannotStartOrEnd) {
    RecordingPrinter refusing(4760, 6779, 600);
    // When the job cannot start, its message is returned, nothing is drawn, and the job is never
    // ended.
    refusing.beginFailure = "Drucker nicht bereit";
    const PrintStatus notStarted = printList(refusing, source("Studie\n"), "11.12.2026");
    EXPECT_FALSE(notStarted.ok());
    EXPECT_EQ(notStarted.message(), "Drucker nicht bereit");
    EXPECT_TRUE(refusing.recorded.texts.empty());
    EXPECT_FALSE(refusing.ended);

    RecordingPrinter failing(4760, 6779, 600);
    // When the job cannot end, the end message is returned instead of success.
    failing.endFailure = "Spooler";
    const PrintStatus notDelivered = printList(failing, source("Studie\n"), "11.12.2026");
    EXPECT_FALSE(notDelivered.ok());
    EXPECT_EQ(notDelivered.message(), "Spooler");

    RecordingPrinter working(4760, 6779, 600);
    EXPECT_TRUE(printList(working, source("Studie\n1\t1\tA\n"), "11.12.2026").ok());
    EXPECT_NE(working.recorded.find("11.12.2026"), nullptr);
    EXPECT_NE(working.recorded.find(" 1 "), nullptr);
    EXPECT_EQ(working.title, "Kelvaron - Studie.kvd");
}

} // namespace
} // namespace kelvaron
