// The list view's text: Windows-1252 bytes kept in chunks of a few dozen kilobytes, each with the offsets
// of its line feeds, and a table of where each chunk starts. An edit anywhere in a text of hundreds of
// megabytes rewrites one or two chunks and the table, and any line is found by binary search, so the
// view reads only the lines it shows.
#pragma once

#include "core/engine/ListSink.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaron {

class ListText {
public:
    ListText() = default;
    ListText(const ListText&) = default;
    ListText& operator=(const ListText&) = default;
    // The text moves; the one moved from is left empty, with a revision of its own.
    ListText(ListText&& other) noexcept;
    ListText& operator=(ListText&& other) noexcept;
    ~ListText() = default;

    // Replaces the whole text.
    void assign(std::string_view bytes);
    // Adds `bytes` at the end, as a generation writes the text piece by piece.
    void append(std::string_view bytes);
    void clear();

    // Changes with every change of the text, to a value no other text of this run has had: two equal
    // revisions mean the same bytes (a copy keeps its original's revision).
    [[nodiscard]] std::uint64_t revision() const { return revision_; }
    // The bytes in order, piece by piece, for readers that need no flat copy: piece(0) ... piece(n - 1)
    // for n = pieceCount(), none of them empty.
    [[nodiscard]] std::size_t pieceCount() const { return chunks_.size(); }
    [[nodiscard]] std::string_view piece(std::size_t index) const { return chunks_[index]->bytes; }

    [[nodiscard]] std::size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }
    // Every line feed ends a line; what follows the last one is the last line, empty when the text ends
    // with a line feed. So there is always at least one line, as an editor shows it.
    [[nodiscard]] std::size_t lineCount() const { return lineFeeds_ + 1; }
    // Where `line` starts, and where it ends: at its line feed, or at size() for the last line.
    // REQUIRES: line < lineCount().
    [[nodiscard]] std::size_t lineStart(std::size_t line) const;
    [[nodiscard]] std::size_t lineEnd(std::size_t line) const;
    // The line holding `position`; a position on a line feed belongs to the line that feed ends.
    // REQUIRES: position <= size().
    [[nodiscard]] std::size_t lineOf(std::size_t position) const;

    // REQUIRES: position < size().
    [[nodiscard]] char at(std::size_t position) const;
    // The bytes of [from, to). REQUIRES: from <= to <= size().
    [[nodiscard]] std::string text(std::size_t from, std::size_t to) const;
    [[nodiscard]] std::string all() const { return text(0, size_); }
    // The bytes of `line` without its line feed. REQUIRES: line < lineCount().
    [[nodiscard]] std::string line(std::size_t line) const;
    // How many lines line() has handed out since the text was assigned: what showing the text has cost.
    [[nodiscard]] std::size_t linesRead() const { return linesRead_; }

    // REQUIRES: position <= size().
    void insert(std::size_t position, std::string_view bytes);
    // Removes [from, to). REQUIRES: from <= to <= size().
    void erase(std::size_t from, std::size_t to);

private:
    // A chunk never changes once made: an edit makes new chunks in place of the old, so a copy of the
    // text shares the chunks it has in common with the original and costs only the tables.
    struct Chunk {
        std::string bytes;                // never empty
        std::vector<std::uint32_t> feeds; // offsets of the line feeds in `bytes`, ascending
    };

    // The chunk holding `position`; the last chunk for the end of the text. REQUIRES: a chunk exists.
    [[nodiscard]] std::size_t chunkAt(std::size_t position) const;
    // The offset in the text of line feed number `feed` (counted from 0). REQUIRES: feed < lineFeeds_.
    [[nodiscard]] std::size_t feedPosition(std::size_t feed) const;
    // Replaces chunks [first, last) by `bytes` cut into chunks, and brings the tables up to date.
    void replaceChunks(std::size_t first, std::size_t last, std::string_view bytes);
    void appendChunks(std::vector<std::shared_ptr<const Chunk>>& chunks, std::string_view bytes) const;
    void updateTablesFrom(std::size_t first);

    std::vector<std::shared_ptr<const Chunk>> chunks_;
    std::vector<std::size_t> chunkStarts_; // offset of each chunk's first byte
    std::vector<std::size_t> feedsBefore_; // line feeds in the chunks before each chunk
    std::size_t size_ = 0;
    std::size_t lineFeeds_ = 0;
    mutable std::size_t linesRead_ = 0;
    std::uint64_t revision_ = nextRevision();

    static std::uint64_t nextRevision();
};

// A generation's text written straight into a ListText.
class ListTextSink final : public ListSink {
public:
    explicit ListTextSink(ListText& text) : text_(text) {}
    void append(std::string_view bytes) override { text_.append(bytes); }
    void discard() override { text_.clear(); }

private:
    ListText& text_;
};

} // namespace kelvaron
