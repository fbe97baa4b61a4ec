/*
 * Recomputes reference values of the engine and the page model with the program's own generator,
 * block randomization and printer layout. Each value is turned into a compared test against
 * expected text held here. Numbers are written as shortest round-trip decimals or as composed
 * strings, so equal text means equal values. Every generator test builds a fresh TRandomGenerator
 * from its own state word. printLayoutTest measures the page on a printer that draws nothing.
 */
#include "core/validation/ReferenceValues.h"

#include "core/engine/BlockRandomization.h"
#include "core/engine/TRandomGenerator.h"
#include "core/print/TMyPrinter.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <string>

namespace kelvaron {
namespace {

// The shortest decimal that reads back as the same double.
std::string shortestDecimal(double value) {
    // std::to_chars without a format gives the shortest form that reads back exactly, and 32
    // characters hold any double in that form.
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

// Pads to two digits: 3 gives "03" and 10 gives "10", while 100 stays "100".
std::string twoDigits(std::size_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

QualificationTest firstDrawsOfSeed1() {
    TRandomGenerator generator;
    // The purpose text pairs seed 1 with state word -1. The same variable is handed to each of the
    // five draws.
    std::int32_t stateWord = -1;
    std::string observed;
    for (int i = 0; i < 5; ++i)
        observed += (i == 0 ? "" : ", ") + shortestDecimal(static_cast<double>(generator.Draw(stateWord)));
    return comparedTest("OQ-GEN-01", "The generator's first five values for seed 1 (state word -1)",
                        "0.4159993529319763, 0.09196489304304123, 0.7564104795455933, 0.5297002196311951, "
                        "0.9304364919662476",
                        observed);
}

QualificationTest firstDrawOfSeed1000() {
    TRandomGenerator generator;
    std::int32_t stateWord = -1000;
    return comparedTest("OQ-GEN-02", "The generator's first value for seed 1000, where the self-test starts",
                        "0.19059444963932037",
                        shortestDecimal(static_cast<double>(generator.Draw(stateWord))));
}

std::vector<QualificationTest> selftestTests(std::span<const SelftestVector> vectors) {
    std::vector<QualificationTest> tests;
    TRandomGenerator generator;
    // One generator serves both the whole self-test and the per-pass sums. The summary test comes
    // first, then one test per vector, with ids "OQ-SELFTEST-01" onward.
    const bool passes = selftestPasses(generator, vectors);
    tests.push_back(comparedTest("OQ-SELFTEST", "The self-test that every start runs: all ten passes match",
                                 "passed", passes ? "passed" : "failed"));
    for (std::size_t pass = 0; pass < vectors.size(); ++pass) {
        const SelftestVector& vector = vectors[pass];
        tests.push_back(comparedTest("OQ-SELFTEST-" + twoDigits(pass + 1),
                                     "Self-test pass " + std::to_string(pass + 1) +
                                         ": the sum of 101 draws from seed " + std::to_string(vector.seed),
                                     shortestDecimal(vector.expectedSum),
                                     shortestDecimal(selftestPassSum(generator, vector.seed))));
    }
    return tests;
}

// The block plan and the arms of a two-arm list of n patients from seed 17: "plan 6, 4, 2; arms 1, 2 | 1, 2".
std::string blockPlanOfSeed17(const BlockParameters& parameters, std::int32_t n) {
    // Equal weight for the two arms, which makes the ratio 1:1.
    static constexpr std::array<std::int32_t, 2> kRatios{1, 1};
    TRandomGenerator generator;
    BlockRandomization randomization(parameters, n, kRatios, generator, 17);
    // A design that cannot be planned yields "no plan", which matches no expected text, so the
    // test fails.
    if (!randomization.PlanBlocks())
        return "no plan";
    std::string plan;
    std::string arms;
    // The loop runs until AllocateArms yields nothing. Each block adds its size to the plan and
    // its arms to a " | "-separated list. Two blocks of 2 with arms 2, 1 give "plan 2, 2; arms 2,
    // 1 | 2, 1".
    while (const auto block = randomization.AllocateArms()) {
        plan += (plan.empty() ? "" : ", ") + std::to_string(block->size);
        if (!arms.empty())
            arms += " | ";
        for (std::size_t i = 0; i < block->arms.size(); ++i)
            arms += (i == 0 ? "" : ", ") + std::to_string(block->arms[i]);
    }
    return "plan " + plan + "; arms " + arms;
}

std::vector<QualificationTest> blockPlanTests() {
    // Two parameter sets share seed 17: fixed blocks of 2, and variable blocks of 2 to 6.
    BlockParameters fixed;
    fixed.fixedBlocks = true;
    fixed.fixedBlockSize = 2;
    fixed.armCount = 2;
    BlockParameters variable;
    variable.fixedBlocks = false;
    variable.minBlockSize = 2;
    variable.maxBlockSize = 6;
    variable.armCount = 2;
    return {comparedTest("OQ-BLOCKS-01", "Seed 17, two arms 1:1, fixed blocks of 2, 4 patients",
                         "plan 2, 2; arms 2, 1 | 2, 1", blockPlanOfSeed17(fixed, 4)),
            comparedTest("OQ-BLOCKS-02", "Seed 17, two arms 1:1, block sizes 2 to 6, 12 patients",
                         "plan 6, 4, 2; arms 1, 2, 2, 1, 1, 2 | 1, 2, 1, 2 | 1, 2",
                         blockPlanOfSeed17(variable, 12))};
}

// A printer that only measures: the page model's numbers need no drawing.
class MeasuringCanvas : public Canvas {
public:
    // The font starts with the printer's resolution, so the page model measures against 600 dpi.
    explicit MeasuringCanvas(std::int32_t dpi) { font_.pixelsPerInch = dpi; }
    [[nodiscard]] Font font() const override { return font_; }
    void setFont(const Font& font) override { font_ = font; }
    void setBrush(const Brush&) override {}
    void textOut(std::int32_t, std::int32_t, std::string_view) override {}
    void textRect(const Rect&, std::int32_t, std::int32_t, std::string_view) override {}
    [[nodiscard]] std::int32_t textWidth(std::string_view text) const override {
        // Each byte counts as half the font height, which gives a fixed width that needs no real
        // font.
        return static_cast<std::int32_t>(text.size()) * font_.height() / 2;
    }
    void moveTo(std::int32_t, std::int32_t) override {}
    void lineTo(std::int32_t, std::int32_t) override {}
    void fillRect(const Rect&) override {}

private:
    Font font_;
};

// Reports a fixed page size and resolution, lets every document start and end, and stays on page
// 1.
class MeasuringPrinter : public PrinterDevice {
public:
    MeasuringPrinter(std::int32_t width, std::int32_t height, std::int32_t dpi)
        : width_(width), height_(height), dpi_(dpi), canvas_(dpi) {}
    [[nodiscard]] std::int32_t pageWidth() const override { return width_; }
    [[nodiscard]] std::int32_t pageHeight() const override { return height_; }
    [[nodiscard]] std::int32_t dpiY() const override { return dpi_; }
    void setTitle(std::string_view) override {}
    [[nodiscard]] PrintStatus beginDoc() override { return PrintStatus::success(); }
    void newPage() override {}
    [[nodiscard]] PrintStatus endDoc() override { return PrintStatus::success(); }
    [[nodiscard]] std::int32_t pageNumber() const override { return 1; }
    [[nodiscard]] Canvas& canvas() override { return canvas_; }

private:
    std::int32_t width_;
    std::int32_t height_;
    std::int32_t dpi_;
    MeasuringCanvas canvas_;
};

// Written as "(left, top, right, bottom)".
std::string rectText(const Rect& rect) {
    return "(" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " +
           std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + ")";
}

} // namespace

std::vector<QualificationTest> engineReferenceTests(std::span<const SelftestVector> selftestVectors) {
    // The order is the seed-1 draws, the seed-1000 draw, the self-test, then the block plans.
    std::vector<QualificationTest> tests{firstDrawsOfSeed1(), firstDrawOfSeed1000()};
    for (auto& test : selftestTests(selftestVectors))
        tests.push_back(std::move(test));
    for (auto& test : blockPlanTests())
        tests.push_back(std::move(test));
    return tests;
}

QualificationTest printLayoutTest() {
    // 4760 by 6779 pixels at 600 dpi.
    MeasuringPrinter device(4760, 6779, 600);
    const TMyPrinter printer(device, [] { return std::string(); });
    // The fields are joined in the same order as the expected text, so any single differing number
    // makes the test fail.
    const std::string observed =
        "line height " + std::to_string(printer.lineHeight) + "; margins " +
        std::to_string(printer.marginLeft) + ", " + std::to_string(printer.marginTop) + ", " +
        std::to_string(printer.marginRight) + ", " + std::to_string(printer.marginBottom) + "; gaps " +
        std::to_string(printer.gapAboveTable) + ", " + std::to_string(printer.gapBelowTable) + "; header " +
        rectText(printer.header.rect) + "; footer " + rectText(printer.footer.rect) + "; rows per page " +
        std::to_string(printer.rowsPerPage);
    // The expected bands follow from the 100-pixel margins. The header right edge is 4760 - 100 =
    // 4660, and the footer bottom is 6779 - 100 = 6679.
    return comparedTest("OQ-PRINT-01",
                        "The printed list's page model on a 600-dpi printer: MulDiv(8, 600, 72) = 67, line "
                        "height trunc(67 x 1.5)",
                        "line height 100; margins 100, 100, 100, 100; gaps 100, 100; header (100, 100, 4660, "
                        "200); footer (100, 6579, 4660, 6679); rows per page 61",
                        observed);
}

} // namespace kelvaron
