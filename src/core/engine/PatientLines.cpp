#include "core/engine/PatientLines.h"

#include <cassert>
#include <cstring>

namespace kelvaron {

void PatientNumber::carry() {
    std::size_t digit = kDigits;
    while (digit > 0 && bytes_[digit - 1] == '9')
        bytes_[--digit] = '0';
    // A list holds fewer than 10^16 patients, so a carry never runs past the first digit.
    assert(digit > 0);
    ++bytes_[digit - 1];
    if (digit - 1 < first_)
        first_ = digit - 1;
}

PatientLineWriter::PatientLineWriter(ListWriter& writer, std::span<const std::string_view> descriptions,
                                     std::int32_t armCount, const std::string* separator)
    : writer_(writer) {
    for (std::int32_t arm = 0; arm <= armCount; ++arm) {
        const auto slot = static_cast<std::size_t>(arm);
        const std::string_view description =
            slot < descriptions.size() ? descriptions[slot] : std::string_view();
        const std::string tail =
            writer.inLineEnds("\t" + std::to_string(arm) + "\t" + std::string(description) + "\n");
        tails_.push_back({tailBytes_.size(), tail.size(), (tail.size() + kPiece - 1) / kPiece * kPiece});
        tailBytes_ += tail;
        tailBytes_.resize((tailBytes_.size() + kPiece - 1) / kPiece * kPiece + kPiece);
    }
    if (separator)
        separator_ = writer.inLineEnds(*separator + "\n");
}

void PatientLineWriter::block(std::int32_t blockSize, std::span<const std::int32_t> arms) {
    for (const std::int32_t arm : arms) {
        assert(arm >= 0 && static_cast<std::size_t>(arm) < tails_.size());
        const Tail& tail = tails_[static_cast<std::size_t>(arm)];
        const std::size_t room = PatientNumber::kDigits + tail.padded;
        if (room > ListWriter::kBufferBytes) {
            writer_.bytes(patient_.text())
                .bytes(std::string_view(tailBytes_.data() + tail.offset, tail.size));
        } else {
            // Whole pieces of fixed size are copied, more than the line needs, into room that holds them;
            // the line ends where its own bytes end, and the next line writes over the rest.
            char* out = writer_.room(room);
            std::memcpy(out, patient_.data(), PatientNumber::kDigits);
            out += patient_.size();
            const char* from = tailBytes_.data() + tail.offset;
            for (std::size_t copied = 0; copied < tail.padded; copied += kPiece)
                std::memcpy(out + copied, from + copied, kPiece);
            writer_.commit(out + tail.size);
        }
        patient_.next();
    }
    if (!separator_.empty() && arms.size() == static_cast<std::size_t>(blockSize))
        writer_.bytes(separator_);
}

} // namespace kelvaron
