/*
 * Turns an audit request into AuditFile entries, each a path, a writer closure and a row count,
 * and writes them one after another. makeAuditFiles only builds closures, so nothing touches the
 * disk until writeAuditFiles runs them. The REDCap refusal is checked first, so a refused table
 * returns before any file is made. A report that describes a run is wired to the files before it:
 * each gets a `written` callback that adds its path and digest to a vector shared with the
 * report's writer, which reads the vector only when the report, placed last, is written.
 */
#include "core/audit/AuditFiles.h"

#include "core/audit/GenerationReport.h"
#include "core/audit/ListCsv.h"
#include "core/file/AtomicFile.h"
#include "core/platform/FileWriting.h"
#include "core/platform/Progress.h"
#include "core/text/Sha256.h"

#include <memory>

namespace kelvaron {
namespace {

// The rows of a table of `record`: its header and one per patient.
std::uint64_t tableRows(const GenerationRecord& record) {
    // The starting 1 is the header row; lists of 10, 10 and 5 patients give 26.
    std::uint64_t rows = 1;
    for (const auto& list : record.lists)
        rows += list.patientArms.size();
    return rows;
}

void writeText(RowOutput& out, const std::string& text) {
    // The whole text goes out as a single row, which matches the row count of 1 given to a
    // report's AuditFile.
    out.text().append(text);
    out.endRow();
    out.finish();
}

// The report that names the files written before it: made once they are written, from their digests.
AuditFile reportOfRun(const ReportRequest& request, const GenerationRecord& record, const FormTable& formLang,
                      std::vector<AuditFile>& before) {
    // Shared by every callback set below and by the report's writer, so digests filled in after
    // this function returns still reach the report.
    auto written = std::make_shared<std::vector<WrittenFile>>();
    // The list file of the same run is named first, with the digest taken from its export rather
    // than one computed here.
    if (request.listFile)
        written->push_back(
            {"ReportFormList", reportPathUtf8(*request.listFile), request.facts.exportedListSha256Hex});
    for (auto& file : before) {
        // Replaces any callback the file had. The callbacks run in writing order, so the report
        // names the files in the order they were written.
        file.written = [written, form = file.formKey,
                        path = reportPathUtf8(file.path)](const std::string& hex) {
            written->push_back({form, path, hex});
        };
    }
    auto write = [&record, formLang, facts = request.facts, written](RowOutput& out) {
        writeText(out, generationReport(record, facts, formLang, *written));
    };
    return {request.path, std::move(write), 1};
}

} // namespace

std::string reportPathUtf8(const std::filesystem::path& path) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    // If no absolute form can be made, the path is stated as given.
    const auto utf8 = (error ? path : absolute).u8string();
    return std::string(reinterpret_cast<const char*>(utf8.data()), utf8.size());
}

std::variant<std::vector<AuditFile>, CatalogueMessage> makeAuditFiles(const AuditFileRequest& request,
                                                                      const GenerationRecord& record,
                                                                      const FormTable& formLang,
                                                                      FurtherForms further) {
    std::vector<AuditFile> files;
    if (request.redcap) {
        if (auto refused = redcapRefusal(record))
            return std::move(*refused);
        files.push_back({*request.redcap, [&record](RowOutput& out) { writeRedcapTable(record, out); },
                         tableRows(record), "ReportFormRedcap"});
    }
    if (request.csv) {
        files.push_back(
            {*request.csv,
             [&record, codes = further.codes](RowOutput& out) { writeListCsv(record, out, codes); },
             tableRows(record), "ReportFormCsv"});
    }
    for (auto& file : further.files)
        files.push_back(std::move(file));
    if (request.report) {
        // The report closes over the files already in the vector, so it must stay last for each of
        // them to be written, and digested, before it.
        if (reportDescribesRun(record)) {
            files.push_back(reportOfRun(*request.report, record, formLang, files));
        } else {
            // Otherwise the report text is made once, now, and the closure only writes it.
            auto write = [report = generationReport(record, request.report->facts, formLang)](
                             RowOutput& out) { writeText(out, report); };
            files.push_back({request.report->path, std::move(write), 1});
        }
    }
    return files;
}

bool writeAuditFiles(const std::vector<AuditFile>& files, Prompter& prompter, Progress* progress) {
    // Progress runs over all the files together: two tables of 26 rows and a report give a total
    // of 53.
    std::uint64_t total = 0;
    for (const auto& file : files)
        total += file.rows;
    std::uint64_t done = 0;
    if (progress)
        progress->advance(done, total);
    for (const auto& file : files) {
        AtomicFileWriter writer(file.path);
        Sha256 digest;
        // Each piece goes to the atomic writer and is digested only when a callback wants the
        // digest. Progress is the rows of earlier files plus the rows of this one so far.
        RowOutput out([&](std::string_view piece, std::uint64_t rows) {
            writer.write(piece);
            if (file.written)
                digest.update(piece);
            if (progress)
                progress->advance(done + rows, total);
        });
        file.write(out);
        done += file.rows;
        // The first failed commit stops the loop, so later files, the report among them, are not
        // written and get no digest.
        if (!commitFile(writer, file.path, prompter))
            return false;
        // The digest is handed on only after the file has been committed.
        if (file.written)
            file.written(Sha256::toHex(digest.finish()));
    }
    return true;
}

} // namespace kelvaron
