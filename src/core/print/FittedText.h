// Texts of the printed form brought into the width they have: a text that fits is kept as it is; a longer
// one is cut and ends with "…", so that no text leaves the page or runs into another and the cut shows.
#pragma once

#include "core/platform/Canvas.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaron {

// Windows-1252 "…", the mark of a shortened text.
inline constexpr std::string_view kShortenedMark = "\x85";

// `text` when it is at most `width` pixels wide in the canvas's font; otherwise its longest beginning
// that, followed by "…", is (just "…" when nothing more fits, the empty text when not even that fits).
[[nodiscard]] std::string fittedText(const Canvas& canvas, std::string_view text, std::int32_t width);

// As fittedText, but `tail` is never cut: only `head` is shortened so that head, "…" and tail fit.
// Used for a center heading, whose seed must stay on the page.
[[nodiscard]] std::string fittedKeepingTail(const Canvas& canvas, std::string_view head,
                                            std::string_view tail, std::int32_t width);

// A center heading split before its seed part (" - Seed: (" ... ")" at its end); the tail is empty
// when the heading has no seed.
struct HeadingParts {
    std::string_view head;
    std::string_view tail;
};
[[nodiscard]] HeadingParts splitBeforeSeed(std::string_view heading);

} // namespace kelvaron
