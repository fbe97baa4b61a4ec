/*
 * Lays out one line of text once, in the constructor, as the single QTextLine of a QTextLayout;
 * the measuring and drawing calls then reuse that layout. Any preedit text goes into the layout
 * before layout begins, so widths, columns and caret places all include it. Caching keeps the
 * shaped glyphs across repeated draws.
 */
#include "gui/listview/ShownLine.h"

#include <QFont>
#include <QPainter>
#include <QTextOption>

namespace kelvaron::gui {
namespace {

// Wider than any line: a line is never wrapped.
constexpr qreal kUnlimitedWidth = 1e7;

} // namespace

ShownLine::ShownLine(const QString& text, const QFont& font, const QTextOption& option, int preeditColumn,
                     const QString& preedit)
    : layout_(text, font) {
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    if (!preedit.isEmpty())
        layout_.setPreeditArea(preeditColumn, preedit);
    layout_.beginLayout();
    line_ = layout_.createLine();
    line_.setLeadingIncluded(true);
    line_.setLineWidth(kUnlimitedWidth);
    line_.setPosition(QPointF(0, 0));
    layout_.endLayout();
}

void ShownLine::draw(QPainter& painter, QPointF origin, const QList<QTextLayout::FormatRange>& selections,
                     const QRectF& clip) const {
    layout_.draw(&painter, origin, selections, clip);
}

void ShownLine::drawCaret(QPainter& painter, QPointF origin, int column, int width) const {
    layout_.drawCursor(&painter, origin, column, width);
}

} // namespace kelvaron::gui
