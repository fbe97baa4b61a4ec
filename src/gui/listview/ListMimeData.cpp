#include "gui/listview/ListMimeData.h"

#include "gui/QtText.h"

namespace kelvaron::gui {
namespace {

const QString kPlainText = QStringLiteral("text/plain");

} // namespace

ListMimeData::ListMimeData(std::string cp1252) : text_(std::move(cp1252)) {}

QStringList ListMimeData::formats() const {
    return {kPlainText};
}

bool ListMimeData::hasFormat(const QString& mimeType) const {
    return mimeType == kPlainText;
}

QVariant ListMimeData::retrieveData(const QString& mimeType, QMetaType) const {
    if (mimeType != kPlainText)
        return {};
    return qtText(text_);
}

} // namespace kelvaron::gui
