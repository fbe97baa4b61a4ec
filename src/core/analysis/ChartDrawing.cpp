/*
 * Reduces a step trace to per-column extents. Each pixel column keeps the highest and lowest row
 * reached. add() covers the columns of one position plus the joint from the previous value, and
 * rects() merges neighbouring columns with equal extents into one rectangle each. Axis tick choice
 * and the arm colour cycle are also here.
 */
#include "core/analysis/ChartDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace kelvaron {
namespace {

// Marks a column that no value has reached; rects() skips such columns.
constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::max();

} // namespace

StepTrace::StepTrace(const Rect& area, ValueRange range, std::int64_t positions, std::int32_t thickness)
    : area_(area), range_(range), positions_(positions), thickness_(thickness),
      top_(static_cast<std::size_t>(area.right - area.left), kNone),
      bottom_(static_cast<std::size_t>(area.right - area.left), kNone) {}

// Maps positions linearly onto columns 0 … width-1, clamping to 0 … positions. For example, width
// 11 and positions 5 give column k*10/5 = 2k for position k.
std::int32_t StepTrace::columnOf(std::int64_t position) const {
    const std::int64_t width = area_.right - area_.left;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(position, 0, positions_) * (width - 1) /
                                     positions_);
}

// Rows grow downwards, so `low` lands on the bottom row and `high` on the top row, and values
// outside the range stick to the edge. For example, top 0, bottom 100 and range -1…1 put value 0
// on row 50.
std::int32_t StepTrace::rowOf(double value) const {
    const double share = (value - range_.low) / (range_.high - range_.low);
    const double height = area_.bottom - area_.top;
    const double row = static_cast<double>(area_.bottom) - std::clamp(share, 0.0, 1.0) * height;
    return static_cast<std::int32_t>(std::lround(row));
}

void StepTrace::cover(std::int32_t column, std::int32_t row) {
    auto& top = top_[static_cast<std::size_t>(column)];
    auto& bottom = bottom_[static_cast<std::size_t>(column)];
    top = top == kNone ? row : std::min(top, row);
    bottom = bottom == kNone ? row : std::max(bottom, row);
}

// Values must come in position order, because previousRow_ is the last value added. Its row is
// first carried into this position's column as the vertical joint; position 0 has no joint. The
// value then holds up to one column before the next position's column, and the last position
// covers only its own column. For example, width 11 and 5 positions: position 1 covers columns 2
// and 3.
void StepTrace::add(std::int64_t position, double value) {
    const std::int32_t row = rowOf(value);
    const std::int32_t first = columnOf(position);
    if (position > 0)
        cover(first, previousRow_);
    const std::int32_t last = position < positions_ ? std::max(first, columnOf(position + 1) - 1) : first;
    for (std::int32_t column = first; column <= last; ++column)
        cover(column, row);
    previousRow_ = row;
}

// half centres the line on its rows. For example, with top = bottom = 40 and thickness 3, the
// rectangle spans rows 39 to 42. Each rectangle is widened to at least `thickness` columns.
std::vector<Rect> StepTrace::rects() const {
    std::vector<Rect> result;
    const auto columns = static_cast<std::int32_t>(top_.size());
    const std::int32_t half = thickness_ / 2;
    for (std::int32_t start = 0; start < columns;) {
        const auto index = static_cast<std::size_t>(start);
        if (top_[index] == kNone) {
            ++start;
            continue;
        }
        std::int32_t end = start + 1;
        while (end < columns && top_[static_cast<std::size_t>(end)] == top_[index] &&
               bottom_[static_cast<std::size_t>(end)] == bottom_[index])
            ++end;
        const std::int32_t left = area_.left + start;
        result.push_back(Rect{left, top_[index] - half, std::max(area_.left + end, left + thickness_),
                              bottom_[index] - half + thickness_});
        start = end;
    }
    return result;
}

// Tries 1, 2, 5, 10, 20, 50 … until at most `most` steps fit the span, which is never taken below
// 1. For example, 0…37 with most 5: 1, 2 and 5 give 37, 18.5 and 7.4, while 10 gives 3.7, so the
// ticks are 0, 10, 20, 30. The first tick is the smallest multiple of the step not below `low`.
std::vector<std::int64_t> axisTicks(double low, double high, std::int32_t most) {
    std::int64_t step = 1;
    const double span = std::max(high - low, 1.0);
    for (std::int64_t decade = 1; span / static_cast<double>(step) > most; decade *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            step = factor * decade;
            if (span / static_cast<double>(step) <= most)
                break;
        }
    }
    std::vector<std::int64_t> ticks;
    for (auto tick = static_cast<std::int64_t>(std::ceil(low / static_cast<double>(step))) * step;
         static_cast<double>(tick) <= high; tick += step)
        ticks.push_back(tick);
    return ticks;
}

Color armColor(std::size_t arm) {
    static constexpr std::array<Color, 8> kColors = {{{31, 119, 180},
                                                      {255, 127, 14},
                                                      {44, 160, 44},
                                                      {214, 39, 40},
                                                      {148, 103, 189},
                                                      {140, 86, 75},
                                                      {227, 119, 194},
                                                      {127, 127, 127}}};
    // The modulo cycles through the eight colours, so arm 8 gets arm 0's colour.
    return kColors[arm % kColors.size()];
}

} // namespace kelvaron
