// The report and the two tables of a generation as files: every file asked for is made (and a table
// checked) before any is written, so a refused table leaves all of them as they were, and each is then
// streamed into its file all or nothing. The window's commands and the command line both go through here.
#pragma once

#include "core/audit/GenerationRecord.h"
#include "core/audit/RedcapTable.h"
#include "core/audit/RowOutput.h"
#include "core/i18n/FormTable.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kelvaron {

class Progress;
class Prompter;

struct ReportRequest {
    std::filesystem::path path;
    ReportFacts facts;
    // The list file written in the same run (kelvaron-cli -o), whose bytes have the facts' exported digest:
    // the first of the files a report of a test list or of a design with codes names.
    std::optional<std::filesystem::path> listFile = {};
};

struct AuditFileRequest {
    std::optional<ReportRequest> report;
    std::optional<std::filesystem::path> csv;
    std::optional<std::filesystem::path> redcap;
};

struct AuditFile {
    std::filesystem::path path;
    // Writes the file's bytes to `out`, piece by piece.
    std::function<void(RowOutput& out)> write;
    // The rows it writes, what its progress is counted in (the report is one).
    std::uint64_t rows = 0;
    // The catalogue key that names the file's form in the report (ReportForm...).
    std::string formKey = {};
    // When set, told the SHA-256 of the file's bytes (64 lower-case hexadecimal digits) once it is written.
    std::function<void(const std::string& sha256Hex)> written = {};
};

// The forms of a run besides the report and the two tables: files written after the tables and before the
// report (the forms that carry the codes), and the generation's codes, which give the CSV table its code
// column.
struct FurtherForms {
    std::vector<AuditFile> files;
    RandomisationNumbers codes;
};

// The files `request` asks for, in the order REDCap table, CSV table, the further forms, report; or the
// message why the REDCap table is refused. The tables are written from `record`, which must outlive the
// files. A report of a test list or of a design with codes names every file written before it with its
// SHA-256 (reportDescribesRun), and is therefore made when it is written.
[[nodiscard]] std::variant<std::vector<AuditFile>, CatalogueMessage>
makeAuditFiles(const AuditFileRequest& request, const GenerationRecord& record, const FormTable& formLang,
               FurtherForms further = {});

// `path` as a report states it: absolute where it can be made so, UTF-8.
[[nodiscard]] std::string reportPathUtf8(const std::filesystem::path& path);

// Writes the files in order, each streamed into its file and replacing it at the end, and tells a file's
// `written` its digest; false at the first that cannot be written, after the platform's message. `progress`,
// when given, counts the rows of all the files.
[[nodiscard]] bool writeAuditFiles(const std::vector<AuditFile>& files, Prompter& prompter,
                                   Progress* progress = nullptr);

} // namespace kelvaron
