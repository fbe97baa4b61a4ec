// Properties that every list must have, checked over many designs drawn from fixed seeds.
#include "TestDesigns.h"
#include "support/ListTextShape.h"
#include "support/ModelFixture.h"
#include "support/ModelListParts.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaron {
namespace {

using test::ListLine;
using test::ListLineKind;
using test::TestDesign;

constexpr int kDesigns = 150;

// The main window with one drawn design typed in.
struct Session : test::ModelFixture {
    // The design is typed in through the model once; every test asserts `entered` before
    // generating, since a list from a design the model did not take would test nothing.
    explicit Session(const TestDesign& design) { entered = test::enterDesign(model, design); }

    // The model's own heading and separator texts, which readListText needs to tell the kinds of
    // line apart.
    [[nodiscard]] test::ListTextParts parts() const { return test::listTextPartsOf(model); }

    bool entered = false;
};

// With centers, the list holds the sum of their planned sizes, not the design's patient count:
// sizes {10, 12} give 22 patient lines.
std::int64_t listedPatients(const TestDesign& design) {
    if (design.centerSizes.empty())
        return design.patients;
    std::int64_t total = 0;
    for (std::int32_t size : design.centerSizes)
        total += size;
    return total;
}

std::int64_t countOf(const std::vector<ListLine>& lines, ListLineKind kind) {
    return std::count_if(lines.begin(), lines.end(), [&](const ListLine& line) { return line.kind == kind; });
}

// The text of the list from the first center's heading up to the heading of center `center` (counted
// from 1), or to the end.
std::string_view centersBefore(std::string_view text, std::string_view prefix, std::size_t center) {
    // Each search starts at the previous heading's prefix, one past its newline, so the same
    // heading is never found twice.
    std::size_t at = 0;
    for (std::size_t found = 0; found < center; ++found) {
        at = text.find("\n" + std::string(prefix) + " ", at);
        if (at == std::string_view::npos)
            return text;
        // Stepping past the newline makes the cut keep the line break that ends the last kept
        // line.
        ++at;
    }
    // For center 3, `at` points at the third heading found, and the cut ends just before it; with
    // fewer headings the whole text comes back.
    return text.substr(0, at);
}

TEST(ListInvariants, EveryFixedBlockHoldsEachArmExactlyItsShare) {
    // A fixed seed draws the same 150 designs on every run, so "design i" in a failure names one
    // reproducible design.
    test::TestDesigns designs(20240611);
    for (int i = 0; i < kDesigns; ++i) {
        const TestDesign design = designs.fixedBlocks();
        Session session(design);
        ASSERT_TRUE(session.entered) << "design " << i;
        ASSERT_EQ(session.model.BitBtnStartClick(), GenerationOutcome::Generated) << "design " << i;
        EXPECT_TRUE(session.prompter.shown.empty()) << "design " << i;

        const std::string text = session.model.listText.all();
        const auto lines = test::readListText(text, session.parts());
        ASSERT_TRUE(lines.has_value()) << "design " << i;
        EXPECT_EQ(countOf(*lines, ListLineKind::PatientLine), listedPatients(design)) << "design " << i;
        // Every line is fed in, headings and separators included; BlockShares is built from the
        // ratios and the fixed block size and gives its verdict in fair().
        test::BlockShares shares(design.ratios, design.fixedBlockSize);
        for (const ListLine& line : *lines)
            shares.add(line);
        EXPECT_TRUE(shares.fair()) << "design " << i;
    }
}

TEST(ListInvariants, ADesignGivesTheSameListEveryTime) {
    test::TestDesigns designs(7);
    for (int i = 0; i < kDesigns; ++i) {
        const TestDesign design = designs.any();
        Session session(design);
        ASSERT_TRUE(session.entered) << "design " << i;
        const GenerationOutcome first = session.model.BitBtnStartClick();
        const std::string text = session.model.listText.all();
        // A second click in the same session must match the first, so nothing that an earlier
        // generation left behind may change the list.
        EXPECT_EQ(session.model.BitBtnStartClick(), first) << "design " << i;
        EXPECT_EQ(session.model.listText.all(), text) << "design " << i;

        // A separate session with the same design must also match, so the list depends on the
        // design alone.
        Session fresh(design);
        ASSERT_TRUE(fresh.entered) << "design " << i;
        EXPECT_EQ(fresh.model.BitBtnStartClick(), first) << "design " << i;
        EXPECT_EQ(fresh.model.listText.all(), text) << "design " << i;
    }
}

TEST(ListInvariants, ACentersSeedAndListDoNotDependOnHowManyCentersFollow) {
    test::TestDesigns designs(99);
    for (int i = 0; i < kDesigns; ++i) {
        TestDesign design = designs.any();
        // A design without centers becomes one center holding every patient, so that centers can
        // be appended to it.
        if (design.centerSizes.empty())
            design.centerSizes = {design.patients};
        TestDesign more = design;
        // Adds 1 to 3 copies of the first center, by i % 3: for i = 4, two copies; the patient
        // total grows by the same amount.
        for (std::int32_t extra = 0; extra <= i % 3; ++extra)
            more.centerSizes.push_back(design.centerSizes.front());
        more.patients += static_cast<std::int32_t>(more.centerSizes.size() - design.centerSizes.size()) *
                         design.centerSizes.front();

        Session fewer(design);
        Session longer(more);
        ASSERT_TRUE(fewer.entered && longer.entered) << "design " << i;
        ASSERT_EQ(fewer.model.BitBtnStartClick(), GenerationOutcome::Generated) << "design " << i;
        ASSERT_EQ(longer.model.BitBtnStartClick(), GenerationOutcome::Generated) << "design " << i;
        const std::size_t centers = design.centerSizes.size();
        // The longer list, cut before the heading of the first added center, must equal the
        // shorter list byte for byte.
        EXPECT_EQ(centersBefore(longer.model.listText.all(), longer.model.centerLinePrefix(), centers + 1),
                  fewer.model.listText.all())
            << "design " << i;
    }
}

TEST(ListInvariants, EveryLineIsOneOfTheLineKindsOfAList) {
    test::TestDesigns designs(31337);
    for (int i = 0; i < kDesigns; ++i) {
        const TestDesign design = designs.any();
        Session session(design);
        ASSERT_TRUE(session.entered) << "design " << i;
        const GenerationOutcome outcome = session.model.BitBtnStartClick();
        const std::string text = session.model.listText.all();
        const auto lines = test::readListText(text, session.parts());
        ASSERT_TRUE(lines.has_value()) << "design " << i << ":\n" << text;
        ASSERT_FALSE(lines->empty()) << "design " << i;

        EXPECT_EQ(lines->front().text, session.model.design.studyName) << "design " << i;
        // With printSeed off, any seed line must be empty.
        const std::string seedLine =
            design.options.printSeed ? "Seed: (" + std::to_string(design.seed) + ")" : "";
        for (const ListLine& line : *lines) {
            if (line.kind == ListLineKind::PatientLine) {
                // Two tabs split a patient line into its three fields.
                EXPECT_EQ(std::count(line.text.begin(), line.text.end(), '\t'), 2) << line.text;
            } else if (line.kind == ListLineKind::SeedLine) {
                EXPECT_EQ(line.text, seedLine);
            } else if (line.kind == ListLineKind::CenterHeading) {
                const bool showsSeed = line.text.find(" - Seed: (") != std::string_view::npos;
                EXPECT_EQ(showsSeed, design.options.printSeed) << line.text;
            }
        }
        // Center headings appear exactly when the design has centers.
        EXPECT_EQ(countOf(*lines, ListLineKind::CenterHeading) > 0, !design.centerSizes.empty())
            << "design " << i;
        if (!design.options.markBlocks) {
            EXPECT_EQ(countOf(*lines, ListLineKind::BlockSeparator), 0) << "design " << i;
        }
        // The counts are only required when generation reported Generated and showed no message.
        if (outcome == GenerationOutcome::Generated && session.prompter.shown.empty()) {
            EXPECT_EQ(countOf(*lines, ListLineKind::PatientLine), listedPatients(design)) << "design " << i;
            EXPECT_EQ(lines->back().kind == ListLineKind::BlockSeparator, design.options.markBlocks)
                << "design " << i;
        }
    }
}

} // namespace
} // namespace kelvaron
