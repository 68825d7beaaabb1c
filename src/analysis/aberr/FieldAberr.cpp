#include "analysis/aberr/FieldAberr.h"

#include <cmath>

#include "analysis/aberr/FieldSweep.h"
#include "analysis/frame/FrameTexts.h"
#include "base/CheckedMath.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/Paraxial.h"
#include "optics/RaySampling.h"
#include "optics/RayTrace.h"
#include "optics/ReportValueTexts.h"
#include "optics/common/ChiefRay.h"
#include "optics/common/KeepValue.h"
#include "optics/common/PlotColors.h"

namespace {

using A = TAberrKeyAction;
using K = TPlotKey;

constexpr int SampleCount = 21;

// The image height of the real ray at pupil height h (pupil angle 0), in
// single precision.
float MeridionalImageY(TDsgDataObj& d, int32_t i, double h)
{
    RaySampling.PupilRadius = static_cast<float>(h);
    TraceRealRay(i, d);
    return static_cast<float>(d.GetImageRayY());
}

// The chief ray's image point at wavelength i; the pupil angle 0 for the
// meridional rays that follow.
void ChiefImagePoint(TDsgDataObj& d, int32_t i, double& x, double& y)
{
    RaySampling.PupilAngle = 0;
    RaySampling.PupilRadius = 0;
    TraceChiefRay(i, d, x, y);
}

std::optional<float> MeridionalComa(TDsgDataObj& d, int32_t i, float)
{
    double xc = 0, yc = 0;
    ChiefImagePoint(d, i, xc, yc);
    const float y1 = MeridionalImageY(d, i, d.EPD / 2);
    const float y2 = MeridionalImageY(d, i, -d.EPD / 2);
    return static_cast<float>((y1 + y2) / 2 - yc);
}

// The chief ray's image point against the ideal one in the same image
// plane: the paraxial image of the same principal ray (its start direction
// tangents, through the centre of the paraxial entrance pupil) at the same
// wavelength, in percent of the ideal height. In the paraxial image plane
// of an object at infinity the ideal height is EFL tan w; in a plane off
// that focus (the design's back focal distance after a best-focus search)
// EFL tan w would be compared with a height shifted along the chief ray by
// the defocus, a constant percentage that does not vanish on the axis. The
// image point is taken in the direction of the ideal one, so that a field
// in x, in y or on the diagonal is measured along itself. Without a focal
// length (EFL 0: no paraxial data yet) the value is 0; without a paraxial
// image (a refraction that fails) there is none.
std::optional<float> Distortion(TDsgDataObj& d, int32_t i, float)
{
    if (d.EFL == 0) return 0.0f;
    double hx = 0, hy = 0;
    ChiefImagePoint(d, i, hx, hy);
    // The principal ray of unit direction tangent: through the pupil z behind
    // surface 1, as the trace aims it (at the primary wavelength's pupil).
    const double z = CalcEntrancePupil(d.GetPrimaryWLIndex(), d).Distance;
    const double perTangent = ParaxialImageHeight(i, d, z == 0 ? 0.0 : -z, -1);
    if (!std::isfinite(perTangent)) return std::nullopt;
    const TSurfDataObj& start = *d.Surfaces.GetItem(0);
    const double rx = Div(start.XCosine, start.ZCosine) * perTangent;
    const double ry = Div(start.YCosine, start.ZCosine) * perTangent;
    const double r = std::hypot(rx, ry);
    if (r == 0) return 0.0f;
    const double h = (hx * rx + hy * ry) / r;
    return static_cast<float>((h - r) * 100 / r);
}

// Backspace changes nothing of a scale in percent: distortion has no unit.
constexpr TAberrKey FieldAberrKeys[] = {{K::Home, A::Home},         {K::Up, A::ScaleDown},     {K::Down, A::ScaleUp},
                                        {K::Right, A::FocusPlus},   {K::Left, A::FocusMinus},  {K::Insert, A::DashesOn},
                                        {K::Delete, A::DashesOff},  {K::Back, A::ToggleUnit}, {K::Space, A::ToggleMax}};

const TFieldAberrKind ComaKind{"TFrmComa", ComaScale, 0.0f, MeridionalComa, "Meridional Coma Report",
                               "Meridional Coma Data", 1, FieldAberrKeys};
// The first angle just off the axis, where the ideal height is not 0.
const TFieldAberrKind DistortionKind{"TFrmDistortion", DistortionScale, 1e-6f, Distortion, "Distortion Report",
                                     "Distortion Data", 0, FieldAberrKeys};

}  // namespace

TFieldAberr::TFieldAberr(const TFieldAberrKind& kind, TFrameHost& host)
    : TAberrWindow(kind.ClassName, host, kind.Scale, kind.Keys), kind_(kind)
{
}

TComa::TComa(TFrameHost& host) : TFieldAberr(ComaKind, host) {}

TDistortion::TDistortion(TFrameHost& host) : TFieldAberr(DistortionKind, host) {}

void TFieldAberr::Compute()
{
    results_ = {};
    const std::unique_ptr<TDsgDataObj> copy = DesignToCompute();
    TDsgDataObj& d = *copy;
    bflText_ = d.GetBFLText();
    primaryText_ = GetPrimaryWavelengthText(d);
    primaryColor_ = GetWavelengthColor(d.GetPrimaryWLIndex(), d, false);
    wmax_ = d.GetMaxActiveFieldY();
    const TKeepValue<float> radius(RaySampling.PupilRadius), angle(RaySampling.PupilAngle);
    results_ = SweepCurves(d, FieldSweepAngles(wmax_, SampleCount, kind_.FirstAngle),
                           [&](int32_t i, float w) { return kind_.Value(d, i, w); });
}

TCurvePicture TFieldAberr::Picture() const
{
    TCurvePicture p;
    p.XAxisTitle = XAxisTitle();
    SetFieldSweepAxis(p, wmax_);
    p.LegendStart = kind_.LegendStart;
    p.UseDashes = Cfg.UseDashes;
    p.ReportTitle = kind_.ReportTitle;
    p.ReportLines = {{90, "Aberration Type", "Lateral", std::nullopt},
                     {100, "Primary WL", primaryText_, primaryColor_},
                     {120, "Back Focal Length", bflText_, std::nullopt}};
    p.ShowTable = Cfg.ShowTable;
    p.TableHead = "w [deg]";
    return p;
}

void TFieldAberr::Paint(DeviceCanvas& canvas) { PaintCurves(canvas, Picture()); }

std::vector<std::string> TFieldAberr::ReadoutParts(int x, int y)
{
    const auto [h, v] = ReadoutValues(x, y);
    return {AberrationReadout(h, 1, "  "), "w=" + FloatToStrFixed(v, 4, 2) + " [deg]"};
}

TCurveTextHeads TFieldAberr::TextHeads() const { return {kind_.DataTitle, bflText_, {}, "Field [deg]   ", "Field [deg] ; "}; }

std::string TFieldAberr::BuildTextTable() { return CurveTextTable(results_, TextHeads()); }

std::vector<std::string> TFieldAberr::CsvLines() { return CurveCsvLines(results_, TextHeads()); }
