// The message boxes of the window: every text is shown as it is, never read as markup.
#include "gui/QtPrompter.h"

#include "WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace kelvaron {
namespace {

struct SeenBox {
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Shows a box through `show`, notes its text and format and closes it with its first button.
SeenBox seeBox(const std::function<void(gui::QtPrompter&)>& show) {
    SeenBox seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->textFormat(), box->text(), box->icon()};
        box->buttons().front()->click();
    });
    gui::QtPrompter prompter;
    show(prompter);
    return seen;
}

TEST(QtPrompter, EveryBoxShowsItsTextAsPlainText) {
    // A language file's text and a path with "<i>", in Windows-1252.
    const std::string text = "<b>fett</b> & mehr: /tmp/<i>studie</i>.kvd";
    const std::function<void(gui::QtPrompter&)> boxes[] = {
        [&](gui::QtPrompter& p) { p.note(text); },
        [&](gui::QtPrompter& p) { static_cast<void>(p.question(text)); },
        [&](gui::QtPrompter& p) { p.box(text); },
        [&](gui::QtPrompter& p) { p.error(text); },
    };
    for (const auto& show : boxes) {
        const SeenBox seen = seeBox(show);
        EXPECT_EQ(seen.format, Qt::PlainText);
        EXPECT_EQ(seen.text, QString::fromStdString(text));
    }
}

// Information and question boxes carry their icon, a failure of the platform the critical one.
TEST(QtPrompter, EveryBoxShowsTheIconOfItsKind) {
    const std::pair<std::function<void(gui::QtPrompter&)>, QMessageBox::Icon> boxes[] = {
        {[](gui::QtPrompter& p) { p.note("Hinweis"); }, QMessageBox::Information},
        {[](gui::QtPrompter& p) { static_cast<void>(p.question("Frage?")); }, QMessageBox::Question},
        {[](gui::QtPrompter& p) { static_cast<void>(p.cancelQuestion("Abbrechen?")); },
         QMessageBox::Question},
        {[](gui::QtPrompter& p) { p.box("Mitteilung"); }, QMessageBox::Information},
        {[](gui::QtPrompter& p) { p.error("Fehler"); }, QMessageBox::Critical},
    };
    for (const auto& [show, icon] : boxes)
        EXPECT_EQ(seeBox(show).icon, icon);
}

// Answers every message box that opens with Escape and keeps its text, until it is destroyed.
class EscapeOnEveryBox {
public:
    EscapeOnEveryBox() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts.push_back(box->text());
            QTest::keyClick(box, Qt::Key_Escape);
        });
        timer_.start();
    }
    std::vector<QString> texts;

private:
    QTimer timer_;
};

// Escape must never go on with what the user tried to leave: on a question whose Yes cancels it answers
// Yes, on any other question the answer that changes nothing (No).
TEST(QtPrompter, EscapeGivesTheSafeAnswer) {
    gui::QtPrompter prompter;
    EscapeOnEveryBox escape;
    EXPECT_TRUE(prompter.cancelQuestion("Abbrechen?"));
    EXPECT_FALSE(prompter.question("Soll die Studienfallzahl angepa\xDFt werden?"));
    EXPECT_EQ(escape.texts.size(), 2u);
}

class EscapeWindowTest : public test::WindowTest {
protected:
    gui::QtPrompter boxes;
    void SetUp() override {
        window = std::make_unique<gui::TFormKelvaron>(formKelvaron, formLang,
                                                      gui::WindowServices{boxes, clock, generator, files});
        window->show();
    }
};

// Three arms and a block of 8: the question whether to cancel. Escape on it cancels the generation, as
// Yes does: the list view keeps the title alone and the arms page is shown.
TEST_F(EscapeWindowTest, EscapeOnAnAbbrechenQuestionCancelsTheGeneration) {
    type("EditStudName", QStringLiteral("Escape"));
    clickTab(Page::Block);
    type("EditFix", QStringLiteral("8"));
    clickTab(Page::Liste);
    EscapeOnEveryBox escape;
    click("BitBtnStart");

    ASSERT_EQ(escape.texts.size(), 1u);
    EXPECT_TRUE(escape.texts.front().endsWith(QStringLiteral("Abbrechen?")))
        << escape.texts.front().toStdString();
    EXPECT_EQ(listView(), QStringLiteral("Escape\n"));
    EXPECT_EQ(shownPage(), Page::Arme);
}

} // namespace
} // namespace kelvaron
