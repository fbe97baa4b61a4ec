// kelvaron-cli plan-check: the simulated imbalance of a trial stopped early, and the predictability.
#include "RunCli.h"
#include "cli/CliCommon.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace kelvaron::cli {
namespace {

namespace fs = std::filesystem;

// Each golden case compares the command's whole standard output byte for byte with a file from
// this folder, so any change of wording, spacing or number shows up as a failure.
const fs::path kGoldenDir = fs::path(KELVARON_AUDIT_GOLDEN_DIR) / "plan-check";

// One golden run: args is the full command line handed to runTool, subcommand first, and file
// names the expected output under kGoldenDir.
struct GoldenCase {
    const char* file;
    std::vector<std::string> args;
};

const GoldenCase kGoldenCases[] = {
    // Twelve strata of a 120-patient trial: the lists stop inside blocks and the overall imbalance grows.
    {"stratified.txt", {"plan-check", "examples/stratified.kvd"}},
    // Random block sizes, stopped after 37 of 100 patients, with a seed and runs of its own.
    {"variable-blocks-37.txt",
     {"plan-check", "examples/variable-blocks.kvd", "--expected", "37", "--seed", "7", "--runs", "500"}},
};

class PlanCheckGolden : public testing::TestWithParam<GoldenCase> {};

// A golden run must end with kExitGenerated, print exactly the golden bytes and write nothing to
// the error stream; on a wrong exit code the error text is streamed to show why.
TEST_P(PlanCheckGolden, PrintsTheGoldenOutput) {
    const auto result = runTool(GetParam().args);
    EXPECT_EQ(result.exitCode, kExitGenerated) << result.err;
    EXPECT_EQ(result.out, test::readBytes(kGoldenDir / GetParam().file));
    EXPECT_EQ(result.err, "");
}

INSTANTIATE_TEST_SUITE_P(Designs, PlanCheckGolden, testing::ValuesIn(kGoldenCases));

// Only the predictability line is searched for; with just 10 runs asked for it must still read as
// exact, so its value must not vary with the number of simulated runs.
TEST(PlanCheck, FixedBlocksOfFourAreExactlyPredictable) {
    const auto result = runTool({"plan-check", "examples/multicenter.kvd", "--runs", "10"});
    EXPECT_EQ(result.exitCode, kExitGenerated) << result.err;
    EXPECT_NE(result.out.find("Predictability: 0.7083 exact; fully random allocation: 0.5000\n"),
              std::string::npos)
        << result.out;
}

// No --runs is given here, so the 2000 in the expected line is the count asked for by default, and
// the command must name the smaller count it really ran for a million patients.
TEST(PlanCheck, AMillionPatientsMakeFewerRunsAndSaySo) {
    const auto result = runTool({"plan-check", "examples/studie-x.kvd", "--expected", "1000000"});
    EXPECT_EQ(result.exitCode, kExitGenerated) << result.err;
    EXPECT_NE(result.out.find("Runs: 20 (of 2000 asked for: fewer keep the check short)\n"),
              std::string::npos)
        << result.out;
}

// name becomes the test's name through the generator in INSTANTIATE_TEST_SUITE_P; message is a
// piece of text the error stream must contain.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

// Both bounds of --expected are tested from outside the range, an option missing its value
// surfaces as an unexpected argument, and a missing design file must be named in the error.
const UsageCase kUsageCases[] = {
    {"NoDesign", {"plan-check"}, "no design file given"},
    {"ExpectedNotANumber",
     {"plan-check", "examples/studie-x.kvd", "--expected", "viele"},
     "--expected needs"},
    {"ExpectedNegative", {"plan-check", "examples/studie-x.kvd", "--expected", "-4"}, "from 0 to 10000000"},
    {"ExpectedTooMany",
     {"plan-check", "examples/studie-x.kvd", "--expected", "10000001"},
     "--expected needs"},
    {"ExpectedWithoutValue", {"plan-check", "examples/studie-x.kvd", "--expected"}, "unexpected argument"},
    {"SeedZero", {"plan-check", "examples/studie-x.kvd", "--seed", "0"}, "--seed needs"},
    {"RunsTooMany", {"plan-check", "examples/studie-x.kvd", "--runs", "100001"}, "--runs needs"},
    {"ListOption", {"plan-check", "examples/studie-x.kvd", "--no-seed"}, "unexpected argument '--no-seed'"},
    {"MissingFile", {"plan-check", "no-such-design.kvd"}, "no-such-design.kvd"},
};

class PlanCheckUsage : public testing::TestWithParam<UsageCase> {};

// Every usage error must end with kExitUsage, say why on the error stream and print nothing on
// standard output.
TEST_P(PlanCheckUsage, ExitsWithTwoAndSaysWhy) {
    const auto result = runTool(GetParam().args);
    EXPECT_EQ(result.exitCode, kExitUsage);
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(Arguments, PlanCheckUsage, testing::ValuesIn(kUsageCases),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(PlanCheck, HelpNamesTheOptionsAndTheImbalance) {
    const auto result = runTool({"plan-check", "--help"});
    EXPECT_EQ(result.exitCode, 0);
    for (const char* part : {"--expected N", "--seed S", "--runs R", "95th percentile", "Exit status"})
        EXPECT_NE(result.out.find(part), std::string::npos) << part;
    EXPECT_NE(runTool({"--help"}).out.find("plan-check"), std::string::npos);
}

} // namespace
} // namespace kelvaron::cli
