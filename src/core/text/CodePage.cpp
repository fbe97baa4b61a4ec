#include "core/text/CodePage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace kelvaron {
namespace {

// Code points of the bytes 0x80 to 0x9F; the other bytes equal their code point.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Most code points lie outside the range of the 0x80 row and need not be searched for.
constexpr char32_t kLowestHighControl = *std::min_element(kHighControls.begin(), kHighControls.end());
constexpr char32_t kHighestHighControl = *std::max_element(kHighControls.begin(), kHighControls.end());

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at text[i]; advances i. Returns U+FFFD for a malformed sequence, an overlong
// one included: "\xC0\xAF" must not pass as "/".
char32_t decodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t cp = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        cp = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        cp = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        cp = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0xFFFD;
    }
    for (int k = 0; k < length; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return cp < smallest ? 0xFFFD : cp;
}

} // namespace

char32_t codePointFromCp1252(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    if (b >= 0x80 && b < 0xA0)
        return kHighControls[b - 0x80];
    return b;
}

char cp1252FromCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100))
        return static_cast<char>(cp);
    if (cp < kLowestHighControl || cp > kHighestHighControl)
        return '?';
    for (std::size_t k = 0; k < kHighControls.size(); ++k) {
        if (kHighControls[k] == cp)
            return static_cast<char>(0x80 + k);
    }
    return '?';
}

std::string utf8FromCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text)
        appendUtf8(out, codePointFromCp1252(c));
    return out;
}

std::string cp1252FromUtf8(std::string_view text) {
    // Every character takes at least one byte, so the text never grows.
    std::string out(text.size(), '\0');
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size();) {
        // A run of ASCII is copied eight bytes at a time.
        std::uint64_t word = 0;
        if (i + 8 <= text.size()) {
            std::memcpy(&word, text.data() + i, 8);
            if ((word & 0x8080808080808080u) == 0) {
                std::memcpy(out.data() + length, &word, 8);
                i += 8;
                length += 8;
                continue;
            }
        }
        out[length++] = cp1252FromCodePoint(decodeUtf8(text, i));
    }
    out.resize(length);
    return out;
}

std::string cp1252FromUtf16Le(std::string_view bytes) {
    std::string out(bytes.size() / 2, '\0');
    std::size_t length = 0;
    auto unitAt = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(bytes[i]) |
                                     (static_cast<unsigned char>(bytes[i + 1]) << 8));
    };
    // Four units of ASCII (each a byte below 0x80 and a zero byte) are taken at a time.
    constexpr std::uint64_t kNotAscii =
        std::endian::native == std::endian::little ? 0xFF80FF80FF80FF80u : 0x80FF80FF80FF80FFu;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::uint64_t word = 0;
        if (i + 8 <= bytes.size()) {
            std::memcpy(&word, bytes.data() + i, 8);
            if ((word & kNotAscii) == 0) {
                for (std::size_t k = 0; k < 4; ++k)
                    out[length + k] = bytes[i + 2 * k];
                length += 4;
                i += 6;
                continue;
            }
        }
        const char32_t unit = unitAt(i);
        const bool highSurrogate = unit >= 0xD800 && unit < 0xDC00;
        if (highSurrogate && i + 3 < bytes.size()) {
            const char32_t low = unitAt(i + 2);
            if (low >= 0xDC00 && low < 0xE000)
                i += 2; // a pair outside the Basic Multilingual Plane: never in the code page
        }
        out[length++] = cp1252FromCodePoint(unit);
    }
    out.resize(length);
    return out;
}

std::string utf16LeFromCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        const char32_t cp = codePointFromCp1252(c);
        out.push_back(static_cast<char>(cp & 0xFF));
        out.push_back(static_cast<char>(cp >> 8));
    }
    return out;
}

} // namespace kelvaron
