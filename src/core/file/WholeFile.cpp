#include "core/file/AtomicFile.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>

// The parts of the file calls that are the same on every platform.

namespace kelvaron {

namespace fs = std::filesystem;

WriteFileStatus writeFileAtomically(const fs::path& path, std::string_view bytes) {
    AtomicFileWriter file(path);
    file.write(bytes);
    return file.commit();
}

ReadFileResult readWholeFile(const fs::path& path, std::size_t maxBytes) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return {ReadFileStatus::Missing, {}};
    if (error || status.type() != fs::file_type::regular)
        return {ReadFileStatus::Unreadable, {}};
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return {ReadFileStatus::Unreadable, {}};
    if (size > maxBytes)
        return {ReadFileStatus::TooLarge, {}};

    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {ReadFileStatus::Unreadable, {}};
    // Read to the end rather than trusting the size taken above: the file may have grown since.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    std::array<char, 64 * 1024> chunk{};
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > maxBytes)
            return {ReadFileStatus::TooLarge, {}};
    }
    if (in.bad())
        return {ReadFileStatus::Unreadable, {}};
    return {ReadFileStatus::Read, std::move(bytes)};
}

} // namespace kelvaron
