// The texts the main window derives from its translated tables, with and without a language file.
#include "core/i18n/ApplicationForms.h"
#include "core/i18n/Translator.h"
#include "core/window/MainWindowModel.h"
#include "support/FakePrompter.h"
#include "support/ModelFixture.h"
#include "support/ScratchFolder.h"
#include "support/TestText.h"

#include <gtest/gtest.h>

namespace kelvaron {
namespace {

using test::ansi;

// Builds a fresh model from the forms' formKelvaron and formLang tables and reads its derived
// texts after applyTranslation. Each call makes its own prompter, clock and generator, so the two
// tests share nothing but the forms they pass in.
DerivedTexts derivedAfter(ApplicationForms& forms) {
    test::FakePrompter prompter;
    test::FixedClock clock;
    TRandomGenerator generator;
    MainWindowModel model(prompter, clock, generator, forms.formKelvaron, forms.formLang);
    // derivedTexts is read only after applyTranslation has run, so the comparison sees the texts
    // computed from the current captions.
    model.applyTranslation();
    return model.derivedTexts();
}

// Without a language file the forms keep their built-in German captions. The block line puts seven
// dashes before the caption and six after it.
TEST(ApplyTranslation, TheGermanTablesGiveTheGermanTexts) {
    ApplicationForms forms;
    EXPECT_EQ(derivedAfter(forms), (DerivedTexts{.blockSeparatorLine = "------- Block ------",
                                                 .centerLinePrefix = "Zentrum",
                                                 .stratumLinePrefix = "Stratum",
                                                 .seedRangeLabel = "1 ... 2147483647",
                                                 .saveDesignDialogTitle = "Studiendesign speichern",
                                                 .openDesignDialogTitle = ansi("Studiendesign öffnen"),
                                                 .saveReportDialogTitle = "Bericht"}));
}

TEST(ApplyTranslation, TheTextsFollowTheLanguageFileButTheSeedRangeDoesNot) {
    test::ScratchFolder dir;
    // The file sets five FormKelvaron captions and two FormLang captions. Every key repeats its
    // form's name before the control and property.
    dir.write("KelvaronLang.ini", "[FormKelvaron]\n"
                                  "FormKelvaron.LabelCenter.Caption=Centre\n"
                                  "FormKelvaron.LabelMinMaxSeed.Caption=1 - MAXINT\n"
                                  "FormKelvaron.BitBtnSave.Caption=&Save design\n"
                                  "FormKelvaron.BitBtnLoad.Caption=Open && load\n"
                                  "FormKelvaron.BitBtnReport.Caption=&Report\n"
                                  "[FormLang]\n"
                                  "FormLang.LabelBlock.Caption=Bloc\n"
                                  "FormLang.LabelStratum.Caption=Strate\n");
    ApplicationForms forms;
    // ASSERT stops the test here if the file is not applied, so the comparison below never runs on
    // untranslated forms.
    ASSERT_TRUE(ApplyLanguageFile(forms.inCreationOrder(), dir.path(), kLanguageFileName));
    // The ampersand in "&Save design" and "&Report" is dropped from the dialog titles, and the
    // doubled "&&" becomes a single "&". The seed range keeps its fixed text even though the file
    // sets "1 - MAXINT".
    EXPECT_EQ(derivedAfter(forms), (DerivedTexts{.blockSeparatorLine = "------- Bloc ------",
                                                 .centerLinePrefix = "Centre",
                                                 .stratumLinePrefix = "Strate",
                                                 .seedRangeLabel = "1 ... 2147483647",
                                                 .saveDesignDialogTitle = "Save design",
                                                 .openDesignDialogTitle = "Open & load",
                                                 .saveReportDialogTitle = "Report"}));
}

} // namespace
} // namespace kelvaron
