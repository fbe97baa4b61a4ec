// The record a generation leaves beside its list text, and the window's report and tables made from it.
#include "core/audit/ListCsv.h"
#include "core/engine/ExportText.h"
#include "core/generation/ListExport.h"
#include "core/platform/FileChooser.h"
#include "core/text/Sha256.h"
#include "support/ModelFixture.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace kelvaron {
namespace {

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct GenerationRecordTest : ::testing::Test, test::ModelFixture {
    // "Studie X": two arms A and B of ratio 1, fixed blocks of 2, seed 17, four patients.
    void studieX() {
        auto& design = model.design;
        design.studyName = "Studie X";
        design.seed = "17";
        design.fixedBlockSize = "2";
        design.patientCount = "4";
        design.armCount = "2";
        ASSERT_TRUE(model.TabSheetDesignExit());
        design.arms.at(1).description = "A";
        design.arms.at(2).description = "B";
    }
    // Two centers of 10 and 2 patients in variable blocks of 4 to 5: the first center's plan fails (a rest of
    // 2 remains after two blocks), the second has one block cut to its 2 patients.
    void centerWithFailingPlan() {
        auto& design = model.design;
        design.seed = "12345";
        design.perCenterLists = true;
        design.centerCount = "2";
        design.patientCount = "120";
        design.armCount = "2";
        model.CheckBoxZentrenClick();
        ASSERT_TRUE(model.TabSheetDesignExit());
        design.blockMode = BlockMode::Variable;
        design.minBlockSize = "4";
        design.maxBlockSize = "5";
        for (std::int32_t c = 1; c <= 2; ++c) {
            design.centers.at(c).number = std::to_string(100 + c);
            design.centers.at(c).description = "Klinik " + std::to_string(c);
        }
        design.centers.at(1).plannedSize = "10";
        design.centers.at(2).plannedSize = "2";
        prompter.shown.clear();
    }
    test::ScratchFolder folder;
};

TEST_F(GenerationRecordTest, TheStudieXListIsRecordedAsWritten) {
    studieX();
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    ASSERT_TRUE(model.generation());
    const GenerationRecord& record = *model.generation();
    EXPECT_EQ(record.design, model.design);
    EXPECT_EQ(record.armRatios, (std::vector<std::int32_t>{1, 1}));
    EXPECT_TRUE(record.markBlocks);
    EXPECT_TRUE(record.printSeed);
    EXPECT_TRUE(record.questions.empty());
    EXPECT_EQ(record.studySeed, 17);
    // The list "1 2 B / 2 1 A / 3 2 B / 4 1 A" in two blocks of 2.
    EXPECT_EQ(record.lists, (std::vector<ListRecord>{{false, "", "", 17, {2, 2}, {2, 1, 2, 1}}}));
    EXPECT_EQ(model.working().armRatios, record.armRatios) << "the window keeps its working values";
}

TEST_F(GenerationRecordTest, QuestionsAreRecordedWithTheirAnswersAndAFailedCenterHasNoPatients) {
    centerWithFailingPlan();
    prompter.answers = {false, false, false, false};
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    ASSERT_TRUE(model.generation());
    const GenerationRecord& record = *model.generation();
    std::vector<AnsweredQuestion> asked;
    for (const auto& shown : prompter.shown) {
        if (shown.kind == test::ShownMessage::Kind::Question)
            asked.push_back({shown.text, false});
    }
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(record.questions, asked);
    ASSERT_EQ(record.lists.size(), 2U);
    const ListRecord& failed = record.lists[0];
    EXPECT_TRUE(failed.perCenter);
    EXPECT_EQ(failed.centerNumber, "101");
    EXPECT_EQ(failed.centerDescription, "Klinik 1");
    EXPECT_TRUE(failed.blockSizes.empty());
    EXPECT_TRUE(failed.patientArms.empty());
    const ListRecord& second = record.lists[1];
    EXPECT_EQ(second.centerNumber, "102");
    EXPECT_EQ(second.patientArms.size(), 2U);
    // The block was drawn with 4 places and cut to the center's 2 patients: it keeps its size as drawn.
    EXPECT_EQ(second.blockSizes, (std::vector<std::int32_t>{4}));
    // Each list's seed is the one its heading prints.
    for (const auto& list : record.lists) {
        EXPECT_NE(model.listText.all().find("Klinik " + list.centerNumber.substr(2) + " - Seed: (" +
                                            std::to_string(list.seed) + ")\n"),
                  std::string::npos);
    }
}

// Variable blocks of 8 to 9 for 7 patients: after "Nein" to the question about the smallest block size
// the one block drawn with 8 places is cut to the 7 patients. The report names it as the shortened last
// block, and the CSV keeps its size as drawn beside the positions 1 to 7, never a block size of 7.
TEST_F(GenerationRecordTest, ALastBlockCutShortIsNamedAsSuchInTheReportAndTheCsv) {
    studieX();
    model.design.patientCount = "7";
    model.design.blockMode = BlockMode::Variable;
    model.design.minBlockSize = "8";
    model.design.maxBlockSize = "9";
    ASSERT_TRUE(model.TabSheetDesignExit());
    prompter.answers = {false};
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    ASSERT_TRUE(model.generation());
    const ListRecord& list = model.generation()->lists.at(0);
    EXPECT_EQ(list.blockSizes, (std::vector<std::int32_t>{8}));
    EXPECT_EQ(list.patientArms.size(), 7U);

    const std::string csv = listCsv(*model.generation());
    for (int patient = 1; patient <= 7; ++patient) {
        EXPECT_NE(csv.find(",1,8," + std::to_string(patient) + "\r\n"), std::string::npos) << patient;
    }
    EXPECT_EQ(csv.find(",1,7,"), std::string::npos);

    const auto report = folder / "bericht.txt";
    ASSERT_TRUE(model.saveReport(report, model.listText, {"Kelvaron", "1.5.10", "00"}));
    const std::string text = readBytes(report);
    EXPECT_NE(text.find("Bl\xC3\xB6"
                        "cke der Gr\xC3\xB6\xC3\x9F"
                        "e 8: 1\n"
                        "Letzter Block gek\xC3\xBCrzt: 7 von 8\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("e 7: "), std::string::npos);
}

TEST_F(GenerationRecordTest, AStoppedGenerationAndAClearedListLeaveNoRecord) {
    studieX();
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    model.clearList();
    EXPECT_FALSE(model.generation());
    EXPECT_TRUE(model.listText.empty());
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    model.design.patientCount = "";
    EXPECT_EQ(model.BitBtnStartClick(), GenerationOutcome::Stopped);
    EXPECT_FALSE(model.generation());
}

TEST_F(GenerationRecordTest, OpeningADesignDropsTheRecordWithTheList) {
    studieX();
    const auto design = folder / "studie.kvd";
    model.saveDesign(design);
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    model.loadDesign(design);
    EXPECT_FALSE(model.generation());
    EXPECT_FALSE(model.generationDesignFile());
    EXPECT_FALSE(model.saveReport(folder / "bericht.txt", ListText(), {"Kelvaron", "1.5.10", "00"}));
    EXPECT_EQ(prompter.texts().back(), message("MessageNoGeneratedList"));
}

TEST_F(GenerationRecordTest, TablesAndReportDescribeOnlyTheListAsGenerated) {
    const auto csv = folder / "liste.csv";
    const auto report = folder / "bericht.txt";
    const ProgramIdentity program{"Kelvaron", "1.5.10", "00"};
    EXPECT_FALSE(model.exportList({csv, ExportType::Csv}, ListText()));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{message("MessageNoGeneratedList")});

    studieX();
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    prompter.shown.clear();
    ListText edited = model.listText;
    edited.append("von Hand\n");
    EXPECT_FALSE(model.exportList({csv, ExportType::Csv}, edited));
    EXPECT_FALSE(model.exportList({csv, ExportType::Redcap}, edited));
    EXPECT_FALSE(model.saveReport(report, edited, program));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>(3, message("MessageListEdited")));
    EXPECT_FALSE(std::filesystem::exists(csv));
    EXPECT_FALSE(std::filesystem::exists(report));
    // The plain text export keeps exporting the view's text.
    const auto text = folder / "liste.txt";
    EXPECT_TRUE(model.exportList({text, ExportType::Text}, edited));
    EXPECT_EQ(readBytes(text), exportText(edited.all()));

    prompter.shown.clear();
    EXPECT_TRUE(model.exportList({csv, ExportType::Csv}, model.listText));
    EXPECT_EQ(readBytes(csv), listCsv(*model.generation()));
    EXPECT_TRUE(model.saveReport(report, model.listText, program));
    EXPECT_TRUE(prompter.shown.empty());
    const std::string digest =
        "SHA-256 der exportierten Liste: " + Sha256::hexOf(exportText(model.listText.all()));
    EXPECT_NE(readBytes(report).find(digest), std::string::npos);
}

// The export's forms with codes are made from the list as generated, and only for a design with codes: a
// list without them gets the message and no file.
TEST_F(GenerationRecordTest, TheFormsWithCodesNeedTheCodesAndTheListAsGenerated) {
    studieX();
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    prompter.shown.clear();
    const auto siteCopy = folder / "zentrumsliste.txt";
    EXPECT_FALSE(model.exportList({siteCopy, ExportType::SiteCopyText}, model.listText));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{message("MessageCodesOff")});
    EXPECT_FALSE(std::filesystem::exists(siteCopy));

    model.design.randomisationCodes = true;
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    prompter.shown.clear();
    const std::pair<ExportType, const char*> forms[] = {
        {ExportType::SiteCopyText, "zentrumsliste.txt"},
        {ExportType::SiteCopyCsv, "zentrumsliste.csv"},
        {ExportType::UnblindingKey, "schluessel.csv"},
        {ExportType::RedcapBlinded, "redcap.csv"},
    };
    for (const auto& [type, name] : forms)
        EXPECT_TRUE(model.exportList({folder / name, type}, model.listText)) << name;
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_TRUE(readBytes(siteCopy).starts_with("Studie X - Zentrumsliste\r\n\r\nPatient\tCode\r\n1\t"));
    EXPECT_TRUE(readBytes(folder / "schluessel.csv").starts_with("code,center_number,"));
    EXPECT_TRUE(readBytes(folder / "redcap.csv").starts_with("redcap_randomization_number,"));
}

// "Testliste erzeugen" leaves the list options asking for the real list; the window's title carries the
// test list's mark while the view holds it, and loses it with the next real list or another design.
TEST_F(GenerationRecordTest, ATestListIsMarkedInTheWindowsTitleUntilItIsReplaced) {
    const std::string mark = "TEST \x96 nicht zur Randomisierung von Patienten";
    studieX();
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    const std::string realTitle = model.windowTitle();
    ASSERT_EQ(model.BitBtnTestListClick(), GenerationOutcome::Generated);
    EXPECT_FALSE(model.options.testList);
    ASSERT_TRUE(model.generation());
    EXPECT_TRUE(model.generation()->test);
    EXPECT_TRUE(model.showsTestList());
    EXPECT_EQ(model.windowTitle(), mark + " \x96 " + realTitle);
    EXPECT_TRUE(model.listText.all().starts_with(mark + ": Studie X\n"));

    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    EXPECT_FALSE(model.generation()->test);
    EXPECT_FALSE(model.showsTestList());
    EXPECT_EQ(model.windowTitle(), realTitle);

    ASSERT_EQ(model.BitBtnTestListClick(), GenerationOutcome::Generated);
    model.loadDesign(folder / "neu.kvd");
    EXPECT_FALSE(model.showsTestList());
}

TEST_F(GenerationRecordTest, AListEditedBackToTheGeneratedTextCountsAsUnchanged) {
    studieX();
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    const auto csv = folder / "liste.csv";
    // The view's copy of the list, changed and changed back: another revision, the same bytes.
    ListText view = std::move(model.listText);
    const std::size_t end = view.size();
    view.insert(end, "von Hand\n");
    EXPECT_FALSE(model.exportList({csv, ExportType::Csv}, view));
    view.erase(end, view.size());
    prompter.shown.clear();
    EXPECT_TRUE(model.exportList({csv, ExportType::Csv}, view));
    EXPECT_TRUE(prompter.shown.empty());
    // A text of the same length that differs in one byte is not the generated list.
    view.erase(0, 1);
    view.insert(0, "X");
    EXPECT_FALSE(model.exportList({csv, ExportType::Csv}, view));
    EXPECT_EQ(prompter.texts().back(), message("MessageListEdited"));
}

TEST_F(GenerationRecordTest, TheReportNamesTheDesignFileOnlyWhileTheDesignIsTheFilesOwn) {
    studieX();
    const auto design = folder / "studie.kvd";
    model.saveDesign(design);
    const ProgramIdentity program{"Kelvaron", "1.5.10", "00"};
    const auto report = folder / "bericht.txt";
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    EXPECT_EQ(model.generationDesignFile(), design);
    ASSERT_TRUE(model.saveReport(report, model.listText, program));
    EXPECT_NE(readBytes(report).find("SHA-256 der Designdatei: " + Sha256::hexOf(readBytes(design))),
              std::string::npos);
    model.design.studyName = "Studie Y";
    ASSERT_EQ(model.BitBtnStartClick(), GenerationOutcome::Generated);
    EXPECT_FALSE(model.generationDesignFile());
    ASSERT_TRUE(model.saveReport(report, model.listText, program));
    EXPECT_NE(readBytes(report).find("\nDesigndatei: (nicht gespeichert)\n"), std::string::npos);
    EXPECT_EQ(readBytes(report).find("SHA-256 der Designdatei"), std::string::npos);
}

} // namespace
} // namespace kelvaron
