// The list view's painting: only the lines in the area to paint are laid out and drawn.
#include "gui/listview/ListView.h"
#include "gui/listview/ShownLine.h"

#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QTextCharFormat>

#include <algorithm>
#include <memory>
#include <vector>

namespace kelvaron::gui {
namespace {

// The part of `selection` on the line [start, end): through the line's end it takes in the line feed,
// which the layout shows as a blank's width, as the platform's editor shows it.
QList<QTextLayout::FormatRange> selectedPart(const TextSelection& selection, std::size_t start,
                                             std::size_t end, const QTextCharFormat& format) {
    if (selection.empty() || selection.from() > end || selection.to() <= start)
        return {};
    const std::size_t from = std::max(selection.from(), start);
    const std::size_t to = std::min(selection.to(), end + 1);
    return {QTextLayout::FormatRange{static_cast<int>(from - start), static_cast<int>(to - from), format}};
}

} // namespace

void ListView::paintEvent(QPaintEvent* event) {
    const ListText& text = document_.text();
    const TextSelection& selection = document_.selection();
    const std::size_t caretLine = text.lineOf(selection.position);
    const bool showCaret = caretShown_ && hasFocus();

    // The lines in the area, laid out first: they may widen the text, which the clip below takes in.
    QRect area = event->rect();
    const std::size_t first = lineAtY(area.top());
    const std::size_t last = lineAtY(area.bottom());
    std::vector<std::unique_ptr<ShownLine>> lines;
    for (std::size_t line = first; line <= last; ++line) {
        lines.push_back(layOut(line));
        noteWidth(lines.back()->width());
    }

    QPainter painter(viewport());
    // The right margin stays clear of the selection's line feeds, as in the platform's editor.
    const qreal right = textLeft() - kMargin +
                        std::max<qreal>(viewport()->width(), widestLine_ + 2 * kMargin) - kMargin +
                        kCaretWidth;
    area.setRight(std::min(area.right(), static_cast<int>(right)));
    painter.setClipRect(area);
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextCharFormat selected;
    selected.setBackground(palette().brush(group, QPalette::Highlight));
    selected.setForeground(palette().brush(group, QPalette::HighlightedText));
    painter.setPen(palette().color(QPalette::Text));

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t line = first + i;
        const QPointF origin(textLeft(), lineTop(line));
        const std::size_t start = text.lineStart(line);
        lines[i]->draw(painter, origin, selectedPart(selection, start, text.lineEnd(line), selected), area);
        if (showCaret && line == caretLine) {
            const int column =
                static_cast<int>(selection.position - start) + (preedit_.isEmpty() ? 0 : preeditCursor_);
            lines[i]->drawCaret(painter, origin, column, kCaretWidth);
        }
    }
    // A wider line has come into view: the horizontal scroll bar grows once this painting is done.
    if (widthGrew_) {
        widthGrew_ = false;
        QMetaObject::invokeMethod(this, &ListView::updateScrollBars, Qt::QueuedConnection);
    }
}

} // namespace kelvaron::gui
