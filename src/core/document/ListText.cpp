/*
 * Holds a byte text as a list of immutable chunks, each with the offsets of its line feeds. Two
 * prefix tables sit beside the list: chunkStarts_ holds each chunk's first position, and
 * feedsBefore_ the line feeds in all earlier chunks. Lookups binary-search these tables, then one
 * chunk's feed list. An edit rebuilds only the chunks it touches through replaceChunks, and
 * updateTablesFrom refreshes the tables from the first changed chunk on. Each change draws a new
 * revision from one counter shared by all texts.
 */
#include "core/document/ListText.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <iterator>
#include <memory>

namespace kelvaron {
namespace {

// A text is cut into chunks of about kChunkSize bytes; a chunk grown by edits beyond twice that is cut
// again, and one shrunk below a quarter takes in its neighbour. Small enough that rewriting a chunk per
// keystroke costs microseconds, large enough that the chunk table of a 200 MB text stays small.
constexpr std::size_t kChunkSize = 32 * 1024;
constexpr std::size_t kLargestChunk = 2 * kChunkSize;
constexpr std::size_t kSmallestChunk = kChunkSize / 4;

} // namespace

std::uint64_t ListText::nextRevision() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

ListText::ListText(ListText&& other) noexcept
    : chunks_(std::move(other.chunks_)), chunkStarts_(std::move(other.chunkStarts_)),
      feedsBefore_(std::move(other.feedsBefore_)), size_(other.size_), lineFeeds_(other.lineFeeds_),
      linesRead_(other.linesRead_), revision_(other.revision_) {
    // The source is cleared rather than left with moved-from vectors, so its size and tables agree
    // with having no chunks. It also takes a fresh revision instead of sharing this one.
    other.clear();
}

ListText& ListText::operator=(ListText&& other) noexcept {
    if (this == &other)
        return *this;
    chunks_ = std::move(other.chunks_);
    chunkStarts_ = std::move(other.chunkStarts_);
    feedsBefore_ = std::move(other.feedsBefore_);
    size_ = other.size_;
    lineFeeds_ = other.lineFeeds_;
    linesRead_ = other.linesRead_;
    revision_ = other.revision_;
    other.clear();
    return *this;
}

void ListText::clear() {
    chunks_.clear();
    chunkStarts_.clear();
    feedsBefore_.clear();
    size_ = 0;
    lineFeeds_ = 0;
    linesRead_ = 0;
    revision_ = nextRevision();
}

void ListText::append(std::string_view bytes) {
    if (bytes.empty())
        return;
    const std::size_t first = chunks_.size();
    appendChunks(chunks_, bytes);
    updateTablesFrom(first);
    revision_ = nextRevision();
}

void ListText::assign(std::string_view bytes) {
    chunks_.clear();
    chunks_.shrink_to_fit();
    chunks_.reserve(bytes.size() / kChunkSize + 1);
    appendChunks(chunks_, bytes);
    updateTablesFrom(0);
    linesRead_ = 0;
    revision_ = nextRevision();
}

std::size_t ListText::lineStart(std::size_t line) const {
    // Line n starts one byte after line feed n-1. The last line has no line feed and ends at the
    // text's end.
    return line == 0 ? 0 : feedPosition(line - 1) + 1;
}

std::size_t ListText::lineEnd(std::size_t line) const {
    return line == lineFeeds_ ? size_ : feedPosition(line);
}

std::size_t ListText::lineOf(std::size_t position) const {
    if (chunks_.empty())
        return 0;
    const std::size_t chunk = chunkAt(position);
    const auto& feeds = chunks_[chunk]->feeds;
    const auto offset = static_cast<std::uint32_t>(position - chunkStarts_[chunk]);
    const auto before = std::lower_bound(feeds.begin(), feeds.end(), offset) - feeds.begin();
    return feedsBefore_[chunk] + static_cast<std::size_t>(before);
}

char ListText::at(std::size_t position) const {
    const std::size_t chunk = chunkAt(position);
    return chunks_[chunk]->bytes[position - chunkStarts_[chunk]];
}

std::string ListText::text(std::size_t from, std::size_t to) const {
    std::string bytes;
    if (from >= to)
        return bytes;
    bytes.reserve(to - from);
    for (std::size_t chunk = chunkAt(from); chunk < chunks_.size() && chunkStarts_[chunk] < to; ++chunk) {
        const std::string& piece = chunks_[chunk]->bytes;
        const std::size_t begin = from > chunkStarts_[chunk] ? from - chunkStarts_[chunk] : 0;
        const std::size_t end = std::min(piece.size(), to - chunkStarts_[chunk]);
        bytes.append(piece, begin, end - begin);
    }
    return bytes;
}

std::string ListText::line(std::size_t line) const {
    ++linesRead_;
    return text(lineStart(line), lineEnd(line));
}

void ListText::insert(std::size_t position, std::string_view bytes) {
    if (bytes.empty())
        return;
    if (chunks_.empty()) {
        replaceChunks(0, 0, bytes);
        revision_ = nextRevision();
        return;
    }
    // A position on a chunk boundary belongs to the chunk starting there. The end of the text
    // belongs to the last chunk, at an offset equal to that chunk's size.
    const std::size_t chunk = chunkAt(position);
    const std::string& old = chunks_[chunk]->bytes;
    const std::size_t offset = position - chunkStarts_[chunk];
    std::string merged;
    merged.reserve(old.size() + bytes.size());
    merged.append(old, 0, offset).append(bytes).append(old, offset);
    replaceChunks(chunk, chunk + 1, merged);
    revision_ = nextRevision();
}

void ListText::erase(std::size_t from, std::size_t to) {
    if (from >= to)
        return;
    std::size_t first = chunkAt(from);
    std::size_t last = chunkAt(to - 1);
    std::string merged = chunks_[first]->bytes.substr(0, from - chunkStarts_[first]);
    merged.append(chunks_[last]->bytes, to - chunkStarts_[last]);
    // A remainder under kSmallestChunk takes in the following chunk, or the preceding one when it
    // is the last. Erasing everything leaves merged empty and the text with no chunks.
    if (merged.size() < kSmallestChunk) {
        if (last + 1 < chunks_.size()) {
            merged.append(chunks_[++last]->bytes);
        } else if (first > 0) {
            merged.insert(0, chunks_[--first]->bytes);
        }
    }
    replaceChunks(first, last + 1, merged);
    revision_ = nextRevision();
}

std::size_t ListText::chunkAt(std::size_t position) const {
    // Finds the last chunk that starts at or before the position. With starts 0, 25000, 50000 and
    // 75000, position 60000 gives chunk 2 and position 25000 gives chunk 1.
    const auto after = std::upper_bound(chunkStarts_.begin(), chunkStarts_.end(), position);
    return static_cast<std::size_t>(after - chunkStarts_.begin()) - 1;
}

std::size_t ListText::feedPosition(std::size_t feed) const {
    // Takes the last chunk with at most `feed` feeds before it, which skips chunks without feeds.
    // With feedsBefore_ 0, 3, 3, 5, feed 3 is the first of chunk 2, because chunk 1 holds none.
    const auto after = std::upper_bound(feedsBefore_.begin(), feedsBefore_.end(), feed);
    const auto chunk = static_cast<std::size_t>(after - feedsBefore_.begin()) - 1;
    return chunkStarts_[chunk] + chunks_[chunk]->feeds[feed - feedsBefore_[chunk]];
}

void ListText::replaceChunks(std::size_t first, std::size_t last, std::string_view bytes) {
    std::vector<std::shared_ptr<const Chunk>> fresh;
    appendChunks(fresh, bytes);
    const auto gap = chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(first),
                                   chunks_.begin() + static_cast<std::ptrdiff_t>(last));
    chunks_.insert(gap, std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    updateTablesFrom(first);
}

void ListText::appendChunks(std::vector<std::shared_ptr<const Chunk>>& chunks, std::string_view bytes) const {
    if (bytes.empty())
        return;
    // Equal pieces of at most kLargestChunk bytes, about kChunkSize each when the text is long.
    const std::size_t pieces =
        bytes.size() <= kLargestChunk ? 1 : (bytes.size() + kChunkSize - 1) / kChunkSize;
    const std::size_t pieceSize = (bytes.size() + pieces - 1) / pieces;
    // A piece's line feeds are gathered in one reused vector and copied at their exact number: one
    // allocation per chunk rather than one per doubling.
    std::vector<std::uint32_t> feeds;
    for (std::size_t start = 0; start < bytes.size(); start += pieceSize) {
        auto chunk = std::make_shared<Chunk>();
        chunk->bytes.assign(bytes.substr(start, pieceSize));
        const char* const begin = chunk->bytes.data();
        const char* const end = begin + chunk->bytes.size();
        feeds.clear();
        for (const char* feed = begin;
             (feed = static_cast<const char*>(std::memchr(feed, '\n', static_cast<std::size_t>(end - feed))));
             ++feed)
            feeds.push_back(static_cast<std::uint32_t>(feed - begin));
        chunk->feeds.assign(feeds.begin(), feeds.end());
        chunks.push_back(std::move(chunk));
    }
}

void ListText::updateTablesFrom(std::size_t first) {
    chunkStarts_.resize(chunks_.size());
    feedsBefore_.resize(chunks_.size());
    // Chunks before first are unchanged, so their entries stay; only the later prefix sums are
    // recomputed, and size_ and lineFeeds_ follow from the last chunk.
    for (std::size_t chunk = first; chunk < chunks_.size(); ++chunk) {
        chunkStarts_[chunk] = chunk == 0 ? 0 : chunkStarts_[chunk - 1] + chunks_[chunk - 1]->bytes.size();
        feedsBefore_[chunk] = chunk == 0 ? 0 : feedsBefore_[chunk - 1] + chunks_[chunk - 1]->feeds.size();
    }
    if (chunks_.empty()) {
        size_ = 0;
        lineFeeds_ = 0;
        return;
    }
    size_ = chunkStarts_.back() + chunks_.back()->bytes.size();
    lineFeeds_ = feedsBefore_.back() + chunks_.back()->feeds.size();
}

} // namespace kelvaron
