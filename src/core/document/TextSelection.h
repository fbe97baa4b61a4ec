// The caret and the selection of the list view, as byte offsets into its text.
#pragma once

#include <algorithm>
#include <cstddef>

namespace kelvaron {

struct TextSelection {
    std::size_t anchor = 0;   // where the selection was started
    std::size_t position = 0; // the caret

    [[nodiscard]] std::size_t from() const { return std::min(anchor, position); }
    [[nodiscard]] std::size_t to() const { return std::max(anchor, position); }
    [[nodiscard]] bool empty() const { return anchor == position; }
    bool operator==(const TextSelection&) const = default;
};

} // namespace kelvaron
