#pragma once
// Fixtures of the merit, autofocus, optimization and tolerancing tests: a
// concave paraboloid whose spot sums have a closed form, a plane-parallel
// plate, the Cooke triplet, a recording run view, and a test base that puts
// back every global these runs change.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ArraySystem.h"
#include "core/CoreGlobals.h"
#include "optics/ArraySystemSync.h"
#include "optics/DesignFixtures.h"
#include "optics/OptRunView.h"
#include "optics/OptToolsState.h"
#include "support/ScriptedUiServices.h"

// Focal length and pupil of the paraboloid.
inline constexpr double ParabolaFocus = 100;
inline constexpr double ParabolaEPD = 40;

// Concave paraboloid (radius -200, conic -1) on axis, stop on the mirror;
// the image plane `defocus` mm beyond the focus.
inline std::unique_ptr<TDsgDataObj> ParaboloidDesign(double defocus)
{
    auto d = DesignOf({{0, 0, {1}}, {-2 * ParabolaFocus, -(ParabolaFocus + defocus), {-1}, "MIRROR"}, {0, 0, {-1}}},
                      {0.55}, ParabolaEPD);
    d->Surfaces.GetItem(1)->Conic = -1;
    return d;
}

// The image offset of the paraboloid's ray at pupil height h on a plane
// defocus mm beyond the focus: the reflected ray runs from the mirror point
// (h, -h^2 / 4f) through the focus, so it is off by h defocus / (f - h^2 / 4f).
inline double ParaboloidOffset(double h, double defocus)
{
    return h * defocus / (ParabolaFocus - h * h / (4 * ParabolaFocus));
}

// The sum of squared offsets over the merit zones sqrt(Z / zones) EPD / 2,
// Z = 1..zones (the radii as the sampling holds them, in single precision).
inline double ParaboloidZoneSum(int zones, double defocus)
{
    double s = 0;
    for (int z = 1; z <= zones; ++z) {
        const double h = static_cast<float>(std::sqrt(static_cast<double>(z) / zones) * 0.5 * ParabolaEPD);
        const double o = ParaboloidOffset(h, defocus);
        s += o * o;
    }
    return s;
}

// A plate of index 1.5 in air: every ray leaves parallel to the way it came.
inline std::unique_ptr<TDsgDataObj> PlateDesign()
{
    return DesignOf({{0, 0, {1}}, {0, 5, {1.5}}, {0, 20, {1}}, {0, 0, {1}}}, {0.55}, 10);
}

// The Cooke triplet of the trace benchmark, with an on-axis and a 10
// degree field.
inline std::unique_ptr<TDsgDataObj> CookeDesign()
{
    std::vector<TDesignRow> rows;
    for (const TLensRow& r : CookeTriplet().Rows) rows.push_back({r.Radius, r.Thickness, {r.Index}});
    auto d = DesignOf(rows, {CookeTriplet().WavelengthUm}, CookeTriplet().EPD, CookeTriplet().StopSurface);
    auto f = std::make_unique<TFLDDataObj>();
    f->YField = 10;
    d->Fields.Add(std::move(f));
    return d;
}

// Records what a run shows.
class TRecordingRunView : public TOptRunView {
public:
    std::map<std::string, std::string> Readouts;
    std::map<std::string, uint32_t> Colors;
    std::vector<TRunButtons> Buttons;
    int Passes = 0;

    void SetReadout(const std::string& name, const std::string& text) override { Readouts[name] = text; }
    void SetReadoutColor(const std::string& name, uint32_t color) override { Colors[name] = color; }
    void SetButtons(const TRunButtons& b) override { Buttons.push_back(b); }
    void PassDone(TDsgDataObj&) override { ++Passes; }
};

inline bool SameButtons(const TRunButtons& a, const TRunButtons& b)
{
    return a.Exit == b.Exit && a.Start == b.Start && a.Terminate == b.Terminate && a.Report == b.Report;
}

// No surface flagged as a variable.
inline void ClearFlags()
{
    ArraySys.VarRadius.fill(0);
    ArraySys.VarConic.fill(0);
    ArraySys.VarThickness.fill(0);
}

// The arrays filled from the design, with the distance in front of
// surface s as the one variable.
inline void OnlyDistanceVariable(const TDsgDataObj& d, size_t s)
{
    FillArraySystem(d);
    ClearFlags();
    ArraySys.VarThickness[s] = 1;
}

// Puts back the settings, sampling globals, optimizer state, arrays, report
// lists and the test UI's message hook.
class OptToolsTest : public KernelTest {
protected:
    void TearDown() override
    {
        TestUi().OnProcessMessages = nullptr;
        OptTools = opt_;
        Globals.OptReport = optReport_;
        Globals.TolReport = tolReport_;
        Globals.OptTerminate = false;
        Cfg = cfg_;
        ArraySys = *kept_;
    }

    // Makes the design current for the rest of the test.
    TDsgDataObj& Current(std::unique_ptr<TDsgDataObj> d)
    {
        scope_.reset();
        design_ = std::move(d);
        scope_ = std::make_unique<CurrentDesignScope>(*design_);
        return *design_;
    }

private:
    TOptToolsState opt_ = OptTools;
    std::vector<std::string> optReport_ = Globals.OptReport, tolReport_ = Globals.TolReport;
    TConfig cfg_ = Cfg;
    std::unique_ptr<TArraySystem> kept_ = std::make_unique<TArraySystem>(ArraySys);
    std::unique_ptr<TDsgDataObj> design_;
    std::unique_ptr<CurrentDesignScope> scope_;
};
