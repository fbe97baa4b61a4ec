// The progress of a long command: the hourglass from the start, the dialog once the command has run for
// the delay, its bar following the command to the end, and neither Escape nor a short command hiding or
// showing what it should not.
#include "gui/ProgressDialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QWidget>

#include <gtest/gtest.h>

namespace kelvaron::test {
namespace {

QProgressDialog* shownDialog(const QWidget& window) {
    auto* dialog = window.findChild<QProgressDialog*>();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

TEST(ProgressDialog, ShowsOnceTheDelayHasPassedAndFollowsTheCommandToItsEnd) {
    QWidget window;
    window.show();
    {
        gui::ProgressDialog progress(window, QStringLiteral("Die Liste wird exportiert …"),
                                     std::chrono::milliseconds(0));
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        progress.advance(0, 4);
        QProgressDialog* dialog = shownDialog(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Die Liste wird exportiert …"));
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);

        // Escape leaves the dialog: the command goes on, and its bar with it.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog, &escape);
        EXPECT_TRUE(dialog->isVisible());
        progress.advance(4, 4);
        ASSERT_EQ(shownDialog(window), dialog);
        EXPECT_EQ(dialog->value(), dialog->maximum());
    }
    EXPECT_EQ(shownDialog(window), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(ProgressDialog, ACommandDoneBeforeTheDelayShowsOnlyTheHourglass) {
    QWidget window;
    window.show();
    {
        gui::ProgressDialog progress(window, QStringLiteral("Der Bericht wird erstellt …"),
                                     std::chrono::hours(1));
        for (std::uint64_t done = 0; done <= 3; ++done)
            progress.advance(done, 3);
        EXPECT_EQ(shownDialog(window), nullptr);
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace kelvaron::test
