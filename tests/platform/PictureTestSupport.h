#pragma once
// Pictures to write in tests, and the outside readers that check them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/PixelImage.h"
#include "support/TestData.h"

// Where a test leaves a picture for a look: the folder VIRON_SCREENSHOTS
// names, else beside the test program (never the working folder, which may
// be the source tree).
inline QString LookFile(const std::string& name)
{
    const char* folder = std::getenv("VIRON_SCREENSHOTS");
    const QString dir = folder ? QString::fromLocal8Bit(folder) : QCoreApplication::applicationDirPath();
    return dir + "/" + QString::fromStdString(name);
}

// Tests that write files get a fresh folder, removed afterwards.
class TempFolderTest : public ::testing::Test {
protected:
    std::string folder;
    void SetUp() override { folder = MakeTempFolder(); }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

// A plot-like picture of a few colours: white, a black frame, coloured
// diagonals and a red block in the bottom-left corner.
inline TPixelImage PlotPicture(int w, int h)
{
    TPixelImage p(w, h, 0xFFFFFFFFu);
    for (int x = 0; x < w; ++x) p.At(x, 0) = p.At(x, h - 1) = 0xFF000000u;
    for (int y = 0; y < h; ++y) p.At(0, y) = p.At(w - 1, y) = 0xFF000000u;
    for (int i = 1; i < std::min(w, h) - 1; ++i) {
        p.At(i, i) = 0xFF0000FFu;
        p.At(w - 1 - i, i) = 0xFF00A000u;
    }
    for (int y = h - 4; y < h; ++y)
        for (int x = 0; x < 4; ++x) p.At(x, y) = 0xFFFF0000u;
    return p;
}

// A smooth picture of many colours.
inline TPixelImage GradientPicture(int w, int h)
{
    TPixelImage p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.At(x, y) = 0xFF000000u | (static_cast<uint32_t>(255 * x / (w - 1)) << 16) |
                         (static_cast<uint32_t>(255 * y / (h - 1)) << 8) |
                         static_cast<uint32_t>(255 * (x + y) / (w + h - 2));
    return p;
}

inline std::vector<uint8_t> ReadBytes(const std::string& fileName)
{
    std::ifstream in(fileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Standard output of an outside program; empty when it cannot run or fails.
inline std::string RunTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput().toStdString();
}

// Mean absolute difference per channel of two pictures of the same size.
inline double MeanChannelError(const TPixelImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.Height; ++y)
        for (int x = 0; x < a.Width; ++x) {
            const uint32_t p = a.At(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(static_cast<int>((p >> 16) & 0xFF) - qRed(q)) +
                   std::abs(static_cast<int>((p >> 8) & 0xFF) - qGreen(q)) + std::abs(static_cast<int>(p & 0xFF) - qBlue(q));
        }
    return sum / (3.0 * a.Width * a.Height);
}

// The picture's pixels appear in b at (dx, dy), each channel within the
// tolerance (0: exactly).
inline bool SamePixels(const TPixelImage& a, const QImage& b, int dx = 0, int dy = 0, int tolerance = 0)
{
    for (int y = 0; y < a.Height; ++y)
        for (int x = 0; x < a.Width; ++x)
            for (int shift : {16, 8, 0}) {
                const int pa = static_cast<int>((a.At(x, y) >> shift) & 0xFF);
                const int pb = static_cast<int>((b.pixel(x + dx, y + dy) >> shift) & 0xFF);
                if (std::abs(pa - pb) > tolerance) return false;
            }
    return true;
}

// The largest difference of a channel's mean over blocks of n x n pixels.
inline double MaxBlockMeanError(const TPixelImage& a, const QImage& b, int n)
{
    double worst = 0;
    for (int by = 0; by + n <= a.Height; by += n)
        for (int bx = 0; bx + n <= a.Width; bx += n)
            for (int shift : {16, 8, 0}) {
                double sum = 0;
                for (int y = by; y < by + n; ++y)
                    for (int x = bx; x < bx + n; ++x)
                        sum += static_cast<int>((a.At(x, y) >> shift) & 0xFF) -
                               static_cast<int>((b.pixel(x, y) >> shift) & 0xFF);
                worst = std::max(worst, std::abs(sum) / (n * n));
            }
    return worst;
}
