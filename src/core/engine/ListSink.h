// Where the list text goes while it is written: the list view's text in memory, or a file on its way to
// the disk. The generation writes a list of any length through one of these in pieces.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvaron {

class ListSink {
public:
    virtual ~ListSink() = default;
    // About `bytes` more bytes will follow: room may be made for them at once.
    virtual void expect(std::size_t bytes) { static_cast<void>(bytes); }
    // The next bytes of the text.
    virtual void append(std::string_view bytes) = 0;
    // What was appended is no list after all: the list view stays empty, and no file is made of it.
    virtual void discard() = 0;
    // Nothing appended so far or later will be discarded: a sink that held the text back may pass it on.
    virtual void keep() {}
};

// Collects the text in a string.
class StringSink final : public ListSink {
public:
    explicit StringSink(std::string& text) : text_(text) {}
    void expect(std::size_t bytes) override { text_.reserve(text_.size() + bytes); }
    void append(std::string_view bytes) override { text_.append(bytes); }
    void discard() override { text_.clear(); }

private:
    std::string& text_;
};

} // namespace kelvaron
