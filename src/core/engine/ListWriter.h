// Writing the list text: 8-bit lines with tab-separated fields, ended by a line feed as the list view holds
// them, or by CR LF as the export writes them. The text passes through one small buffer to its sink, so a
// list of any length is written without being held in memory twice.
#pragma once

#include "core/engine/ListSink.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kelvaron {

enum class LineEnds {
    Lf,   // the list view's text
    CrLf, // the export form: every line feed of the view's text written as CR LF
};

class ListWriter {
public:
    static constexpr std::size_t kBufferBytes = 64 * 1024;

    ListWriter(ListSink& sink, LineEnds lineEnds);
    ListWriter(const ListWriter&) = delete;
    ListWriter& operator=(const ListWriter&) = delete;

    [[nodiscard]] LineEnds lineEnds() const { return lineEnds_; }
    // `text` as the chosen line ends write it: with CR LF, its export form (exportText), in which a line
    // feed inside it becomes CR LF too.
    [[nodiscard]] std::string inLineEnds(std::string_view text) const;

    // Text from the design or the language file; a line feed inside it is written as a line end.
    ListWriter& text(std::string_view text);
    ListWriter& number(std::int64_t value);
    ListWriter& tab() { return bytes("\t"); }
    void endLine() { bytes(lineEnds_ == LineEnds::CrLf ? std::string_view("\r\n") : std::string_view("\n")); }
    void line(std::string_view text) {
        this->text(text);
        endLine();
    }
    // Bytes already in the output's form.
    ListWriter& bytes(std::string_view bytes) {
        if (bytes.size() > kBufferBytes - used_)
            return spill(bytes);
        bytes.copy(buffer_.get() + used_, bytes.size());
        used_ += bytes.size();
        return *this;
    }
    // Room for `size` bytes at the end of the buffer, to be filled and then committed with commit().
    // REQUIRES: size <= kBufferBytes.
    char* room(std::size_t size) {
        if (size > kBufferBytes - used_)
            flush();
        return buffer_.get() + used_;
    }
    void commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

    // Hands everything written so far to the sink.
    void flush();
    // Drops what was written, here and in the sink: the text is no list after all.
    void discard();

private:
    ListWriter& spill(std::string_view bytes);

    ListSink& sink_;
    LineEnds lineEnds_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

} // namespace kelvaron
