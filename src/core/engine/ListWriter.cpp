/*
 * Collects output in one buffer of kBufferBytes and passes it to the sink when it is flushed.
 * text() converts line ends only for CrLf, and spill() handles a write that does not fit in the
 * space left in the buffer.
 */
#include "core/engine/ListWriter.h"

#include "core/engine/ExportText.h"

#include <charconv>

namespace kelvaron {

ListWriter::ListWriter(ListSink& sink, LineEnds lineEnds)
    : sink_(sink), lineEnds_(lineEnds), buffer_(std::make_unique_for_overwrite<char[]>(kBufferBytes)) {}

std::string ListWriter::inLineEnds(std::string_view text) const {
    return lineEnds_ == LineEnds::CrLf ? exportText(text) : std::string(text);
}

ListWriter& ListWriter::text(std::string_view text) {
    // A title or heading: copying it through inLineEnds costs nothing worth saving.
    return lineEnds_ == LineEnds::Lf ? bytes(text) : bytes(inLineEnds(text));
}

ListWriter& ListWriter::number(std::int64_t value) {
    char digits[24];
    // Twenty-four characters hold any int64 with its sign, so to_chars cannot run out of room.
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return bytes(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
}

void ListWriter::flush() {
    if (used_ == 0)
        return;
    sink_.append(std::string_view(buffer_.get(), used_));
    used_ = 0;
}

void ListWriter::discard() {
    used_ = 0;
    sink_.discard();
}

ListWriter& ListWriter::spill(std::string_view bytes) {
    flush();
    // A piece as large as the whole buffer goes straight to the sink after the flush above, which
    // keeps the bytes in order. A smaller piece starts the now empty buffer.
    if (bytes.size() >= kBufferBytes) {
        sink_.append(bytes);
        return *this;
    }
    bytes.copy(buffer_.get(), bytes.size());
    used_ = bytes.size();
    return *this;
}

} // namespace kelvaron
