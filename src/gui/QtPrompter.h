// The core's messages as modal Qt message boxes, parented to the active window.
#pragma once

#include "core/platform/Prompter.h"

namespace kelvaron::gui {

class QtPrompter : public Prompter {
public:
    // Plain message with OK and the information icon, titled with the application's name.
    void note(std::string_view text) override;
    // "Kelvaron", the question icon, Yes and No; Escape and the close button answer No.
    bool question(std::string_view text) override;
    // "Kelvaron", Yes and No; Escape and the close button answer Yes, which cancels.
    bool cancelQuestion(std::string_view text) override;
    // "Kelvaron", the information icon, OK.
    void box(std::string_view text) override;
    // A failure of the platform, shown as a critical message.
    void error(std::string_view text) override;
    [[nodiscard]] LosingWorkAnswer askBeforeLosingWork(const LosingWorkQuestion& question) override;
};

} // namespace kelvaron::gui
