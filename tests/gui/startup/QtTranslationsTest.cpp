// Qt's own texts follow the desktop's language: this program runs once with LANG=de_DE.UTF-8 and once
// with LANG=C, and the question box's buttons read "Ja"/"Nein" and the list view's context menu
// "&Rückgängig" only under the German one.
#include "gui/startup/QtTranslations.h"

#include "gui/QtPrompter.h"
#include "gui/listview/ListView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace kelvaron {
namespace {

// Whether the desktop is German; Qt's translations for it are loaded once.
bool germanDesktop() {
    static const bool german = [] {
        gui::loadQtTranslations(*QApplication::instance(), QLocale::system());
        return qgetenv("LANG") == "de_DE.UTF-8";
    }();
    return german;
}

TEST(QtTranslations, TheQuestionBoxsButtonsFollowTheDesktopsLanguage) {
    const QByteArray lang = qgetenv("LANG");
    ASSERT_TRUE(lang == "de_DE.UTF-8" || lang == "C") << "run with LANG=de_DE.UTF-8 or LANG=C";
    static_cast<void>(germanDesktop());

    QString yes;
    QString no;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        yes = box->button(QMessageBox::Yes)->text();
        no = box->button(QMessageBox::No)->text();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(gui::QtPrompter().question("Abbrechen?"));

    if (lang == "C") {
        EXPECT_EQ(yes, QStringLiteral("&Yes"));
        EXPECT_EQ(no, QStringLiteral("&No"));
    } else {
        EXPECT_EQ(yes, QStringLiteral("&Ja"));
        EXPECT_EQ(no, QStringLiteral("&Nein"));
    }
}

TEST(QtTranslations, TheListViewsContextMenuFollowsTheDesktopsLanguage) {
    gui::ListView view;
    view.setList("Studie\n");
    view.show();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(8, 8),
                            view.viewport()->mapToGlobal(QPoint(8, 8)));
    QApplication::sendEvent(view.viewport(), &click);
    auto* menu = view.findChild<QMenu*>(QStringLiteral("RichEditListMenu"));
    ASSERT_NE(menu, nullptr);

    QStringList commands;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            commands << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    menu->close();
    if (germanDesktop()) {
        EXPECT_EQ(commands, (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren",
                                         "Einf&ügen", "Löschen", "Alles auswählen"}));
    } else {
        EXPECT_EQ(commands,
                  (QStringList{"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}));
    }
}

} // namespace
} // namespace kelvaron
