#include "core/print/FittedText.h"

#include "core/i18n/FixedTexts.h"

namespace kelvaron {

std::string fittedText(const Canvas& canvas, std::string_view text, std::int32_t width) {
    return fittedKeepingTail(canvas, text, {}, width);
}

std::string fittedKeepingTail(const Canvas& canvas, std::string_view head, std::string_view tail,
                              std::int32_t width) {
    std::string whole = std::string(head) + std::string(tail);
    if (canvas.textWidth(whole) <= width)
        return whole;
    // The widths grow with the length, so the longest beginning that fits is found by halving.
    // The mark follows the last word kept, not a blank.
    const auto shortened = [&](std::size_t length) {
        std::string_view kept = head.substr(0, length);
        while (kept.size() > 1 && kept.back() == ' ')
            kept.remove_suffix(1);
        return std::string(kept) + std::string(kShortenedMark) + std::string(tail);
    };
    std::size_t fits = 0;
    std::size_t tooLong = head.size();
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        if (canvas.textWidth(shortened(middle)) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    std::string result = shortened(fits);
    // A tail wider than the room is kept whole all the same; a text without one may vanish.
    if (tail.empty() && canvas.textWidth(result) > width)
        return {};
    return result;
}

HeadingParts splitBeforeSeed(std::string_view heading) {
    const std::size_t seed = heading.rfind(fixed::kCenterSeedPrefix);
    if (seed == std::string_view::npos || !heading.ends_with(fixed::kSeedSuffix))
        return {heading, {}};
    return {heading.substr(0, seed), heading.substr(seed)};
}

} // namespace kelvaron
