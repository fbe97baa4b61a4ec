// What the commands of the print program need of Qt: an application object for the fonts, and standard
// error kept for the program's own messages.
#pragma once

#include <QGuiApplication>

#include <optional>

namespace kelvaron::cli {

// Standard error carries the program's messages, one per line; Qt's own notes (a missing runtime folder,
// a font substituted) are kept off it while the command runs. Critical and fatal ones still reach Qt's
// handler.
class QtNotesSilenced {
public:
    QtNotesSilenced() { previous_ = qInstallMessageHandler(&handle); }
    ~QtNotesSilenced() { qInstallMessageHandler(previous_); }
    QtNotesSilenced(const QtNotesSilenced&) = delete;
    QtNotesSilenced& operator=(const QtNotesSilenced&) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            previous_(type, context, text);
    }
    static inline QtMessageHandler previous_ = nullptr;
};

// The application object the fonts need, made for the length of the command when the caller has none
// (an application object of the caller must be a QGuiApplication).
// The tool never shows a window, so it needs no display: without a platform chosen it draws offscreen.
class FontApplication {
public:
    FontApplication() {
        if (QCoreApplication::instance() != nullptr)
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application_.emplace(argc_, argv_);
    }
    FontApplication(const FontApplication&) = delete;
    FontApplication& operator=(const FontApplication&) = delete;

private:
    // QGuiApplication keeps references to both for its whole life.
    char programName_[13] = "kelvaron-cli";
    char* argv_[2] = {programName_, nullptr};
    int argc_ = 1;
    std::optional<QGuiApplication> application_;
};

} // namespace kelvaron::cli
