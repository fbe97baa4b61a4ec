#include "cli/GenerateCommand.h"

#include "cli/CliCommon.h"
#include "cli/CliPrompter.h"
#include "cli/StandardOutputList.h"
#include "core/audit/AuditFiles.h"
#include "core/audit/ReportCircumstances.h"
#include "core/codes/CodeFiles.h"
#include "core/document/ExportFormDigest.h"
#include "core/engine/DigestingSink.h"
#include "core/engine/Selftest.h"
#include "core/engine/TRandomGenerator.h"
#include "core/generation/GenerationFiles.h"
#include "core/generation/ListExport.h"
#include "core/i18n/ApplicationForms.h"
#include "core/i18n/Translator.h"
#include "core/platform/SystemClock.h"
#include "core/text/CodePage.h"
#include "core/text/PathText.h"
#include "core/text/Sha256.h"
#include "core/window/MainWindowModel.h"

#include <fstream>
#include <variant>
#include <vector>

namespace kelvaron::cli {
namespace {

bool readable(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream probe(path, std::ios::binary);
    return probe.good();
}

bool wantsCodeFiles(const GenerateOptions& options) {
    return options.unblindingKey || options.siteCopy || options.siteCopyCsv || options.redcapBlinded;
}

bool wantsAuditFiles(const GenerateOptions& options) {
    return options.report || options.csv || options.redcap || wantsCodeFiles(options);
}

// The forms of the codes the options ask for, their texts translated as the list's are.
CodeFileRequest codeFileRequest(const GenerateOptions& options, const GeneratedList& list) {
    CodeFileRequest request;
    request.unblindingKey = options.unblindingKey;
    request.siteCopy = options.siteCopy;
    request.siteCopyCsv = options.siteCopyCsv;
    request.redcapBlinded = options.redcapBlinded;
    request.texts = {
        list.formLang.captionOf("LabelSiteCopy"),     list.centerLinePrefix,
        list.formLang.captionOf("LabelStratum"),      list.formLang.captionOf("LabelSiteCopyPatient"),
        list.formLang.captionOf("LabelSiteCopyCode"), list.formLang.captionOf("LabelSiteCopyArm")};
    return request;
}

// The report, tables and forms of the codes the options ask for, none when no list was generated, or
// nullopt when the REDCap table or the codes are refused (the message says why). `exportedListSha256Hex` is
// the digest of the list as exported, which the report states; it is needed only with a report. Every file is
// made before any is written, so a refused table leaves all of them as they were.
std::optional<std::vector<AuditFile>> auditFilesOf(const GenerateOptions& options, const GeneratedList& list,
                                                   const Messages& messages,
                                                   const std::string& exportedListSha256Hex) {
    if (!list.generation)
        return std::vector<AuditFile>();
    GenerationFileRequest request;
    request.audit.csv = options.csv;
    request.audit.redcap = options.redcap;
    if (options.report) {
        SystemClock clock;
        request.audit.report =
            ReportRequest{*options.report,
                          reportFacts(cliProgramIdentity(), list.selftestPassed, clock.calendarSeconds(),
                                      list.designFile, exportedListSha256Hex),
                          options.output};
    }
    request.codes = codeFileRequest(options, list);
    auto files = makeGenerationFiles(request, *list.generation, list.formLang);
    if (const auto* refused = std::get_if<CatalogueMessage>(&files)) {
        messages.show(refused->key, refused->suffix);
        return std::nullopt;
    }
    return std::move(std::get<std::vector<AuditFile>>(files));
}

// The outcome of a run that ended before the list view was filled.
GeneratedList withoutList(int exitCode) {
    GeneratedList list;
    list.exitCode = exitCode;
    return list;
}

} // namespace

bool takeListArgument(std::span<const std::string> args, std::size_t& i, GenerateOptions& options,
                      bool& haveDesign) {
    const std::string& arg = args[i];
    if (arg == "--answer" && i + 1 < args.size() && (args[i + 1] == "yes" || args[i + 1] == "no")) {
        options.answerYes = args[++i] == "yes";
    } else if (arg == "--no-block-marks") {
        options.markBlocks = false;
    } else if (arg == "--no-seed") {
        options.printSeed = false;
    } else if (arg == "--test") {
        options.testList = true;
    } else if (!haveDesign && !arg.empty() && arg.front() != '-') {
        options.design = pathFromUtf8(arg);
        haveDesign = true;
    } else {
        return false;
    }
    return true;
}

std::optional<GenerateOptions> parseGenerateOptions(std::span<const std::string> args, std::ostream& err) {
    GenerateOptions options;
    bool haveDesign = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (takeListArgument(args, i, options, haveDesign))
            continue;
        if (i + 1 < args.size()) {
            std::optional<std::filesystem::path>* target = nullptr;
            if (args[i] == "-o")
                target = &options.output;
            else if (args[i] == "--report")
                target = &options.report;
            else if (args[i] == "--csv")
                target = &options.csv;
            else if (args[i] == "--redcap")
                target = &options.redcap;
            else if (args[i] == "--unblinding-key")
                target = &options.unblindingKey;
            else if (args[i] == "--site-copy")
                target = &options.siteCopy;
            else if (args[i] == "--site-copy-csv")
                target = &options.siteCopyCsv;
            else if (args[i] == "--redcap-blinded")
                target = &options.redcapBlinded;
            if (target) {
                *target = pathFromUtf8(args[++i]);
                continue;
            }
        }
        err << "kelvaron-cli generate: unexpected argument '" << args[i] << "' (see --help)\n";
        return std::nullopt;
    }
    if (!haveDesign) {
        err << "kelvaron-cli generate: no design file given (see --help)\n";
        return std::nullopt;
    }
    return options;
}

GeneratedList generateList(const GenerateOptions& options, const std::filesystem::path& languageDir,
                           CliPrompter& prompter, std::ostream& err, const ListOutput* output) {
    SystemClock clock;
    TRandomGenerator generator;
    // The window's texts, translated by the language file the window would take;
    // without one the built-in German texts apply (the tool shows no start-up message for that).
    ApplicationForms forms;
    (void)ApplyLanguageFile(forms.inCreationOrder(), languageDir, kLanguageFileName);

    const bool selftestPassed = selftestPasses(generator);
    if (!selftestPassed) {
        prompter.note(forms.formLang.captionOf("MessageSelftest"));
        return withoutList(kExitStopped);
    }
    if (!readable(options.design)) {
        prompter.note(forms.formLang.captionOf("MessageErrorFileOpen") + " " + pathText(options.design));
        return withoutList(kExitUsage);
    }

    MainWindowModel model(prompter, clock, generator, forms.formKelvaron, forms.formLang);
    model.selftestPassed = selftestPassed;
    model.applyTranslation();
    model.showFirstPage();
    model.options = {options.markBlocks, options.printSeed, options.testList};
    if (!model.loadDesign(options.design))
        return withoutList(kExitUsage);

    const bool seedWasEmpty = model.design.seed.empty();
    const int messagesBefore = prompter.shownCount();
    const bool designPageLeft = model.TabSheetDesignExit();
    if (seedWasEmpty)
        err << "Proposed seed: " << model.design.seed << '\n';
    if (!designPageLeft)
        return withoutList(kExitStopped);

    const GenerationOutcome outcome = output ? model.generateInto(*output) : model.BitBtnStartClick();
    const bool shownMessages = prompter.shownCount() > 0 || messagesBefore > 0;
    int exitCode = shownMessages ? kExitWithMessages : kExitGenerated;
    if (outcome == GenerationOutcome::Stopped)
        exitCode = kExitStopped;
    return {exitCode,
            std::move(model.listText),
            model.centerLinePrefix(),
            model.blockSeparatorLine(),
            forms.formKelvaron.caption,
            model.generation(),
            model.generationDesignFile(),
            forms.formLang,
            forms.formDruck,
            model.selftestPassed};
}

int runGenerate(const GenerateOptions& options, const std::filesystem::path& languageDir, std::ostream& out,
                std::ostream& err) {
    if (options.output)
        return runGenerateToFile(options, languageDir, err);
    CliPrompter prompter(err, options.answerYes);
    // The list goes to standard output as it is generated. A REDCap table or the codes (which a CSV table
    // of a design with codes carries) may refuse the list once it is generated, and a refused run prints
    // nothing: with one asked for, the list is held to the end.
    StandardOutputList shown(out, options.redcap.has_value() || options.csv.has_value() ||
                                      wantsCodeFiles(options));
    DigestingSink<ExportFormSha256> digest(shown);
    ListSink& sink = options.report ? static_cast<ListSink&>(digest) : shown;
    const ListOutput output{sink, LineEnds::Lf, wantsAuditFiles(options)};
    const GeneratedList list = generateList(options, languageDir, prompter, err, &output);
    const auto auditFiles =
        auditFilesOf(options, list, Messages(list.formLang, prompter),
                     options.report && list.generation ? digest.digest().hex() : std::string());
    if (!auditFiles)
        return kExitUsage;
    shown.show();
    if (!writeAuditFiles(*auditFiles, prompter))
        return kExitUsage;
    return list.exitCode;
}

int runGenerateToFile(const GenerateOptions& options, const std::filesystem::path& languageDir,
                      std::ostream& err) {
    CliPrompter prompter(err, options.answerYes);
    // The list goes into the file's temporary copy as it is generated, in the export form; the file is
    // replaced only once the run has generated a list and made every other file.
    ListExportFile file(*options.output);
    DigestingSink<Sha256> digest(file);
    ListSink& sink = options.report ? static_cast<ListSink&>(digest) : file;
    const ListOutput output{sink, LineEnds::CrLf, wantsAuditFiles(options)};
    const GeneratedList list = generateList(options, languageDir, prompter, err, &output);
    if (list.exitCode == kExitStopped || list.exitCode == kExitUsage)
        return list.exitCode;
    const auto auditFiles =
        auditFilesOf(options, list, Messages(list.formLang, prompter),
                     options.report ? Sha256::toHex(digest.digest().finish()) : std::string());
    if (!auditFiles)
        return kExitUsage;
    if (!file.commit(prompter) || !writeAuditFiles(*auditFiles, prompter))
        return kExitUsage;
    return list.exitCode;
}

} // namespace kelvaron::cli
