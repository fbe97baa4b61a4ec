// Finding the line ends of a text held in memory, for the INI readers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace kelvaron {

// Finds every CR and every LF of a text once, so that splitting a text into lines stays linear whichever
// line ends it uses. `Unit` is char for bytes (searched with memchr) or char16_t for UTF-16 code units.
template <typename Unit> class LineBreaks {
public:
    explicit LineBreaks(std::basic_string_view<Unit> text)
        : text_(text), nextCr_(text.find(Unit('\r'))), nextLf_(text.find(Unit('\n'))) {}

    // The position of the first CR or LF at or after `position`, or the text's size when there is none.
    // REQUIRES: `position` does not decrease from one call to the next.
    [[nodiscard]] std::size_t from(std::size_t position) {
        if (nextCr_ < position)
            nextCr_ = text_.find(Unit('\r'), position);
        if (nextLf_ < position)
            nextLf_ = text_.find(Unit('\n'), position);
        return std::min({nextCr_, nextLf_, text_.size()});
    }

private:
    std::basic_string_view<Unit> text_;
    std::size_t nextCr_;
    std::size_t nextLf_;
};

} // namespace kelvaron
