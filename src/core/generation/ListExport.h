// Exporting a list to a text file, written all or nothing: the list view's text (exportText), or a list
// generated straight into its file.
#pragma once

#include "core/document/ListText.h"
#include "core/engine/ListSink.h"
#include "core/file/AtomicFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvaron {

class Progress;
class Prompter;

// The export file of a list generated into it: the text, already in the export form, goes to a temporary
// file as it is written and replaces the file at commit(). Discarded, or destroyed before commit(), it
// leaves the file as it was.
class ListExportFile final : public ListSink {
public:
    explicit ListExportFile(std::filesystem::path path) : path_(std::move(path)), file_(path_) {}
    void append(std::string_view bytes) override { file_.write(bytes); }
    void discard() override { file_.abandon(); }
    // Replaces the file. On failure shows the platform's message that the file cannot be written and
    // returns false.
    bool commit(Prompter& prompter);

private:
    std::filesystem::path path_;
    AtomicFileWriter file_;
};

// The export command after its dialog: writes the export form of `listViewText` (exportText) to `path`
// piece by piece, replacing the file completely or not at all. On failure shows the platform's message
// that the file cannot be written and returns false. `progress`, when given, counts the text's pieces.
bool exportList(const std::filesystem::path& path, const ListText& listViewText, Prompter& prompter,
                Progress* progress = nullptr);

} // namespace kelvaron
