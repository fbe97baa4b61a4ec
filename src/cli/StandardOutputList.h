// The list on standard output, in UTF-8, as it is generated. What the generation may still drop is held
// back until the generation keeps it; with `holdToEnd` (a table that may refuse the list is asked for)
// everything is held until show(), so that a refused run prints nothing, as before any line is written.
#pragma once

#include "core/engine/ListSink.h"
#include "core/text/CodePage.h"

#include <ostream>
#include <string>
#include <string_view>

namespace kelvaron::cli {

class StandardOutputList final : public ListSink {
public:
    StandardOutputList(std::ostream& out, bool holdToEnd) : out_(out), holdToEnd_(holdToEnd) {}
    void append(std::string_view bytes) override {
        if (passing_)
            write(bytes);
        else
            held_.append(bytes);
    }
    void discard() override { held_.clear(); }
    void keep() override {
        if (holdToEnd_)
            return;
        show();
        passing_ = true;
    }
    // Writes what was held back: the list is to be shown.
    void show() {
        write(held_);
        held_.clear();
        held_.shrink_to_fit();
    }

private:
    void write(std::string_view bytes) {
        const std::string utf8 = utf8FromCp1252(bytes);
        out_.write(utf8.data(), static_cast<std::streamsize>(utf8.size()));
    }

    std::ostream& out_;
    bool holdToEnd_;
    bool passing_ = false;
    std::string held_;
};

} // namespace kelvaron::cli
