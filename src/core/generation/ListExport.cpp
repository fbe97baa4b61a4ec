/*
 * Exports the list view's text piece by piece through exportText into an atomic writer. commitFile
 * then replaces the target or leaves it as it was.
 */
#include "core/generation/ListExport.h"

#include "core/engine/ExportText.h"
#include "core/platform/FileWriting.h"
#include "core/platform/Progress.h"

namespace kelvaron {

bool ListExportFile::commit(Prompter& prompter) {
    return commitFile(file_, path_, prompter);
}

bool exportList(const std::filesystem::path& path, const ListText& listViewText, Prompter& prompter,
                Progress* progress) {
    ListExportFile file(path);
    const std::size_t pieces = listViewText.pieceCount();
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        if (progress)
            progress->advance(piece, pieces);
        file.append(exportText(listViewText.piece(piece)));
    }
    // The last call reports completion even when the text has no pieces, so a progress bar always
    // reaches its end.
    if (progress)
        progress->advance(pieces, pieces);
    return file.commit(prompter);
}

} // namespace kelvaron
