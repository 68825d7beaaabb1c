#pragma once
// What the wavefront-map and FFT PSF window tests share: a window opened
// on a design made the current one with the choice "All" of its slot and
// drawn once at the default size (FanFixtures.h); the slow mirrors whose wavefronts have
// closed forms; and the world point of a picture pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/aberr/FanFixtures.h"
#include "analysis/frame/FrameTestHost.h"
#include "analysis/spot/SpotFixtures.h"
#include "core/SelectionSlots.h"
#include "optics/DesignFiles.h"
#include "support/ScriptedUiServices.h"

// A concave mirror of focal length 1000 and pupil 100 (f/10) on axis,
// paraboloid or sphere, with the image plane `defocus` beyond the paraxial
// focus. The paraboloid's wavefront is a defocus, of magnitude rho^2 times
// DefocusRimWaves(defocus); the sphere's at its focus a spherical
// aberration, rho^4 times SphereRimWaves.
inline std::unique_ptr<TDsgDataObj> SlowMirror(double conic, double defocus)
{
    auto d = MirrorDesign(2000, conic, 1000 + defocus, 100);
    d->Fields.GetItem(0)->Active = 1;
    d->Wavelengths.GetItem(0)->Active = 1;
    CompleteDesignOptics(*d);
    return d;
}
inline constexpr double MirrorLambda = 0.00055;
// |delta| NA^2 / (2 lambda) with NA = 0.05.
inline double DefocusRimWaves(double defocus) { return std::fabs(defocus) * 0.05 * 0.05 / (2 * MirrorLambda); }
// h^4 / (4 R^3 lambda) at the rim h = 50 of the sphere of radius 2000.
inline const double SphereRimWaves = std::pow(50.0, 4) / (4 * std::pow(2000.0, 3)) / MirrorLambda;

// The fan windows' fixture opens the window; the map windows' drawings
// pause, which ends with the clock the message loop advances.
template <class Window>
class MapWindowTest : public FanWindowTest<Window> {
protected:
    void SetUp() override
    {
        // Every turn of the message loop is 10 ms.
        TestUi().OnProcessMessages = [] { TestUi().Tick += 10; };
    }
    void TearDown() override { TestUi().OnProcessMessages = nullptr; }

    // The picture pixel of a world point of the plot area.
    std::pair<int, int> PixelOf(double wx, double wy) const
    {
        const TPictureSize picture = this->w->Sizes().Picture;
        RecordingCanvas mapping(picture.Width, picture.Height);
        const TPantoGraph plot = PlotterPlotView(mapping, this->w->Descriptor());
        int x = 0, y = 0;
        plot.WorldToDevice(HomVector2D(wx, wy), x, y);
        return {x, plot.DeviceMaxY() - y};
    }
};
