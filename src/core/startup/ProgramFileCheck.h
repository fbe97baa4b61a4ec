// The integrity check of the running program file as the platform does it. On Windows a program file
// that carries an Authenticode signature is verified by the system's trust verification (WinVerifyTrust:
// the signature must match the file and lead to a certificate the PC trusts); a file without one, an
// unsigned build, is compared with the digest installed beside it (ProgramDigestCheck), as everywhere
// else.
#pragma once

#include "core/startup/ProgramDigestCheck.h"

#include <filesystem>
#include <utility>

namespace kelvaron {

class ProgramFileCheck : public IntegrityCheck {
public:
    explicit ProgramFileCheck(std::filesystem::path programFile)
        : programFile_(programFile), digestCheck_(std::move(programFile)) {}

    [[nodiscard]] bool programFileIntact() override;

private:
    std::filesystem::path programFile_;
    ProgramDigestCheck digestCheck_;
};

} // namespace kelvaron
