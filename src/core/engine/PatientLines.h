// The patient lines of one list, block by block: patient i, tab, arm, tab, the arm's description; after the
// last patient of every block that ends inside the list, the separator line when blocks are marked.
#pragma once

#include "core/engine/ListText.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaron {

// The decimal text of the patient numbers 1, 2, 3, ..., counted up in place.
class PatientNumber {
public:
    [[nodiscard]] std::string_view text() const { return {digits_.data() + first_, digits_.size() - first_}; }
    void next();

private:
    // Ten digits hold every count of a signed 32-bit list length.
    std::array<char, 10> digits_{'0', '0', '0', '0', '0', '0', '0', '0', '0', '1'};
    std::size_t first_ = digits_.size() - 1;
};

class PatientLineWriter {
public:
    // `descriptions[a]` names arm a; entry 0 is shown for positions left unassigned, and an arm beyond the
    // descriptions gets an empty one. `separator` is null when blocks are not marked.
    PatientLineWriter(ListTextWriter& writer, std::span<const std::string_view> descriptions,
                      std::int32_t armCount, const std::string* separator);

    // The next list's first patient is 1 again.
    void restartNumbering() { patient_ = PatientNumber(); }
    // The lines of the block's positions inside the list (`arms`, one arm each); a block of `blockSize`
    // positions that ends inside the list is followed by the separator.
    void block(std::int32_t blockSize, std::span<const std::int32_t> arms);

private:
    // Everything of a patient line after its number, in the output's line ends.
    [[nodiscard]] std::string_view tail(std::int32_t arm) const;

    ListTextWriter& writer_;
    std::vector<std::string> tails_; // "\t" + arm + "\t" + description + line end, for arms 0 ... armCount
    std::string separator_;          // with its line end; empty when blocks are not marked
    PatientNumber patient_;
};

} // namespace kelvaron
