#include "core/audit/GenerationRecord.h"

namespace kelvaron {

// Builds the Windows-1252 title of a generation's list and forms, with a test list's mark in
// front.
std::string markedTitle(std::string_view studyName, const std::string* testMark) {
    if (!testMark)
        return std::string(studyName);
    std::string title = *testMark;
    // An empty study name gives the mark alone, without a trailing separator.
    if (!studyName.empty())
        title.append(kTestMarkSeparator).append(studyName);
    return title;
}

std::string generationTitle(const GenerationRecord& record) {
    return markedTitle(record.design.studyName, record.test ? &record.test->mark : nullptr);
}

} // namespace kelvaron
