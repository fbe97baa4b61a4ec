// The program file's check on Windows, with a real program file: unsigned, it is compared with the digest
// beside it; signed, the system's trust verification decides, whatever the digest says. The signed copy
// carries a certificate made for the test. (Whether the PC trusts that certificate is not tested: Wine
// accepts a signature by any certificate, where Windows refuses one that leads to no trusted root.)
#include "core/startup/ProgramFileCheck.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace kelvaron {
namespace {

struct Installed {
    test::ScratchFolder dir;
    std::filesystem::path program;
};

// `bytes` as kelvaron.exe, with `digestOf`'s SHA-256 in the digest file beside it.
void install(Installed& installed, const std::string& bytes, const std::string& digestOf) {
    installed.program = installed.dir.write("kelvaron.exe", bytes);
    Sha256 sha;
    sha.update(digestOf);
    installed.dir.write(kDigestFileName, Sha256::toHex(sha.finish()) + "  kelvaron.exe\n");
}

struct FileCase {
    const char* what;
    std::string program;
    std::string digestOf;
    bool intact;
};

TEST(ProgramFileCheck, AnUnsignedFileMeetsItsDigestAndASignedOneItsSignature) {
    const std::string unsignedFile = test::readBytes(KELVARON_UNSIGNED_PROGRAM);
    const std::string signedFile = test::readBytes(KELVARON_SIGNED_PROGRAM);
    ASSERT_FALSE(unsignedFile.empty());
    ASSERT_GT(signedFile.size(), unsignedFile.size());
    std::string tampered = signedFile;
    tampered[tampered.size() / 4] = static_cast<char>(tampered[tampered.size() / 4] ^ 0x01);
    const FileCase cases[] = {
        {"unsigned, its digest", unsignedFile, unsignedFile, true},
        {"unsigned, another digest", unsignedFile, signedFile, false},
        // The digest beside it matches: only the signature can fail it.
        {"signed, then changed", tampered, tampered, false},
    };
    for (const auto& c : cases) {
        Installed installed;
        install(installed, c.program, c.digestOf);
        EXPECT_EQ(ProgramFileCheck(installed.program).programFileIntact(), c.intact) << c.what;
    }
}

TEST(ProgramFileCheck, AnUnsignedFileWithoutDigestIsNotIntact) {
    test::ScratchFolder dir;
    const auto program = dir.write("kelvaron.exe", test::readBytes(KELVARON_UNSIGNED_PROGRAM));
    EXPECT_FALSE(ProgramFileCheck(program).programFileIntact());
    EXPECT_FALSE(ProgramFileCheck(dir / "missing.exe").programFileIntact());
}

} // namespace
} // namespace kelvaron
