// The list view's context menu: the commands of the platform's plain-text editor under its texts, so
// that Qt's own translations of them (qtbase_de.qm) apply.
#include "gui/listview/ListView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>

#include <optional>

namespace kelvaron::gui {
namespace {

// Adds one command to `menu`, connected to `slot` on `view`. The label is looked up under the
// context "QWidgetTextControl", so a loaded Qt translation of the plain-text editor's commands
// also names these. `name` serves twice: as the action's object name and as the icon theme name. A
// theme without that icon leaves the action with no icon.
template <typename Slot>
void addCommand(QMenu& menu, ListView& view, const char* text, std::optional<QKeySequence::StandardKey> key,
                const char* name, bool enabled, Slot slot) {
    QString label = QCoreApplication::translate("QWidgetTextControl", text);
    // The shortcut is appended after a tab only when a key is given and both the application
    // attribute and the platform's style hints allow shortcuts in context menus. Delete passes
    // nullopt, so it never shows one.
    if (key && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) &&
        QGuiApplication::styleHints()->showShortcutsInContextMenus())
        label += QLatin1Char('\t') + QKeySequence(*key).toString(QKeySequence::NativeText);
    QAction* action = menu.addAction(label, &view, slot);
    action->setEnabled(enabled);
    action->setObjectName(QLatin1String(name));
    const QIcon icon = QIcon::fromTheme(QLatin1String(name));
    if (!icon.isNull())
        action->setIcon(icon);
}

// False when the clipboard holds no MIME data at all, so Paste is then disabled instead of
// dereferencing null.
bool clipboardHasText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

} // namespace

// The menu deletes itself once closed, so each right-click builds a fresh menu whose enabled
// states match that moment. popup() returns at once instead of blocking in its own loop.
void ListView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Cut, Copy and Delete are enabled only for a non-empty selection, and Select All only for
// non-empty text. Undo and Redo follow the view's own availability.
QMenu* ListView::createContextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("RichEditListMenu"));
    const bool selected = !document_.selection().empty();
    addCommand(*menu, *this, "&Undo", QKeySequence::Undo, "edit-undo", isUndoAvailable(), &ListView::undo);
    addCommand(*menu, *this, "&Redo", QKeySequence::Redo, "edit-redo", isRedoAvailable(), &ListView::redo);
    menu->addSeparator();
    addCommand(*menu, *this, "Cu&t", QKeySequence::Cut, "edit-cut", selected, &ListView::cut);
    addCommand(*menu, *this, "&Copy", QKeySequence::Copy, "edit-copy", selected, &ListView::copy);
    addCommand(*menu, *this, "&Paste", QKeySequence::Paste, "edit-paste", clipboardHasText(),
               &ListView::paste);
    addCommand(*menu, *this, "Delete", std::nullopt, "edit-delete", selected, &ListView::removeSelection);
    menu->addSeparator();
    addCommand(*menu, *this, "Select All", QKeySequence::SelectAll, "select-all", !document_.text().empty(),
               &ListView::selectAll);
    return menu;
}

} // namespace kelvaron::gui
