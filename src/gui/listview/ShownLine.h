// One line of the list view laid out for drawing it and for finding the caret's place in it: tabs at
// the view's tab stops, no wrapping, the line's height including the font's leading as the platform's
// plain-text editor lays out its lines.
#pragma once

#include <QList>
#include <QString>
#include <QTextLayout>

class QFont;
class QPainter;
class QTextOption;

namespace kelvaron::gui {

class ShownLine {
public:
    // `preeditColumn` and `preedit`: text an input method is composing at that column, shown but not yet
    // part of the line.
    ShownLine(const QString& text, const QFont& font, const QTextOption& option, int preeditColumn = 0,
              const QString& preedit = {});
    ShownLine(const ShownLine&) = delete;
    ShownLine& operator=(const ShownLine&) = delete;

    [[nodiscard]] qreal width() const { return line_.naturalTextWidth(); }
    [[nodiscard]] qreal height() const { return line_.height(); }
    // The x of the caret before `column`, from the line's left edge.
    [[nodiscard]] qreal x(int column) const { return line_.cursorToX(column); }
    // The column whose caret place is nearest to `x`.
    [[nodiscard]] int column(qreal x) const { return line_.xToCursor(x); }

    // Draws the line with its left edge and top at `origin`; `selections` in the line's columns.
    void draw(QPainter& painter, QPointF origin, const QList<QTextLayout::FormatRange>& selections,
              const QRectF& clip) const;
    void drawCaret(QPainter& painter, QPointF origin, int column, int width) const;

private:
    QTextLayout layout_;
    QTextLine line_;
};

} // namespace kelvaron::gui
