// The patient lines of one list, block by block: patient i, tab, arm, tab, the arm's description; after the
// last patient of every block that ends inside the list, the separator line when blocks are marked.
#pragma once

#include "core/engine/ListWriter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaron {

// The decimal text of the patient numbers 1, 2, 3, ..., counted up in place.
class PatientNumber {
public:
    // The digits stand at the end of kDigits bytes, followed by kSlack more, so that a fixed-size copy of
    // kDigits bytes from data() always stays inside the object.
    static constexpr std::size_t kDigits = 16;

    [[nodiscard]] const char* data() const { return bytes_.data() + first_; }
    [[nodiscard]] std::size_t size() const { return kDigits - first_; }
    [[nodiscard]] std::string_view text() const { return {data(), size()}; }
    void next() {
        if (bytes_[kDigits - 1] != '9') {
            ++bytes_[kDigits - 1];
            return;
        }
        carry();
    }

private:
    void carry();

    std::array<char, 2 * kDigits> bytes_ = initialBytes();
    std::size_t first_ = kDigits - 1;

    static constexpr std::array<char, 2 * kDigits> initialBytes() {
        std::array<char, 2 * kDigits> bytes{};
        for (std::size_t i = 0; i < kDigits; ++i)
            bytes[i] = '0';
        bytes[kDigits - 1] = '1';
        return bytes;
    }
};

class PatientLineWriter {
public:
    // `descriptions[a]` names arm a; entry 0 is shown for positions left unassigned, and an arm beyond the
    // descriptions gets an empty one. `separator` is null when blocks are not marked.
    PatientLineWriter(ListWriter& writer, std::span<const std::string_view> descriptions,
                      std::int32_t armCount, const std::string* separator);

    // The next list's first patient is 1 again.
    void restartNumbering() { patient_ = PatientNumber(); }
    // The lines of the block's positions inside the list (`arms`, one arm each, 0 ... armCount); a block of
    // `blockSize` positions that ends inside the list is followed by the separator.
    void block(std::int32_t blockSize, std::span<const std::int32_t> arms);

private:
    // Tails are copied in pieces of this size; each starts at a multiple of it, padded up to the next.
    static constexpr std::size_t kPiece = 32;

    // Everything of a patient line after its number, in the output's line ends: "\t" + arm + "\t" +
    // description + line end.
    struct Tail {
        std::size_t offset = 0;
        std::size_t size = 0;
        std::size_t padded = 0; // size rounded up to whole pieces
    };

    ListWriter& writer_;
    std::string tailBytes_;
    std::vector<Tail> tails_; // for arms 0 ... armCount
    std::string separator_;   // with its line end; empty when blocks are not marked
    PatientNumber patient_;
};

} // namespace kelvaron
