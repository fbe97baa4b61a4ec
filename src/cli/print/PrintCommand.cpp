/*
 * Implements `print`. parsePrintOptions reads the design options through takeListArgument, plus
 * the PDF file, the orientation and the form. runPrint generates the list as `generate` does and
 * draws it with Qt into an A4 PDF at kPdfDotsPerInch. The list goes through printListToPdf; the
 * site copy, unblinding key and cards go through printCodeForm. QtNotesSilenced and
 * FontApplication must both live until the PDF is written.
 */
#include "cli/print/PrintCommand.h"

#include "cli/CliPrompter.h"
#include "core/i18n/FormLang.h"
#include "core/print/TFormDruck.h"
#include "core/text/PathText.h"
#include "gui/print/PdfList.h"
#include "gui/print/ShortDate.h"

#include <QGuiApplication>

#include <optional>
#include <variant>

namespace kelvaron::cli {
namespace {

constexpr std::string_view kPrintHelp =
    R"(Usage: kelvaron-cli print DESIGN.kvd --pdf FILE [--answer yes|no] [--no-block-marks] [--no-seed]
                          [--test] [--landscape] [--site-copy | --unblinding-key | --cards]

Generates the list as 'generate' does and prints it as the window's "Drucken" command does, into the
PDF file FILE: A4 pages (portrait, or landscape with --landscape) at 600 dots per inch, one table per
center, each starting on a new page. FILE is written atomically; a run that stops writes nothing.

  --answer, --no-block-marks, --no-seed, --test   as for 'generate'
  --site-copy        print the site copy instead: per center or stratum the patient numbers and their
                     codes (the arms only for an open-label design) and columns for entries by hand;
                     no seed and nothing of the blocks
  --unblinding-key   print the unblinding key instead: code, patient, arm and center, a line for a
                     signature on every page
  --cards            print sealed-envelope cards instead: one card per patient, 8 to a page (6 in
                     landscape) with cut marks; outside the study, center, patient number and code,
                     inside, below the fold, the arm
The site copy and the unblinding key need a design with randomisation codes; without them nothing is
written (exit status 2). Cards of a design without codes have no code line. The three exclude each other.

Every message the program shows is printed on standard error, one per line.
Exit status: 0 printed without messages; 1 stopped before any patient line (nothing printed);
2 usage error, unreadable design file or unwritable FILE; 3 printed with messages.
)";

// Standard error carries the program's messages, one per line; Qt's own notes (a missing runtime folder,
// a font substituted) are kept off it while the command runs. Critical and fatal ones still reach Qt's
// handler.
class QtNotesSilenced {
public:
    // The previous handler is kept and put back by the destructor, so the filter lasts exactly as
    // long as the object.
    QtNotesSilenced() { previous_ = qInstallMessageHandler(&handle); }
    ~QtNotesSilenced() { qInstallMessageHandler(previous_); }
    QtNotesSilenced(const QtNotesSilenced&) = delete;
    QtNotesSilenced& operator=(const QtNotesSilenced&) = delete;

private:
    // Debug, info and warning messages are dropped; only critical and fatal ones are passed on.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            previous_(type, context, text);
    }
    // Static because the installed handler is a plain function pointer with no object to reach.
    static inline QtMessageHandler previous_ = nullptr;
};

// The application object the fonts need, made for the length of the command when the caller has none
// (an application object of the caller must be a QGuiApplication).
// The tool never shows a window, so it needs no display: without a platform chosen it draws offscreen.
class FontApplication {
public:
    // An existing application is used as it is. Otherwise offscreen is set only when the user has
    // not chosen a platform, and the application is made.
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
    // Ends with a null pointer as a C argv does; argc counts only the program name.
    char* argv_[2] = {programName_, nullptr};
    int argc_ = 1;
    // Empty when the caller already had an application. Otherwise the application is destroyed
    // with this object, when the command's drawing is done.
    std::optional<QGuiApplication> application_;
};

// Any argument other than the three form flags gives nullopt and is parsed further by the caller.
std::optional<PrintedForm> formOption(const std::string& arg) {
    if (arg == "--site-copy")
        return PrintedForm::SiteCopy;
    if (arg == "--unblinding-key")
        return PrintedForm::UnblindingKey;
    if (arg == "--cards")
        return PrintedForm::EnvelopeCards;
    return std::nullopt;
}

} // namespace

std::optional<PrintOptions> parsePrintOptions(std::span<const std::string> args, std::ostream& err) {
    PrintOptions options;
    bool haveDesign = false;
    bool havePdf = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (takeListArgument(args, i, options.generate, haveDesign))
            continue;
        const std::string& arg = args[i];
        if (arg == "--landscape") {
            options.landscape = true;
        } else if (const auto form = formOption(arg)) {
            // A second form flag is refused, even the same one repeated, since form is no longer
            // List.
            if (options.form != PrintedForm::List) {
                err << "kelvaron-cli print: --site-copy, --unblinding-key and --cards exclude each other "
                       "(see "
                       "--help)\n";
                return std::nullopt;
            }
            options.form = *form;
        } else if (arg == "--pdf" && i + 1 < args.size() && !args[i + 1].empty()) {
            options.pdf = pathFromUtf8(args[++i]);
            havePdf = true;
        } else {
            err << "kelvaron-cli print: unexpected argument '" << arg << "' (see --help)\n";
            return std::nullopt;
        }
    }
    // The design is checked before the PDF file, so with both missing only the design is named.
    if (!haveDesign) {
        err << "kelvaron-cli print: no design file given (see --help)\n";
        return std::nullopt;
    }
    if (!havePdf) {
        err << "kelvaron-cli print: no PDF file given with --pdf (see --help)\n";
        return std::nullopt;
    }
    return options;
}

int runPrint(const PrintOptions& options, const std::filesystem::path& languageDir, std::ostream& err) {
    CliPrompter prompter(err, options.generate.answerYes);
    const GeneratedList list = generateList(options.generate, languageDir, prompter, err);
    // Only a stop or a usage error ends here. Any other code goes on to printing and is returned
    // once the PDF is written, for example 3 for a list printed with messages.
    if (list.exitCode == kExitStopped || list.exitCode == kExitUsage)
        return list.exitCode;

    const auto orientation = options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QPageLayout page = gui::a4PageLayout(orientation);
    if (options.form != PrintedForm::List) {
        // Without a generation there are no codes, so nothing is printed and the stopped code is
        // returned.
        if (!list.generation)
            return kExitStopped;
        CodeFormSource source{generationTitle(*list.generation),
                              list.caption,
                              list.generation->design.openLabel,
                              {},
                              codeFormTexts(list.formLang, list.formDruck, list.centerLinePrefix)};
        // printedListsFor refuses a form the design cannot give, such as a site copy of a design
        // without codes; that ends with exit status 2 and no file.
        auto lists = printedListsFor(options.form, *list.generation, source.texts.site);
        if (const auto* refused = std::get_if<CatalogueMessage>(&lists)) {
            Messages(list.formLang, prompter).show(refused->key, refused->suffix);
            return kExitUsage;
        }
        source.lists = std::move(std::get<std::vector<PrintedList>>(lists));
        // Declared in this order, so the application is destroyed before the earlier message
        // handler is restored.
        const QtNotesSilenced silenced;
        const FontApplication application;
        // The date is taken once, before the job draws.
        const std::string today = gui::todayShortDate();
        const auto job = [&](PrinterDevice& device) {
            return printCodeForm(device, options.form, source, today);
        };
        // A failed PDF shows its message through the prompter and gives the usage code.
        if (const PrintStatus status = gui::printToPdf(options.pdf, job, page, gui::kPdfDotsPerInch);
            !status.ok()) {
            prompter.error(status.message());
            return kExitUsage;
        }
        return list.exitCode;
    }

    const QtNotesSilenced silenced;
    const FontApplication application;
    PrintSource source{list.listText, list.centerLinePrefix, list.blockSeparatorLine, list.caption,
                       columnTitlesOf(list.formDruck)};
    // The stratum lines' prefix is the form language's LabelStratum caption.
    source.stratumLinePrefix = list.formLang.captionOf("LabelStratum");
    if (const PrintStatus status =
            gui::printListToPdf(options.pdf, source, gui::todayShortDate(), page, gui::kPdfDotsPerInch);
        !status.ok()) {
        prompter.error(status.message());
        return kExitUsage;
    }
    return list.exitCode;
}

int runPrintCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                    const std::filesystem::path& languageDir) {
    // Help is checked before parsing, so asking for it returns 0 without reading any design.
    if (wantsHelp(args)) {
        out << kPrintHelp;
        return 0;
    }
    const auto options = parsePrintOptions(args, err);
    if (!options)
        return kExitUsage;
    return runPrint(*options, languageDir, err);
}

} // namespace kelvaron::cli
