// Every spot window's RMS spot radius against the spot kernels, as a
// table of window, design, field and wavelength: the detail, combination,
// through-focus and matrix spot diagrams as their information blocks write
// it (the mean over the active wavelengths), spot size versus focus at the
// design's focus, versus field at a sample angle and versus wavelength at
// the shortest active wavelength, and the full-field diagram's axis spot
// from its rays. The table is printed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "analysis/spot/CombPlot.h"
#include "analysis/spot/CombPlotDlg.h"
#include "analysis/spot/DetailSD.h"
#include "analysis/spot/FullFieldSD.h"
#include "analysis/spot/MatrixSD.h"
#include "analysis/spot/MultiSD.h"
#include "analysis/spot/SpotVersusPlot.h"
#include "analysis/spot/SpotWindowFixture.h"
#include "base/FormatReal.h"
#include "optics/ActiveLoops.h"
#include "optics/SpotStats.h"
#include "optics/common/FieldServices.h"

namespace {

struct TRow {
    std::string Window, Field, Wavelength;
    double Reported = 0, Kernel = 0;  // micrometres
};

class SpotWindowNumbers : public SpotWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    std::vector<TRow> rows;

    void Add(const std::string& window, const std::string& field, const std::string& wl, double reported, double kernel)
    {
        rows.push_back({window, field, wl, reported, kernel});
    }
    // The radius text of the information block, back to micrometres.
    static double Text(const TDetailSDCellValues& v) { return std::stod(v.RmsText); }
};

TEST_P(SpotWindowNumbers, AgreeWithTheSpotKernels)
{
    const std::string design = GetParam();
    Use(ShippedDesign(design + ".dsg"));
    // A copy of the design with the fields and wavelengths the windows mark.
    TDsgDataObj d;
    d.Assign(*global);
    SelectFields(SelectAll, d);
    SelectWavelengths(SelectAll, d);
    const int fields = d.Fields.Count();
    const auto fieldText = [&](int f) { return d.Fields.GetItem(f)->GetFieldText(); };
    const auto meanKernel = [&](int f) { return 1000 * CalcRmsSpotRadiusAtField(f, Cfg.RayPattern, d); };
    // Information blocks write 3 decimals of micrometres.
    {
        auto w = Open<TDetailSD>();
        for (int f = 0; f < fields; ++f)
            Add("DetailSD", fieldText(f), "mean", Text(w->CellValues()[static_cast<size_t>(f)]), meanKernel(f));
        auto m = Open<TMultiSD>();
        auto x = Open<TMatrixSD>();
        for (int f = 0; f < fields; ++f) {
            Add("MultiSD", fieldText(f), "mean", Text(m->RowValues()[static_cast<size_t>(f)]), meanKernel(f));
            Add("MatrixSD", fieldText(f), "mean", Text(x->RowValues()[static_cast<size_t>(f)]), meanKernel(f));
        }
        Selection.AnalysisFLD[CombPlotSlot] = d.Fields.GetItem(fields - 1)->ID;
        auto c = Open<TCombPlot>();
        Add("CombPlot", fieldText(fields - 1), "mean", Text(c->FieldValues()[0]), meanKernel(fields - 1));
    }
    // The versus plots hold their values in full.
    {
        auto w = Open<TSSvsFocus>();
        const size_t middle = w->Result().X.size() / 2;
        for (int f = 0; f < fields; ++f)
            Add("SSvsFocus", fieldText(f), "mean", 1000 * w->Result().Curves[static_cast<size_t>(f)].Points[middle].V[0],
                1000 * CalcSpotRmsAtField(f, d).R);
        Cfg.Ws = 0;
        Cfg.We = static_cast<float>(d.GetMaxActiveFieldY());
        auto field = Open<TSSvsField>();
        const size_t k = 7;
        const TFieldPointKept kept;
        SetFieldAngle(field->Result().X[k]);
        for (int wl = 0; wl < d.Wavelengths.Count(); ++wl)
            Add("SSvsField", FormatReal(5, 2, field->Result().X[k]) + " deg", d.Wavelengths.GetItem(wl)->GetValueNmText(),
                1000 * field->Result().Curves[static_cast<size_t>(wl)].Points[k].V[0], 1000 * CalcSpotRms(wl, d).R);
        auto wlPlot = Open<TSSvsWL>();
        int shortest = 0;
        for (int wl = 1; wl < d.Wavelengths.Count(); ++wl)
            if (d.Wavelengths.GetItem(wl)->Value < d.Wavelengths.GetItem(shortest)->Value) shortest = wl;
        for (int f = 0; f < fields; ++f) {
            SetFieldPoint(f, d);
            Add("SSvsWL", fieldText(f), d.Wavelengths.GetItem(shortest)->GetValueNmText(),
                1000 * wlPlot->Result().Curves[static_cast<size_t>(f)].Points[0].V[0], 1000 * CalcSpotRms(shortest, d).R);
        }
    }
    {
        Globals.AnalysedFieldAngle = 0;
        auto w = Open<TFullFieldSD>();
        const TFieldPointKept kept;
        RaySampling.FieldX = RaySampling.FieldY = 0;
        for (const TFullFieldSD::TWavelengthSpot& s : w->Spots()[0].Spots) {
            double sy = 0, s2 = 0;
            int n = 0;
            for (const TSpotPoint& p : s.Points) {
                if (p.Vignetted) continue;
                sy += p.dY;
                s2 += p.dX * p.dX + p.dY * p.dY;
                ++n;
            }
            Add("FullFieldSD", "0.00,0.00 deg", d.Wavelengths.GetItem(s.Wavelength)->GetValueNmText(),
                1000 * std::sqrt(s2 / n - (sy / n) * (sy / n)), 1000 * CalcSpotRms(s.Wavelength, d).R);
        }
    }

    std::printf("%s: RMS spot radius [um]\n%-12s %-16s %-10s %14s %14s\n", design.c_str(), "window", "field",
                "wavelength", "window", "kernel");
    for (const TRow& r : rows) {
        std::printf("%-12s %-16s %-10s %14.6f %14.6f\n", r.Window.c_str(), r.Field.c_str(), r.Wavelength.c_str(),
                    r.Reported, r.Kernel);
        SCOPED_TRACE(r.Window + " " + r.Field + " " + r.Wavelength);
        // Texts of 3 decimals; values in full; the full field's from its
        // rays in double, where the kernel sums the squared radii as singles.
        const bool text = r.Wavelength == "mean" && r.Window != "SSvsFocus";
        const double tolerance = text ? 0.0005 : r.Window == "FullFieldSD" ? 1e-7 * r.Kernel : 1e-9 * r.Kernel + 1e-12;
        EXPECT_NEAR(r.Reported, r.Kernel, tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, SpotWindowNumbers, ::testing::Values("CookeTriplet", "DoubleGauss"));

}  // namespace
