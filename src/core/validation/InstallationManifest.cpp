/*
 * Checks an installation against its manifest. parseManifest turns the manifest text into entries
 * and rejects the whole text if any line is malformed or names a path that could leave the prefix.
 * installedFileTests reads the manifest with a size cap and parses it. A missing, unreadable,
 * malformed or empty manifest gives one IQ-MANIFEST test. Otherwise it returns a passing
 * IQ-MANIFEST followed by one IQ-FILE test per entry, in manifest order, each comparing the listed
 * digest with one computed from the file under the prefix.
 */
#include "core/validation/InstallationManifest.h"

#include "core/file/AtomicFile.h"
#include "core/text/Sha256.h"

#include <algorithm>
#include <fstream>

namespace kelvaron {
namespace {

// 16u << 20 is 16 MiB, the largest manifest readWholeFile is asked to read.
constexpr std::size_t kMaxManifestBytes = 16u << 20;

bool isLowerHex(std::string_view text) {
    // Exactly 64 characters and lower case only, so a line whose digest has upper-case hex digits
    // makes the whole manifest malformed.
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// A relative path that never climbs out of the prefix.
bool staysInside(std::string_view path) {
    // A leading slash, any backslash or any colon (as in a drive letter) rejects the path
    // outright.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find(':') != std::string_view::npos)
        return false;
    // Any ".." component is refused, even one that would land back inside, so "a/../b" fails as
    // well as "../etc". Building the path from a u8string reads the bytes as UTF-8.
    for (const auto& part : std::filesystem::path(std::u8string(path.begin(), path.end())))
        if (part == "..")
            return false;
    return true;
}

std::string threeDigits(std::size_t number) {
    std::string text = std::to_string(number);
    // Pads to at least three digits without cutting: 7 gives "007", 42 gives "042", 1234 stays
    // "1234".
    return std::string(text.size() < 3 ? 3 - text.size() : 0, '0') + text;
}

// The SHA-256 of a file read in pieces, or nullopt when it cannot be read.
std::optional<std::string> digestOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    Sha256 digest;
    std::string buffer(1 << 16, '\0');
    // The last read of a file is usually short and sets failbit, so gcount is what makes its
    // partial chunk reach the digest. The loop then ends.
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        digest.update(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
    }
    // Only badbit marks a real read error; the fail state left by reaching end of file is expected
    // here.
    if (in.bad())
        return std::nullopt;
    return Sha256::toHex(digest.finish());
}

} // namespace

std::optional<std::vector<ManifestEntry>> parseManifest(std::string_view text) {
    std::vector<ManifestEntry> entries;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A final line without a newline is still consumed, and the text then becomes empty, which
        // ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // CRLF manifests are accepted by dropping the carriage return before the length checks.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        // 67 is 64 digits plus two spaces plus at least one path character. A single space, a tab
        // or an empty path fails.
        if (line.size() < 67 || line.substr(64, 2) != "  " || !isLowerHex(line.substr(0, 64)))
            return std::nullopt;
        const std::string_view path = line.substr(66);
        if (!staysInside(path))
            return std::nullopt;
        entries.push_back({std::string(line.substr(0, 64)), std::string(path)});
    }
    return entries;
}

std::vector<QualificationTest> installedFileTests(const std::filesystem::path& prefix,
                                                  const std::filesystem::path& manifest) {
    const std::string purpose = "The manifest of the installed files is present and readable";
    const ReadFileResult read = readWholeFile(manifest, kMaxManifestBytes);
    // A missing manifest is reported not run rather than failed.
    if (read.status == ReadFileStatus::Missing)
        return {notRunTest("IQ-MANIFEST", purpose, "the manifest of an installation",
                           "no manifest at " + manifest.generic_string() +
                               ": this copy of the program was not installed from a package")};
    if (read.status != ReadFileStatus::Read)
        return {comparedTest("IQ-MANIFEST", purpose, "a readable manifest", "unreadable")};
    const auto entries = parseManifest(read.bytes);
    // Both an empty and a malformed manifest give a compared test whose observed text differs from
    // its expected text.
    if (!entries || entries->empty())
        return {comparedTest("IQ-MANIFEST", purpose, "a manifest listing the installed files",
                             entries ? "an empty manifest" : "a manifest with a malformed line")};
    std::vector<QualificationTest> tests{comparedTest("IQ-MANIFEST", purpose,
                                                      "a manifest listing the installed files",
                                                      "a manifest listing the installed files")};
    // The entry count goes into both observed and expected, e.g. "... installed files (42)", so
    // the two texts stay equal.
    tests.front().observed += " (" + std::to_string(entries->size()) + ")";
    tests.front().expected = tests.front().observed;
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const ManifestEntry& entry = (*entries)[i];
        // The entry's UTF-8 path is resolved under the prefix.
        const auto file = prefix / std::filesystem::path(std::u8string(entry.path.begin(), entry.path.end()));
        const auto digest = digestOf(file);
        // Tests are numbered from 1 (IQ-FILE-001). Existence is checked apart from the digest, so
        // an absent file shows "missing" and not "unreadable".
        tests.push_back(comparedTest("IQ-FILE-" + threeDigits(i + 1), "Installed file " + entry.path,
                                     entry.sha256Hex,
                                     !std::filesystem::exists(file) ? "missing"
                                     : digest                       ? *digest
                                                                    : "unreadable"));
    }
    return tests;
}

} // namespace kelvaron
