// The way the core shows messages to the user. Every text is Windows-1252, as all texts of the core.
#pragma once

#include <string>
#include <string_view>

namespace kelvaron {

// A question before the user's work is lost: the text and the captions of its buttons. Without a Save
// caption the question offers only to go on (discard) or to cancel.
struct LosingWorkQuestion {
    std::string text{};
    std::string save{};
    std::string discard{};
    std::string cancel{};
};
enum class LosingWorkAnswer { Save, Discard, Cancel };

class Prompter {
public:
    virtual ~Prompter() = default;

    // Plain message with one OK button, captioned with the application's title.
    virtual void note(std::string_view text) = 0;
    // Modal Yes/No question titled "Kelvaron". Returns true for Yes. Escape, or closing the box, answers
    // No: the question's safe answer, which changes nothing.
    [[nodiscard]] virtual bool question(std::string_view text) = 0;
    // A question whose Yes cancels the action under way (the checks' "... Abbrechen?"): Escape, or
    // closing the box, answers Yes, so an action the user tried to leave never goes on. True for Yes.
    [[nodiscard]] virtual bool cancelQuestion(std::string_view text) { return question(text); }
    // Modal notice titled "Kelvaron" with one OK button.
    virtual void box(std::string_view text) = 0;
    // The application's general error display, for failures of the platform (a file that cannot be written).
    virtual void error(std::string_view text) = 0;
    // Modal question before work is lost, titled "Kelvaron"; Escape and the close box cancel. A front end
    // that cannot ask keeps the work.
    [[nodiscard]] virtual LosingWorkAnswer askBeforeLosingWork(const LosingWorkQuestion& question) {
        static_cast<void>(question);
        return LosingWorkAnswer::Cancel;
    }
};

} // namespace kelvaron
