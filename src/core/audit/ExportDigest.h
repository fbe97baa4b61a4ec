// The SHA-256 of a list's export form taken while the export is written, for the report: the sink hands
// every piece on to the export file and adds it to the digest.
#pragma once

#include "core/engine/ListSink.h"
#include "core/text/Sha256.h"

#include <string>
#include <string_view>

namespace kelvaron {

class ExportDigest final : public ListSink {
public:
    explicit ExportDigest(ListSink& file) : file_(file) {}
    void expect(std::size_t bytes) override { file_.expect(bytes); }
    void append(std::string_view bytes) override {
        digest_.update(bytes);
        file_.append(bytes);
    }
    void discard() override {
        digest_ = Sha256();
        file_.discard();
    }
    void keep() override { file_.keep(); }
    // The digest of everything appended, as 64 lower-case hexadecimal digits. The sink is spent afterwards.
    [[nodiscard]] std::string hex() { return Sha256::toHex(digest_.finish()); }

private:
    ListSink& file_;
    Sha256 digest_;
};

} // namespace kelvaron
