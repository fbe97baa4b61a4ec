#include "core/generation/ListExport.h"

#include "core/engine/ExportText.h"
#include "core/platform/FileWriting.h"

namespace kelvaron {

bool ListExportFile::commit(Prompter& prompter) {
    return commitFile(file_, path_, prompter);
}

bool exportList(const std::filesystem::path& path, const ListText& listViewText, Prompter& prompter) {
    ListExportFile file(path);
    for (std::size_t piece = 0; piece < listViewText.pieceCount(); ++piece)
        file.append(exportText(listViewText.piece(piece)));
    return file.commit(prompter);
}

} // namespace kelvaron
