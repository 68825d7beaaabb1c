/*
 * Computes and paints the ray counts around the chief ray as wire surfaces, with a report panel
 * beside them. Compute fills the surfaces together with three lists that run parallel to them, for
 * colour, legend text and primary mark, and painting uses one index for all four. A failed
 * computation leaves them all empty, and Paint then shows just the frame and the report. Keys
 * change Cfg or shift the focus, and the new values reach the picture through the next Compute.
 */
#include "analysis/energy/GeomSurfPSFWindow.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/FormatReal.h"
#include "core/DsgDataObj.h"
#include "core/Settings.h"
#include "optics/common/PlotColors.h"
#include "optics/plots/PlotHelpers.h"

namespace {

using K = TPlotKey;
using W = TGeomSurfPSFWindow;

// Back steps the rotation through 0, 90, 180 and 270 and wraps to 0, while Insert and Delete walk
// the grid sizes 15, 25, 35 and 45 and stop at the ends.
constexpr TWindowKey<W> SurfPSFKeys[] = {
    {K::Back, [](W&) { Cfg.Rotation = Cfg.Rotation > 269 ? 0 : Cfg.Rotation + 90; }},
    {K::Space, [](W&) { Cfg.RayPattern = Cfg.RayPattern >= 2 ? 0 : static_cast<uint8_t>(Cfg.RayPattern + 1); }},
    {K::End, [](W&) { Cfg.ADNum = Cfg.ADNum <= 0.25f ? 0.25f : Cfg.ADNum - 0.25f; }},
    {K::Home,
     [](W&) {
         // Home leaves the ray pattern and the focus as they are.
         Cfg.ADNum = 1;
         Cfg.GeomPSFScale = 1;
         Cfg.GridSize = 15;
         Cfg.Rotation = 0;
     }},
    {K::Left, [](W& w) { w.ShiftFocus(-0.05); }},
    {K::Right, [](W& w) { w.ShiftFocus(0.05); }},
    {K::Up, [](W&) { Cfg.GeomPSFScale += 0.1f; }},
    {K::Down, [](W&) { Cfg.GeomPSFScale = Cfg.GeomPSFScale <= 0.1f ? 0.1f : Cfg.GeomPSFScale - 0.1f; }},
    {K::Insert, [](W&) { Cfg.GridSize = Cfg.GridSize > 44 ? 45 : Cfg.GridSize + 10; }},
    {K::Delete, [](W&) { Cfg.GridSize = Cfg.GridSize < 16 ? 15 : Cfg.GridSize - 10; }},
};

}  // namespace

TGeomSurfPSFWindow::TGeomSurfPSFWindow(TFrameHost& host) : TEnergyWindow("TFrmGeomSurfPSF", host) {}

bool TGeomSurfPSFWindow::HandleKey(TPlotKey key) { return RunKey<W>(SurfPSFKeys, key, *this); }

void TGeomSurfPSFWindow::Compute()
{
    // Emptied before anything can fail, so that surfaces of an earlier computation are not shown
    // beside a new report.
    psf_ = {};
    colors_.clear();
    texts_.clear();
    primary_.clear();
    const std::unique_ptr<TDsgDataObj> copy = DesignToCompute();
    TDsgDataObj& d = *copy;
    // Kept in members because PaintSurfaces needs for its layout the values the surfaces were
    // computed with, not those of the moment of painting.
    epd_ = d.EPD;
    gridSize_ = ClampedGridSize(Cfg.GridSize);
    // The report panel is drawn whatever fails below: its image height is
    // left out when the chief ray fails.
    try {
        design_ = DesignTexts(d, true);
    } catch (const Exception&) {
        design_ = DesignTexts(d, false);
    }
    const std::string airy = d.GetAiryDiameterText() + " mc";
    settingLines_ = {{90, Cfg.PolyScaling ? "Polychromatic Scaling" : "Momochromatic Scaling", "", std::nullopt},
                     {160, "Rotation", std::to_string(SurfacePsfRotation(Cfg.Rotation)) + "\xB0", std::nullopt},
                     {180, "Limit in Airy Disk", FormatReal(5, 2, Cfg.ADNum), std::nullopt},
                     {200, "Airy Disk Size", airy, design_.PrimaryColor}};
    try {
        // Held in a local until the three lists are complete. If a colour or text fails halfway,
        // psf_ is still empty and the handler drops the entries already added, so the lists never
        // differ in length from psf_.Surfaces.
        TSurfacePsf psf = ComputeSurfacePsf(d, AiryRadius(), Progress());
        for (const TSurfacePsfSurface& s : psf.Surfaces) {
            colors_.push_back(GetWavelengthColor(s.Wavelength, d, false));
            texts_.push_back(d.Wavelengths.GetItem(s.Wavelength)->GetValueNmText() + " nm");
            primary_.push_back(s.Wavelength == d.GetPrimaryWLIndex());
        }
        psf_ = std::move(psf);
    } catch (const Exception&) {
        colors_.clear();
        texts_.clear();
        primary_.clear();
    }
    // Reached after success and after a caught failure alike, so the progress display ends in both
    // cases.
    EndProgress();
}

void TGeomSurfPSFWindow::Paint(DeviceCanvas& canvas)
{
    SaveCanvasColors(canvas);
    DrawPlotFrame(canvas);
    if (!psf_.Surfaces.empty()) PaintSurfaces(canvas);
    RestoreCanvasColors(canvas);
    PaintReport(canvas);
}

void TGeomSurfPSFWindow::PaintSurfaces(DeviceCanvas& canvas) const
{
    const TSurfacePsfLayout layout = SurfacePsfLayout(psf_.ActiveWavelengths, gridSize_, epd_);
    const auto half = static_cast<float>(epd_ / 2);
    // Starts at -1 so that the first surface counts as a new field and sets the origin.
    int32_t field = -1;
    int orgX = 0, orgY = 0;
    for (size_t i = 0; i < psf_.Surfaces.size(); ++i) {
        const TSurfacePsfSurface& s = psf_.Surfaces[i];
        // Every field's surfaces start at the same place, over the last field's.
        if (s.Field != field) {
            field = s.Field;
            orgX = layout.PlotOrgX;
            orgY = layout.PlotOrgY;
        }
        // The samples start at -half and go up by this step. With an epd_ of 10 and N of 5 the
        // step is 2 and they lie at -5, -3, -1, 1 and 3.
        const float step = static_cast<float>(epd_) / static_cast<float>(s.N);
        canvas.Pen.Color = colors_[i];
        // Row by row from the front, each row 2 pixels right and 1 down of
        // its place straight behind the one before.
        for (int32_t r = 0; r < s.N; ++r) {
            // Pixel rows count downwards, so the most negative v, which comes first, is the lowest
            // on the screen and forms the front row.
            const double v = -half + static_cast<float>(r) * step;
            // The pen starts on the base line without a height, so the first LineTo draws an
            // upright edge from there to the first sample.
            canvas.MoveTo(RoundPixel(orgX - half * layout.SpotScale), RoundPixel(orgY - v * layout.FanScale));
            for (int32_t k = 0; k < s.N; ++k) {
                const double u = -half + static_cast<float>(k) * step;
                canvas.LineTo(RoundPixel(orgX + u * layout.SpotScale),
                              RoundPixel(orgY - (v * layout.FanScale + s.Z(r, k) * s.HeightScale)));
            }
            // The shift adds up over the rows and is not taken back: after 15 rows the origin is
            // 30 pixels right and 15 down. The label and the next surface of the same field start
            // from there.
            orgX += 2;
            orgY += 1;
        }
        // A single wavelength needs no label to tell the surfaces apart.
        if (psf_.ActiveWavelengths >= 2) {
            SetTextFontBrush(canvas, colors_[i], Cfg.PWBkColor, BlackBkgrMode());
            const int x = RoundPixel(orgX + half * layout.SpotScale) - 150 + layout.Dx;
            // The label of a low surface stays above the bottom of the plot
            // area, which would cut it.
            const int lowest = PWTop + PWHeight - canvas.TextHeight(texts_[i]) - 2;
            const int y = std::min(RoundPixel(orgY + half * layout.FanScale) - 80 + layout.Dy, lowest);
            // The primary wavelength gets a mark 10 pixels left of its text.
            if (primary_[i]) canvas.TextOut(x - 10, y, "\xBB");
            canvas.TextOut(x, y, texts_[i]);
        }
        orgX += layout.Dx;
        orgY += layout.Dy;
    }
}

void TGeomSurfPSFWindow::PaintReport(DeviceCanvas& canvas) const
{
    // Works on a copy, since lines appended to the member would pile up with each repaint. The
    // added lines take 110 to 150, the gap that Compute leaves between 90 and 160.
    std::vector<TReportLine> lines = settingLines_;
    lines.push_back({110, "Primary WL", design_.PrimaryText, design_.PrimaryColor});
    lines.push_back({130, "Half Field", design_.FieldText, std::nullopt});
    lines.push_back({140, "Image Height", design_.ImageHeightText, std::nullopt});
    lines.push_back({150, "Back Focal Length", design_.BFLText, std::nullopt});
    SaveCanvasColors(canvas);
    DrawReportPanel(canvas, "Geometrical Surface PSF Report", lines);
    RestoreCanvasColors(canvas);
}
