// The SHA-256 of a list's export form (every line feed of the view's text as CR LF), taken from the view's
// text piece by piece: while a generation writes it, or from a ListText without a flat copy. Equal digests
// mean equal texts, since the export form of a text gives back the text.
#pragma once

#include "core/document/ListText.h"
#include "core/engine/ListSink.h"
#include "core/text/Sha256.h"

#include <string>
#include <string_view>

namespace kelvaron {

class ExportFormSha256 {
public:
    // The next bytes of the view's text.
    void update(std::string_view listViewBytes);
    // The digest as 64 lower-case hexadecimal digits. The object is spent afterwards.
    [[nodiscard]] std::string hex() { return Sha256::toHex(digest_.finish()); }

private:
    Sha256 digest_;
};

[[nodiscard]] std::string exportFormSha256Hex(const ListText& listViewText);

// Adds every piece of the view's text to the digest and hands it on to `next`.
class ExportFormDigestSink final : public ListSink {
public:
    explicit ExportFormDigestSink(ListSink& next) : next_(next) {}
    void expect(std::size_t bytes) override { next_.expect(bytes); }
    void append(std::string_view bytes) override {
        digest_.update(bytes);
        next_.append(bytes);
    }
    void discard() override {
        digest_ = ExportFormSha256();
        next_.discard();
    }
    void keep() override { next_.keep(); }
    [[nodiscard]] std::string hex() { return digest_.hex(); }

private:
    ListSink& next_;
    ExportFormSha256 digest_;
};

} // namespace kelvaron
