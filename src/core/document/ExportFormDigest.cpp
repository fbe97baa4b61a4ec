#include "core/document/ExportFormDigest.h"

#include <array>

namespace kelvaron {

void ExportFormSha256::update(std::string_view listViewBytes) {
    // The export form is made in a small buffer and digested a buffer at a time: one call per line
    // would cost more than the digest itself.
    std::array<char, 16 * 1024> buffer;
    std::size_t used = 0;
    for (const char byte : listViewBytes) {
        if (used + 2 > buffer.size()) {
            digest_.update(std::string_view(buffer.data(), used));
            used = 0;
        }
        if (byte == '\n')
            buffer[used++] = '\r';
        buffer[used++] = byte;
    }
    digest_.update(std::string_view(buffer.data(), used));
}

std::string exportFormSha256Hex(const ListText& listViewText) {
    ExportFormSha256 digest;
    for (std::size_t piece = 0; piece < listViewText.pieceCount(); ++piece)
        digest.update(listViewText.piece(piece));
    return digest.hex();
}

} // namespace kelvaron
