// A sink that hands every piece of the list text on to the next sink and feeds it to a digest on the way,
// so a digest of the text is taken while it is written, without a second pass over it.
#pragma once

#include "core/engine/ListSink.h"

#include <cstddef>
#include <string_view>

namespace kelvaron {

// `Digest` is default-constructible and has update(std::string_view); a discarded text starts it afresh.
template <class Digest> class DigestingSink final : public ListSink {
public:
    explicit DigestingSink(ListSink& next) : next_(next) {}
    void expect(std::size_t bytes) override { next_.expect(bytes); }
    void append(std::string_view bytes) override {
        digest_.update(bytes);
        next_.append(bytes);
    }
    void discard() override {
        digest_ = Digest();
        next_.discard();
    }
    void keep() override { next_.keep(); }
    // The digest of everything appended since the start or the last discard.
    [[nodiscard]] Digest& digest() { return digest_; }

private:
    ListSink& next_;
    Digest digest_;
};

} // namespace kelvaron
