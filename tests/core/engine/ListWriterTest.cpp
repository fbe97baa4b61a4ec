// Writing the list text: the patient numbers, the two line ends, long texts through the small buffer, and
// the patient lines of blocks.
#include "core/engine/ListWriter.h"

#include "core/engine/ExportText.h"
#include "core/engine/ListSink.h"
#include "core/engine/PatientLines.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kelvaron {
namespace {

// The loop runs to 1'000'001, so it crosses every carry from 9→10 up to 999999→1000000. text() is
// checked before next(), so a fresh PatientNumber must read "1".
TEST(PatientNumber, CountsInDecimalAcrossEveryCarry) {
    PatientNumber number;
    for (std::int64_t patient = 1; patient <= 1'000'001; ++patient) {
        ASSERT_EQ(number.text(), std::to_string(patient));
        number.next();
    }
}

// The text of a writer with the given line ends, after `write` has written into it.
template <typename Write> std::string written(LineEnds lineEnds, Write write) {
    std::string text;
    StringSink sink(text);
    ListWriter writer(sink, lineEnds);
    write(writer);
    // Without flush, any text still held in the writer's buffer would not yet be in the string
    // this function returns.
    writer.flush();
    return text;
}

TEST(ListWriter, CrLfWritesEveryLineFeedAsTheExportOfTheViewsTextWould) {
    // The same calls run in both line-end modes. They cover a line feed inside line() and inside
    // text(), the smallest 32-bit value as a number, and an empty line that becomes a lone line
    // end.
    const auto lines = [](ListWriter& writer) {
        writer.line("Titel\nmit Umbruch");
        writer.text("Zentrum ").number(-2147483648LL).tab().text("a\n\nb").endLine();
        writer.line("");
    };
    const std::string view = written(LineEnds::Lf, lines);
    EXPECT_EQ(view, "Titel\nmit Umbruch\nZentrum -2147483648\ta\n\nb\n\n");
    // CrLf output must equal exportText applied to the Lf output, so the writer's line ends agree
    // with the export conversion byte for byte.
    EXPECT_EQ(written(LineEnds::CrLf, lines), exportText(view));
}

TEST(ListWriter, TextsLongerThanTheBufferArriveWholeAndInOrder) {
    // Three whole buffers plus 17 bytes. The one-byte "a" before it is still buffered, so the long
    // text must not overtake it.
    const std::string longText(3 * ListWriter::kBufferBytes + 17, 'x');
    const std::string text = written(LineEnds::CrLf, [&](ListWriter& writer) {
        writer.bytes("a");
        writer.line(longText);
        // A piece one byte short of the buffer, then one more byte, probes the edge where the
        // buffer is exactly full. Only line() adds "\r\n"; bytes() adds no line end.
        writer.bytes(std::string(ListWriter::kBufferBytes - 1, 'y'));
        writer.bytes("z");
    });
    EXPECT_EQ(text, "a" + longText + "\r\n" + std::string(ListWriter::kBufferBytes - 1, 'y') + "z");
}

TEST(ListWriter, DiscardDropsTheBufferedAndTheDeliveredText) {
    std::string text = "before";
    StringSink sink(text);
    ListWriter writer(sink, LineEnds::Lf);
    // One buffer plus 5 bytes, so part of this text has already reached the sink before discard().
    writer.bytes(std::string(ListWriter::kBufferBytes + 5, 'x'));
    writer.line("more");
    writer.discard();
    writer.flush();
    // The empty result shows that discard() also removes the "before" the string held when the
    // sink was made, and that the later flush() adds nothing.
    EXPECT_EQ(text, "");
}

// The patient lines of blocks given as (planned size, arms inside the list).
struct Block {
    std::int32_t size;
    // One arm per patient line. A separator follows a block only when this list is as long as
    // size: in the next test {2,{2,1}} and {3,{3,0,1}} get one, {4,{1,2}} does not.
    std::vector<std::int32_t> arms;
};

std::string patientLines(LineEnds lineEnds, std::vector<std::string_view> descriptions, std::int32_t armCount,
                         const std::string* separator, const std::vector<Block>& blocks) {
    return written(lineEnds, [&](ListWriter& writer) {
        // One PatientLineWriter serves all blocks, so patient numbers run on across blocks. A null
        // separator writes no separator lines.
        PatientLineWriter lines(writer, descriptions, armCount, separator);
        for (const auto& block : blocks)
            lines.block(block.size, block.arms);
    });
}

TEST(PatientLineWriter, WritesNumberArmAndDescriptionWithASeparatorAfterEveryWholeBlock) {
    const std::string separator = "------- Block ------";
    // Arm 0 (unassigned) shows the heading; arm 3 has no description.
    const std::vector<std::string_view> descriptions{"Beschreibung", "Verum", "Placebo"};
    const std::vector<Block> blocks{{2, {2, 1}}, {3, {3, 0, 1}}, {4, {1, 2}}};
    const std::string expected = "1\t2\tPlacebo\n2\t1\tVerum\n------- Block ------\n"
                                 "3\t3\t\n4\t0\tBeschreibung\n5\t1\tVerum\n------- Block ------\n"
                                 "6\t1\tVerum\n7\t2\tPlacebo\n";
    // Arm 0 is written with descriptions[0], "Beschreibung". Arm 3 lies past the three
    // descriptions and gets an empty third field ("3\t3\t").
    EXPECT_EQ(patientLines(LineEnds::Lf, descriptions, 3, &separator, blocks), expected);
    EXPECT_EQ(patientLines(LineEnds::CrLf, descriptions, 3, &separator, blocks), exportText(expected));
    EXPECT_EQ(
        patientLines(LineEnds::Lf, descriptions, 3, nullptr, blocks),
        "1\t2\tPlacebo\n2\t1\tVerum\n3\t3\t\n4\t0\tBeschreibung\n5\t1\tVerum\n6\t1\tVerum\n7\t2\tPlacebo\n");
}

TEST(PatientLineWriter, DescriptionsOfAnyLengthAndWithLineFeedsAreWrittenWhole) {
    const std::string separator = "--";
    // The lengths run from empty and single bytes, through both sides of 32 and 2047, to 70000.
    for (const std::size_t length : {0u, 1u, 31u, 32u, 33u, 2047u, 70000u}) {
        const std::string description(length, 'd');
        const std::string withLineFeed = "zwei\nZeilen";
        const std::vector<std::string_view> descriptions{"", description, withLineFeed};
        // Forty whole blocks of two give patients 1 to 80, and each pair is followed by "--".
        const std::vector<Block> blocks(40, Block{2, {1, 2}});
        std::string expected;
        for (int patient = 1; patient <= 80; patient += 2) {
            expected += std::to_string(patient) + "\t1\t" + description + "\n";
            // The description's line feed is written as it is. In CrLf mode it becomes "\r\n" like
            // every other line end, as exportText of the expected text shows.
            expected += std::to_string(patient + 1) + "\t2\tzwei\nZeilen\n--\n";
        }
        EXPECT_EQ(patientLines(LineEnds::Lf, descriptions, 2, &separator, blocks), expected) << length;
        EXPECT_EQ(patientLines(LineEnds::CrLf, descriptions, 2, &separator, blocks), exportText(expected))
            << length;
    }
}

TEST(PatientLineWriter, NumberingStartsAtOneForEveryList) {
    const std::string text = written(LineEnds::Lf, [](ListWriter& writer) {
        const std::vector<std::string_view> descriptions{"", "A"};
        PatientLineWriter lines(writer, descriptions, 1, nullptr);
        lines.block(2, std::vector<std::int32_t>{1, 1});
        // After restartNumbering the next block starts again at 1. The two lines already written
        // keep 1 and 2.
        lines.restartNumbering();
        lines.block(1, std::vector<std::int32_t>{1});
    });
    EXPECT_EQ(text, "1\t1\tA\n2\t1\tA\n1\t1\tA\n");
}

} // namespace
} // namespace kelvaron
