/*
 * Holds the fixed table of report pages and the flags that say which of them go into the report.
 * The compact rows are expanded once, with empty titles filled from the tab caption, and the
 * lookups and the flag update all read that expanded list. A user's choices reach the flags
 * through the optional choice in each row, and the flags live in one state object shared by the
 * whole program.
 */
#include "report/ReportPages.h"

#include <vector>

namespace {

using C = TReportChoice;
using K = TReportPageKind;

// Looked up by the numeric value of TReportChoice, so the captions must stay in the order of that
// enum; the compiler does not notice two that are swapped. They are worded separately from the tab
// captions in Rows.
constexpr std::array<const char*, ReportChoiceCount> ChoiceCaptions{
    "File Data", "Aperture Ray", "Principal Ray", "Real Ray", "Seidel Calculations", "Cover",
    "Multi Spot Diagram", "Detail Spot Diagram", "Surface Wafefront", "Contour Wavefront", "Geometrical PSF",
    "Optical 2D Layout", "Geom. TF MTF", "Combination Plot", "Tang. Ray Aberr.", "Sagittal Ray Aberr.",
    "Tang. WF Aberr.", "Sagittal WF Aberr.", "Vignetting", "SS vs. Focus", "SS vs. Field", "SS vs Wavelength",
    "Encircled Energy", "WF vs. Focus", "WF vs. Field", "WF vs. Wavelength", "Spherical Aberr.", "Astigmatism",
    "Spherochromatism", "Distortion", "Detail FFT PSF", "Matrix Spot Diagram", "Geometrical MTF",
    "Chromatic Aberr.", "Coma", "Diffraction MTF",
};

// The outline title and the button hint follow the tab caption where the
// row leaves them empty.
struct TRow {
    // Also the index of the page's flag and of its content, so it must be unique and within the
    // bounds of those arrays.
    int Number;
    const char* Tab;
    const char* Outline;
    const char* Hint;
    K Kind;
    // Empty for a page that no choice switches on or off.
    std::optional<C> Choice;
};

// The report is built in the order of these rows, so they stay in ascending number with the cover
// first; the outline's "Contents" entry depends on that. The numbers 18 and 26 have no row.
constexpr TRow Rows[] = {
    {1, "Cover", "", "", K::Cover, C::Cover},
    {2, "File Data", "", "", K::Text, C::FileData},
    {3, "Aperture Ray", "", "", K::Text, C::ApertureRay},
    {4, "Principal Ray", "", "", K::Text, C::PrincipalRay},
    {5, "Real Ray", "Real Rays", "Ray Trace", K::Text, C::RealRay},
    {6, "Seidel Calculations", "", "", K::Text, C::SeidelCalculations},
    {7, "Optical Layout", "", "", K::Picture, C::Optical2DLayout},
    {8, "Detail Spot Diagram", "", "", K::Picture, C::DetailSpotDiagram},
    {9, "Multi Spot Diagram", "Through Focus Spot Diagram", "", K::Picture, C::MultiSpotDiagram},
    {10, "Matrix Spot Diagram", "", "", K::Picture, C::MatrixSpotDiagram},
    {11, "Combination Plot", "", "", K::Picture, C::CombinationPlot},
    {12, "Tangential Ray Aberrations", "", "", K::Picture, C::TangRayAberr},
    {13, "Sagittal Ray Aberrations", "Sagittal Ray aberrations", "Sagittal eay Aberrations", K::Picture,
     C::SagittalRayAberr},
    {14, "Vignetting", "", "", K::Picture, C::Vignetting},
    {15, "Spot Size vs. Focus", "", "", K::Picture, C::SSvsFocus},
    {16, "Spot Size vs. Field", "", "", K::Picture, C::SSvsField},
    {17, "Spot Size vs. Wavelength", "", "", K::Picture, C::SSvsWavelength},
    {19, "Surface Wavefront", "", "", K::Picture, C::SurfaceWavefront},
    {20, "Contour Wavefront", "", "", K::Picture, C::ContourWavefront},
    {21, "Tangential Wavefront", "", "", K::Picture, C::TangWFAberr},
    {22, "Sagittal Wavefront", "", "", K::Picture, C::SagittalWFAberr},
    {23, "Wavefront vs. Focus", "", "", K::Picture, C::WFvsFocus},
    {24, "Wavefront vs. Field", "", "", K::Picture, C::WFvsField},
    {25, "Wavefront vs. Wavelength", "", "", K::Picture, C::WFvsWavelength},
    {27, "Geom. PSF", "Geometrical PSF", "Geometrical PSF", K::Picture, C::GeometricalPSF},
    {28, "Encircled Energy", "", "Geometrical Encircled Energy", K::Picture, C::EncircledEnergy},
    {29, "Geom. MTF", "Geometrical MTF", "Geometrical MTF", K::Picture, C::GeometricalMTF},
    {30, "Geom. TF MTF", "Geom. Through Focus MTF", "Geometrical through focus MTF page", K::Picture, C::GeomTFMTF},
    {31, "Detail FFT PSF", "Contour FFT PSF", "Detail FFFT PSF", K::Picture, C::DetailFFTPSF},
    {32, "Diffraction MTF", "", "", K::Reserved, std::nullopt},
    {33, "Diffraction TF MTF", "Difraction TF MTF", "", K::Reserved, std::nullopt},
    {34, "Diffraction Encircled Energy", "", "", K::Reserved, std::nullopt},
    {35, "Spherical Aberration", "", "", K::Picture, C::SphericalAberr},
    {36, "Meridional Coma", "", "", K::Picture, C::Coma},
    {37, "Astigmatism, Field Curvature", "", "", K::Picture, C::Astigmatism},
    {38, "Distortion", "", "", K::Picture, C::Distortion},
    {39, "Spherochromatism", "", "", K::Picture, C::Spherochromatism},
    {40, "Chromatism", "", "", K::Picture, C::ChromaticAberr},
};

// Tests for an empty string, not for null, so a row must write "" where it has no text of its own.
const char* OrTab(const char* text, const char* tab) { return *text ? text : tab; }

const std::vector<TReportPageRow>& BuiltRows()
{
    // Built on the first call and never changed afterwards, so spans and row pointers handed out
    // from it stay valid while the program runs.
    static const std::vector<TReportPageRow> rows = [] {
        std::vector<TReportPageRow> out;
        for (const TRow& r : Rows)
            out.push_back({r.Number, r.Tab, OrTab(r.Outline, r.Tab), OrTab(r.Hint, r.Tab), r.Kind, r.Choice});
        return out;
    }();
    return rows;
}

}  // namespace

const char* ReportChoiceCaption(TReportChoice choice) { return ChoiceCaptions[static_cast<size_t>(choice)]; }

std::span<const TReportPageRow> ReportPageRows() { return BuiltRows(); }

// Searches by number because the gaps make it differ from the position in the list; 18, for
// example, gives null.
const TReportPageRow* ReportPageRow(int number)
{
    for (const TReportPageRow& r : BuiltRows())
        if (r.Number == number) return &r;
    return nullptr;
}

// Leaves the cover as the only page switched on.
void TReportPageFlags::Reset()
{
    Set.fill(false);
    Set[1] = true;
}

// Writes both on and off for each row that has a choice, so the cover too can be switched off
// here. Flags of rows without a choice, and of numbers without a row, keep their value.
void TReportPageFlags::Apply(const TReportChoices& choices)
{
    for (const TReportPageRow& r : BuiltRows())
        if (r.Choice) Set[static_cast<size_t>(r.Number)] = choices[*r.Choice];
}

// Callers share and may change this one object. The initialiser runs Reset before anyone gets the
// reference, so the cover is already switched on at first use.
TReportState& ReportState()
{
    static TReportState state = [] {
        TReportState s;
        s.Flags.Reset();
        return s;
    }();
    return state;
}

std::string ProposedReportFileName(const std::string& designFileName)
{
    // The last four characters are taken as the extension, whatever they are: "lens.abc" gives
    // "lens.pdf". A name of four characters or fewer, the empty one included, gives just ".pdf".
    const std::string stem = designFileName.size() > 4 ? designFileName.substr(0, designFileName.size() - 4) : "";
    return stem + ".pdf";
}
