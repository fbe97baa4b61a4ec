// The installation qualification's file check: the manifest that the build writes while it installs
// lists every installed file with its SHA-256, as sha256sum prints it ("<64 hex digits>  <path>", the path
// relative to the installation's prefix, with forward slashes). `cd PREFIX && sha256sum -c MANIFEST`
// checks the same.
#pragma once

#include "core/validation/QualificationTest.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaron {

struct ManifestEntry {
    std::string sha256Hex; // lower case
    std::string path;      // UTF-8, relative to the prefix
    bool operator==(const ManifestEntry&) const = default;
};

// The entries of a manifest's text; nullopt when a line is not "<64 hex digits>  <path>" with a relative
// path that stays inside the prefix. Empty lines are skipped.
[[nodiscard]] std::optional<std::vector<ManifestEntry>> parseManifest(std::string_view text);

// IQ-MANIFEST (the manifest was read), then IQ-FILE-nnn for every file it lists: its SHA-256 against the
// manifest's. Without a manifest (a build tree, not an installation) the one test is reported not run.
[[nodiscard]] std::vector<QualificationTest> installedFileTests(const std::filesystem::path& prefix,
                                                                const std::filesystem::path& manifest);

} // namespace kelvaron
