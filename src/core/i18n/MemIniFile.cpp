/*
 * Decodes a language file's bytes to Windows-1252 by their byte-order mark, then builds sections
 * and entries line by line. Sections live in sections_ and entries in each section's vector.
 * Case-folding name indexes hold their positions, so a repeated name finds its first occurrence.
 * load reads the file and hands the bytes to parse. section returns a reader pointing into
 * sections_, which readString, hasKey and the SectionReader lookups go through.
 */
#include "core/i18n/MemIniFile.h"

#include "core/file/AtomicFile.h"
#include "core/text/CodePage.h"
#include "core/text/Cp1252Text.h"
#include "core/text/LineBreaks.h"

#include <utility>

namespace kelvaron {
namespace {

// Turns big-endian UTF-16 into little-endian so one decoder serves both; an odd trailing byte
// stays where it is.
std::string swapBytePairs(std::string_view bytes) {
    std::string swapped(bytes);
    for (std::size_t i = 0; i + 1 < swapped.size(); i += 2)
        std::swap(swapped[i], swapped[i + 1]);
    return swapped;
}

std::string decodeToCp1252(std::string_view bytes) {
    const ByteOrderMark mark = byteOrderMarkOf(bytes);
    const std::string_view content = bytes.substr(byteOrderMarkBytes(mark).size());
    switch (mark) {
    case ByteOrderMark::None:
        return std::string(content);
    case ByteOrderMark::Utf8:
        return cp1252FromUtf8(content);
    case ByteOrderMark::Utf16Le:
        return cp1252FromUtf16Le(content);
    case ByteOrderMark::Utf16Be:
        return cp1252FromUtf16Le(swapBytePairs(content));
    }
    // Reached only for a mark outside the enumeration; the content is then kept as it stands.
    return std::string(content);
}

// Blanks and control characters at both ends are not part of a line, name or value.
std::string_view trim(std::string_view text) {
    return trimmed(text, isBlankOrControl);
}

} // namespace

MemIniFile MemIniFile::parse(std::string_view bytes) {
    const std::string text = decodeToCp1252(bytes);
    MemIniFile ini;
    Section* section = nullptr;
    LineBreaks<char> breaks(text);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = breaks.from(start);
        const std::string_view line = trim(std::string_view(text).substr(start, end - start));
        // Stepping one past the break position is enough even for CR LF: a leftover LF becomes an
        // empty line after trimming, and empty lines are skipped.
        start = end + 1;
        if (line.empty() || line.front() == ';')
            continue;
        // Any line of two or more characters framed by brackets opens a section; "[]" opens the
        // section with the empty name.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = &ini.sectionNamed(trim(line.substr(1, line.size() - 2)));
            continue;
        }
        const std::size_t equals = line.find('=');
        // Lines before the first header, and lines without "=", are dropped.
        if (section == nullptr || equals == std::string_view::npos)
            continue;
        const std::string_view key = trim(line.substr(0, equals));
        if (key.empty())
            continue;
        // The key is mapped to the position its entry will take. If the key is already present in
        // any letter case, emplace leaves the map unchanged and the entry is not added, so the
        // first value wins.
        const auto [position, inserted] =
            section->indexByKey.emplace(std::string(key), section->entries.size());
        if (inserted)
            section->entries.push_back({std::string(key), std::string(trim(line.substr(equals + 1)))});
    }
    return ini;
}

std::optional<MemIniFile> MemIniFile::load(const std::filesystem::path& path) {
    const ReadFileResult file = readWholeFile(path, kMaxBytes);
    // Any status other than Read, such as a missing or oversized file, gives nullopt.
    if (file.status != ReadFileStatus::Read)
        return std::nullopt;
    return parse(file.bytes);
}

MemIniFile::Section& MemIniFile::sectionNamed(std::string_view name) {
    // A new name gets the next index; a known name keeps its first spelling and position. The
    // returned reference lasts only until push_back adds another section, which is why parse
    // replaces its pointer at each header.
    const auto [position, inserted] = indexBySection_.emplace(std::string(name), sections_.size());
    if (inserted)
        sections_.push_back({std::string(name), {}, {}});
    return sections_[position->second];
}

MemIniFile::SectionReader MemIniFile::section(std::string_view name) const {
    const auto position = indexBySection_.find(name);
    // An absent section yields a reader with nullptr, on which every key is absent and every
    // readString gives its fallback.
    return SectionReader(position == indexBySection_.end() ? nullptr : &sections_[position->second]);
}

const MemIniFile::Entry* MemIniFile::SectionReader::find(std::string_view key) const {
    if (section_ == nullptr)
        return nullptr;
    const auto position = section_->indexByKey.find(key);
    return position == section_->indexByKey.end() ? nullptr : &section_->entries[position->second];
}

std::string MemIniFile::SectionReader::readString(std::string_view key, std::string_view fallback) const {
    const Entry* entry = find(key);
    return entry ? entry->value : std::string(fallback);
}

bool MemIniFile::SectionReader::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

std::string MemIniFile::readString(std::string_view section, std::string_view key,
                                   std::string_view fallback) const {
    return this->section(section).readString(key, fallback);
}

bool MemIniFile::hasKey(std::string_view section, std::string_view key) const {
    return this->section(section).hasKey(key);
}

std::vector<std::string> MemIniFile::sectionNames() const {
    std::vector<std::string> names;
    for (const auto& section : sections_)
        names.push_back(section.name);
    return names;
}

std::vector<MemIniFile::Entry> MemIniFile::entries(std::string_view section) const {
    const auto position = indexBySection_.find(section);
    // Returns a copy of the entries, so the caller's vector does not depend on this reader staying
    // alive.
    return position == indexBySection_.end() ? std::vector<Entry>{} : sections_[position->second].entries;
}

} // namespace kelvaron
