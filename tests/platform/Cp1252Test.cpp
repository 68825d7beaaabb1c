#include "platform/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteRoundTrips)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const QString unicode = FromCp1252(all);
    ASSERT_EQ(unicode.size(), 256);
    EXPECT_EQ(ToCp1252(unicode), all);
}

TEST(Cp1252, CodePointsOfTheHighBytes)
{
    const struct {
        unsigned char Byte;
        char16_t Code;
    } cases[] = {
        {0x41, u'A'},     {0x80, 0x20AC}, {0x8A, 0x0160}, {0x92, 0x2019}, {0x96, 0x2013},
        {0x99, 0x2122},   {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xB0, 0x00B0}, {0xE9, 0x00E9},
        {0xFF, 0x00FF},
        // The five undefined bytes stand for the C1 controls of the same number.
        {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
    };
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.Byte));
        EXPECT_EQ(FromCp1252(byte), QString(QChar(c.Code))) << int(c.Byte);
        EXPECT_EQ(ToCp1252(QString(QChar(c.Code))), byte) << int(c.Byte);
    }
}

TEST(Cp1252, CharactersOutsideTheTableBecomeQuestionMarks)
{
    // U+0080 is a C1 control whose byte holds the euro sign; U+0100, U+03A9 and
    // U+1F600 (a surrogate pair in UTF-16) have no byte at all.
    const QString text = QString(QChar(0x80)) + QChar(0x100) + QChar(0x3A9) + QString::fromUcs4(U"\U0001F600") + "x";
    EXPECT_EQ(ToCp1252(text), "????x");
}

TEST(Cp1252, MessagesWithUtf8FileNames)
{
    // A path is UTF-8 inside an otherwise single-byte message; a 1252 text
    // with letters beyond ASCII is no valid UTF-8 and stays 1252.
    const struct {
        std::string Text;
        QString Shown;
    } cases[] = {
        {"File Linse-Gr\xC3\xB6\xC3\x9F" "e.dsg not found!", QString::fromUtf8("File Linse-Größe.dsg not found!")},
        {"Cannot find /home/\xD0\xAE\xD1\x80\xD0\xB8\xD0\xB9/a.zmx!", QString::fromUtf8("Cannot find /home/Юрий/a.zmx!")},
        {"'yes' ist kein g\xFCltiger boolescher Wert", QString::fromUtf8("'yes' ist kein gültiger boolescher Wert")},
        {"Preis: 5 \x80", QString::fromUtf8("Preis: 5 €")},
        {"plain", "plain"},
    };
    for (const auto& c : cases) EXPECT_EQ(FromMessageText(c.Text), c.Shown) << c.Text;
}
