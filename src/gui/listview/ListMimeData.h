// Text the list view puts on the clipboard: kept as the list's Windows-1252 bytes and turned into
// Unicode only when this or another program asks for it. A copied list of ten million lines so takes
// half the memory, and "Kopieren" converts nothing.
#pragma once

#include "core/document/ListText.h"

#include <QMimeData>

#include <string>

namespace kelvaron::gui {

class ListMimeData : public QMimeData {
    Q_OBJECT
public:
    explicit ListMimeData(std::string_view cp1252);
    // The whole list: a copy of the text that shares its chunks, made in no time whatever its length.
    explicit ListMimeData(ListText cp1252);

    [[nodiscard]] QStringList formats() const override;
    [[nodiscard]] bool hasFormat(const QString& mimeType) const override;

protected:
    // Plain text only: the text itself for "text/plain", nothing for any other type.
    [[nodiscard]] QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    ListText text_;
};

} // namespace kelvaron::gui
