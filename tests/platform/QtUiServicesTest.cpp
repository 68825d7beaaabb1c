/*
 * Checks file filter translation, picture conversion in both directions, the embedded language
 * table and the opening of documents through the desktop. For the last, a script named xdg-open is
 * put in a temporary folder at the front of PATH, so ShellOpen runs it, and the tests read back
 * the argument it wrote down.
 */
#include "platform/QtUiServices.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/EnvScope.h"
#include "support/TestData.h"

TEST(QtUiServices, FilterOfPipeSeparatedPairs)
{
    // Each name and pattern pair becomes one Qt filter with the patterns in brackets. Semicolons
    // between patterns turn into spaces, and two semicolons separate the filters.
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
    // This format has no alpha, so the pixels must come back opaque: 1, 2, 3 gives 0xFF010203.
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
    // Filled beforehand to show that a failed lookup leaves the caller's string as it was.
    std::string other = "untouched";
    EXPECT_FALSE(services.ProgramResource("NOSUCH", other));
    EXPECT_EQ(other, "untouched");
}

namespace {

// A desktop opener of the test's own on the search path: a script that
// writes what it was given to opened.txt beside it and ends as told.
class DesktopOpener : public ::testing::Test {
protected:
    // The end argument becomes the script's last line and so decides its exit code or how long it
    // runs. The temporary stream closes at the end of its statement, so the script is complete
    // before it is made executable.
    void Install(const std::string& end)
    {
        std::ofstream(folder_ + "xdg-open") << "#!/bin/sh\necho \"$1\" > \"" << folder_ << "opened.txt\"\n" << end << "\n";
        std::filesystem::permissions(folder_ + "xdg-open", std::filesystem::perms::owner_all);
    }
    std::string Opened() const
    {
        std::ifstream in(folder_ + "opened.txt");
        std::string line;
        std::getline(in, line);
        return line;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Must stay above path_, whose initializer uses it. File names are appended directly, so the
    // folder name has to end in a slash.
    std::string folder_ = MakeTempFolder();
    TEnvScope path_{"PATH", folder_ + ":" + std::getenv("PATH")};
    QtUiServices services_;
    std::string error_;
};

TEST_F(DesktopOpener, AnOpenerThatFindsNoProgramIsAFailure)
{
    Install("exit 3");
    EXPECT_FALSE(services_.ShellOpen("https://example.org/", error_));
    EXPECT_EQ(Opened(), "https://example.org/");
    EXPECT_EQ(error_, "The desktop has no program to open https://example.org/");
}

TEST_F(DesktopOpener, AnOpenerThatOpenedOrStillRunsIsASuccess)
{
    Install("exit 0");
    EXPECT_TRUE(services_.ShellOpen("/tmp/TUTORIAL.PDF", error_));
    EXPECT_EQ(Opened(), "/tmp/TUTORIAL.PDF");
    // The generic opener waits for the browser it started.
    Install("exec sleep 2");
    // The script sleeps for 2 seconds but is waited for only 50 ms, so this success comes from an
    // opener that is still running.
    services_.OpenerWaitMs = 50;
    EXPECT_TRUE(services_.ShellOpen("https://example.org/", error_));
    EXPECT_TRUE(error_.empty());
}

}  // namespace
