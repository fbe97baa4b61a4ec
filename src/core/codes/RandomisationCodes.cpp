/*
 * Draws a unique code value for every position of a generation and renders each code as a prefix
 * plus fixed-length text over kCodeAlphabet. drawRandomisationCodes checks the prefix and lays all
 * lists' positions out in one flat array, with a start offset per list. It refuses when the
 * positions would fill more than half the code space, then draws values from a ListStream seeded
 * by codeSeedOf(record), drawing again whenever DrawnValues finds a duplicate.
 * RandomisationCodes::code turns a list and position back into text through those offsets.
 */
#include "core/codes/RandomisationCodes.h"

#include "core/design/Limits.h"
#include "core/engine/ListStream.h"
#include "core/engine/TRandomGenerator.h"

#include <algorithm>
#include <bit>

namespace kelvaron {
namespace {

constexpr auto kBase = static_cast<std::int32_t>(kCodeAlphabet.size());
constexpr std::size_t kMaxPrefixLength = 12;

// This is kBase raised to length: the number of distinct drawn parts of that length.
std::uint64_t codeSpace(std::int32_t length) {
    std::uint64_t space = 1;
    for (std::int32_t i = 0; i < length; ++i)
        space *= kBase;
    return space;
}

bool validPrefixText(std::string_view text) {
    const auto allowed = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    };
    // A text prefix is 1 to 12 ASCII letters, digits, hyphens or underscores.
    return !text.empty() && text.size() <= kMaxPrefixLength && std::ranges::all_of(text, allowed);
}

std::string designPrefixOf(const TStudyDesign& design, const ListRecord& list) {
    switch (design.codePrefix) {
    case CodePrefix::Text:
        // The hyphen separates the prefix from the drawn part.
        return design.codePrefixText + "-";
    case CodePrefix::CenterNumber:
        // The study's single list has no center, and its codes no prefix.
        return list.centerNumber.empty() ? std::string() : list.centerNumber + "-";
    case CodePrefix::None:
        break;
    }
    return {};
}

std::string prefixOf(const GenerationRecord& record, const ListRecord& list) {
    const std::string prefix = designPrefixOf(record.design, list);
    // A test list's mark comes before any design prefix.
    return record.test ? std::string(kTestCodePrefix) + prefix : prefix;
}

// The values drawn so far, found by open addressing: a slot holds a value's index plus 1, 0 is free. Kept
// at most half full.
class DrawnValues {
public:
    // The table has a power-of-two size of at least 16 and at least twice count, so count values
    // keep it at most half full and the mask can replace a modulo. For example, 100 values give
    // 256 slots.
    explicit DrawnValues(std::size_t count)
        : slots_(std::bit_ceil(std::max<std::size_t>(2 * count, 16))), mask_(slots_.size() - 1) {}

    // Adds values[index] unless an earlier value equals it; false then.
    bool add(const std::vector<std::uint64_t>& values, std::size_t index) {
        const std::uint64_t value = values[index];
        // Linear probing: a taken slot holding a different value sends the search to the next
        // slot, wrapping through the mask. A free slot is always reached because the table is
        // never full.
        for (std::size_t slot = hash(value);; slot = (slot + 1) & mask_) {
            if (slots_[slot] == 0) {
                slots_[slot] = static_cast<std::uint32_t>(index + 1);
                return true;
            }
            if (values[slots_[slot] - 1] == value)
                return false;
        }
    }

private:
    [[nodiscard]] std::size_t hash(std::uint64_t value) const {
        // The value is multiplied by an odd 64-bit constant and the bits from 32 upward are taken,
        // which spreads nearby values over the slots.
        return static_cast<std::size_t>((value * 0x9E3779B97F4A7C15u) >> 32) & mask_;
    }
    std::vector<std::uint32_t> slots_;
    std::size_t mask_;
};

} // namespace

std::string RandomisationCodes::code(std::size_t list, std::size_t position) const {
    std::string text = prefixes_[list];
    // listStarts_ gives the list's first entry in the flat values array, and the position is added
    // to it.
    std::uint64_t value = values_[listStarts_[list] + position];
    std::string drawn(static_cast<std::size_t>(length_), ' ');
    // Digits are written from the right, so the value reads as a base-kBase number padded on the
    // left with kCodeAlphabet[0]. For example, value 5 at length 3 gives alphabet[0], alphabet[0],
    // alphabet[5].
    for (auto character = drawn.rbegin(); character != drawn.rend(); ++character) {
        *character = kCodeAlphabet[static_cast<std::size_t>(value % kBase)];
        value /= kBase;
    }
    return text.append(drawn);
}

std::variant<RandomisationCodes, CatalogueMessage> drawRandomisationCodes(const GenerationRecord& record,
                                                                          TRandomGenerator& generator) {
    const TStudyDesign& design = record.design;
    if (design.codePrefix == CodePrefix::Text && !validPrefixText(design.codePrefixText))
        return CatalogueMessage{"MessageCodePrefix", {}};
    const std::int32_t length = codeLengthOf(design);

    std::vector<std::string> prefixes;
    std::vector<std::size_t> listStarts;
    std::size_t positions = 0;
    for (const ListRecord& list : record.lists) {
        prefixes.push_back(prefixOf(record, list));
        listStarts.push_back(positions);
        positions += list.patientArms.size();
    }
    // Half the codes at most, so that a redraw stays rare.
    if (positions > codeSpace(length) / 2) {
        std::int32_t shortest = length;
        while (shortest < limits::kMaxCodeLength && positions > codeSpace(shortest) / 2)
            ++shortest;
        return CatalogueMessage{"MessageCodeLength", std::to_string(shortest)};
    }

    ListStream stream(generator, codeSeedOf(record));
    std::vector<std::uint64_t> values(positions);
    DrawnValues drawn(positions);
    // Values are unique across all lists, not only within one, because a single DrawnValues covers
    // the whole flat array.
    for (std::size_t index = 0; index < positions; ++index) {
        do {
            std::uint64_t value = 0;
            for (std::int32_t i = 0; i < length; ++i)
                value = value * kBase + static_cast<std::uint64_t>(stream.DrawIndex(kBase));
            values[index] = value;
        } while (!drawn.add(values, index));
    }
    return RandomisationCodes(length, std::move(prefixes), std::move(listStarts), std::move(values));
}

} // namespace kelvaron
