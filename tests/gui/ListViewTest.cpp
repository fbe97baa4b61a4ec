// The list view after "Generieren": the list is the start of its editing history, a click on
// "Generieren" while a list is generated is dropped rather than generating it again, and assistive
// technology finds the list as an editable text.
#include "WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>

namespace kelvaron::test {
namespace {

TEST_F(WindowTest, TheUsersEditsOfTheListCanBeUndoneButNotTheListItself) {
    clickTab(Page::Liste);
    click("BitBtnStart");
    const QString generated = listView();
    auto& view = listViewWidget();
    view.moveCursor(QTextCursor::End);
    typeKeys(&view, QStringLiteral("Notiz"));
    ASSERT_EQ(listView(), generated + QStringLiteral("Notiz"));

    view.undo();
    EXPECT_EQ(listView(), generated);
    EXPECT_FALSE(view.isUndoAvailable());
}

TEST_F(WindowTest, AClickOnGenerierenWhileTheListIsGeneratedIsDropped) {
    clickTab(Page::Liste);
    auto& start = get<QAbstractButton>("BitBtnStart");
    int generations = 0;
    QObject::connect(&start, &QAbstractButton::clicked, [&] { ++generations; });
    // A second click that waits in the queue while the first one is handled.
    const QPointF inside(8, start.height() / 2);
    QCoreApplication::postEvent(&start,
                                new QMouseEvent(QEvent::MouseButtonPress, inside, start.mapToGlobal(inside),
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&start,
                                new QMouseEvent(QEvent::MouseButtonRelease, inside, start.mapToGlobal(inside),
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));

    click("BitBtnStart");
    QApplication::processEvents();

    EXPECT_EQ(generations, 1);
    EXPECT_TRUE(start.isEnabled());
    EXPECT_TRUE(listView().startsWith(QStringLiteral("\nSeed: (")));
}

TEST_F(WindowTest, AssistiveTechnologyFindsTheListAsAnEditableTextNamedAfterItsPage) {
    clickTab(Page::Liste);
    click("BitBtnStart");
    auto& view = listViewWidget();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Liste ausgeben"));
    EXPECT_TRUE(accessible->state().editable);
    EXPECT_TRUE(accessible->state().multiLine);

    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), listView().size());
    int start = 0;
    int end = 0;
    const QString seedLine = listView().section(QLatin1Char('\n'), 1, 1) + QLatin1Char('\n');
    EXPECT_EQ(text->textAtOffset(3, QAccessible::LineBoundary, &start, &end), seedLine);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 1 + seedLine.size());
    text->setCursorPosition(5);
    EXPECT_EQ(view.document().selection().position, 5);

    accessible->editableTextInterface()->insertText(0, QStringLiteral("Notiz"));
    EXPECT_TRUE(listView().startsWith(QStringLiteral("Notiz\nSeed: (")));
    EXPECT_TRUE(view.isUndoAvailable());
}

} // namespace
} // namespace kelvaron::test
