/*
 * Checks the chart helpers: axisTicks picking whole tick values in 1, 2 or 5 steps, StepTrace
 * mapping list positions to pixel columns and values to rows and turning them into rectangles, and
 * armColor cycling through its colours.
 */
#include "core/analysis/ChartDrawing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace kelvaron {
namespace {

struct TicksCase {
    double low;
    double high;
    std::int32_t most;
    std::vector<std::int64_t> expected;
};

// Fields are low, high, the most ticks allowed and the expected ticks. For 0 to 130 with at most
// 5, steps of 10 or 20 give too many ticks, while 50 gives 0, 50, 100. The cases put every tick
// inside the range, so -3.5 to 2.0 starts at -3.
const TicksCase kTicksCases[] = {
    {-1.0, 1.0, 8, {-1, 0, 1}},  {-3.5, 2.0, 8, {-3, -2, -1, 0, 1, 2}},
    {0.0, 6.0, 5, {0, 2, 4, 6}}, {0.0, 130.0, 5, {0, 50, 100}},
    {-1.1, 1.1, 8, {-1, 0, 1}},
};

TEST(AxisTicks, AreWholeNumbersInOneTwoFiveStepsAndFewEnough) {
    for (const auto& [low, high, most, expected] : kTicksCases)
        EXPECT_EQ(axisTicks(low, high, most), expected) << low << " .. " << high;
}

// Every position's value lies on the trace in the position's column.
TEST(StepTrace, DrawsEveryValueInItsColumn) {
    // Columns count from area.left, so columnOf(n) is right minus left minus one, here 399, while
    // rows are absolute pixels, running from top 200 for the highest value to bottom 400 for the
    // lowest.
    const Rect area{100, 200, 500, 400};
    const std::vector<double> values{0.0, 1.0, 0.0, -1.0, -2.0, 0.0, 2.0};
    const auto n = static_cast<std::int64_t>(values.size() - 1);
    StepTrace trace(area, {-2.0, 2.0}, n, 3);
    for (std::int64_t k = 0; k <= n; ++k)
        trace.add(k, values[static_cast<std::size_t>(k)]);
    const auto rects = trace.rects();
    for (std::int64_t k = 0; k <= n; ++k) {
        const std::int32_t x = area.left + trace.columnOf(k);
        const std::int32_t y = trace.rowOf(values[static_cast<std::size_t>(k)]);
        bool drawn = false;
        for (const Rect& rect : rects)
            drawn = drawn || (rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom);
        EXPECT_TRUE(drawn) << "position " << k;
    }
    EXPECT_EQ(trace.rowOf(2.0), area.top);
    EXPECT_EQ(trace.rowOf(-2.0), area.bottom);
    EXPECT_EQ(trace.columnOf(n), area.right - area.left - 1);
    // Two rectangles per position at most: the step and its joint.
    EXPECT_LE(rects.size(), 2 * values.size());
}

// A million positions on a chart 1000 pixels wide: one rectangle per column at most, however long the list.
TEST(StepTrace, AMillionPositionsGiveNoMoreRectanglesThanColumns) {
    const Rect area{0, 0, 1000, 300};
    constexpr std::int64_t n = 1'000'000;
    StepTrace trace(area, {-3.0, 3.0}, n, 2);
    for (std::int64_t k = 0; k <= n; ++k)
        trace.add(k, std::sin(static_cast<double>(k) / 997.0) * 2.5);
    const auto rects = trace.rects();
    // With one rectangle per column at most, the count is capped at the 1000 columns; the lower
    // bound makes a trace squeezed into a few rectangles fail.
    EXPECT_LE(rects.size(), 1000u);
    EXPECT_GE(rects.size(), 500u);
}

TEST(ArmColor, EightDistinctColoursThenAgain) {
    for (std::size_t a = 0; a < 8; ++a) {
        for (std::size_t b = a + 1; b < 8; ++b)
            EXPECT_NE(armColor(a), armColor(b));
    }
    // The palette repeats after eight colours, so arm 8 shares arm 0's colour.
    EXPECT_EQ(armColor(8), armColor(0));
}

} // namespace
} // namespace kelvaron
