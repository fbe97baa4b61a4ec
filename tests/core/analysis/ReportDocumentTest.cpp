/*
 * Prints generation reports through a recording printer and checks what was drawn: the item page,
 * the chart pages, values that must wrap, a list without patients and a job that cannot begin. The
 * last test checks which block settings and which list recordPredictability uses. Printed prints
 * in its constructor and keeps the status, so a test only searches the recorded texts. hasText
 * looks for an exact text on one page, and hasTextAnywhere looks for a substring on any page.
 */
#include "core/analysis/ReportDocument.h"

#include "core/analysis/ChartDrawing.h"
#include "core/i18n/FormLang.h"
#include "support/RecordingCanvas.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace kelvaron {
namespace {

// A study of `lists` centers of 8 patients each, two arms of ratio 1 in fixed blocks of 4.
GenerationRecord centersRecord(std::int32_t lists) {
    GenerationRecord record;
    record.design.studyName = "Studie";
    record.design.fixedBlockSize = "4";
    record.design.perCenterLists = true;
    record.armRatios = {1, 1};
    // Center numbers run from 101, so list k is titled with center 100 + k. The fourth field, the
    // list's seed, is the center index, and each block of 4 holds two patients of each arm.
    for (std::int32_t center = 1; center <= lists; ++center)
        record.lists.push_back(
            {true, std::to_string(100 + center), "Klinik", center, {4, 4}, {1, 2, 2, 1, 2, 1, 1, 2}});
    return record;
}

// The text after a label's colon is drawn as a value cell with one space on each side, which is
// why the tests search for padded values such as " 0.5000 ".
constexpr std::string_view kReport =
    "Kelvaron-Generierungsbericht\nProgramm: kelvaron-cli\nSeed der Studie: 17\n";

struct Printed {
    test::RecordingPrinter printer{4794, 6850, 600};
    // The constructor's print call overwrites this, so a failed print leaves its message here.
    PrintStatus status = PrintStatus::success();

    Printed(const GenerationRecord& record, std::optional<Predictability> predictability) {
        const FormTable formLang = makeFormLang();
        status = printReportDocument(printer, {record, kReport, formLang, predictability}, "13.12.2026");
    }

    [[nodiscard]] bool hasText(std::int32_t page, std::string_view text) const {
        return std::any_of(printer.recorded.texts.begin(), printer.recorded.texts.end(),
                           [&](const auto& drawn) { return drawn.page == page && drawn.text == text; });
    }
    [[nodiscard]] bool hasTextAnywhere(std::string_view text) const {
        return std::any_of(printer.recorded.texts.begin(), printer.recorded.texts.end(),
                           [&](const auto& drawn) { return drawn.text.find(text) != std::string::npos; });
    }
};

TEST(ReportDocument, TheItemsThenOneChartPagePerList) {
    // Shares print to four places. 17/24 = 0.70833… shows as 0.7083 with "(exakt)" because the
    // third field is true, and the chance share 0.5 shows as 0.5000. Three lists make four pages:
    // the item page plus one chart page for each list.
    const Printed printed(centersRecord(3), Predictability{17.0 / 24.0, 0.5, true, 0, 0});
    ASSERT_TRUE(printed.status.ok());
    EXPECT_TRUE(printed.printer.ended);
    EXPECT_EQ(printed.printer.recorded.page, 4);
    EXPECT_TRUE(printed.hasText(1, " kelvaron-cli "));
    EXPECT_TRUE(printed.hasText(1, " 0.7083 (exakt) "));
    EXPECT_TRUE(printed.hasText(1, " 0.5000 "));
    // Page p charts list p − 1, whose center number is 100 + (p − 1), so page 2 shows center 101.
    for (std::int32_t page = 2; page <= 4; ++page)
        EXPECT_TRUE(printed.hasText(page, "Zentrum " + std::to_string(99 + page) + " Klinik")) << page;
    // Each arm's trace in its colour, on every chart page.
    std::set<std::pair<std::int32_t, std::uint8_t>> traced;
    // Only fills in arm 1's colour count, and they all share one red component. The set therefore
    // holds one entry per page that has such a fill, and three entries mean every chart page has
    // one.
    for (const auto& fill : printed.printer.recorded.fills) {
        if (fill.brush.color == armColor(1))
            traced.insert({fill.page, fill.brush.color.red});
    }
    EXPECT_EQ(traced.size(), 3u);
}

TEST(ReportDocument, ChartsForTheFirstTwentyListsAndARowThatSaysSo) {
    // With 25 lists, only the first 20 get charts (centers 101 to 120). A row on page 1 says 20 of
    // 25, and the missing predictability prints as not determinable.
    const Printed printed(centersRecord(25), std::nullopt);
    ASSERT_TRUE(printed.status.ok());
    EXPECT_TRUE(printed.hasText(1, " Listen mit Diagrammen "));
    EXPECT_TRUE(printed.hasText(1, " 20 von 25 "));
    EXPECT_TRUE(printed.hasText(1, " nicht bestimmbar "));
    EXPECT_TRUE(printed.hasTextAnywhere("Zentrum 120 Klinik"));
    EXPECT_FALSE(printed.hasTextAnywhere("Zentrum 121 Klinik"));
}

// A value with a tab, and a word wider than the value column: the rows carry every character, in order.
TEST(ReportDocument, LongValuesAndTabsGoOnInTheNextRowsWhole) {
    const std::string word(400, 'x');
    const std::string report = "Titel\nBeschreibung: a\tb " + word + " Ende\n";
    test::RecordingPrinter printer{4794, 6850, 600};
    const FormTable formLang = makeFormLang();
    const auto record = centersRecord(1);
    ASSERT_TRUE(printReportDocument(printer, {record, report, formLang, std::nullopt}, "heute").ok());
    std::string values;
    for (const auto& drawn : printer.recorded.texts) {
        // Value cells are page 1 texts right of x = 1200 that begin with a space. Stripping their
        // first and last character removes the padding, and the pieces are joined in drawing
        // order.
        if (drawn.page == 1 && drawn.x > 1200 && !drawn.text.empty() && drawn.text.front() == ' ')
            values += drawn.text.substr(1, drawn.text.size() - 2);
    }
    EXPECT_NE(values.find("a b"), std::string::npos) << values;
    EXPECT_NE(values.find(word.substr(0, 100)), std::string::npos);
    // The tab turns into a space. Exactly 400 x's means the over-wide word is split across rows
    // without losing or repeating a character.
    EXPECT_EQ(std::count(values.begin(), values.end(), 'x'), 400);
    EXPECT_NE(values.find("Ende"), std::string::npos);
}

TEST(ReportDocument, AListWithoutPatientsSaysSoInsteadOfACurve) {
    auto record = centersRecord(1);
    record.lists[0].blockSizes.clear();
    record.lists[0].patientArms.clear();
    const Printed printed(record, std::nullopt);
    ASSERT_TRUE(printed.status.ok());
    EXPECT_TRUE(printed.hasText(2, "Keine Patienten"));
}

TEST(ReportDocument, AJobThatCannotStartDrawsNothing) {
    test::RecordingPrinter printer{4794, 6850, 600};
    // beginFailure keeps the job from starting; its text becomes the status message and nothing is
    // drawn.
    printer.beginFailure = "kein Drucker";
    const FormTable formLang = makeFormLang();
    const auto record = centersRecord(1);
    const PrintStatus status =
        printReportDocument(printer, {record, kReport, formLang, std::nullopt}, "heute");
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.message(), "kein Drucker");
    EXPECT_TRUE(printer.recorded.texts.empty());
}

TEST(RecordPredictability, TakesTheBlocksOfTheDesignAndTheFirstListWithPatients) {
    auto record = centersRecord(2);
    // The first list has no patients, so the figure comes from the second. Fixed blocks of 4 with
    // two equal arms give the exact 17/24.
    record.lists[0].patientArms.clear();
    const auto fixed = recordPredictability(record);
    ASSERT_TRUE(fixed.has_value());
    EXPECT_TRUE(fixed->exact);
    EXPECT_NEAR(fixed->correctShare, 17.0 / 24.0, 1e-12);
    // Variable blocks from 2 to 4 make the figure simulated. With no lists at all there is no
    // figure.
    record.design.blockMode = BlockMode::Variable;
    record.design.minBlockSize = "2";
    record.design.maxBlockSize = "4";
    const auto variable = recordPredictability(record);
    ASSERT_TRUE(variable.has_value());
    EXPECT_FALSE(variable->exact);
    record.lists.clear();
    EXPECT_FALSE(recordPredictability(record).has_value());
}

} // namespace
} // namespace kelvaron
