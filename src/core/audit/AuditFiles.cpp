#include "core/audit/AuditFiles.h"

#include "core/audit/GenerationReport.h"
#include "core/audit/ListCsv.h"
#include "core/file/AtomicFile.h"
#include "core/platform/FileWriting.h"
#include "core/platform/Progress.h"

namespace kelvaron {
namespace {

// The rows of a table of `record`: its header and one per patient.
std::uint64_t tableRows(const GenerationRecord& record) {
    std::uint64_t rows = 1;
    for (const auto& list : record.lists)
        rows += list.patientArms.size();
    return rows;
}

} // namespace

std::variant<std::vector<AuditFile>, CatalogueMessage>
makeAuditFiles(const AuditFileRequest& request, const GenerationRecord& record, const FormTable& formLang) {
    std::vector<AuditFile> files;
    if (request.redcap) {
        if (auto refused = redcapRefusal(record))
            return std::move(*refused);
        files.push_back({*request.redcap, [&record](RowOutput& out) { writeRedcapTable(record, out); },
                         tableRows(record)});
    }
    if (request.csv)
        files.push_back(
            {*request.csv, [&record](RowOutput& out) { writeListCsv(record, out); }, tableRows(record)});
    if (request.report) {
        auto write = [report = generationReport(record, request.report->facts, formLang)](RowOutput& out) {
            out.text().append(report);
            out.endRow();
            out.finish();
        };
        files.push_back({request.report->path, std::move(write), 1});
    }
    return files;
}

bool writeAuditFiles(const std::vector<AuditFile>& files, Prompter& prompter, Progress* progress) {
    std::uint64_t total = 0;
    for (const auto& file : files)
        total += file.rows;
    std::uint64_t done = 0;
    if (progress)
        progress->advance(done, total);
    for (const auto& file : files) {
        AtomicFileWriter writer(file.path);
        RowOutput out([&](std::string_view piece, std::uint64_t rows) {
            writer.write(piece);
            if (progress)
                progress->advance(done + rows, total);
        });
        file.write(out);
        done += file.rows;
        if (!commitFile(writer, file.path, prompter))
            return false;
    }
    return true;
}

} // namespace kelvaron
