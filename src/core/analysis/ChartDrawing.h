// The pieces of the report's charts on the page model's canvas, which draws thin black lines and filled
// rectangles: a trace of values drawn as steps, one filled rectangle per run of pixel columns, so that a
// list of any length gives at most a few rectangles per column of the chart.
#pragma once

#include "core/platform/Canvas.h"

#include <cstdint>
#include <vector>

namespace kelvaron {

// The value range a chart shows from its bottom to its top.
struct ValueRange {
    double low = -1.0;
    double high = 1.0;
};

// The values of positions 0 ... n, added in order, drawn as steps: position k's value holds from k's
// column to the next position's, with a vertical joint where it changes. Positions sharing a column
// show as one bar from their smallest to their largest value.
class StepTrace {
public:
    // REQUIRES: area at least one pixel wide and high, positions >= 1, low < high, thickness >= 1.
    StepTrace(const Rect& area, ValueRange range, std::int64_t positions, std::int32_t thickness);

    void add(std::int64_t position, double value);
    // The rectangles to fill, left to right; runs of columns with the same extent are merged, and every
    // rectangle is at least `thickness` wide and high.
    [[nodiscard]] std::vector<Rect> rects() const;

    // The chart's column of a position, and the pixel row of a value.
    [[nodiscard]] std::int32_t columnOf(std::int64_t position) const;
    [[nodiscard]] std::int32_t rowOf(double value) const;

private:
    void cover(std::int32_t column, std::int32_t row);

    Rect area_;
    ValueRange range_;
    std::int64_t positions_;
    std::int32_t thickness_;
    std::vector<std::int32_t> top_;    // per column the highest pixel row reached; INT32_MAX when none
    std::vector<std::int32_t> bottom_; // per column the lowest
    std::int32_t previousRow_ = 0;
};

// Tick values for an axis from `low` to `high`: whole numbers in steps of 1, 2, 5, 10, 20, 50 ... so that
// at most `most` of them fall inside.
[[nodiscard]] std::vector<std::int64_t> axisTicks(double low, double high, std::int32_t most);

// Distinct colours for the arms of a chart, repeating after eight.
[[nodiscard]] Color armColor(std::size_t arm);

} // namespace kelvaron
