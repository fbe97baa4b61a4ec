// An INI profile file held in memory, read and updated the way the system's profile functions treat it,
// so that design files written by earlier versions or edited by hand load as they always did.
//
// Reading: section and key names match regardless of letter case (ASCII and the letters of Windows-1252);
// the first matching section and, within it, the first matching key win. A value is the text after the
// first "=", with blanks removed at both ends, then one pair of enclosing single or double quotation
// marks removed, then cut to kMaxValueLength characters.
//
// Writing: an existing key gets its new value in place; a missing key is added after the last key line of
// its section; a missing section is added at the end of the file. Every other line stays byte for byte.
// New lines end like the file's first line (CR LF for a file without line ends).
//
// Encoding: a file beginning with the UTF-16 byte-order mark FF FE is UTF-16 little-endian, one beginning
// with FE FF is UTF-16 big-endian; both are written back in their encoding with their mark. Anything else
// is Windows-1252 bytes. Names and values pass in and out as Windows-1252; a character of a UTF-16 value
// outside the code page reads as "?", while lines that are not rewritten keep every character.
#pragma once

#include "core/file/AtomicFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelvaron {

class ProfileFile {
public:
    // Larger files are refused, so that a stray file cannot make the reader allocate without bound.
    static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;
    static constexpr std::size_t kMaxValueLength = 2047;

    enum class Encoding { Cp1252, Utf16Le, Utf16Be };

    // An empty Windows-1252 file whose new lines end with CR LF.
    ProfileFile() = default;

    // The file's content as stored on disk; nullopt when it holds more than kMaxBytes bytes.
    [[nodiscard]] static std::optional<ProfileFile> parse(std::string_view bytes);
    // The content to store, with the byte-order mark of a UTF-16 file.
    [[nodiscard]] std::string serialize() const;

    [[nodiscard]] Encoding encoding() const { return encoding_; }

    // The value of section/key as described above, or nullopt when the key is absent.
    [[nodiscard]] std::optional<std::string> readString(std::string_view section, std::string_view key) const;
    [[nodiscard]] std::string readString(std::string_view section, std::string_view key,
                                         std::string_view fallback) const;
    // A decimal integer with an optional sign, or a hexadecimal one after "0x" or "$". A value that is
    // neither, that does not fit signed 32 bits, or that is absent gives `fallback`.
    [[nodiscard]] std::int32_t readInteger(std::string_view section, std::string_view key,
                                           std::int32_t fallback) const;

    // The name of every key that `section` holds, once for each name that matches regardless of letter
    // case, as its first key line writes it; in no particular order, and empty for an absent section. Like
    // values, names of a UTF-16 file come as Windows-1252, a character outside the code page as "?".
    [[nodiscard]] std::vector<std::string> keyNames(std::string_view section) const;
    // Whether the file holds a section of this name, with keys or without.
    [[nodiscard]] bool hasSection(std::string_view section) const { return findSection(section) != nullptr; }

    // A line break cannot be part of a value: each CR or LF in `value` is written as a blank.
    // REQUIRES: section and key are non-empty, without blanks at either end, "=", "]" or line breaks.
    void writeString(std::string_view section, std::string_view key, std::string_view value);

private:
    // A key line lives either among the parsed segments or among its section's added lines.
    struct KeyLine {
        bool added = false;
        std::size_t index = 0;
    };
    // Names of sections and keys are kept as the file stores them and match regardless of letter case:
    // bytes fold as Windows-1252 letters, UTF-16 units as code points. Views are looked up without copies.
    struct NameHash {
        using is_transparent = void;
        NameHash() noexcept : encoding(Encoding::Cp1252) {}
        explicit NameHash(Encoding fileEncoding) noexcept : encoding(fileEncoding) {}
        [[nodiscard]] std::size_t operator()(std::string_view stored) const noexcept;
        Encoding encoding;
    };
    struct NameEqual {
        using is_transparent = void;
        NameEqual() noexcept : encoding(Encoding::Cp1252) {}
        explicit NameEqual(Encoding fileEncoding) noexcept : encoding(fileEncoding) {}
        [[nodiscard]] bool operator()(std::string_view a, std::string_view b) const noexcept;
        Encoding encoding;
    };
    template <typename Value> using NameIndex = std::unordered_map<std::string, Value, NameHash, NameEqual>;
    struct Section {
        std::size_t anchor = 0; // the parsed segment after which added lines go; unused for added sections
        std::vector<std::string> addedLines; // an added section starts with its header line
        NameIndex<KeyLine> keys;             // the first key line of each name
    };
    struct ParseState;

    // Splits the text into lines. `text` holds its units: the bytes of a Windows-1252 file (char), the
    // code units of a UTF-16 one (char16_t); `bytes` holds the same text as stored.
    template <typename Unit> void parseLines(std::basic_string_view<Unit> text, std::string_view bytes);
    template <typename Unit>
    void addParsedLine(ParseState& state, std::basic_string_view<Unit> line, std::string_view lineBytes);

    // Calls `use` with the units of stored bytes: the bytes themselves in a Windows-1252 file, the decoded
    // code units in a UTF-16 one.
    template <typename Use> decltype(auto) withUnits(std::string_view bytes, Use&& use) const;
    // Windows-1252 text as stored in this file.
    [[nodiscard]] std::string encoded(std::string_view cp1252) const;
    // Calls `use` with a caller's Windows-1252 name as this file stores it.
    template <typename Use> decltype(auto) withStoredName(std::string_view cp1252, Use&& use) const;
    // An empty index for the names of this file's encoding.
    template <typename Value> [[nodiscard]] NameIndex<Value> nameIndex() const {
        return NameIndex<Value>(0, NameHash(encoding_), NameEqual(encoding_));
    }
    [[nodiscard]] const Section* findSection(std::string_view section) const;
    [[nodiscard]] bool endsWithLineBreak(std::string_view bytes) const;
    [[nodiscard]] const std::string* findKeyLine(std::string_view section, std::string_view key) const;
    [[nodiscard]] Section& sectionForWriting(std::string_view section);

    Encoding encoding_ = Encoding::Cp1252;
    // Every line is kept as stored, in the file's encoding, without the byte-order mark.
    std::string newline_ = "\r\n";
    // The parsed lines with their line ends. Header and key lines stand alone; consecutive other lines
    // share one segment.
    std::vector<std::string> segments_;
    std::vector<Section> sections_; // parsed sections in file order, then added ones
    std::size_t parsedSectionCount_ = 0;
    NameIndex<std::size_t> sectionIndex_; // the first section of each name
    std::string oddTrailingByte_;         // the last byte of a UTF-16 file of odd length, kept as it was
};

struct ProfileReadResult {
    ReadFileStatus status = ReadFileStatus::Missing;
    ProfileFile file; // the parsed file when status is Read, otherwise empty
};

// Reads and parses the file at `path`; larger than ProfileFile::kMaxBytes gives TooLarge.
[[nodiscard]] ProfileReadResult readProfileFile(const std::filesystem::path& path);

} // namespace kelvaron
