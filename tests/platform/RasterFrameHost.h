#pragma once
// The frame's test host drawing each picture on a raster canvas, so that a
// window's picture can be saved as a PNG file and its pixels read; and the
// picture of a canvas curve window drawn on a design and saved for a look.
#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <string>

#include "PictureTestSupport.h"
#include "analysis/frame/FrameTestHost.h"
#include "core/CoreGlobals.h"
#include "core/SelectionSlots.h"
#include "core/Settings.h"
#include "optics/DesignFixtures.h"
#include "platform/RasterCanvas.h"

class TRasterHost : public TFrameTestHost {
public:
    QImage Picture;
    void PaintNewPicture(TPictureSize size, const std::function<void(DeviceCanvas&)>& draw) override
    {
        ++Paints;
        PaintSizes.push_back(size);
        Picture = QImage(size.Width, size.Height, QImage::Format_RGB32);
        Picture.fill(Qt::white);
        RasterCanvas canvas(Picture);
        draw(canvas);
        if (OnPaint) OnPaint();
    }
    void PaintOver(const std::function<void(DeviceCanvas&)>& draw) override
    {
        RasterCanvas canvas(Picture);
        draw(canvas);
    }
};

inline std::set<uint32_t> ColoursOf(const QImage& image)
{
    std::set<uint32_t> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) & 0xFFFFFFu);
    return colours;
}

// RGB of a TColor ($00BBGGRR).
inline uint32_t Rgb(TColor c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

// Window W drawn on the design made current, with the choice "All" in its
// slot (none: -1), saved as viron_<name>.png for a look (LookFile); every
// curve shows in its colour and the areas in theirs, or black on a black
// background.
template <class W>
void DrawAndSavePicture(TDsgDataObj& design, const std::string& name, int slot)
{
    CurrentDesignScope scope(design);
    Globals.DesignTitle = design.Title;
    Globals.DsgFileName = name + ".dsg";
    if (slot >= 0) Selection.AnalysisWL[static_cast<size_t>(slot)] = SelectAll;
    TRasterHost host;
    W w(host);
    w.Shown("1");
    ASSERT_EQ(host.Picture.size(), QSize(640, 420));
    ASSERT_TRUE(host.Picture.save(LookFile("viron_" + name + ".png"), "PNG"));
    const std::set<uint32_t> colours = ColoursOf(host.Picture);
    ASSERT_FALSE(w.Results().Curves.empty());
    for (const auto& c : w.Results().Curves) EXPECT_TRUE(colours.count(Rgb(c.Color))) << c.NmText;
    EXPECT_EQ(colours.count(Rgb(Cfg.MWBkColor)), Cfg.BlackBkgr ? 0u : 1u);
    EXPECT_EQ(host.Picture.pixel(200, 60) & 0xFFFFFFu, Cfg.BlackBkgr ? 0u : Rgb(Cfg.RWBkColor));
}
