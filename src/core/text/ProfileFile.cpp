/*
 * Turns the bytes of an INI profile into stored lines and per-section name indexes, answers reads
 * from them, and edits them for writing. `parse` picks the encoding from the byte-order mark.
 * `parseLines` cuts the text into lines, and `addParsedLine` sorts each line into header, key or
 * other, keeping every line in the file's own encoding. Reads and writes first turn the caller's
 * Windows-1252 names into that encoding (`encoded`, `withStoredName`), so that `NameHash` and
 * `NameEqual` compare them folded within one encoding. `serialize` writes the segments in order,
 * putting each parsed section's added lines after its anchor segment and added sections at the
 * end. `encoding_` must be set before any index is built, because `nameIndex` hands it to the hash
 * and equality.
 */
#include "core/text/ProfileFile.h"

#include "core/text/CodePage.h"
#include "core/text/Cp1252Text.h"
#include "core/text/LineBreaks.h"
#include "core/text/NumberConversion.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <utility>

namespace kelvaron {

// Carries facts from one parsed line to the next. It records whether the last segment collects
// "other" lines, so that the next such line joins it, and which section takes key lines: none
// before the first header or after a repeated header.
struct ProfileFile::ParseState {
    bool lastSegmentIsOther = false;
    std::optional<std::size_t> currentSection; // the section whose keys are being read
};

namespace {

using Units = std::u16string;
using UnitView = std::u16string_view;

// Units are the bytes of a Windows-1252 file (char) or the code units of a UTF-16 one (char16_t).
template <typename Unit> bool isLineBreak(Unit unit) {
    return unit == Unit('\r') || unit == Unit('\n');
}

template <typename Unit> std::basic_string_view<Unit> withoutLineEnd(std::basic_string_view<Unit> line) {
    while (!line.empty() && isLineBreak(line.back()))
        line.remove_suffix(1);
    return line;
}

// The cast to unsigned char keeps bytes of 0x80 and above at 0x80..0xFF instead of sign extending
// them. Either way none of them is a blank.
bool isBlankUnit(char byte) {
    return isProfileBlank(static_cast<unsigned char>(byte));
}
bool isBlankUnit(char16_t unit) {
    return isProfileBlank(unit);
}

template <typename Unit> std::basic_string_view<Unit> withoutBlanks(std::basic_string_view<Unit> text) {
    return trimmed(text, [](Unit unit) { return isBlankUnit(unit); });
}

// Where the value of a key line stands: from after its first "=" to its line end.
template <typename Unit> std::pair<std::size_t, std::size_t> valueRange(std::basic_string_view<Unit> line) {
    // Stored lines keep their line end, so the range must stop before it; otherwise a rewrite
    // would replace the line end as well.
    const std::basic_string_view<Unit> text = withoutLineEnd(line);
    // Only lines containing "=" are key lines: addParsedLine indexes them only then, and
    // writeString builds its lines with one. Example: "a = 1" gives {3, 5}.
    return {text.find(Unit('=')) + 1, text.size()};
}

// The value of a key line as read: blanks at both ends and one pair of enclosing quotation marks removed,
// then cut to the longest value.
template <typename Unit> std::basic_string_view<Unit> valueOf(std::basic_string_view<Unit> line) {
    const auto [begin, end] = valueRange(line);
    // Example: `  "ab" ` trims to `"ab"`, then loses the quotes and gives `ab`. `"ab'` keeps its
    // quotes because the two ends differ, and a lone `"` is too short to strip.
    std::basic_string_view<Unit> value = withoutBlanks(line.substr(begin, end - begin));
    if (value.size() >= 2 && (value.front() == Unit('"') || value.front() == Unit('\'')) &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value.substr(0, ProfileFile::kMaxValueLength);
}

std::string cp1252From(std::string_view bytes) {
    return std::string(bytes);
}

// A character of UTF-16 units outside the code page, a surrogate pair included, reads as "?".
std::string cp1252From(UnitView units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                          units[i + 1] < 0xE000;
        if (pair)
            ++i;
        text.push_back(cp1252FromCodePoint(unit));
    }
    return text;
}

// A line break cannot be part of a value.
void replaceLineBreaks(std::string& text) {
    // Each CR and LF becomes a blank in place, so the value keeps its length.
    for (const char lineBreak : {'\r', '\n'}) {
        for (std::size_t at = text.find(lineBreak); at != std::string::npos;
             at = text.find(lineBreak, at + 1))
            text[at] = ' ';
    }
}

// Builds the value in 64 bits and stops as soon as it passes INT32_MAX, so it cannot overflow.
// Example: "7FFFFFFF" fits, but "80000000" gives nullopt. An empty digit string (a bare "0x" or
// "$") and any sign also give nullopt.
std::optional<std::int32_t> hexInt32(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        value = value * 16 + digit;
        if (value > INT32_MAX)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// The hex prefixes are tested first; any other text goes to strictInt32.
std::optional<std::int32_t> profileInteger(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X"))
        return hexInt32(text.substr(2));
    if (text.starts_with('$'))
        return hexInt32(text.substr(1));
    return strictInt32(text);
}

// REQUIRES: i + 1 < bytes.size(). Example: bytes 41 00 give 0x0041 little-endian and 0x4100
// big-endian.
char16_t unitAt(std::string_view bytes, std::size_t i, bool bigEndian) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
}

// The code units of UTF-16 bytes, copied as they stand when the file's byte order is the machine's.
Units decodedUnits(std::string_view bytes, bool bigEndian) {
    // An odd last byte falls outside size / 2 and is not copied.
    Units units(bytes.size() / 2, u'\0');
    std::memcpy(units.data(), bytes.data(), 2 * units.size());
    // Example: big-endian bytes 00 41 on a little-endian machine are copied as 0x4100 and swapped
    // to 0x0041.
    if (bigEndian != (std::endian::native == std::endian::big)) {
        for (char16_t& unit : units)
            unit = static_cast<char16_t>((unit << 8) | (unit >> 8));
    }
    return units;
}

} // namespace

std::optional<ProfileFile> ProfileFile::parse(std::string_view bytes) {
    if (bytes.size() > kMaxBytes)
        return std::nullopt;
    ProfileFile file;
    // A UTF-8 byte-order mark is no encoding here: such a file is read as Windows-1252 bytes.
    const ByteOrderMark mark = byteOrderMarkOf(bytes);
    // With no mark or a UTF-8 mark, nothing is stripped: the mark bytes stay in the first line and
    // are written back with it.
    if (mark != ByteOrderMark::Utf16Le && mark != ByteOrderMark::Utf16Be) {
        file.parseLines(bytes, bytes);
        file.parsedSectionCount_ = file.sections_.size();
        return file;
    }
    const bool bigEndian = mark == ByteOrderMark::Utf16Be;
    file.encoding_ = bigEndian ? Encoding::Utf16Be : Encoding::Utf16Le;
    // The encoding must be set first, because both newline_ and the rebuilt sectionIndex_ depend
    // on it. A default ProfileFile indexes names as Windows-1252.
    file.newline_ = file.encoded("\r\n");
    file.sectionIndex_ = file.nameIndex<std::size_t>();
    bytes.remove_prefix(byteOrderMarkBytes(mark).size());
    if (bytes.size() % 2 != 0) {
        // The byte is set aside and appended after everything else by serialize.
        file.oddTrailingByte_.assign(1, bytes.back()); // not substr: a false -Wrestrict of GCC 12 at -O2
        bytes.remove_suffix(1);
    }
    const Units units = decodedUnits(bytes, bigEndian);
    // The units decide where lines and names lie. `bytes`, without the mark and the odd byte, is
    // what gets stored, at twice the unit offsets.
    file.parseLines(UnitView(units), bytes);
    // This marks the boundary between parsed and added sections that serialize relies on.
    file.parsedSectionCount_ = file.sections_.size();
    return file;
}

template <typename Unit>
void ProfileFile::parseLines(std::basic_string_view<Unit> text, std::string_view bytes) {
    // Turns unit offsets into byte offsets. Example: in UTF-16, units [3, 7) are bytes [6, 14).
    const auto stored = [&](std::size_t begin, std::size_t end) {
        return bytes.substr(begin * sizeof(Unit), (end - begin) * sizeof(Unit));
    };
    ParseState state;
    LineBreaks<Unit> breaks(text);
    bool newlineSeen = false;
    for (std::size_t begin = 0; begin < text.size();) {
        // `begin` only grows, as LineBreaks::from requires.
        const std::size_t breakAt = breaks.from(begin);
        std::size_t end = breakAt;
        // CR LF counts as one line end of two units; a lone CR or LF counts as one unit. Example:
        // in "a\r\nb", breakAt = 1 and end = 3. A last line without a line end has end == breakAt.
        if (end < text.size())
            end +=
                (text[end] == Unit('\r') && end + 1 < text.size() && text[end + 1] == Unit('\n')) ? 2u : 1u;
        // The first line end decides how new lines end. A file without line ends keeps the default
        // CR LF.
        if (!newlineSeen && end > breakAt) {
            newline_ = std::string(stored(breakAt, end));
            newlineSeen = true;
        }
        // The line without its line end is used for classifying; the bytes with it are used for
        // storage.
        addParsedLine(state, text.substr(begin, breakAt - begin), stored(begin, end));
        begin = end;
    }
}

template <typename Unit>
void ProfileFile::addParsedLine(ParseState& state, std::basic_string_view<Unit> line,
                                std::string_view lineBytes) {
    using View = std::basic_string_view<Unit>;
    const auto stored = [&](View part) {
        // `part` is a view into `line`, and `lineBytes` starts at the same unit, so the pointer
        // difference scaled by the unit size finds its bytes.
        const auto offset = static_cast<std::size_t>(part.data() - line.data());
        return std::string(lineBytes.substr(offset * sizeof(Unit), part.size() * sizeof(Unit)));
    };
    const View content = withoutBlanks(line);
    // After trimming, a header starts with "[" and contains some "]"; whatever follows "]" is
    // ignored. Example: "[ Main ] ;x" names the section "Main". A "[" without "]" is an other
    // line.
    const std::size_t closing = content.starts_with(Unit('[')) ? content.find(Unit(']')) : View::npos;
    if (closing != View::npos) {
        // A header always forms its own segment.
        segments_.emplace_back(lineBytes);
        state.lastSegmentIsOther = false;
        const auto [entry, isFirst] =
            sectionIndex_.try_emplace(stored(withoutBlanks(content.substr(1, closing - 1))));
        // A later section of the same name is never read or written, like the system's profile functions.
        state.currentSection.reset();
        // try_emplace inserts only for the first section of a name. A repeated header leaves
        // currentSection empty, so its keys become other lines.
        if (isFirst) {
            entry->second = sections_.size();
            // The anchor starts at the header, so keys added to a section without keys follow the
            // header directly.
            sections_.push_back(Section{segments_.size() - 1, {}, nameIndex<KeyLine>()});
            state.currentSection = entry->second;
        }
        return;
    }
    if (state.currentSection) {
        const std::size_t equals = line.find(Unit('='));
        // A line without "=", or with nothing but blanks before it, is an other line. So are
        // key-like lines before the first header.
        const View name = equals == View::npos ? View() : withoutBlanks(line.substr(0, equals));
        if (!name.empty()) {
            segments_.emplace_back(lineBytes);
            state.lastSegmentIsOther = false;
            Section& section = sections_[*state.currentSection];
            // The anchor moves to each key line, repeated names included. Added keys therefore
            // come after the last key line and before any trailing comments or blank lines.
            section.anchor = segments_.size() - 1;
            // try_emplace keeps the first line of a repeated name.
            section.keys.try_emplace(stored(name), KeyLine{false, section.anchor});
            return;
        }
    }
    // Consecutive comments and blank lines share one segment.
    if (!state.lastSegmentIsOther)
        segments_.emplace_back();
    segments_.back().append(lineBytes);
    state.lastSegmentIsOther = true;
}

// Both branches must return the same type. So `use` must give the same type for char and char16_t
// views, and nothing that views `units`, which are destroyed on return.
template <typename Use> decltype(auto) ProfileFile::withUnits(std::string_view bytes, Use&& use) const {
    if (encoding_ == Encoding::Cp1252)
        return use(bytes);
    const Units units = decodedUnits(bytes, encoding_ == Encoding::Utf16Be);
    return use(UnitView(units));
}

// Each byte becomes exactly one two-byte unit, in the file's byte order. Example: "A" in
// little-endian is 41 00.
std::string ProfileFile::encoded(std::string_view cp1252) const {
    if (encoding_ == Encoding::Cp1252)
        return std::string(cp1252);
    const bool bigEndian = encoding_ == Encoding::Utf16Be;
    std::string bytes(2 * cp1252.size(), '\0');
    for (std::size_t k = 0; k < cp1252.size(); ++k) {
        const char32_t unit = codePointFromCp1252(cp1252[k]);
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes[2 * k] = bigEndian ? high : low;
        bytes[2 * k + 1] = bigEndian ? low : high;
    }
    return bytes;
}

// For UTF-16, the stored name lives only during the call. Iterators into the indexes may be
// returned, but views of the name may not.
template <typename Use> decltype(auto) ProfileFile::withStoredName(std::string_view cp1252, Use&& use) const {
    if (encoding_ == Encoding::Cp1252)
        return use(cp1252);
    const std::string stored = encoded(cp1252);
    return use(std::string_view(stored));
}

std::size_t ProfileFile::NameHash::operator()(std::string_view stored) const noexcept {
    if (encoding == Encoding::Cp1252)
        return FoldedCp1252Hash{}(stored);
    // FNV-1a over the folded code units.
    std::uint64_t hash = 14695981039346656037u;
    // Each unit is folded before it is mixed, so names that fold alike hash alike. An odd last
    // byte is skipped.
    for (std::size_t k = 0; k + 1 < stored.size(); k += 2) {
        hash ^= foldedCodePoint(unitAt(stored, k, encoding == Encoding::Utf16Be));
        hash *= 1099511628211u;
    }
    return static_cast<std::size_t>(hash);
}

bool ProfileFile::NameEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    if (encoding == Encoding::Cp1252)
        return FoldedCp1252Equal{}(a, b);
    if (a == b)
        return true;
    // Folding maps one unit to one unit, so texts of different sizes never match.
    if (a.size() != b.size())
        return false;
    const bool bigEndian = encoding == Encoding::Utf16Be;
    for (std::size_t k = 0; k + 1 < a.size(); k += 2) {
        if (foldedCodePoint(unitAt(a, k, bigEndian)) != foldedCodePoint(unitAt(b, k, bigEndian)))
            return false;
    }
    return true;
}

bool ProfileFile::endsWithLineBreak(std::string_view bytes) const {
    if (encoding_ == Encoding::Cp1252)
        return !bytes.empty() && isLineBreak(bytes.back());
    return bytes.size() >= 2 && isLineBreak(unitAt(bytes, bytes.size() - 2, encoding_ == Encoding::Utf16Be));
}

std::string ProfileFile::serialize() const {
    // This is an upper bound: 2 for the mark, and one extra line end per line in case emit inserts
    // one.
    std::size_t size = 2 + oddTrailingByte_.size();
    const auto count = [&](const std::string& line) { size += line.size() + newline_.size(); };
    std::ranges::for_each(segments_, count);
    for (const Section& section : sections_)
        std::ranges::for_each(section.addedLines, count);
    std::string bytes;
    bytes.reserve(size);

    if (encoding_ != Encoding::Cp1252)
        bytes += byteOrderMarkBytes(encoding_ == Encoding::Utf16Be ? ByteOrderMark::Utf16Be
                                                                   : ByteOrderMark::Utf16Le);
    // A line written after a last line without line end starts a line of its own.
    bool lineOpen = false;
    // A line end is inserted only when the previous line lacked one. Example: the file
    // "[A]\r\nx=1" with y=2 added writes "x=1\r\ny=2\r\n".
    const auto emit = [&](const std::string& line) {
        if (lineOpen)
            bytes += newline_;
        bytes += line;
        lineOpen = !line.empty() && !endsWithLineBreak(line);
    };
    std::size_t nextSection = 0;
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        emit(segments_[i]);
        // Parsed sections have increasing anchors in file order, so one pass over nextSection
        // places every section's added lines.
        for (; nextSection < parsedSectionCount_ && sections_[nextSection].anchor == i; ++nextSection)
            std::ranges::for_each(sections_[nextSection].addedLines, emit);
    }
    // Added sections come after every parsed line; their anchor is not used.
    for (std::size_t s = parsedSectionCount_; s < sections_.size(); ++s)
        std::ranges::for_each(sections_[s].addedLines, emit);
    bytes += oddTrailingByte_;
    return bytes;
}

std::optional<std::string> ProfileFile::readString(std::string_view section, std::string_view key) const {
    const std::string* line = findKeyLine(section, key);
    if (line == nullptr)
        return std::nullopt;
    // The lambda is generic: it copies a Windows-1252 value and converts a UTF-16 one.
    return withUnits(*line, [](auto units) { return cp1252From(valueOf(units)); });
}

std::string ProfileFile::readString(std::string_view section, std::string_view key,
                                    std::string_view fallback) const {
    std::optional<std::string> value = readString(section, key);
    // A present but empty value gives "", not the fallback.
    return value ? std::move(*value) : std::string(fallback);
}

std::int32_t ProfileFile::readInteger(std::string_view section, std::string_view key,
                                      std::int32_t fallback) const {
    const std::optional<std::string> value = readString(section, key);
    if (!value)
        return fallback;
    // valueOf has already trimmed blanks and quotes. Example: " $1F " reads as 31, while "0x"
    // gives the fallback.
    return profileInteger(*value).value_or(fallback);
}

std::vector<std::string> ProfileFile::keyNames(std::string_view section) const {
    std::vector<std::string> names;
    const Section* owner = findSection(section);
    if (owner == nullptr)
        return names;
    names.reserve(owner->keys.size());
    for (const auto& [name, line] : owner->keys)
        names.push_back(withUnits(name, [](auto units) { return cp1252From(units); }));
    return names;
}

void ProfileFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    // This check runs only in builds where assert is active.
    assert(!key.empty() && key.find_first_of("=\r\n") == std::string_view::npos);
    std::string oneLine(value);
    replaceLineBreaks(oneLine);
    const std::string valueBytes = encoded(oneLine);

    // The section is created, if missing, before the key is looked up.
    Section& target = sectionForWriting(section);
    std::string storedKey = encoded(key);
    const auto found = target.keys.find(std::string_view(storedKey));
    // The new line has no blanks around "=", and its index into addedLines lets later writes find
    // it.
    if (found == target.keys.end()) {
        std::string line = storedKey + encoded("=");
        line += valueBytes;
        line += newline_;
        target.addedLines.push_back(std::move(line));
        target.keys.emplace(std::move(storedKey), KeyLine{true, target.addedLines.size() - 1});
        return;
    }
    // The line is chosen by where KeyLine says it lives. The name is matched regardless of letter
    // case, and its stored spelling is kept.
    std::string& line =
        found->second.added ? target.addedLines[found->second.index] : segments_[found->second.index];
    const auto [begin, end] = withUnits(line, [](auto units) { return valueRange(units); });
    const std::size_t unitBytes = encoding_ == Encoding::Cp1252 ? 1 : 2;
    // Only the value range is replaced. The name and line end stay, but old blanks and quotes
    // after "=" go with the old value. Example: "a = \"x\"\r\n" becomes "a =y\r\n".
    line.replace(begin * unitBytes, (end - begin) * unitBytes, valueBytes);
}

ProfileFile::Section& ProfileFile::sectionForWriting(std::string_view section) {
    assert(!section.empty() && section.find_first_of("]\r\n") == std::string_view::npos);
    std::string storedName = encoded(section);
    const auto found = sectionIndex_.find(std::string_view(storedName));
    if (found != sectionIndex_.end())
        return sections_[found->second];
    std::string header = encoded("[") + storedName + encoded("]");
    header += newline_;
    sectionIndex_.emplace(std::move(storedName), sections_.size());
    // The anchor of 0 is not used because this section's index is at least parsedSectionCount_.
    // The header is its first added line, so serialize writes it before the keys.
    sections_.push_back(Section{0, {std::move(header)}, nameIndex<KeyLine>()});
    return sections_.back();
}

const ProfileFile::Section* ProfileFile::findSection(std::string_view section) const {
    const auto found =
        withStoredName(section, [&](std::string_view name) { return sectionIndex_.find(name); });
    // The pointer is into sections_ and becomes invalid when a section is added.
    return found == sectionIndex_.end() ? nullptr : &sections_[found->second];
}

const std::string* ProfileFile::findKeyLine(std::string_view section, std::string_view key) const {
    const Section* owner = findSection(section);
    if (owner == nullptr)
        return nullptr;
    const auto found = withStoredName(key, [&](std::string_view name) { return owner->keys.find(name); });
    if (found == owner->keys.end())
        return nullptr;
    const KeyLine& line = found->second;
    // The pointer is into the vectors of lines and is valid only until the next write.
    return line.added ? &owner->addedLines[line.index] : &segments_[line.index];
}

ProfileReadResult readProfileFile(const std::filesystem::path& path) {
    ReadFileResult read = readWholeFile(path, ProfileFile::kMaxBytes);
    if (read.status != ReadFileStatus::Read)
        return {read.status, {}};
    std::optional<ProfileFile> file = ProfileFile::parse(read.bytes);
    // Parsing fails only on size, so nullopt means TooLarge.
    if (!file)
        return {ReadFileStatus::TooLarge, {}};
    return {ReadFileStatus::Read, std::move(*file)};
}

} // namespace kelvaron
