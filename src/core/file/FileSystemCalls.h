// The operating system's file calls that the all-or-nothing writes need and the standard library lacks
// (creating a file only when it is new, flushing it to the disk, the write check of the effective user).
// One implementation per platform: FileSystemCallsPosix.cpp, FileSystemCallsWin32.cpp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace kelvaron::filesystem_calls {

using Handle = std::intptr_t;
inline constexpr Handle kNoHandle = -1;

enum class CreateResult { Created, Exists, Failed };

// Creates `path` for writing only when no file of that name exists.
[[nodiscard]] CreateResult createNew(const std::filesystem::path& path, Handle& handle);
// Gives the file of `handle` the permissions of `model`, when that is an existing regular file.
void copyPermissions(Handle handle, const std::filesystem::path& model);
[[nodiscard]] bool writeAll(Handle handle, std::string_view bytes);
// Flushes the file to the disk and closes it; false when either fails. The handle is closed in any case.
[[nodiscard]] bool flushAndClose(Handle handle);
void close(Handle handle);
// Renames `from` over `to` in one step.
[[nodiscard]] bool replace(const std::filesystem::path& from, const std::filesystem::path& to);
void remove(const std::filesystem::path& path);
// Makes a rename in `folder` durable, as far as the platform can; failures are not reported.
void flushFolder(const std::filesystem::path& folder);
// True when `path` exists and the effective user may not write it in place. A missing file, or a path
// through something that is not a folder, is left to the creation of the temporary file to report.
[[nodiscard]] bool writeProtected(const std::filesystem::path& path);
// The running process's number, part of a temporary file's name.
[[nodiscard]] std::uint64_t processId();

} // namespace kelvaron::filesystem_calls
