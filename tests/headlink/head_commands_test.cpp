/*
 * Checks the fixed command strings sent to the head, and buildParameterWrite's checked assembly of
 * a parameter write from 24 grid cells. It also checks decodeParameterWord's per-row coding of a
 * 16-bit word. A write comes back either as a ParameterWrite, holding the command and its
 * checksum, or as a ParameterWriteError naming the reason, the row and the cell text. No partial
 * command is ever returned.
 */
#include <gtest/gtest.h>

#include "headlink/head_commands.h"
#include "headlink/head_parameters.h"
#include "support/english_file.h"
#include "support/qt_print.h"

namespace {

TEST(HeadCommand, Strings) {
    struct Case {
        QByteArray command;
        const char* text;
    };
    const Case cases[] = {
        {HeadCommand::stream(true), "[SA]"},    {HeadCommand::stream(false), "[SD]"},
        {HeadCommand::relay(true), "[RA]"},     {HeadCommand::relay(false), "[RD]"},
        {HeadCommand::demo(true), "[DA]"},      {HeadCommand::demo(false), "[DD]"},
        {HeadCommand::identification(), "[V]"}, {HeadCommand::balance(), "[OS]"},
        {HeadCommand::readParameters(), "[l]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.command, QByteArray(c.text));
}

// Fills the 24 rows a write needs with the same word.
QStringList cells(const QString& word) {
    return QStringList(24, word);
}

TEST(ParameterWrite, CommandCarriesTheCellsAndTheirChecksum) {
    struct Case {
        const char* name;
        QStringList cells;
        uint16_t checksum;
        const char* tail;
    };
    QStringList mixed = cells(QStringLiteral("0000"));
    mixed[0] = QStringLiteral("04E2");
    mixed[1] = QStringLiteral("fcc2"); // lower case is hexadecimal too, and goes out as written
    // The checksum is the sum of the 24 words kept to 16 bits. So 24 × 0x0001 = 0x0018, and 24 ×
    // 0xFFFF = 0x17FFE8 wraps to 0xFFE8. In the mixed case, 0x04E2 + 0xFCC2 = 0x101A4 wraps to
    // 0x01A4.
    const Case cases[] = {
        {"all 0001", cells(QStringLiteral("0001")), 0x0018, "0018]"},
        {"all FFFF wraps around", cells(QStringLiteral("FFFF")), 0xFFE8, "FFE8]"},
        {"all zero", cells(QStringLiteral("0000")), 0x0000, "0000]"},
        {"mixed", mixed, 0x01A4, "01A4]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto built = buildParameterWrite(c.cells);
        ASSERT_TRUE(std::holds_alternative<ParameterWrite>(built));
        const ParameterWrite& w = std::get<ParameterWrite>(built);
        EXPECT_EQ(w.checksum, c.checksum);
        // 103 bytes: "[s", then 24 cells of 4 characters, then 4 checksum digits and "]".
        EXPECT_EQ(w.command.size(), 103);
        EXPECT_TRUE(w.command.startsWith("[s" + c.cells.join(QString()).toLatin1()));
        EXPECT_TRUE(w.command.endsWith(c.tail));
    }
}

TEST(ParameterWrite, AnyBadCellRefusesTheWholeWrite) {
    using Reason = ParameterWriteError::Reason;
    struct Case {
        const char* name;
        int row;
        QString cell;
        Reason reason;
    };
    const Case cases[] = {
        {"empty", 1, QString(), Reason::Empty},
        {"not hexadecimal", 7, QStringLiteral("12G4"), Reason::NotHex},
        {"a space", 12, QStringLiteral(" 001"), Reason::NotHex},
        {"a sign", 12, QStringLiteral("-001"), Reason::NotHex},
        {"too short for the layout", 20, QStringLiteral("14"), Reason::NotFourDigits},
        {"too long for the layout", 24, QStringLiteral("10000"), Reason::NotFourDigits},
        {"not hexadecimal and too long", 3, QStringLiteral("12345X"), Reason::NotHex},
    };
    // Rows count from 1. When a cell is both not hexadecimal and too long, NotHex is the reason
    // given.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList list = cells(QStringLiteral("0001"));
        list[c.row - 1] = c.cell;
        const auto built = buildParameterWrite(list);
        ASSERT_TRUE(std::holds_alternative<ParameterWriteError>(built));
        const ParameterWriteError& e = std::get<ParameterWriteError>(built);
        EXPECT_EQ(e.reason, c.reason);
        EXPECT_EQ(e.row, c.row);
        EXPECT_EQ(e.text, c.cell);
        // The message names the row in both languages and quotes the cell in Italian, and the two
        // language texts must differ.
        EXPECT_TRUE(e.message().italian().contains(QString::number(c.row)));
        EXPECT_TRUE(inEnglish(e.message()).contains(QString::number(c.row)));
        EXPECT_TRUE(e.message().italian().contains(c.cell));
        EXPECT_NE(e.message().italian(), inEnglish(e.message()));
    }
}

TEST(ParameterWrite, NeedsExactly24Cells) {
    // 23 cells are refused even though each of them is valid.
    const auto built = buildParameterWrite(QStringList(23, QStringLiteral("0001")));
    ASSERT_TRUE(std::holds_alternative<ParameterWriteError>(built));
    EXPECT_EQ(std::get<ParameterWriteError>(built).reason, ParameterWriteError::Reason::WrongRowCount);
}

TEST(ParameterWords, EachRowHasItsCoding) {
    struct Case {
        int row;
        uint16_t word;
        double value;
    };
    // Rows 1 to 3, 12 and 18 read the word as signed 16-bit, so 0xFCC2 is -830. Rows 4, 6, 11, 13,
    // 14 and 17 read it as thousandths, so 512 is 0.512, and row 19 as signed thousandths, so
    // 0xFC17 is -1.001. Rows 7 to 10, 15, 16, 20 and 24 take the plain word.
    const Case cases[] = {
        {1, 0x04E2, 1250},   {2, 0xFCC2, -830}, {3, 0x8000, -32768}, {3, 0x7FFF, 32767}, {4, 512, 0.512},
        {6, 1000, 1.0},      {7, 300, 300},     {8, 1500, 1500},     {9, 10000, 10000},  {10, 4000, 4000},
        {11, 5210, 5.21},    {12, 0xFFEE, -18}, {13, 15601, 15.601}, {14, 1083, 1.083},  {15, 207, 207},
        {16, 20, 20},        {17, 1000, 1.0},   {18, 0xFFFF, -1},    {19, 1021, 1.021},  {19, 0xFC17, -1.001},
        {20, 0xFFFF, 65535}, {24, 24, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_DOUBLE_EQ(decodeParameterWord(c.row, c.word), c.value);
    }
}

} // namespace
