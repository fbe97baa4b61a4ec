#include "core/startup/ProgramFileCheck.h"

// windows.h first: the other two build on it.
// clang-format off
#include <windows.h>
#include <softpub.h>
#include <wintrust.h>
// clang-format on

namespace kelvaron {
namespace {

enum class Signature { Valid, Missing, Invalid };

// The system's verdict on the file's Authenticode signature, without any window. Revocation lists are
// not fetched: a PC without network access must start the program as one with it.
Signature authenticodeSignature(const std::filesystem::path& file) {
    WINTRUST_FILE_INFO fileInfo{};
    fileInfo.cbStruct = sizeof(fileInfo);
    fileInfo.pcwszFilePath = file.c_str();
    WINTRUST_DATA trustData{};
    trustData.cbStruct = sizeof(trustData);
    trustData.dwUIChoice = WTD_UI_NONE;
    trustData.fdwRevocationChecks = WTD_REVOKE_NONE;
    trustData.dwUnionChoice = WTD_CHOICE_FILE;
    trustData.pFile = &fileInfo;
    trustData.dwStateAction = WTD_STATEACTION_VERIFY;
    trustData.dwProvFlags = WTD_CACHE_ONLY_URL_RETRIEVAL;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const LONG status = ::WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &trustData);
    trustData.dwStateAction = WTD_STATEACTION_CLOSE;
    ::WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &trustData);
    if (status == ERROR_SUCCESS)
        return Signature::Valid;
    // The file carries no signature at all: an unsigned build. Every other answer (a signature that no
    // longer matches the file, an untrusted or expired certificate, a file that cannot be read) is a
    // signed file that fails.
    const auto code = static_cast<unsigned long>(status);
    return code == static_cast<unsigned long>(TRUST_E_NOSIGNATURE) ? Signature::Missing : Signature::Invalid;
}

} // namespace

bool ProgramFileCheck::programFileIntact() {
    switch (authenticodeSignature(programFile_)) {
    case Signature::Valid:
        return true;
    case Signature::Missing:
        return digestCheck_.programFileIntact();
    case Signature::Invalid:
        return false;
    }
    return false;
}

} // namespace kelvaron
