#include "core/engine/PatientLines.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace kelvaron {

void PatientNumber::next() {
    std::size_t digit = digits_.size();
    while (digit > 0 && digits_[digit - 1] == '9')
        digits_[--digit] = '0';
    // A list holds fewer than 10^10 patients, so a carry never runs past the first digit.
    assert(digit > 0);
    ++digits_[digit - 1];
    first_ = std::min(first_, digit - 1);
}

PatientLineWriter::PatientLineWriter(ListTextWriter& writer, std::span<const std::string_view> descriptions,
                                     std::int32_t armCount, const std::string* separator)
    : writer_(writer) {
    for (std::int32_t arm = 0; arm <= armCount; ++arm) {
        const auto slot = static_cast<std::size_t>(arm);
        const std::string_view description =
            slot < descriptions.size() ? descriptions[slot] : std::string_view();
        tails_.push_back(
            writer.inLineEnds("\t" + std::to_string(arm) + "\t" + std::string(description) + "\n"));
    }
    if (separator)
        separator_ = writer.inLineEnds(*separator + "\n");
}

std::string_view PatientLineWriter::tail(std::int32_t arm) const {
    assert(arm >= 0 && static_cast<std::size_t>(arm) < tails_.size());
    return tails_[static_cast<std::size_t>(arm)];
}

void PatientLineWriter::block(std::int32_t blockSize, std::span<const std::int32_t> arms) {
    for (const std::int32_t arm : arms) {
        const std::string_view number = patient_.text();
        const std::string_view rest = tail(arm);
        const std::size_t length = number.size() + rest.size();
        if (length > ListTextWriter::kBufferBytes) {
            writer_.bytes(number).bytes(rest);
        } else {
            char* out = writer_.room(length);
            std::memcpy(out, number.data(), number.size());
            std::memcpy(out + number.size(), rest.data(), rest.size());
            writer_.commit(out + length);
        }
        patient_.next();
    }
    if (!separator_.empty() && arms.size() == static_cast<std::size_t>(blockSize))
        writer_.bytes(separator_);
}

} // namespace kelvaron
