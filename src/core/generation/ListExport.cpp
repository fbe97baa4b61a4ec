#include "core/generation/ListExport.h"

#include "core/platform/Prompter.h"
#include "core/text/PathText.h"

namespace kelvaron {

bool ListExportFile::commit(Prompter& prompter) {
    if (file_.commit() == WriteFileStatus::Written)
        return true;
    prompter.error(cannotWriteMessage(path_));
    return false;
}

bool exportList(const std::filesystem::path& path, std::string_view listViewText, Prompter& prompter) {
    ListExportFile file(path);
    file.append(exportText(listViewText));
    return file.commit(prompter);
}

} // namespace kelvaron
