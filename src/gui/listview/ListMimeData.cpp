/*
 * Clipboard data holding the list's Windows-1252 text and offering only "text/plain". The
 * conversion to Unicode happens in retrieveData, each time a reader asks for the text, one piece
 * at a time.
 */
#include "gui/listview/ListMimeData.h"

#include "gui/QtText.h"

namespace kelvaron::gui {
namespace {

const QString kPlainText = QStringLiteral("text/plain");

} // namespace

ListMimeData::ListMimeData(std::string_view cp1252) {
    text_.assign(cp1252);
}

ListMimeData::ListMimeData(ListText cp1252) : text_(std::move(cp1252)) {}

QStringList ListMimeData::formats() const {
    return {kPlainText};
}

bool ListMimeData::hasFormat(const QString& mimeType) const {
    return mimeType == kPlainText;
}

QVariant ListMimeData::retrieveData(const QString& mimeType, QMetaType) const {
    if (mimeType != kPlainText)
        return {};
    QString text;
    // Reserving one UTF-16 unit per byte fits, because each Windows-1252 byte becomes a single
    // character.
    text.reserve(static_cast<qsizetype>(text_.size()));
    for (std::size_t piece = 0; piece < text_.pieceCount(); ++piece)
        text.append(qtText(text_.piece(piece)));
    return text;
}

} // namespace kelvaron::gui
