/*
 * Folds the text into two 64-bit lanes one 8-byte word at a time, with each word taken at a fixed
 * offset of the whole text, so the fingerprint does not depend on how the text was split into
 * pieces. Bytes short of a full word wait in partial_ until a later update completes them. value()
 * works on a copy, so feeding can go on after it.
 */
#include "core/document/TextFingerprint.h"

#include <cstring>

namespace kelvaron {
namespace {

constexpr std::uint64_t kFirstMultiplier = 0xff51afd7ed558ccdU;
constexpr std::uint64_t kSecondMultiplier = 0xc4ceb9fe1a85ec53U;

std::uint64_t mixed(std::uint64_t lane, std::uint64_t word, std::uint64_t multiplier) {
    lane = (lane ^ word) * multiplier;
    return lane ^ (lane >> 29);
}

} // namespace

void TextFingerprint::word(std::uint64_t word) {
    lanes_[0] = mixed(lanes_[0], word, kFirstMultiplier);
    lanes_[1] = mixed(lanes_[1], word ^ (word >> 32), kSecondMultiplier);
}

void TextFingerprint::update(std::string_view bytes) {
    size_ += bytes.size();
    // The words are the text's, wherever its pieces end: a word begun in one piece ends in the next.
    while (partialSize_ > 0 && partialSize_ < partial_.size() && !bytes.empty()) {
        partial_[partialSize_++] = static_cast<unsigned char>(bytes.front());
        bytes.remove_prefix(1);
    }
    if (partialSize_ == partial_.size()) {
        std::uint64_t value = 0;
        std::memcpy(&value, partial_.data(), sizeof value);
        word(value);
        partialSize_ = 0;
    }
    while (bytes.size() >= sizeof(std::uint64_t)) {
        std::uint64_t value = 0;
        std::memcpy(&value, bytes.data(), sizeof value);
        word(value);
        bytes.remove_prefix(sizeof value);
    }
    // Here either bytes is empty or partialSize_ is 0, and fewer than 8 bytes remain, so partial_
    // cannot overflow.
    for (const char byte : bytes)
        partial_[partialSize_++] = static_cast<unsigned char>(byte);
}

TextFingerprint::Value TextFingerprint::value() const {
    TextFingerprint last = *this;
    std::uint64_t tail = 0;
    std::memcpy(&tail, last.partial_.data(), last.partialSize_);
    last.word(tail);
    // The length is fed last so that trailing zero bytes count: "a" and "a\0" both give the same
    // tail word, but their sizes of 1 and 2 differ.
    last.word(size_);
    return last.lanes_;
}

TextFingerprint::Value fingerprintOf(const ListText& text) {
    TextFingerprint fingerprint;
    for (std::size_t piece = 0; piece < text.pieceCount(); ++piece)
        fingerprint.update(text.piece(piece));
    return fingerprint.value();
}

} // namespace kelvaron
