/*
 * Shows the core's prompts as modal message boxes over the active window, always as plain text.
 * Most go through showBox; the question before losing work builds its own box with custom buttons.
 * Both put an arrow on top of a waiting cursor while the box is open. Notes and errors carry the
 * application's display name as title, questions and boxes the fixed box title.
 */
#include "gui/QtPrompter.h"

#include "core/i18n/FixedTexts.h"
#include "gui/QtText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace kelvaron::gui {
namespace {

// A message shown during a long command (under the hourglass) gets the arrow back while it is open.
class ArrowCursorWhileOpen {
public:
    // An arrow is pushed only when an override cursor is already set; the flag makes the
    // destructor pop exactly that one, so the hourglass returns when the box closes.
    ArrowCursorWhileOpen() : waiting_(QApplication::overrideCursor() != nullptr) {
        if (waiting_)
            QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowCursorWhileOpen() {
        if (waiting_)
            QApplication::restoreOverrideCursor();
    }
    ArrowCursorWhileOpen(const ArrowCursorWhileOpen&) = delete;
    ArrowCursorWhileOpen& operator=(const ArrowCursorWhileOpen&) = delete;

private:
    bool waiting_;
};

QMessageBox::StandardButton showBox(QMessageBox::Icon icon, const QString& title, std::string_view text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton onEscape = QMessageBox::NoButton) {
    // Built before the box, so the arrow is in place while exec() runs and is gone after it
    // returns.
    const ArrowCursorWhileOpen arrow;
    QMessageBox box(icon, title, qtText(text), buttons, QApplication::activeWindow());
    // Catalogue texts, language files and paths may hold "<" and "&": they are shown as they are.
    box.setTextFormat(Qt::PlainText);
    // With NoButton the escape button is left to QMessageBox's own choice.
    if (onEscape != QMessageBox::NoButton)
        box.setEscapeButton(onEscape);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// onEscape is the answer Escape and the close box give: No for question, Yes for cancelQuestion.
bool askYesNo(std::string_view text, QMessageBox::StandardButton onEscape) {
    return showBox(QMessageBox::Question, qtText(fixed::kBoxTitle), text, QMessageBox::Yes | QMessageBox::No,
                   onEscape) == QMessageBox::Yes;
}

QString boxTitle() {
    return qtText(fixed::kBoxTitle);
}

} // namespace

void QtPrompter::note(std::string_view text) {
    showBox(QMessageBox::Information, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

bool QtPrompter::question(std::string_view text) {
    return askYesNo(text, QMessageBox::No);
}

bool QtPrompter::cancelQuestion(std::string_view text) {
    return askYesNo(text, QMessageBox::Yes);
}

void QtPrompter::box(std::string_view text) {
    showBox(QMessageBox::Information, boxTitle(), text, QMessageBox::Ok);
}

void QtPrompter::error(std::string_view text) {
    showBox(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

LosingWorkAnswer QtPrompter::askBeforeLosingWork(const LosingWorkQuestion& question) {
    const ArrowCursorWhileOpen arrow;
    QMessageBox box(QMessageBox::Warning, boxTitle(), qtText(question.text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // Without a save text the box offers only discard and cancel.
    QPushButton* save =
        question.save.empty() ? nullptr : box.addButton(qtText(question.save), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(qtText(question.discard), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(qtText(question.cancel), QMessageBox::RejectRole);
    // Enter saves where saving is offered and otherwise keeps the work; Escape and the close box cancel.
    box.setDefaultButton(save ? save : cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // The save check matters: with no save button a null clicked button would otherwise compare
    // equal to it and answer Save.
    if (save && box.clickedButton() == save)
        return LosingWorkAnswer::Save;
    if (box.clickedButton() == discard)
        return LosingWorkAnswer::Discard;
    // Cancel, Escape, the close box and anything else all count as Cancel.
    return LosingWorkAnswer::Cancel;
}

} // namespace kelvaron::gui
