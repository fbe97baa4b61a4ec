// The report and the tables of the generated list, from the main window's commands.
#include "core/audit/AuditFiles.h"
#include "core/audit/GenerationReport.h"
#include "core/codes/CodeFiles.h"
#include "core/document/ExportFormDigest.h"
#include "core/generation/GenerationFiles.h"
#include "core/generation/ListExport.h"
#include "core/platform/Clock.h"
#include "core/platform/FileChooser.h"
#include "core/platform/Progress.h"
#include "core/platform/Prompter.h"
#include "core/window/MainWindowModel.h"

namespace kelvaron {
namespace {

// The last stage of a command whose first `before` parts are done.
class LaterStage final : public Progress {
public:
    // Shifts a later stage past the parts already done. With before = 10, advance(3, 5) reports
    // (13, 15) to the command.
    LaterStage(Progress& command, std::uint64_t before) : command_(command), before_(before) {}
    void advance(std::uint64_t done, std::uint64_t total) override {
        command_.advance(before_ + done, before_ + total);
    }

private:
    Progress& command_;
    std::uint64_t before_;
};

// The SHA-256 of the export form of the list view's text, its pieces counted as the first stage of
// `progress`, and one part more for what follows.
std::string exportFormSha256Hex(const ListText& listViewText, Progress* progress) {
    ExportFormSha256 digest;
    const std::size_t pieces = listViewText.pieceCount();
    // Progress is reported before each piece against pieces + 1. With 4 pieces that is 0/5 to 3/5,
    // which leaves the last part for the writing stage.
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        if (progress)
            progress->advance(piece, pieces + 1);
        digest.update(listViewText.piece(piece));
    }
    return digest.hex();
}

// The request for the one table or form with codes that `choice` names (not the view's text).
GenerationFileRequest tableRequest(const ExportChoice& choice) {
    GenerationFileRequest request;
    // Text is handled by exportList before this request is built, so that case adds no path.
    switch (choice.type) {
    case ExportType::Text:
        break;
    case ExportType::Csv:
        request.audit.csv = choice.path;
        break;
    case ExportType::Redcap:
        request.audit.redcap = choice.path;
        break;
    case ExportType::SiteCopyText:
        request.codes.siteCopy = choice.path;
        break;
    case ExportType::SiteCopyCsv:
        request.codes.siteCopyCsv = choice.path;
        break;
    case ExportType::UnblindingKey:
        request.codes.unblindingKey = choice.path;
        break;
    case ExportType::RedcapBlinded:
        request.codes.redcapBlinded = choice.path;
        break;
    }
    return request;
}

} // namespace

// This guard applies to every command except the plain text export. It needs a generated list
// whose text is not empty and a view that was not edited since. Otherwise it shows the matching
// message and returns false.
bool MainWindowModel::viewShowsGeneration(const ListText& listViewText) const {
    // A list view emptied by a command other than "Generieren" holds no generated list either.
    if (!generation_ || !generatedText_ || generatedText_->empty) {
        messages_.show("MessageNoGeneratedList");
        return false;
    }
    if (listEdited(listViewText)) {
        messages_.show("MessageListEdited");
        return false;
    }
    return true;
}

bool MainWindowModel::exportList(const ExportChoice& choice, const ListText& listViewText,
                                 Progress* progress) {
    // The plain text export writes whatever the view holds and needs no generated list.
    if (choice.type == ExportType::Text)
        return kelvaron::exportList(choice.path, listViewText, messages_.prompter(), progress);
    if (!viewShowsGeneration(listViewText))
        return false;
    GenerationFileRequest request = tableRequest(choice);
    // The site-copy captions are added whatever the export type is.
    request.codes.texts = siteCopyTexts();
    return writeGenerationFiles(request, progress);
}

bool MainWindowModel::saveReport(const std::filesystem::path& path, const ListText& listViewText,
                                 const ProgramIdentity& program, Progress* progress) {
    if (!viewShowsGeneration(listViewText))
        return false;
    GenerationFileRequest request;
    // The report facts carry the SHA-256 of the view's export form. Hashing takes the first stage
    // of the progress.
    request.audit.report =
        ReportRequest{path, reportFacts(program, selftestPassed, clock_.calendarSeconds(),
                                        generationDesignFile_, exportFormSha256Hex(listViewText, progress))};
    if (!progress)
        return writeGenerationFiles(request, nullptr);
    // `before` is the piece count, which matches the hashing totals. With 4 pieces, writing's (1,
    // 1) becomes (5, 5).
    LaterStage writing(*progress, listViewText.pieceCount());
    return writeGenerationFiles(request, &writing);
}

bool MainWindowModel::saveReportPdf(const std::filesystem::path& path, const ListText& listViewText,
                                    const ProgramIdentity& program, const ReportPdfDrawer& draw,
                                    Progress* progress) {
    if (!viewShowsGeneration(listViewText))
        return false;
    const ReportFacts facts = reportFacts(program, selftestPassed, clock_.calendarSeconds(),
                                          generationDesignFile_, exportFormSha256Hex(listViewText, progress));
    std::string bytes;
    // draw fills `bytes`. If drawing fails, the error is shown and no file is written.
    const PrintStatus drawn =
        draw(*generation_, generationReport(*generation_, facts, formLang_), formLang_, path, bytes);
    if (!drawn.ok()) {
        messages_.prompter().error(drawn.message());
        return false;
    }
    // The whole PDF is written as one row. The lambda holds `bytes` by reference, and both `bytes`
    // and `files` live until the writes below return.
    const std::vector<AuditFile> files{{path,
                                        [&bytes](RowOutput& out) {
                                            out.text().append(bytes);
                                            out.endRow();
                                            out.finish();
                                        },
                                        1}};
    if (!progress)
        return kelvaron::writeAuditFiles(files, messages_.prompter(), nullptr);
    LaterStage writing(*progress, listViewText.pieceCount());
    return kelvaron::writeAuditFiles(files, messages_.prompter(), &writing);
}

bool MainWindowModel::writeGenerationFiles(const GenerationFileRequest& request, Progress* progress) {
    // *generation_ is dereferenced without a check. Every caller in this document runs
    // viewShowsGeneration first. The result is either a refusal, which is shown, or the files to
    // write.
    auto files = makeGenerationFiles(request, *generation_, formLang_);
    if (const auto* refused = std::get_if<CatalogueMessage>(&files)) {
        messages_.show(refused->key, refused->suffix);
        return false;
    }
    return kelvaron::writeAuditFiles(std::get<std::vector<AuditFile>>(files), messages_.prompter(), progress);
}

// The captions come from the form language and the line prefixes come from the derived values, in
// the field order of SiteCopyTexts.
SiteCopyTexts MainWindowModel::siteCopyTexts() const {
    return {formLang_.captionOf("LabelSiteCopy"),
            derived_.centerLinePrefix,
            derived_.stratumLinePrefix,
            formLang_.captionOf("LabelSiteCopyPatient"),
            formLang_.captionOf("LabelSiteCopyCode"),
            formLang_.captionOf("LabelSiteCopyArm")};
}

} // namespace kelvaron
