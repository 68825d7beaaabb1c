// The layouts on the raster canvas, as the windows show them. With
// VIRON_SCREENSHOTS=<folder> the pictures are saved there to be looked at.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>

#include "analysis/layout/LayoutFixtures.h"
#include "analysis/layout/Opt2DLayout.h"
#include "analysis/layout/OpticalLayout2DSchematic.h"
#include "optics/ArraySystemSync.h"
#include "optics/common/PlotColors.h"
#include "platform/RasterCanvas.h"

namespace {

void SaveShot(const QImage& image, const std::string& name)
{
    if (const char* folder = std::getenv("VIRON_SCREENSHOTS"))
        image.save(QDir(folder).filePath(QString::fromStdString(name)));
}

// The texts the frame adds around every plotter picture.
void FrameTexts(TLayoutViews& v, const TDsgDataObj& d)
{
    v.Info.StrokeText(d.Title, clBlack, 10, 85, 7, 0);
    v.Info.StrokeText("ENPD: " + d.GetEPDText(), clBlack, 10, 35, 6, 0);
    v.Info.StrokeText("FOCL: " + d.GetEFLText(), clBlack, 10, 25, 6, 0);
    v.Info.StrokeText("BFL : " + d.GetBFLText(), clBlack, 10, 15, 6, 0);
    v.Info.StrokeText("FN  : " + d.GetFNumberText(), clBlack, 10, 5, 6, 0);
    v.Design.StrokeText(d.Designer, clBlack, 10, 85, 7, 0);
    v.Design.StrokeText(d.FileName, clBlack, 10, 65, 7, 0);
    v.Design.StrokeText("VIRON KX, Pellarix", clBlack, 10, 5, 7, 0);
}

TEST(LayoutPictures, TwoDimensionalLayoutsOfTheExamples)
{
    for (const char* file : {"CookeTriplet.dsg", "DoubleGauss.dsg", "Newtonian.dsg", "Cassegrain.dsg"}) {
        SCOPED_TRACE(file);
        auto d = LoadExample(file);
        Globals.FirstSurface = 1;
        Globals.LastSurface = d->Surfaces.Count() - 1;
        Cfg.Nr = 7;
        Cfg.ShowDlg = true;
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::white);
        RasterCanvas canvas(image);
        TLayoutViews v(canvas);
        DrawOpt2DLayout(v.Views(), *d);
        FrameTexts(v, *d);
        // Some pixel of the plot area carries each field's colour.
        for (int f = 0; f < d->Fields.Count(); ++f) {
            const TColor want = ColorToRGB(GetFieldColor(f, *d));
            bool found = false;
            for (int y = 0; y < image.height() && !found; ++y)
                for (int x = 0; x < image.width() * 9 / 10 && !found; ++x) found = canvas.Pixel(x, y) == want;
            EXPECT_TRUE(found) << "field " << f;
        }
        SaveShot(image, std::string("Layout2D_") + file + ".png");
    }
}

// The designers' preview of an all-mirror system: the Cassegrain without
// its entrance plane.
TEST(LayoutPictures, FoldedSchematicOfATwoMirrorSystem)
{
    auto d = LoadExample("Cassegrain.dsg");
    d->Surfaces.Delete(1);
    d->SetStopSurface(1);
    Globals.CurrentDesign = d.get();
    FillArraySystem(*d);
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    RasterCanvas canvas(image);
    DrawOpticalLayout2D(canvas, *d, 25, image.width(), image.height());
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) blue += canvas.Pixel(x, y) == 0xFF0000u;
    EXPECT_GT(blue, 20);  // the two mirrors
    SaveShot(image, "Schematic_TwoMirror.png");
}

}  // namespace
