// The window benchmark: opens a design in the main window, goes to the list page and clicks
// "Generieren", then "Kopieren", as a user would, and measures each from the click until the list view
// has painted and the window answers again (the event queue is empty); then "Export" as text, CSV and
// REDCap table and "Bericht" into a scratch folder, each from the click until the window answers again,
// with the peak memory the process reached meanwhile above what it held before the click. Prints one line
// per figure, the median of the repetitions, in milliseconds (and MiB):
//   kelvaron-bench-window DESIGN.kvd [REPETITIONS]
// Runs on the offscreen platform unless QT_QPA_PLATFORM names another one.
#include "core/engine/TRandomGenerator.h"
#include "core/i18n/FormLang.h"
#include "core/i18n/Forms.h"
#include "core/platform/Clock.h"
#include "core/platform/FileChooser.h"
#include "core/platform/Prompter.h"
#include "core/text/CodePage.h"
#include "gui/TFormKelvaron.h"
#include "gui/listview/ListView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace kelvaron;

// Messages go to the standard error, so that a design the window refuses is seen; questions are answered
// No, which goes on with the generation.
class PrintingPrompter : public Prompter {
public:
    void note(std::string_view text) override { print(text); }
    bool question(std::string_view text) override {
        print(text);
        return false;
    }
    void box(std::string_view text) override { print(text); }
    void error(std::string_view text) override { print(text); }

private:
    static void print(std::string_view text) { std::fprintf(stderr, "%s\n", utf8FromCp1252(text).c_str()); }
};

class FixedClock : public Clock {
public:
    std::int64_t calendarSeconds() override { return 0; }
};

// No dialog is ever shown: the design is opened by name, the export and the report go where `next` and
// `report` say.
class ChosenFiles : public FileChooser {
public:
    std::optional<std::filesystem::path> openDesign(std::string_view) override { return std::nullopt; }
    std::optional<std::filesystem::path> saveDesign(std::string_view) override { return std::nullopt; }
    std::optional<ExportChoice> exportList() override { return next; }
    std::optional<std::filesystem::path> saveReport(std::string_view) override { return report; }

    ExportChoice next;
    std::filesystem::path report;
};

// The process's resident memory in KiB: now (VmRSS) or at its peak since the last resetPeakMemory() (VmHWM).
long memoryKib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::atol(line.c_str() + field.size() + 1);
    }
    return 0;
}

void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Counts the paintings of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paintings = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paintings;
        return QObject::eventFilter(watched, event);
    }
};

// Lets the window handle everything pending until `view` has painted at least once more than `before`
// and a zero timer comes through behind all of it: the window answers again.
void waitUntilShownAndIdle(const PaintCounter& view, int before) {
    while (view.paintings == before)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QEventLoop idle;
    QTimer::singleShot(0, &idle, &QEventLoop::quit);
    idle.exec();
}

template <typename Widget> Widget& child(QWidget& window, const char* name) {
    auto* widget = window.findChild<Widget*>(QLatin1String(name));
    if (!widget) {
        std::fprintf(stderr, "kelvaron-bench-window: the window has no %s\n", name);
        std::exit(1);
    }
    return *widget;
}

// Milliseconds from a click on `button` until the list view has painted and the window is idle.
qint64 clickAndWait(QAbstractButton& button, const PaintCounter& view) {
    const int before = view.paintings;
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
    waitUntilShownAndIdle(view, before);
    return elapsed.elapsed();
}

// Milliseconds from a click on `button` until the window is idle again; `growthKib` gets the peak
// resident memory meanwhile above the memory before the click.
qint64 clickUntilIdle(QAbstractButton& button, long& growthKib) {
    const long before = memoryKib("VmRSS");
    resetPeakMemory();
    QElapsedTimer elapsed;
    elapsed.start();
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(8, button.height() / 2));
    QEventLoop idle;
    QTimer::singleShot(0, &idle, &QEventLoop::quit);
    idle.exec();
    const qint64 milliseconds = elapsed.elapsed();
    growthKib = std::max(growthKib, memoryKib("VmHWM") - before);
    return milliseconds;
}

// The middle value; the lower of the two middle ones for an even count.
qint64 median(std::vector<qint64> values) {
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int repetitions = argc == 3 ? std::atoi(argv[2]) : 1;
    if ((argc != 2 && argc != 3) || repetitions < 1) {
        std::fputs("usage: kelvaron-bench-window DESIGN.kvd [REPETITIONS]\n", stderr);
        return 2;
    }

    PrintingPrompter prompter;
    FixedClock clock;
    TRandomGenerator generator;
    ChosenFiles files;
    const QTemporaryDir scratch;
    const std::filesystem::path folder(QFile::encodeName(scratch.path()).toStdString());
    files.report = folder / "report.txt";
    const FormTable formKelvaron = makeFormKelvaron();
    const FormTable formLang = makeFormLang();
    gui::TFormKelvaron window(formKelvaron, formLang, {prompter, clock, generator, files});
    window.show();
    QCoreApplication::processEvents();
    window.openDesign(std::filesystem::path(QFile::decodeName(argv[1]).toStdString()));
    auto& pages = *child<QTabWidget>(window, "PageControl1").findChild<QTabBar*>();
    QTest::mouseClick(&pages, Qt::LeftButton, {}, pages.tabRect(static_cast<int>(Page::Liste)).center());
    QCoreApplication::processEvents();

    auto& view = child<gui::ListView>(window, "RichEditList");
    const PaintCounter painted(*view.viewport());
    auto& start = child<QAbstractButton>(window, "BitBtnStart");
    auto& copy = child<QAbstractButton>(window, "BitBtnClipboard");
    auto& exportButton = child<QAbstractButton>(window, "BitBtnExport");
    auto& reportButton = child<QAbstractButton>(window, "BitBtnReport");
    struct Export {
        const char* label;
        ExportChoice choice;
        std::vector<qint64> times;
        long growthKib = 0;
    };
    std::vector<Export> exports{
        {"Export as text:            ", {folder / "list.txt", ExportType::Text}, {}, 0},
        {"Export as CSV table:       ", {folder / "list.csv", ExportType::Csv}, {}, 0},
        {"Export as REDCap table:    ", {folder / "redcap.csv", ExportType::Redcap}, {}, 0}};
    std::vector<qint64> generations;
    std::vector<qint64> copies;
    std::vector<qint64> reports;
    long reportGrowthKib = 0;
    for (int run = 0; run < repetitions; ++run) {
        generations.push_back(clickAndWait(start, painted));
        copies.push_back(clickAndWait(copy, painted));
        for (auto& format : exports) {
            files.next = format.choice;
            format.times.push_back(clickUntilIdle(exportButton, format.growthKib));
        }
        reports.push_back(clickUntilIdle(reportButton, reportGrowthKib));
    }
    const auto mib = [](long kib) { return static_cast<double>(kib) / 1024.0; };
    std::printf("list lines:                 %zu\n", view.document().text().lineCount() - 1);
    std::printf("Generieren until shown:     %lld ms\n", static_cast<long long>(median(generations)));
    std::printf("Kopieren (select all, copy): %lld ms\n", static_cast<long long>(median(copies)));
    for (const auto& format : exports) {
        std::printf("%s%lld ms, memory +%.0f MiB\n", format.label,
                    static_cast<long long>(median(format.times)), mib(format.growthKib));
    }
    std::printf("Bericht:                    %lld ms, memory +%.0f MiB\n",
                static_cast<long long>(median(reports)), mib(reportGrowthKib));
    return 0;
}
