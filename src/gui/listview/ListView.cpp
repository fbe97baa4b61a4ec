/*
 * A scrollable, editable view of a list's Windows-1252 text, built on a QAbstractScrollArea.
 * document_ holds the text, the selection and the edit history. Each action calls into it, then
 * caretMoved or textEdited brings the scroll bars, the blinking, the viewport and the
 * accessibility events up to date. The vertical scroll bar counts lines, and its value is the
 * first line shown. The horizontal one counts pixels against widestLine_, which noteWidth raises
 * as lines are laid out, so the horizontal range follows the widest line measured so far.
 */
#include "gui/listview/ListView.h"

#include "gui/QtText.h"
#include "gui/listview/ListMimeData.h"
#include "gui/listview/ListViewAccessible.h"
#include "gui/listview/ShownLine.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QMimeData>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <cmath>

namespace kelvaron::gui {
namespace {

// Horizontal scrolling by the arrows of the scroll bar, in pixels, as that editor scrolls.
constexpr int kHorizontalStep = 20;
// The largest change whose text accessibility events carry, in characters.
constexpr std::size_t kLargestReportedChange = 64 * 1024;

// The result is clamped to half the int range, which leaves headroom: adding a margin or a line
// height to it cannot overflow an int.
int clampedInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN / 2, INT_MAX / 2));
}

} // namespace

// takeFont has to run before updateScrollBars, because the line height it sets feeds
// fullyShownLines. The vertical single step of 1 scrolls one line per arrow click.
ListView::ListView(QWidget* parent) : QAbstractScrollArea(parent) {
    installListViewAccessible();
    setFocusPolicy(Qt::WheelFocus);
    setAttribute(Qt::WA_KeyCompression);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    horizontalScrollBar()->setSingleStep(kHorizontalStep);
    verticalScrollBar()->setSingleStep(1);
    textOption_.setWrapMode(QTextOption::NoWrap);
    takeFont();
    updateScrollBars();
}

ListView::~ListView() = default;

void ListView::setList(std::string_view cp1252) {
    document_.setText(cp1252);
    listReplaced();
}

void ListView::setList(ListText&& cp1252) {
    document_.setText(std::move(cp1252));
    listReplaced();
}

// The caret column, preedit text and drag state all belong to the old list, so they are dropped.
// Measured widths start again from 0.
void ListView::listReplaced() {
    caretX_.reset();
    preedit_.clear();
    draggedWord_.reset();
    dragging_ = false;
    widestLine_ = 0;
    // The first page's widths now, so that the horizontal scroll bar is there when the list is first shown.
    const std::size_t firstPage =
        std::min<std::size_t>(document_.text().lineCount(), static_cast<std::size_t>(fullyShownLines()) + 1);
    for (std::size_t line = 0; line < firstPage; ++line)
        noteWidth(layOut(line)->width());
    widthGrew_ = false;
    updateScrollBars();
    // The view returns to the top only after the ranges have been updated for the new list.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    restartBlinking();
    viewport()->update();
    notifyTextChange();
}

// Everything is selected first, so the selection shows what was copied. The clipboard takes over
// the mime data object.
void ListView::copyAll() {
    selectAll();
    QApplication::clipboard()->setMimeData(new ListMimeData(list()));
}

QString ListView::selectedText() const {
    return qtText(document_.selectedText());
}

// The caret's line is read before the move, and only the block moves use it. Up and Down return
// early because moveVertically runs caretMoved(true) itself, which keeps the remembered column.
// Every other move reaches caretMoved(), which forgets that column.
void ListView::moveCursor(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode) {
    const bool keepAnchor = mode == QTextCursor::KeepAnchor;
    const ListText& text = document_.text();
    const std::size_t line = text.lineOf(document_.selection().position);
    switch (operation) {
    case QTextCursor::Up:
    case QTextCursor::PreviousRow:
        moveVertically(-1, keepAnchor);
        return;
    case QTextCursor::Down:
    case QTextCursor::NextRow:
        moveVertically(1, keepAnchor);
        return;
    case QTextCursor::Start:
        document_.move(CaretMove::StartOfText, keepAnchor);
        break;
    case QTextCursor::End:
        document_.move(CaretMove::EndOfText, keepAnchor);
        break;
    case QTextCursor::StartOfLine:
    case QTextCursor::StartOfBlock:
        document_.move(CaretMove::StartOfLine, keepAnchor);
        break;
    case QTextCursor::EndOfLine:
    case QTextCursor::EndOfBlock:
        document_.move(CaretMove::EndOfLine, keepAnchor);
        break;
    case QTextCursor::Left:
    case QTextCursor::PreviousCharacter:
        document_.move(CaretMove::PreviousCharacter, keepAnchor);
        break;
    case QTextCursor::Right:
    case QTextCursor::NextCharacter:
        document_.move(CaretMove::NextCharacter, keepAnchor);
        break;
    case QTextCursor::WordLeft:
    case QTextCursor::PreviousWord:
        document_.move(CaretMove::PreviousWord, keepAnchor);
        break;
    case QTextCursor::WordRight:
    case QTextCursor::NextWord:
        document_.move(CaretMove::NextWord, keepAnchor);
        break;
    case QTextCursor::PreviousBlock:
        // On the first line there is no earlier block, so nothing moves and caretMoved is not
        // called.
        if (line == 0)
            return;
        document_.moveTo(text.lineStart(line - 1), keepAnchor);
        break;
    case QTextCursor::NextBlock:
        if (line + 1 >= text.lineCount())
            return;
        document_.moveTo(text.lineStart(line + 1), keepAnchor);
        break;
    default:
        // Cells and word edges: a plain text has none to go to.
        return;
    }
    caretMoved();
}

void ListView::select(std::size_t anchor, std::size_t position) {
    document_.select(anchor, position);
    caretMoved();
}

void ListView::replace(std::size_t from, std::size_t to, const QString& text) {
    // Selecting from..to first makes the paste replace exactly that range.
    document_.select(from, to);
    document_.paste(coreText(text));
    textEdited();
}

std::size_t ListView::firstVisibleLine() const {
    return static_cast<std::size_t>(verticalScrollBar()->value());
}

QRect ListView::cursorRect() const {
    const std::size_t position = document_.selection().position;
    const ListText& text = document_.text();
    const std::size_t line = text.lineOf(position);
    const auto shown = layOut(line);
    // During input-method composition, the caret sits inside the preedit text. For example, with
    // the caret at 105, its line starting at 100 and preeditCursor_ 2, the column is 7.
    const int column =
        static_cast<int>(position - text.lineStart(line)) + (preedit_.isEmpty() ? 0 : preeditCursor_);
    return {static_cast<int>(std::floor(textLeft() + shown->x(column))), lineTop(line), kCaretWidth,
            lineHeight()};
}

QRect ListView::characterRect(std::size_t position) const {
    const ListText& text = document_.text();
    position = std::min(position, text.size());
    const std::size_t line = text.lineOf(position);
    const auto shown = layOut(line);
    const auto column = static_cast<int>(position - text.lineStart(line));
    const qreal left = shown->x(column);
    // At a line's end there is no character to measure, so the rectangle gets the width of a
    // space.
    const qreal right = position < text.lineEnd(line)
                            ? shown->x(column + 1)
                            : left + QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' '));
    return QRectF(textLeft() + left, lineTop(line), right - left, lineHeight()).toAlignedRect();
}

std::size_t ListView::positionAt(QPoint point) const {
    const std::size_t line = lineAtY(point.y());
    // lineAtY keeps the line inside the list, and a point left of the text gives a negative
    // column, which becomes 0.
    const auto column = layOut(line)->column(point.x() - textLeft());
    return document_.text().lineStart(line) + static_cast<std::size_t>(std::max(column, 0));
}

void ListView::showPosition(std::size_t position) {
    const ListText& text = document_.text();
    const std::size_t line = text.lineOf(position);
    QScrollBar& vertical = *verticalScrollBar();
    const auto top = static_cast<std::size_t>(vertical.value());
    const auto shownBelowTop = static_cast<std::size_t>(std::max(1, viewport()->height() / lineHeight()));
    if (line < top)
        vertical.setValue(clampedInt(static_cast<long long>(line)));
    else if (line >=
             top + static_cast<std::size_t>(std::max(1, (viewport()->height() - topMargin()) / lineHeight())))
        vertical.setValue(clampedInt(static_cast<long long>(line - shownBelowTop + 1)));

    const auto shown = layOut(line);
    // The width is noted, and the range grown, before the horizontal value is set. Otherwise
    // setValue would be clamped to the old maximum and the caret could stay out of view.
    noteWidth(shown->width());
    if (widthGrew_) {
        widthGrew_ = false;
        updateScrollBars();
    }
    QScrollBar& horizontal = *horizontalScrollBar();
    const int caret =
        kMargin + static_cast<int>(std::floor(shown->x(static_cast<int>(position - text.lineStart(line)))));
    // The caret is kept at least kMargin from the left edge. Past the right edge, the view scrolls
    // so that the caret and a margin fit.
    if (caret < horizontal.value() + kMargin)
        horizontal.setValue(caret - kMargin);
    else if (caret + kCaretWidth > horizontal.value() + viewport()->width())
        horizontal.setValue(caret + kCaretWidth + kMargin - viewport()->width());
}

void ListView::undo() {
    // textEdited follows even when there was nothing to undo.
    document_.undo();
    textEdited();
}

void ListView::redo() {
    document_.redo();
    textEdited();
}

void ListView::cut() {
    // With no selection, cut leaves the clipboard untouched.
    if (document_.selection().empty())
        return;
    copy();
    removeSelection();
}

void ListView::copy() const {
    if (!document_.selection().empty())
        QApplication::clipboard()->setMimeData(new ListMimeData(document_.selectedText()));
}

void ListView::paste() {
    const QMimeData* clipboardData = QApplication::clipboard()->mimeData();
    // Only clipboard text is pasted. It is converted to the list's encoding first.
    if (!clipboardData || !clipboardData->hasText())
        return;
    document_.paste(coreText(clipboardData->text()));
    textEdited();
}

void ListView::removeSelection() {
    if (document_.selection().empty())
        return;
    document_.removeSelection();
    textEdited();
}

void ListView::selectAll() {
    // As in the platform's editor the view stays where it is.
    document_.selectAll();
    caretMoved(false, Scroll::Not);
}

void ListView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void ListView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // takeFont resets widestLine_, because widths measured in the old font no longer hold.
        // They are measured again as lines are laid out.
        takeFont();
        updateScrollBars();
    }
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        viewport()->update();
}

// The offsets are ignored and everything is repainted, because every line's position is worked out
// from the scroll bar values.
void ListView::scrollContentsBy(int, int) {
    viewport()->update();
}

void ListView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    restartBlinking();
    viewport()->update();
}

void ListView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    blinkTimer_.stop();
    viewport()->update();
}

// Returning false hands Tab and Backtab to the view's own key handling instead of moving focus
// away.
bool ListView::focusNextPrevChild(bool) {
    return false;
}

void ListView::timerEvent(QTimerEvent* event) {
    // Each tick toggles the caret and repaints only its rectangle.
    if (event->timerId() == blinkTimer_.timerId()) {
        caretShown_ = !caretShown_;
        viewport()->update(cursorRect());
        return;
    }
    // While a drag is held above or below the viewport, the view scrolls one line per tick, and
    // the selection is extended to the held point.
    if (event->timerId() == dragScrollTimer_.timerId()) {
        QScrollBar& vertical = *verticalScrollBar();
        if (dragPoint_.y() < 0)
            vertical.setValue(vertical.value() - 1);
        else if (dragPoint_.y() >= viewport()->height())
            vertical.setValue(vertical.value() + 1);
        dragTo(dragPoint_);
        return;
    }
    QAbstractScrollArea::timerEvent(event);
}

int ListView::topMargin() const {
    // The editor keeps its margin above the first line only: scrolled down, lines start at the top edge.
    return verticalScrollBar()->value() == 0 ? kMargin : 0;
}

int ListView::lineTop(std::size_t line) const {
    const auto offset = static_cast<long long>(line) - verticalScrollBar()->value();
    return clampedInt(topMargin() + offset * lineHeight());
}

std::size_t ListView::lineAtY(int y) const {
    const int below = y - topMargin();
    // Rounded down also above the top edge, where a drag goes on selecting upwards.
    const int lines = below >= 0 ? below / lineHeight() : -((-below + lineHeight() - 1) / lineHeight());
    const long long line = static_cast<long long>(verticalScrollBar()->value()) + lines;
    const auto last = static_cast<long long>(document_.text().lineCount()) - 1;
    return static_cast<std::size_t>(std::clamp<long long>(line, 0, last));
}

qreal ListView::textLeft() const {
    return kMargin - horizontalScrollBar()->value();
}

int ListView::contentWidth() const {
    return static_cast<int>(widestLine_ + 2 * kMargin);
}

int ListView::fullyShownLines() const {
    // As the platform's editor counts them, so that the last line can be scrolled to the bottom edge.
    return std::max(1, (viewport()->height() - kMargin - 1) / lineHeight());
}

// A fresh ShownLine is built on each call. The preedit text goes only into the caret's line, at
// the caret's column.
std::unique_ptr<ShownLine> ListView::layOut(std::size_t line) const {
    const ListText& text = document_.text();
    const QString shown = qtText(text.line(line));
    const std::size_t caret = document_.selection().position;
    if (preedit_.isEmpty() || text.lineOf(caret) != line)
        return std::make_unique<ShownLine>(shown, font(), textOption_);
    return std::make_unique<ShownLine>(shown, font(), textOption_,
                                       static_cast<int>(caret - text.lineStart(line)), preedit_);
}

void ListView::takeFont() {
    // Tab stops fall every eight space widths, and the line height is an empty line's height,
    // rounded up to at least 1 pixel.
    textOption_.setTabStopDistance(8 * QFontMetricsF(font()).horizontalAdvance(QLatin1Char(' ')));
    lineHeight_ =
        std::max(1, static_cast<int>(std::ceil(ShownLine(QString(), font(), textOption_).height())));
    widestLine_ = 0;
}

void ListView::updateScrollBars() {
    const int shownLines = fullyShownLines();
    const auto lines = static_cast<long long>(document_.text().lineCount());
    QScrollBar& vertical = *verticalScrollBar();
    // For example, 1000 lines with 40 fully shown give a range of 0 to 960, which puts the last
    // line at the bottom edge.
    vertical.setRange(0, static_cast<int>(std::clamp<long long>(lines - shownLines, 0, INT_MAX)));
    vertical.setPageStep(shownLines);
    QScrollBar& horizontal = *horizontalScrollBar();
    horizontal.setRange(0, std::max(0, contentWidth() - viewport()->width()));
    horizontal.setPageStep(viewport()->width());
}

void ListView::noteWidth(qreal width) const {
    // noteWidth only ever raises the widest width. widthGrew_ then tells its callers that the
    // scroll bars need an update.
    if (width <= widestLine_)
        return;
    widestLine_ = width;
    widthGrew_ = true;
}

void ListView::caretMoved(bool keepColumn, Scroll scroll) {
    // A horizontal move forgets the pixel column that vertical moves hold on to.
    if (!keepColumn)
        caretX_.reset();
    restartBlinking();
    if (scroll == Scroll::ToCaret)
        showPosition(document_.selection().position);
    viewport()->update();
    notifyAccessibility();
}

void ListView::textEdited() {
    // The scroll ranges are updated first, so that caretMoved's scroll to the caret sees the new
    // length. The text change is reported before the caret events that follow it.
    updateScrollBars();
    notifyTextChange();
    caretMoved();
    emit edited();
}

void ListView::moveVertically(std::ptrdiff_t lines, bool keepAnchor) {
    const ListText& text = document_.text();
    const std::size_t position = document_.selection().position;
    const std::size_t line = text.lineOf(position);
    // The pixel x is remembered from the first vertical move. Passing through a shorter line and
    // on to a longer one therefore lands back at the same x.
    if (!caretX_)
        caretX_ = layOut(line)->x(static_cast<int>(position - text.lineStart(line)));
    const auto last = static_cast<long long>(text.lineCount()) - 1;
    const auto target =
        static_cast<std::size_t>(std::clamp<long long>(static_cast<long long>(line) + lines, 0, last));
    // At the first or last line there is nowhere to go, so nothing changes and caretMoved is not
    // called.
    if (target == line)
        return;
    const int column = layOut(target)->column(*caretX_);
    document_.moveTo(text.lineStart(target) + static_cast<std::size_t>(std::max(column, 0)), keepAnchor);
    caretMoved(true);
}

void ListView::movePage(bool down, bool keepAnchor) {
    // The view moves by a page and the caret by as many lines, keeping its place on the screen. With the
    // end (or the start) of the list already in view, the caret goes to the last (or the first) line.
    QScrollBar& vertical = *verticalScrollBar();
    // The edge is checked before scrolling. From there the caret moves by the whole line count,
    // which clamping turns into the first or last line.
    const bool atEdge = down ? vertical.value() == vertical.maximum() : vertical.value() == 0;
    const int page = fullyShownLines();
    vertical.setValue(vertical.value() + (down ? page : -page));
    const auto lines = atEdge ? static_cast<std::ptrdiff_t>(document_.text().lineCount()) : page;
    moveVertically(down ? lines : -lines, keepAnchor);
}

void ListView::restartBlinking() {
    caretShown_ = true;
    const int flashTime = QApplication::cursorFlashTime();
    // The caret is on for half the flash time and off for the other half. Without focus, or with a
    // flash time of 0, the caret stays steady.
    if (hasFocus() && flashTime > 0)
        blinkTimer_.start(flashTime / 2, this);
    else
        blinkTimer_.stop();
}

void ListView::notifyAccessibility() const {
    if (!QAccessible::isActive())
        return;
    const TextSelection& selection = document_.selection();
    // The events take a non-const object, hence the const_cast. Offsets are converted through
    // accessibleOffset.
    QAccessibleTextCursorEvent caret(const_cast<ListView*>(this), accessibleOffset(selection.position));
    QAccessible::updateAccessibility(&caret);
    QAccessibleTextSelectionEvent selected(const_cast<ListView*>(this), accessibleOffset(selection.from()),
                                           accessibleOffset(selection.to()));
    QAccessible::updateAccessibility(&selected);
}

void ListView::notifyTextChange() const {
    if (!QAccessible::isActive())
        return;
    // A new list, or an edit of more than a few pages, is reported without its text: a list of millions of
    // lines does not travel to assistive technology in one message, which asks for the text it shows.
    const TextChange& change = document_.lastChange();
    auto* view = const_cast<ListView*>(this);
    if (std::max(change.removed, change.inserted) > kLargestReportedChange) {
        QAccessibleEvent event(view, QAccessible::DocumentContentChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    // As the platform's editor reports it: the inserted text, and blanks for the removed one, which is gone.
    const QString inserted = qtText(document_.text().text(change.at, change.at + change.inserted));
    const QString removed(static_cast<qsizetype>(change.removed), QLatin1Char(' '));
    const int at = accessibleOffset(change.at);
    // A change with nothing removed is reported as an insertion, one with nothing inserted as a
    // removal, and anything else as an update.
    if (change.removed == 0) {
        QAccessibleTextInsertEvent event(view, at, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (change.inserted == 0) {
        QAccessibleTextRemoveEvent event(view, at, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(view, at, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace kelvaron::gui
