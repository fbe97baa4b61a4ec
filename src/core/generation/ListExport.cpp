#include "core/generation/ListExport.h"

#include "core/engine/ExportText.h"
#include "core/platform/Prompter.h"
#include "core/text/PathText.h"

namespace kelvaron {

bool ListExportFile::commit(Prompter& prompter) {
    if (file_.commit() == WriteFileStatus::Written)
        return true;
    prompter.error(cannotWriteMessage(path_));
    return false;
}

bool exportList(const std::filesystem::path& path, const ListText& listViewText, Prompter& prompter) {
    ListExportFile file(path);
    for (std::size_t piece = 0; piece < listViewText.pieceCount(); ++piece)
        file.append(exportText(listViewText.piece(piece)));
    return file.commit(prompter);
}

} // namespace kelvaron
