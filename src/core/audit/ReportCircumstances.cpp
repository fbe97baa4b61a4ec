/*
 * Gathers the facts a generation report states about its circumstances: the program's identity and
 * file digest, the local time with its UTC offset, the operating-system user, the design file's
 * absolute path and digest, and the exported list's digest. reportFacts() combines them, calling
 * the other functions here at the moment it runs. The UTC offset is found by comparing the fields
 * localtime gives with the true seconds, not by asking for the zone.
 */
#include "core/audit/ReportCircumstances.h"

#include "core/engine/ExportText.h"
#include "core/file/AtomicFile.h"
#include "core/text/Sha256.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#if __has_include(<pwd.h>)
#include <pwd.h>
#include <unistd.h>
#endif

namespace kelvaron {
namespace {

// Program files and design files are read whole; nothing this program reads comes near this size.
constexpr std::size_t kMaxHashedFileBytes = std::size_t{1} << 30;

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Months are shifted so the year runs from March to February, which puts the leap day at its
    // end; January and February count to the previous year. Trace 1970-01-01: year becomes 1969,
    // era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080, and 4*146097+135080-719468 gives 0.
    year -= month <= 2 ? 1 : 0;
    // For years before 0 the era is rounded toward negative infinity, so that yearOfEra stays in
    // 0..399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

// The fields of a broken-down time read as if they were UTC, in seconds since 1970.
std::int64_t secondsOfFields(const std::tm& fields) {
    // The fields are summed as if they were UTC, so that localIsoTimestamp can compare local
    // fields with the true seconds to get the offset.
    return daysFromCivil(std::int64_t{fields.tm_year} + 1900, static_cast<unsigned>(fields.tm_mon + 1),
                         static_cast<unsigned>(fields.tm_mday)) *
               86400 +
           fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec;
}

} // namespace

std::optional<std::string> fileSha256Hex(const std::filesystem::path& path) {
    // Any status of readWholeFile other than Read gives nullopt, so the caller cannot tell why the
    // digest is missing.
    const ReadFileResult file = readWholeFile(path, kMaxHashedFileBytes);
    if (file.status != ReadFileStatus::Read)
        return std::nullopt;
    return Sha256::hexOf(file.bytes);
}

ProgramIdentity programIdentity(std::string name, std::string version,
                                const std::filesystem::path& programFile) {
    // An unreadable program file leaves the digest empty instead of failing the identity.
    return {std::move(name), std::move(version), fileSha256Hex(programFile).value_or(std::string())};
}

std::string localIsoTimestamp(std::int64_t calendarSeconds) {
    const auto time = static_cast<std::time_t>(calendarSeconds);
    std::tm local{};
    if (const std::tm* converted = std::localtime(&time))
        local = *converted;
    // The offset is the local fields read as UTC minus the true seconds. At 0 seconds in a zone
    // one hour east of UTC the fields read 01:00:00, which is 3600 seconds, so offsetMinutes is 60
    // and the text ends "+01:00"; at -330 minutes it ends "-05:30".
    const std::int64_t offsetMinutes = (secondsOfFields(local) - calendarSeconds) / 60;
    // Hours and minutes are printed from the absolute value, so the sign character alone carries
    // the direction.
    const std::int64_t offset = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02lld:%02lld", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  offsetMinutes < 0 ? '-' : '+', static_cast<long long>(offset / 60),
                  static_cast<long long>(offset % 60));
    return text;
}

std::string operatingSystemUser() {
    // The first of these variables that is set and not empty wins, in this order.
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0')
            return value;
    }
#if __has_include(<pwd.h>)
    // A program started without a login's environment (a service, a cleared environment): the account.
    if (const passwd* account = getpwuid(geteuid()); account != nullptr && account->pw_name != nullptr)
        return account->pw_name;
#endif
    return {};
}

std::string exportedListSha256Hex(std::string_view listText) {
    // The digest is taken of exportText's result, not of listText itself, so it matches the bytes
    // written when the list is exported.
    return Sha256::hexOf(exportText(listText));
}

ReportFacts reportFacts(const ProgramIdentity& program, bool selftestPassed, std::int64_t calendarSeconds,
                        const std::optional<std::filesystem::path>& designFile,
                        std::string exportedListSha256Hex) {
    ReportFacts facts;
    facts.programName = program.name;
    facts.programVersion = program.version;
    facts.programSha256Hex = program.sha256Hex;
    facts.selftestPassed = selftestPassed;
    facts.timestamp = localIsoTimestamp(calendarSeconds);
    facts.user = operatingSystemUser();
    // A design file that can no longer be read is left out of the facts altogether, rather than
    // stated without a digest.
    if (designFile) {
        if (auto digest = fileSha256Hex(*designFile)) {
            std::error_code error;
            // If the absolute path cannot be formed, the path as given is stated instead.
            const auto absolute = std::filesystem::absolute(*designFile, error);
            const auto utf8 = (error ? *designFile : absolute).u8string();
            // u8string yields char8_t text; its bytes are copied unchanged into the std::string,
            // which the facts keep as UTF-8.
            facts.designFile = DesignFileRecord{
                std::string(reinterpret_cast<const char*>(utf8.data()), utf8.size()), std::move(*digest)};
        }
    }
    facts.exportedListSha256Hex = std::move(exportedListSha256Hex);
    return facts;
}

} // namespace kelvaron
