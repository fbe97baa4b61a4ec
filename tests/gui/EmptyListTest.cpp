// The list page's commands on an empty list say so first and change nothing: no dialog, no file, no
// printed form, the clipboard as it was.
#include "WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>

namespace kelvaron::test {
namespace {

using Kind = ShownMessage::Kind;

TEST_F(WindowTest, EveryListCommandOnAnEmptyListSaysSoAndDoesNothing) {
    clickTab(Page::Liste);
    QApplication::clipboard()->setText(QStringLiteral("vorher"));
    QSignalSpy printed(window.get(), &gui::TFormKelvaron::printRequested);
    files.choices.push_back(file("list.txt"));
    files.choices.push_back(file("report.txt"));
    const std::string noList = formLang.captionOf("MessageEmptyList");
    for (const char* button : {"BitBtnExport", "BitBtnPrint", "BitBtnClipboard", "BitBtnReport"}) {
        prompter.shown.clear();
        click(button);
        EXPECT_EQ(prompter.shown, (std::vector<ShownMessage>{{Kind::Note, noList}})) << button;
    }
    EXPECT_TRUE(files.titles.empty()) << "no file dialog";
    EXPECT_FALSE(std::filesystem::exists(file("list.txt")));
    EXPECT_EQ(printed.count(), 0);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("vorher"));
}

} // namespace
} // namespace kelvaron::test
