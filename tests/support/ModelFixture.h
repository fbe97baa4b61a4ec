// A main window model with fake platform services and the default German texts.
#pragma once

#include "FakePrompter.h"
#include "TestText.h"
#include "core/engine/TRandomGenerator.h"
#include "core/i18n/FormLang.h"
#include "core/i18n/FormTable.h"
#include "core/platform/Clock.h"
#include "core/window/MainWindowModel.h"

#include <string>

namespace kelvaron::test {

// calendarSeconds returns whatever is stored in seconds, so a test sets the time the model reads
// by assigning that field; it never advances on its own.
class FixedClock : public Clock {
public:
    std::int64_t seconds = 1'700'000'000;
    std::int64_t calendarSeconds() override { return seconds; }
};

// The captions of the main window that the rules read.
inline FormTable windowCaptions() {
    FormTable form{"FormKelvaron", "Morvex Kelvaron Version 1.5", {}};
    const std::pair<const char*, const char*> labels[] = {
        {"LabelArm", "Arm"},
        {"LabelArmDescr", "Beschreibung"},
        {"LabelRatio", "Ratio"},
        {"LabelCenter", "Zentrum"},
        {"LabelCenterId", "Nummer"},
        {"LabelCenterDescr", "Beschreibung"},
        {"LabelSampleSize", "Geplante Fallzahl"},
        {"LabelFactor", "Faktor"},
        {"LabelFactorName", "Name"},
        {"LabelFactorVariable", "Variablenname"},
        {"LabelFactorLevels", "Stufen"},
        {"LabelLevel", "Stufe"},
        {"LabelLevelCode", "Code"},
        {"LabelLevelLabel", "Bezeichnung"},
    };
    // Each pair becomes a TLabel component with that caption and an empty hint, appended in the
    // order listed.
    for (const auto& [name, text] : labels)
        form.components.push_back({.name = name, .className = "TLabel", .caption = text, .hint = ""});
    return form;
}

struct ModelFixture {
    FakePrompter prompter;
    FixedClock clock;
    TRandomGenerator generator;
    FormTable formKelvaron = windowCaptions();
    FormTable formLang = makeFormLang();
    // Declared after every member it is built from: members are initialised in declaration order,
    // so these already exist when the model is constructed.
    MainWindowModel model{prompter, clock, generator, formKelvaron, formLang};

    // Every fixture starts with the translation applied and the first page shown, so each test
    // begins from that state.
    ModelFixture() {
        model.applyTranslation();
        model.showFirstPage();
    }

    // The catalogue text of a message key, as shown.
    [[nodiscard]] std::string message(std::string_view key) const { return formLang.captionOf(key); }
};

} // namespace kelvaron::test
