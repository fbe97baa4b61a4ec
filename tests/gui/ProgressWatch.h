// Records the progress dialogs a command shows, and whether the hourglass was on meanwhile.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QObject>
#include <QProgressDialog>
#include <QString>

#include <vector>

namespace kelvaron::test {

// What a progress dialog was like when it appeared.
struct ShownProgress {
    QString label;
    bool hourglass;
    bool windowModal;
    bool operator==(const ShownProgress&) const = default;
};

// Records every progress dialog the application shows.
class ProgressWatch : public QObject {
public:
    ProgressWatch() { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    ProgressWatch(const ProgressWatch&) = delete;
    ProgressWatch& operator=(const ProgressWatch&) = delete;
    std::vector<ShownProgress> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QProgressDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            const QCursor* cursor = QApplication::overrideCursor();
            shown.push_back({dialog->labelText(), cursor && cursor->shape() == Qt::WaitCursor,
                             dialog->windowModality() == Qt::WindowModal});
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace kelvaron::test
