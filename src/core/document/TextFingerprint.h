// A 128-bit fingerprint of a text fed in pieces of any size, fast enough to take while a list of
// hundreds of megabytes is generated: two multiplicative hashes over its 8-byte words. It tells a text
// edited back to the generated list from one that differs; it is no protection against a text made to
// match, which nobody editing a list has reason to make.
#pragma once

#include "core/document/ListText.h"
#include "core/engine/ListSink.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kelvaron {

class TextFingerprint {
public:
    using Value = std::array<std::uint64_t, 2>;

    void update(std::string_view bytes);
    // The fingerprint of everything fed so far.
    [[nodiscard]] Value value() const;

private:
    void word(std::uint64_t word);

    std::array<std::uint64_t, 2> lanes_ = {0x9e3779b97f4a7c15U, 0xc2b2ae3d27d4eb4fU};
    std::array<unsigned char, 8> partial_{};
    std::size_t partialSize_ = 0;
    std::uint64_t size_ = 0;
};

[[nodiscard]] TextFingerprint::Value fingerprintOf(const ListText& text);

// Takes the fingerprint of every piece and hands it on to `next`.
class FingerprintSink final : public ListSink {
public:
    explicit FingerprintSink(ListSink& next) : next_(next) {}
    void expect(std::size_t bytes) override { next_.expect(bytes); }
    void append(std::string_view bytes) override {
        fingerprint_.update(bytes);
        next_.append(bytes);
    }
    void discard() override {
        fingerprint_ = TextFingerprint();
        next_.discard();
    }
    void keep() override { next_.keep(); }
    [[nodiscard]] TextFingerprint::Value value() const { return fingerprint_.value(); }

private:
    ListSink& next_;
    TextFingerprint fingerprint_;
};

} // namespace kelvaron
