#include "core/text/Cp1252Text.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace kelvaron {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

constexpr bool isFoldedByOffset(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

constexpr unsigned char foldedByte(unsigned char b) {
    if (isFoldedByOffset(b))
        return static_cast<unsigned char>(b + 0x20);
    switch (b) {
    case 0x8A: // S with caron
    case 0x8C: // OE
    case 0x8E: // Z with caron
        return static_cast<unsigned char>(b + 0x10);
    case 0x9F: // Y with diaeresis
        return 0xFF;
    default:
        return b;
    }
}

// Names are folded byte by byte wherever they are looked up, so the folding is a table lookup.
constexpr std::array<unsigned char, 256> kFoldedBytes = [] {
    std::array<unsigned char, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b)
        table[b] = foldedByte(static_cast<unsigned char>(b));
    return table;
}();

} // namespace

char foldedCp1252(char byte) {
    return static_cast<char>(kFoldedBytes[static_cast<unsigned char>(byte)]);
}

std::string foldedCp1252(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = foldedCp1252(c);
    return result;
}

std::size_t FoldedCp1252Hash::operator()(std::string_view text) const noexcept {
    // A letter and its other case differ only in the bits 0x10, 0x20 and 0x40 (A/a and Ä/ä in 0x20, Š/š
    // in 0x10, Ÿ/ÿ in 0x60). Leaving those bits out, texts that fold alike hash alike, and the hash can
    // take eight bytes at a time instead of folding each.
    constexpr std::uint64_t kKeptBits = 0x8F8F8F8F8F8F8F8Fu;
    const auto mix = [](std::uint64_t hash, std::uint64_t word) {
        hash = (hash ^ (word & kKeptBits)) * 0x9E3779B97F4A7C15u;
        return hash ^ (hash >> 29);
    };
    std::uint64_t hash = text.size();
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, 8);
        hash = mix(hash, word);
    }
    if (at < text.size()) {
        std::uint64_t tail = 0;
        std::memcpy(&tail, text.data() + at, text.size() - at);
        hash = mix(hash, tail);
    }
    return static_cast<std::size_t>(hash);
}

bool FoldedCp1252Equal::operator()(std::string_view a, std::string_view b) const noexcept {
    if (a == b)
        return true;
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (kFoldedBytes[static_cast<unsigned char>(a[i])] != kFoldedBytes[static_cast<unsigned char>(b[i])])
            return false;
    }
    return true;
}

char32_t foldedCodePoint(char32_t codePoint) {
    if (isFoldedByOffset(codePoint))
        return codePoint + 0x20;
    switch (codePoint) {
    case 0x0152:
        return 0x0153;
    case 0x0160:
        return 0x0161;
    case 0x0178:
        return 0x00FF;
    case 0x017D:
        return 0x017E;
    default:
        return codePoint;
    }
}

ByteOrderMark byteOrderMarkOf(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark))
        return ByteOrderMark::Utf8;
    if (bytes.starts_with(kUtf16LeMark))
        return ByteOrderMark::Utf16Le;
    if (bytes.starts_with(kUtf16BeMark))
        return ByteOrderMark::Utf16Be;
    return ByteOrderMark::None;
}

std::string_view byteOrderMarkBytes(ByteOrderMark mark) {
    switch (mark) {
    case ByteOrderMark::None:
        return {};
    case ByteOrderMark::Utf8:
        return kUtf8Mark;
    case ByteOrderMark::Utf16Le:
        return kUtf16LeMark;
    case ByteOrderMark::Utf16Be:
        return kUtf16BeMark;
    }
    return {};
}

} // namespace kelvaron
