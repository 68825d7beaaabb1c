#include "platform/QtUiServices.h"

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <iterator>

#include "support/TestData.h"

TEST(QtUiServices, FilterOfPipeSeparatedPairs)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Design files (*.dsg)|*.dsg|All files|*.*", "Design files (*.dsg) (*.dsg);;All files (*.*)"},
        {"Designs|*.dsg;*.zmx;*.len", "Designs (*.dsg *.zmx *.len)"},
        {"Pictures|*.bmp|Dangling", "Pictures (*.bmp)"},  // a name without pattern is left out
        {"", ""},
    };
    for (const auto& [vcl, qt] : cases) EXPECT_EQ(ToQtFilter(vcl).toStdString(), qt) << vcl;
}

TEST(QtUiServices, PictureConversionKeepsEveryPixel)
{
    TPixelImage picture(3, 2);
    picture.At(0, 0) = 0xFFFF0000u;  // red
    picture.At(1, 0) = 0xFF00FF00u;  // green
    picture.At(2, 1) = 0x800000FFu;  // half-transparent blue
    const QImage image = ToQImage(picture);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(1, 0), QColor(0, 255, 0));
    EXPECT_EQ(image.pixel(2, 1), 0x800000FFu);
    EXPECT_EQ(FromQImage(image).Pixels, picture.Pixels);

    // Any Qt format converts; an empty picture gives a null image.
    QImage rgb(2, 1, QImage::Format_RGB888);
    rgb.setPixelColor(0, 0, QColor(1, 2, 3));
    rgb.setPixelColor(1, 0, QColor(250, 251, 252));
    const TPixelImage back = FromQImage(rgb);
    EXPECT_EQ(back.Pixels, (std::vector<uint32_t>{0xFF010203u, 0xFFFAFBFCu}));
    EXPECT_TRUE(ToQImage(TPixelImage()).isNull());
}

TEST(QtUiServices, TheLanguageTableIsCompiledIntoTheProgram)
{
    QtUiServices services;
    std::string table;
    ASSERT_TRUE(services.ProgramResource("STRINGS", table));
    std::ifstream f(SourceTreeDir() + "src/app/texts/STRINGS.bin", std::ios::binary);
    const std::string shipped{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(table == shipped) << "the resource is the shipped table";
    std::string other = "untouched";
    EXPECT_FALSE(services.ProgramResource("NOSUCH", other));
    EXPECT_EQ(other, "untouched");
}
