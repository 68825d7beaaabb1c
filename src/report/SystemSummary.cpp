/*
 * The summary picture is built in two steps: MainLines turns the window's design copy into plain
 * text lines, and DrawPlot strokes them, with the description and signature, onto one canvas. The
 * canvas is split into four graphs, each with its own viewport in fractions of the canvas and its
 * own window units. In those units y grows upwards, so each following line gets a smaller y.
 */
#include "report/SystemSummary.h"

#include "analysis/frame/FrameTexts.h"
#include "analysis/frame/PlotterLayout.h"
#include "base/FormatReal.h"
#include "base/IniValues.h"
#include "base/TextHelpers.h"
#include "base/UiServices.h"
#include "core/DsgDataObj.h"
#include "optics/plots/PlotHelpers.h"

namespace {

// Gives a graph its share of the canvas and paints its background. The window units are set
// afterwards by the caller, so nothing here may depend on them.
void Place(TPantoGraph& v, double x0, double x1, double y0, double y1, bool black)
{
    v.SetViewport(x0, x1, y0, y1);
    v.ColorMode = black ? 1 : 0;
    v.SetBrushColor(clWhite);
    v.SetPenColor(clBlack);
    FillPlotArea(v, clBlack);
}

// Trimmed because these values follow a label directly; the weights in the tables skip the trim
// and keep the padding of their column.
std::string Value(double x) { return Trim(FormatReal(10, 2, x)); }

}  // namespace

TSystemSummary::TSystemSummary(TFrameHost& host) : TAnalysisWindow(WindowDescriptorOf("TFrmSystemSummary"), host) {}

std::vector<std::string> TSystemSummary::MainLines()
{
    const TDsgDataObj& d = Design();
    std::vector<std::string> lines{"Path : " + d.FilePath, "File : " + d.FileName, "Title: " + d.Title, "",
                                   "ENPD : " + Value(d.EPD), "FOCL : " + Value(d.EFL), "BFL  : " + Value(d.GetBFL()),
                                   "FN   : " + Value(d.FNumber), "", "Fields:",
                                   "Num   X-Value Y-Value  Weight     Color"};
    // The row numbers shown start at 1 while GetItem counts from 0. With no fields the heading
    // stays and no row follows.
    for (int i = 0; i < d.Fields.Count(); ++i) {
        const TFLDDataObj& f = *d.Fields.GetItem(i);
        lines.push_back(" " + std::to_string(i + 1) + "    " + f.GetXFieldText() + "    " + f.GetYFieldText() + "    " +
                        FormatReal(8, 5, f.Weight) + "    " + ColourToIniText(f.Color));
    }
    lines.insert(lines.end(), {"", "Wavelengths in [mc]:", "Num   Value     Weight     Color"});
    for (int j = 0; j < d.Wavelengths.Count(); ++j) {
        const TWLDataObj& w = *d.Wavelengths.GetItem(j);
        lines.push_back(" " + std::to_string(j + 1) + "    " + Trim(FormatReal(8, 4, w.Value)) + "    " +
                        FormatReal(7, 5, w.Weight) + "    " + ColourToIniText(w.Color));
    }
    // The stored number is printed as it is, without the 1 that the rows above add to their index.
    lines.insert(lines.end(), {"", "Primary WLGHT: " + std::to_string(d.PrimaryWL), ""});
    return lines;
}

void TSystemSummary::DrawPlot(DeviceCanvas& canvas)
{
    const bool black = BlackBackground();
    TPantoGraph title(canvas), main(canvas), description(canvas), signature(canvas);
    // The areas overlap: main reaches up to 1 and so includes the title's band from 0.96, and the
    // lower two reach 0.21 where main starts at 0.2. All four are therefore placed and filled
    // before the first text is drawn.
    Place(title, 0, 1, 0.96, 1, black);
    Place(main, 0, 1, 0.2, 1, black);
    Place(description, 0, 0.71, 0, 0.21, black);
    Place(signature, 0.7, 1, 0, 0.21, black);
    title.SetWindow(0, 250, 0, 10);
    main.SetWindow(0, 640, 0, 420);
    description.SetWindow(0, 1000, 0, 100);
    signature.SetWindow(0, 300, 0, 100);

    title.StrokeText("System Summary", clBlack, 95, 3.5, 3, 0);
    const std::vector<std::string> lines = MainLines();
    for (size_t k = 0; k < lines.size(); ++k)
        main.StrokeText(lines[k], clBlack, 10, 385 - 10.0 * static_cast<double>(k), 6, 0);
    const TDsgDataObj& d = Design();
    description.StrokeText("Description:", clBlack, 10, 85, 6, 0);
    for (size_t l = 0; l < d.Description.size(); ++l)
        description.StrokeText(d.Description[l], clBlack, 10, 75 - 10.0 * static_cast<double>(l), 5, 0);
    signature.StrokeText(d.Designer, clBlack, 10, 85, 7, 0);
    signature.StrokeText(d.FileName, clBlack, 10, 65, 7, 0);
    signature.StrokeText(PlotDateTimeText(Ui().Now()), clBlack, 10, 50, 7, 0);
    signature.StrokeText(PictureSignature, clBlack, 10, 5, 7, 0);
}
