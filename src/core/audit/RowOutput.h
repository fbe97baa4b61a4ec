// Where a table's rows go as they are made: kept for one string, or handed on in pieces of about 64 KiB,
// so that a table of millions of rows is streamed into its file instead of held whole.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kelvaron {

class RowOutput {
public:
    // Takes a piece of the table and the number of rows finished with it.
    using PieceSink = std::function<void(std::string_view piece, std::uint64_t rows)>;

    // Keeps every row: take() gives the whole table.
    RowOutput() = default;
    // Hands the rows to `sink` in pieces; finish() hands on the last one.
    explicit RowOutput(PieceSink sink) : sink_(std::move(sink)) {}

    // The text of the rows not yet handed on: a row is appended here, then endRow() is called.
    [[nodiscard]] std::string& text() { return text_; }
    void endRow() {
        ++rows_;
        if (sink_ && text_.size() >= kPieceSize)
            handOn();
    }
    // Hands the rest of the table to the sink.
    void finish() {
        if (sink_)
            handOn();
    }
    // The table kept without a sink.
    [[nodiscard]] std::string take() { return std::move(text_); }

private:
    static constexpr std::size_t kPieceSize = 64 * 1024;

    void handOn() {
        sink_(text_, rows_);
        text_.clear();
    }

    PieceSink sink_;
    std::string text_;
    std::uint64_t rows_ = 0;
};

} // namespace kelvaron
